#pragma once
// A move's sources: each goes once its own copy has ended well, and a folder once
// its copy is made and everything it held has gone. Shared by the entries' callbacks,
// which may outlive the request that planned the move.

#include <memory>
#include <string>
#include <vector>

class TransferEngine;

class MoveTracker {
 public:
  struct FolderNode {
    bool OnCard;
    std::string Folder;
    std::string Name;
    int Parent;
    int Left = 0;
    bool Copied = false;
    // Folders of this request copied into the one this node's copy makes: theirs is
    // made when this one is.
    std::vector<int> Twins;
  };

  explicit MoveTracker(TransferEngine& engine) : Engine(engine) {}

  std::vector<FolderNode> Nodes;

  void FolderCopied(int node);
  void CardFileCopied(const std::string& folder, const std::string& name, int parent);
  void PcFileCopied(const std::string& path, int parent);
  void SourceGone(int parent);

  // The tracker itself, for the callbacks of the entries it queues.
  std::weak_ptr<MoveTracker> Self;

 private:
  void RemoveFolderIfDone(int node);

  TransferEngine& Engine;
};
