/*
 * Deletes a move's sources from the innermost up: PC ones on the spot, card ones through entries
 * queued on the engine. A success counts down the parent node's Left, and a folder that is both
 * copied and down to zero goes next. A removal that fails stops the climb, so the folders above it
 * stay.
 */
#include "MoveTracker.h"

#include <filesystem>
#include <system_error>

#include "SystemPath.h"
#include "TransferEngine.h"

namespace {
// A moved file once copied, or a moved folder once emptied; false where it stays.
bool RemovePcSource(const std::string& path) {
  std::error_code error;
  // Also false for a path already gone; a folder that still holds something is not removed.
  return std::filesystem::remove(SystemPath(path), error);
}
}  // namespace

void MoveTracker::FolderCopied(int node) {
  Nodes[node].Copied = true;
  RemoveFolderIfDone(node);
  for (const int twin : std::vector<int>(Nodes[node].Twins)) FolderCopied(twin);
}

void MoveTracker::CardFileCopied(const std::string& folder, const std::string& name, int parent) {
  TransferEntry entry(std::nullopt, folder, name, EntryKind::RemoveFile, 0);
  // The strong pointer keeps the tracker alive until the entry ends, so Self must be set before
  // this.
  entry.Ended = [self = Self.lock(), parent](const EntryOutcome& outcome) {
    if (outcome.Result == EntryOutcome::Done) self->SourceGone(parent);
  };
  Engine.AddEntry(std::move(entry));
}

void MoveTracker::PcFileCopied(const std::string& path, int parent) {
  if (RemovePcSource(path)) SourceGone(parent);
}

void MoveTracker::SourceGone(int parent) {
  if (parent < 0) return;
  --Nodes[parent].Left;
  RemoveFolderIfDone(parent);
}

void MoveTracker::RemoveFolderIfDone(int node) {
  const FolderNode& folder = Nodes[node];
  if (!folder.Copied || folder.Left != 0) return;
  if (!folder.OnCard) {
    if (RemovePcSource(folder.Folder + folder.Name)) SourceGone(folder.Parent);
    return;
  }
  TransferEntry entry(std::nullopt, folder.Folder, folder.Name, EntryKind::RemoveFolder, 0);
  entry.Ended = [self = Self.lock(), parent = folder.Parent](const EntryOutcome& outcome) {
    if (outcome.Result == EntryOutcome::Done) self->SourceGone(parent);
  };
  Engine.AddEntry(std::move(entry));
}
