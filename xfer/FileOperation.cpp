/*
 * Plans a copy, move or card delete and hands the engine the entries that carry it out. Where the
 * card must be known first, WalkCard lists it and calls the next stage when the walk ends. A
 * copy's steps become entries in QueueSteps, while a delete's come from QueueCardDeletes. For a
 * move, a shared MoveTracker is told by the entries' Ended callbacks what has been copied. Finish
 * marks the end of planning, not of the transfers.
 */
#include "FileOperation.h"

#include <algorithm>
#include <iterator>

#include "CardDeletes.h"
#include "FileOperationSteps.h"
#include "FolderEntry.h"
#include "LocalFiles.h"
#include "MoveTracker.h"
#include "PcPaths.h"

FileOperation::FileOperation(TransferEngine& engine, FileQuestions questions)
    : Engine(engine), Questions(std::move(questions)), Walk(engine) {}

FileOperation::~FileOperation() {
  // An operation destroyed in mid-walk must still let go of the run it holds.
  if (Holding) Engine.ReleaseRun();
}

void FileOperation::Copy(CopyRequest request) {
  Request = std::move(request);
  Busy = true;
  if (Request.Move) {
    Tracker = std::make_shared<MoveTracker>(Engine);
    Tracker->Self = Tracker;
  }
  if (Request.FromCard) {
    CopyFromCard();
  } else {
    CopyFromPc();
  }
}

void FileOperation::Finish() {
  Busy = false;
  // Holding is cleared as it is read, so the destructor cannot release the run a second time.
  if (std::exchange(Holding, false)) Engine.ReleaseRun();
  emit Planned();
}

// The walk and what the request queues after it are one run of the engine: the
// first walk holds it, with what is found already, and Finish lets it go.
void FileOperation::WalkCard(std::vector<std::string> folders, bool deep, bool countFound, std::uint32_t filesFound,
                             std::uint64_t bytesFound, std::function<void()> then) {
  Walked = true;
  // A request may walk more than once, but holds the run and adds its first counts only the first
  // time.
  if (!Holding) {
    Holding = true;
    Engine.HoldRun();
    Engine.AddRunFound(filesFound, bytesFound);
  }
  // Connected before the walk starts and for one signal only, so a later walk does not call this
  // stage again.
  connect(&Walk, &CardWalk::Finished, this, std::move(then), Qt::SingleShotConnection);
  Walk.Start(std::move(folders), deep, countFound);
}

bool FileOperation::InFailedFolder(const PlanStep& step) const {
  return std::any_of(FailedFolders.begin(), FailedFolders.end(), [&](const std::string& failed) {
    if (Request.FromCard) return step.DestFolder.starts_with(failed);
    // The card's names ignore case.
    return step.DestFolder.size() >= failed.size() &&
           CompareNames(step.DestFolder.substr(0, failed.size()), failed) == 0;
  });
}

int FileOperation::AddFolderNode(bool onCard, const std::string& folder, const std::string& name, int parent) {
  // Without a tracker, as in a plain copy, there are no nodes; CountChild ignores the -1 given
  // here, so callers need not check.
  if (!Tracker) return -1;
  Tracker->Nodes.push_back({onCard, folder, name, parent, 0, false, {}});
  return static_cast<int>(Tracker->Nodes.size()) - 1;
}

void FileOperation::CountChild(int parent) {
  if (Tracker && parent >= 0) ++Tracker->Nodes[parent].Left;
}

// The path a step writes, in the destination's own spelling of the name.
std::string FileOperation::DestPathOf(const PlanStep& step) const {
  // A name with no card form is kept as it stands, so the step still has a path to be compared and
  // shown.
  return step.DestFolder + (Request.FromCard ? PcNameOf(step.Name) : CardNameOf(step.Name).value_or(step.Name));
}

bool FileOperation::DecideReplace(PlanStep& step, std::uint64_t existingSize, bool destOnCard,
                                  const PlanStep* earlier) {
  // Cancel only fills the variable: with no standing answer, the reply to the question below
  // replaces it.
  ReplaceAnswer answer = StandingAnswer.value_or(ReplaceAnswer::Cancel);
  if (!StandingAnswer) {
    ReplaceQuestion question;
    // Named as the destination spells it.
    question.Name = DestPathOf(step).substr(step.DestFolder.size());
    question.DestFolder = step.DestFolder;
    question.DestOnCard = destOnCard;
    question.ExistingSize = existingSize;
    question.NewSize = step.Size;
    if (earlier != nullptr) {
      question.WithinCopy = true;
      question.EarlierSource = earlier->SourceFolder + earlier->Name;
      question.NewSource = step.SourceFolder + step.Name;
      question.EarlierName = DestPathOf(*earlier).substr(earlier->DestFolder.size());
    }
    answer = Questions.Replace(question);
    // Only the two answers meant for all are kept; after a plain Replace or Skip the next clash
    // asks again.
    if (answer == ReplaceAnswer::ReplaceAll || answer == ReplaceAnswer::SkipAll) StandingAnswer = answer;
  }
  // A false return alone does not tell a skip from a cancel, so the caller has to look at
  // Cancelled as well.
  Cancelled = answer == ReplaceAnswer::Cancel;
  step.ReplacedSize = existingSize;
  return answer == ReplaceAnswer::Replace || answer == ReplaceAnswer::ReplaceAll;
}

void FileOperation::QueueSteps() {
  FailedFolders.clear();
  std::vector<TransferEntry> entries;
  for (PlanStep& step : Steps) {
    // A step inside a folder that could not be made is dropped without an entry of its own, so the
    // folder's failure stands for its contents. This needs folders to come before what they hold
    // in Steps, since QueueStep adds to FailedFolders as it goes.
    if (InFailedFolder(step)) continue;
    QueueStep(step, entries);
  }
  Engine.AddEntries(std::move(entries));
  // Folders that held nothing go at once.
  if (Tracker) {
    for (std::size_t node = 0; node < Tracker->Nodes.size(); ++node)
      if (Tracker->Nodes[node].Left == 0 && Tracker->Nodes[node].Copied) Tracker->FolderCopied(static_cast<int>(node));
  }
}

void FileOperation::QueueStep(PlanStep& step, std::vector<TransferEntry>& entries) {
  const bool fromCard = Request.FromCard;
  const EntryKind kind = fromCard ? EntryKind::Download : EntryKind::Upload;
  TransferEntry entry(step.SourceFolder, step.DestFolder, step.Name, kind, SentSize(step.Size));
  switch (step.Action) {
    case PlanStep::Nothing:
      return;
    case PlanStep::Failure:
      entry.KnownFailure = step.FailsWith;
      break;
    case PlanStep::MakePcFolder:
      // PC folders are made now, during planning, and need no entry when that succeeds; card
      // folders have to wait their turn in the queue.
      if (MakeFolderToCopyInto(DestPathOf(step))) {
        if (Tracker) Tracker->Nodes[step.Node].Copied = true;
        return;
      }
      // The separator at the end keeps a failed folder "A" from also taking in a neighbour "AB".
      FailedFolders.insert(DestPathOf(step) + PcSeparator);
      entry.KnownFailure = EntryState::FolderNotMade;
      break;
    case PlanStep::MakeCardFolder:
      // The new folder's whole path goes in as the destination folder, with no file name, in place
      // of the entry built above.
      entry = TransferEntry(step.SourceFolder, DestPathOf(step), std::nullopt, EntryKind::MakeFolder, 0);
      if (Tracker) {
        // The callback holds its own share of the tracker, which therefore lives until the last
        // such entry is gone, even if this operation ends first.
        entry.Ended = [tracker = Tracker, node = step.Node](const EntryOutcome& outcome) {
          if (outcome.Result == EntryOutcome::Done) tracker->FolderCopied(node);
        };
      }
      break;
    case PlanStep::Download:
      if (Tracker) {
        entry.Ended = [tracker = Tracker, step](const EntryOutcome& outcome) {
          // Reported only for a copy that was done, so a failed or aborted download does not count
          // the source as copied.
          if (outcome.Result == EntryOutcome::Done) tracker->CardFileCopied(step.SourceFolder, step.Name, step.Parent);
        };
      }
      break;
    case PlanStep::Upload:
      if (Tracker) {
        entry.Ended = [tracker = Tracker, step](const EntryOutcome& outcome) {
          if (outcome.Result == EntryOutcome::Done) tracker->PcFileCopied(step.SourceFolder + step.Name, step.Parent);
        };
      }
      break;
  }
  entries.push_back(std::move(entry));
}

// ---- delete on the card

void FileOperation::DeleteFromCard(std::string folder, std::vector<SelectedEntry> selection) {
  Busy = true;
  DeleteFolder = std::move(folder);
  DeleteSelection = std::move(selection);
  std::vector<std::string> folders;
  std::uint32_t files = 0;
  std::uint64_t bytes = 0;
  for (const SelectedEntry& selected : DeleteSelection) {
    if (selected.IsFolder) {
      // Spelled just as SelectedDeletes later builds it, since the walk's results are matched by
      // that prefix.
      folders.push_back(selected.FolderOr(DeleteFolder) + selected.Name + "\\");
    } else {
      // The walk counts only files inside the folders, so files selected directly are added up
      // here: one 100-byte file beside a folder starts the run at 1 file and 100 bytes.
      ++files;
      bytes += selected.Size;
    }
  }
  // Files alone need no walk, so their deletes are queued at once and no run is held.
  if (folders.empty()) {
    QueueCardDeletes();
    return;
  }
  WalkCard(std::move(folders), true, true, files, bytes, [this] { QueueCardDeletes(); });
}

void FileOperation::QueueCardDeletes() {
  // Abort during the walk: nothing is deleted.
  if (Walked && Engine.RunAborted()) return Finish();
  std::vector<TransferEntry> entries;
  for (const SelectedEntry& selected : DeleteSelection) {
    // Folders are judged one by one: one not listed whole yields a failing entry, while the rest
    // of the selection is still deleted.
    std::vector<TransferEntry> deletes =
        SelectedDeletes(Walk, selected.FolderOr(DeleteFolder), selected.Name, selected.IsFolder);
    std::move(deletes.begin(), deletes.end(), std::back_inserter(entries));
  }
  Engine.AddEntries(std::move(entries));
  // Called after the entries are queued, so that the held run is not let go before they have
  // joined it.
  Finish();
}
