#pragma once
// Turns what the user selected (files and folders, on either side) into entries of
// the transfer engine's queue: a copy or move to the other side, or a delete on the
// card. Card folders are walked through the engine's queue, in the engine run that
// what the request queues after the walk joins (one command, one run); PC folders are
// read from the disk. Every question (replace, two entries of one destination name,
// names the card cannot hold, space) is asked through a callback before anything is
// queued, so that the window supplies the boxes, quillmere-cli answers by its options
// and tests by theirs: both front ends plan by this one class. Free of widgets.
// Card to PC and PC to card each have a file (FileOperationDownloads.cpp,
// FileOperationUploads.cpp); what a destination name meets is DestinationNames' and the
// deletes of a selected card entry CardDeletes'; a move's sources are MoveTracker's.

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CardWalk.h"
#include "DestinationNames.h"
#include "TransferEngine.h"

class MoveTracker;

// One selected entry of a pane's folder.
struct SelectedEntry {
  std::string Name;
  bool IsFolder = false;
  std::uint64_t Size = 0;
  // The folder holding it, ending in its side's separator, where it is not the request's
  // source folder: entries dropped from the desktop, or named on the command line, may come
  // from several.
  std::string Folder;

  const std::string& FolderOr(const std::string& requestFolder) const {
    return Folder.empty() ? requestFolder : Folder;
  }
};

struct CopyRequest {
  bool FromCard = false;
  // The panes' folders, each ending in its separator.
  std::string SourceFolder;
  std::string DestFolder;
  std::vector<SelectedEntry> Selection;
  // Each source goes once its own copy is safe.
  bool Move = false;
  // For a copy onto the card, the destination folder as the card pane last listed it
  // and the card's free space then; without them the folder is listed first.
  std::optional<std::vector<CardItem>> DestListing;
  std::optional<std::uint32_t> CardFree;
};

enum class ReplaceAnswer { Replace, Skip, ReplaceAll, SkipAll, Cancel };

struct ReplaceQuestion {
  // The file's name and the folder it would replace it in, as the destination writes them.
  std::string Name;
  std::string DestFolder;
  bool DestOnCard = false;
  std::uint64_t ExistingSize = 0;
  std::uint64_t NewSize = 0;
  // Two entries of this one copy would take the same name at the destination (from
  // different PC folders, or names the card takes as one since it ignores case): the
  // file replaced is the earlier entry, not one already there. Each by its source path.
  bool WithinCopy = false;
  std::string EarlierSource;
  std::string NewSource;
  // The name the earlier entry writes, as the destination spells it (the card's may
  // differ from this one's in case).
  std::string EarlierName;
};

// An entry left out of a copy, and why.
struct LeftOutEntry {
  enum Cause { LongName, BadCharacter, Link, PcCannotHold, NotOneName };
  std::string Path;
  Cause Reason;
  // Path begins with the folder of the selection it was found under, this long: the
  // user reads the rest.
  std::size_t SelectionFolderLength = 0;
};

struct FileQuestions {
  std::function<ReplaceAnswer(const ReplaceQuestion&)> Replace;
  // True goes on without the entries listed.
  std::function<bool(const std::vector<LeftOutEntry>&)> GoOnWithout;
  // True uploads although the run is larger than the card's free space.
  std::function<bool(std::uint64_t needed, std::uint32_t free)> GoOnDespiteSpace;
};

// Why a name cannot go onto the card, if it cannot.
std::optional<LeftOutEntry::Cause> CardCannotHold(const std::string& pcName);
// Why a folder name the user typed cannot be made in a pane's folder, if it cannot: the
// name is held to the rules a copy's names are held to on that side.
std::optional<LeftOutEntry::Cause> TypedFolderNameFault(const std::string& pcName, bool onCard);

// Made for one request (one Copy or one DeleteFromCard) and gone after it, so that
// nothing of one request is left to the next.
class FileOperation : public QObject {
  Q_OBJECT

 public:
  FileOperation(TransferEngine& engine, FileQuestions questions);
  ~FileOperation() override;

  // Starts a copy or move; card folders are walked first, through the engine's queue.
  // Planned comes once it is queued or given up.
  void Copy(CopyRequest request);
  // Deletes the selected card entries of `folder` (or each entry's own), folders with
  // everything inside them, deepest first. The user has been asked.
  void DeleteFromCard(std::string folder, std::vector<SelectedEntry> selection);
  // Walking or asking: nothing of this request is queued yet.
  bool Planning() const { return Busy; }

 signals:
  // The request is queued, in full or in part, or was cancelled.
  void Planned();

 private:
  struct PlanStep;
  struct CopiedCardFolder;

  void CopyFromCard();
  void PlanDownloads();
  bool PlanDownload(const CardItem& item, const CopiedCardFolder& into,
                    std::map<std::string, CopiedCardFolder>& copiedFolders);
  void CopyFromPc();
  void ScanPcSelection();
  void ScanPcFolder(const std::string& pcFolder, const std::string& cardFolder, int parent);
  void ListCardDestination();
  void WalkExistingCardFolders();
  void PlanUploads();
  bool AskAboutSpace();
  bool DecideReplace(PlanStep& step, std::uint64_t existingSize, bool destOnCard, const PlanStep* earlier = nullptr);
  bool InFailedFolder(const PlanStep& step) const;
  std::string DestPathOf(const PlanStep& step) const;
  std::pair<std::uint32_t, std::uint64_t> UploadsFound() const;
  void AddOnCard(const CardItem& item);
  void CopiedIntoFolder(const PlanStep& step, const std::string& dest, std::size_t index);
  void WalkCard(std::vector<std::string> folders, bool deep, bool countFound, std::uint32_t filesFound,
                std::uint64_t bytesFound, std::function<void()> then);
  void QueueSteps();
  void QueueStep(PlanStep& step, std::vector<TransferEntry>& entries);
  void QueueCardDeletes();
  void Finish();
  int AddFolderNode(bool onCard, const std::string& folder, const std::string& name, int parent);
  void CountChild(int parent);

  TransferEngine& Engine;
  FileQuestions Questions;
  CardWalk Walk;
  bool Busy = false;
  CopyRequest Request;
  std::vector<PlanStep> Steps;
  std::vector<LeftOutEntry> LeftOut;
  std::set<std::string> FailedFolders;
  // A Replace All or Skip All answer holds for the rest of the request.
  std::optional<ReplaceAnswer> StandingAnswer;
  bool Cancelled = false;
  std::shared_ptr<MoveTracker> Tracker;
  // What the destination holds (on the card: as listed) and which step writes each path.
  DestinationNames Names;
  // This request walked the card, and holds the engine's run open meanwhile.
  bool Walked = false;
  bool Holding = false;
  std::optional<std::uint32_t> CardFree;
  std::string DeleteFolder;
  std::vector<SelectedEntry> DeleteSelection;
};
