#include "FileOperation.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <system_error>

#include "CardDeletes.h"
#include "CardRules.h"
#include "FolderEntry.h"
#include "PcPaths.h"

namespace fs = std::filesystem;

namespace {
bool Fits(const std::string& folder, const std::string& name) { return FitsPath(folder + name); }

// What stands at a PC path, links not followed.
fs::file_type PcTypeAt(const std::string& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type();
}

std::uint64_t PcSizeOf(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

// What stands at a PC path a download writes: a folder, or a file (whatever else it is).
std::optional<DestinationNames::Existing> OnPc(const std::string& path) {
  const fs::file_type type = PcTypeAt(path);
  if (type == fs::file_type::not_found) return std::nullopt;
  return DestinationNames::Existing{path, type == fs::file_type::directory, PcSizeOf(path)};
}

std::uint32_t SentSize(std::uint64_t size) { return static_cast<std::uint32_t>(std::min<std::uint64_t>(size, 0xFFFFFFFFu)); }
}  // namespace

std::optional<LeftOutEntry::Cause> CardCannotHold(const std::string& pcName) {
  const std::optional<std::string> name = CardNameOf(pcName);
  if (!name) return LeftOutEntry::BadCharacter;
  const std::optional<CardNameFault> fault = CardRefusesName(*name);
  if (!fault) return std::nullopt;
  return *fault == CardNameFault::TooLong ? LeftOutEntry::LongName : LeftOutEntry::BadCharacter;
}

// One thing the request will do, decided before anything is queued.
struct FileOperation::PlanStep {
  enum StepAction : std::uint8_t { MakePcFolder, MakeCardFolder, Download, Upload, Failure, Nothing };
  StepAction Action = Nothing;
  std::string SourceFolder;
  std::string DestFolder;
  std::string Name;
  std::uint64_t Size = 0;
  std::uint8_t FailureStatus = 0;
  // The move's folder node that holds the source, and the node of a folder step.
  int Parent = -1;
  int Node = -1;
  std::uint64_t ReplacedSize = 0;

  bool IsFolder() const { return Action == MakePcFolder || Action == MakeCardFolder; }
};

// A move's sources: each goes once its own copy has ended well, and a folder once
// its copy is made and everything it held has gone. Shared by the entries' callbacks,
// which may outlive the request.
class FileOperation::MoveTracker {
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

  void FolderCopied(int node) {
    Nodes[node].Copied = true;
    RemoveFolderIfDone(node);
    for (const int twin : std::vector<int>(Nodes[node].Twins)) FolderCopied(twin);
  }

  void CardFileCopied(const std::string& folder, const std::string& name, int parent) {
    TransferEntry entry(std::nullopt, folder, name, xkDeleteFile, 0);
    entry.Ended = [self = Self.lock(), parent](const EntryOutcome& outcome) {
      if (outcome.Result == EntryOutcome::Done) self->SourceGone(parent);
    };
    Engine.AddEntry(std::move(entry));
  }

  void PcFileCopied(const std::string& path, int parent) {
    if (::unlink(path.c_str()) == 0) SourceGone(parent);
  }

  void SourceGone(int parent) {
    if (parent < 0) return;
    --Nodes[parent].Left;
    RemoveFolderIfDone(parent);
  }

  // The tracker itself, for the callbacks of the entries it queues.
  std::weak_ptr<MoveTracker> Self;

 private:
  void RemoveFolderIfDone(int node) {
    const FolderNode& folder = Nodes[node];
    if (!folder.Copied || folder.Left != 0) return;
    if (!folder.OnCard) {
      if (::rmdir((folder.Folder + folder.Name).c_str()) == 0) SourceGone(folder.Parent);
      return;
    }
    TransferEntry entry(std::nullopt, folder.Folder, folder.Name, xkDeleteFolder, 0);
    entry.Ended = [self = Self.lock(), parent = folder.Parent](const EntryOutcome& outcome) {
      if (outcome.Result == EntryOutcome::Done) self->SourceGone(parent);
    };
    Engine.AddEntry(std::move(entry));
  }

  TransferEngine& Engine;
};

FileOperation::FileOperation(TransferEngine& engine, FileQuestions questions)
    : Engine(engine), Questions(std::move(questions)), Walk(engine) {}

FileOperation::~FileOperation() {
  if (Holding) Engine.ReleaseRun();
}

void FileOperation::Copy(CopyRequest request) {
  Request = std::move(request);
  Busy = true;
  Steps.clear();
  LeftOut.clear();
  FailedFolders.clear();
  Names.Clear();
  Walked = false;
  CardFree.reset();
  StandingAnswer.reset();
  Cancelled = false;
  Tracker.reset();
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
  if (std::exchange(Holding, false)) Engine.ReleaseRun();
  emit Planned();
}

// The walk and what the request queues after it are one run of the engine: the
// first walk holds it, with what is found already, and Finish lets it go.
void FileOperation::WalkCard(std::vector<std::string> folders, bool deep, bool countFound, std::uint32_t filesFound,
                             std::uint64_t bytesFound, std::function<void()> then) {
  Walked = true;
  if (!Holding) {
    Holding = true;
    Engine.HoldRun();
    Engine.AddRunFound(filesFound, bytesFound);
  }
  connect(&Walk, &CardWalk::Finished, this, std::move(then), Qt::SingleShotConnection);
  Walk.Start(std::move(folders), deep, countFound);
}

bool FileOperation::InFailedFolder(const PlanStep& step) const {
  return std::any_of(FailedFolders.begin(), FailedFolders.end(), [&](const std::string& failed) {
    if (Request.FromCard) return step.DestFolder.starts_with(failed);
    // The card's names ignore case.
    return step.DestFolder.size() >= failed.size() && CompareNames(step.DestFolder.substr(0, failed.size()), failed) == 0;
  });
}

int FileOperation::AddFolderNode(bool onCard, const std::string& folder, const std::string& name, int parent) {
  if (!Tracker) return -1;
  Tracker->Nodes.push_back({onCard, folder, name, parent, 0, false, {}});
  return static_cast<int>(Tracker->Nodes.size()) - 1;
}

void FileOperation::CountChild(int parent) {
  if (Tracker && parent >= 0) ++Tracker->Nodes[parent].Left;
}

// The path a step writes, in the destination's own spelling of the name.
std::string FileOperation::DestPathOf(const PlanStep& step) const {
  return step.DestFolder + (Request.FromCard ? PcNameOf(step.Name) : CardNameOf(step.Name).value_or(step.Name));
}

// ---- card to PC

void FileOperation::CopyFromCard() {
  std::vector<std::string> folders;
  std::uint32_t files = 0;
  std::uint64_t bytes = 0;
  for (const SelectedEntry& selected : Request.Selection) {
    if (!selected.IsFolder) {
      ++files;
      bytes += selected.Size;
    } else if (IsSingleEntryName(selected.Name)) {
      folders.push_back(Request.SourceFolder + selected.Name + "\\");
    }
  }
  if (folders.empty()) return PlanDownloads();
  WalkCard(std::move(folders), true, true, files, bytes, [this] { PlanDownloads(); });
}

void FileOperation::PlanDownloads() {
  // Abort during the walk: nothing more goes out.
  if (Walked && Engine.RunAborted()) return Finish();
  // Each card folder's PC folder and move node, from the top down.
  std::map<std::string, std::pair<std::string, int>> pcFolderOf{{Request.SourceFolder, {Request.DestFolder, -1}}};
  std::vector<CardItem> items;
  for (const SelectedEntry& selected : Request.Selection)
    items.push_back({Request.SourceFolder, selected.Name, SentSize(selected.Size), selected.IsFolder});
  if (Walked) items.insert(items.end(), Walk.Items().begin(), Walk.Items().end());
  for (const CardItem& item : items) {
    const auto parent = pcFolderOf.find(item.Folder);
    // Below a folder that is not copied.
    if (parent == pcFolderOf.end()) continue;
    const auto& [pcFolder, parentNode] = parent->second;
    CountChild(parentNode);
    // The handheld named it: a PC path is made of it only if it stays one entry of
    // the PC folder (a folder of that name would otherwise be made elsewhere). The
    // walk and the engine check it too, so that no one check stands alone.
    if (!IsSingleEntryName(item.Name)) {
      LeftOut.push_back({item.Path(), LeftOutEntry::PcCannotHold, Request.SourceFolder.size()});
      continue;
    }
    PlanStep step{item.IsFolder ? PlanStep::MakePcFolder : PlanStep::Download, item.Folder, pcFolder, item.Name, item.Size};
    step.Parent = parentNode;
    const std::string dest = DestPathOf(step);
    const std::optional<DestinationNames::Existing> there = OnPc(dest);
    const DestinationNames::Verdict verdict = Names.Judge(dest, item.IsFolder, there ? &*there : nullptr);
    if (!Fits(pcFolder, PcNameOf(item.Name)) || !Fits(item.Folder, item.Name)) {
      step = {PlanStep::Failure, item.Folder, pcFolder, item.Name, item.Size, xsCannotStart};
    } else if (PcRefusesName(item.Name)) {
      step = {PlanStep::Failure, item.Folder, pcFolder, item.Name, item.IsFolder ? 0 : item.Size, xsNameRefusedByPc};
    } else if (verdict == DestinationNames::FileInTheWay) {
      step = {PlanStep::Failure, item.Folder, pcFolder, item.Name, 0, xsFileInTheWay};
    } else if (item.IsFolder) {
      // A second folder of the name is copied into the PC folder the first makes.
      step.Node = AddFolderNode(true, item.Folder, item.Name, parentNode);
      pcFolderOf[item.Path() + "\\"] = {dest + PcSeparator, step.Node};
    } else if (verdict == DestinationNames::FolderInTheWay) {
      step = {PlanStep::Failure, item.Folder, pcFolder, item.Name, item.Size, xsFolderInTheWay};
    } else if (verdict == DestinationNames::ReplacesEarlier) {
      // Another entry of this copy writes the name: the later one would replace it.
      PlanStep& earlier = Steps[Names.WriterOf(dest)->Step];
      if (!DecideReplace(step, earlier.Size, false, &earlier)) {
        if (Cancelled) return Finish();
        continue;
      }
      step.ReplacedSize = earlier.ReplacedSize;
      earlier.Action = PlanStep::Nothing;
      Names.Claim(dest, {Steps.size(), false});
    } else if (verdict == DestinationNames::ReplacesExisting && !DecideReplace(step, there->Size, false)) {
      if (Cancelled) return Finish();
      continue;
    }
    if (step.Action != PlanStep::Failure && !Names.WriterOf(dest)) Names.Claim(dest, {Steps.size(), step.IsFolder()});
    Steps.push_back(std::move(step));
  }
  // A folder whose listing did not complete is never known to be empty.
  for (const std::string& unlisted : Walked ? Walk.Unlisted() : std::vector<std::string>()) {
    const auto folder = pcFolderOf.find(unlisted);
    if (folder != pcFolderOf.end()) CountChild(folder->second.second);
  }
  for (const CardItem& item : Walked ? Walk.Unusable() : std::vector<CardItem>()) {
    LeftOut.push_back({item.Path(), LeftOutEntry::PcCannotHold, Request.SourceFolder.size()});
    const auto folder = pcFolderOf.find(item.Folder);
    if (folder != pcFolderOf.end()) CountChild(folder->second.second);
  }
  if (!LeftOut.empty() && !Questions.GoOnWithout(LeftOut)) return Finish();
  QueueSteps();
  Finish();
}

// ---- PC to card

void FileOperation::CopyFromPc() {
  ScanPcSelection();
  if (!LeftOut.empty() && !Questions.GoOnWithout(LeftOut)) return Finish();
  ListCardDestination();
}

void FileOperation::ScanPcSelection() {
  for (const SelectedEntry& selected : Request.Selection) {
    const std::string& folder = selected.Folder.empty() ? Request.SourceFolder : selected.Folder;
    const std::string path = folder + selected.Name;
    const fs::file_type type = PcTypeAt(path);
    const std::size_t leftOutBefore = LeftOut.size();
    if (type == fs::file_type::symlink) {
      LeftOut.push_back({path, LeftOutEntry::Link});
    } else if (const auto reason = CardCannotHold(selected.Name)) {
      LeftOut.push_back({path, *reason});
    } else if (type == fs::file_type::directory) {
      PlanStep step{PlanStep::MakeCardFolder, folder, Request.DestFolder, selected.Name};
      step.Node = AddFolderNode(false, folder, selected.Name, -1);
      Steps.push_back(step);
      ScanPcFolder(path + PcSeparator, DestPathOf(step) + "\\", step.Node);
    } else {
      Steps.push_back({PlanStep::Upload, folder, Request.DestFolder, selected.Name, PcSizeOf(path)});
    }
    for (std::size_t found = leftOutBefore; found < LeftOut.size(); ++found)
      LeftOut[found].SelectionFolderLength = folder.size();
  }
}

// Links are never followed nor copied; a folder that cannot be read is a failure of
// its own, and the rest goes on.
void FileOperation::ScanPcFolder(const std::string& pcFolder, const std::string& cardFolder, int parent) {
  std::error_code error;
  fs::directory_iterator entries(pcFolder, error);
  std::vector<fs::directory_entry> found;
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) found.push_back(*entries);
  if (error) {
    const std::string path = pcFolder.substr(0, pcFolder.size() - 1);
    const std::size_t cut = path.rfind(PcSeparator) + 1;
    Steps.push_back({PlanStep::Failure, path.substr(0, cut), cardFolder, path.substr(cut), 0, xsFolderUnreadable});
    CountChild(parent);
    return;
  }
  std::sort(found.begin(), found.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
  for (const fs::directory_entry& entry : found) {
    const std::string name = entry.path().filename().string();
    const std::string path = pcFolder + name;
    const fs::file_type type = PcTypeAt(path);
    CountChild(parent);
    if (type == fs::file_type::symlink) {
      LeftOut.push_back({path, LeftOutEntry::Link});
    } else if (const auto reason = CardCannotHold(name)) {
      LeftOut.push_back({path, *reason});
    } else if (type == fs::file_type::directory) {
      PlanStep step{PlanStep::MakeCardFolder, pcFolder, cardFolder, name};
      step.Parent = parent;
      step.Node = AddFolderNode(false, pcFolder, name, parent);
      Steps.push_back(step);
      ScanPcFolder(path + PcSeparator, DestPathOf(step) + "\\", step.Node);
    } else if (type == fs::file_type::regular) {
      PlanStep step{PlanStep::Upload, pcFolder, cardFolder, name, PcSizeOf(path)};
      step.Parent = parent;
      Steps.push_back(step);
    }
  }
}

// What the destination holds decides what is asked; a folder the selection shares
// with the card is walked whole, since any file below it may already be there.
void FileOperation::ListCardDestination() {
  if (Request.DestListing) {
    CardFree = Request.CardFree;
    for (const CardItem& item : *Request.DestListing) AddOnCard(item);
    return WalkExistingCardFolders();
  }
  const auto [files, bytes] = UploadsFound();
  WalkCard({Request.DestFolder}, false, false, files, bytes, [this] {
    // Without the whole listing a file on the card could be replaced unasked.
    if (!Walk.Unlisted().empty() || Engine.RunAborted()) return Finish();
    if (Walk.Space()) CardFree = Walk.Space()->second;
    for (const CardItem& item : Walk.Items()) AddOnCard(item);
    WalkExistingCardFolders();
  });
}

void FileOperation::WalkExistingCardFolders() {
  std::vector<std::string> shared;
  for (const PlanStep& step : Steps) {
    if (step.Action != PlanStep::MakeCardFolder || step.DestFolder != Request.DestFolder) continue;
    const DestinationNames::Existing* there = Names.ExistingAt(DestPathOf(step));
    if (there != nullptr && there->Folder) shared.push_back(there->Path + "\\");
  }
  if (shared.empty()) return PlanUploads();
  const auto [files, bytes] = UploadsFound();
  WalkCard(std::move(shared), true, false, files, bytes, [this] {
    if (!Walk.Unlisted().empty() || Engine.RunAborted()) return Finish();
    for (const CardItem& item : Walk.Items()) AddOnCard(item);
    PlanUploads();
  });
}

// What the PC side holds to send, shown while the card's side is walked.
std::pair<std::uint32_t, std::uint64_t> FileOperation::UploadsFound() const {
  std::uint32_t files = 0;
  std::uint64_t bytes = 0;
  for (const PlanStep& step : Steps) {
    if (step.Action != PlanStep::Upload) continue;
    ++files;
    bytes += step.Size;
  }
  return {files, bytes};
}

void FileOperation::AddOnCard(const CardItem& item) { Names.AddExisting({item.Path(), item.IsFolder, item.Size}); }

// A folder step that finds a folder at its name is copied into it: into the one an
// earlier step makes, which makes this one's too, or into one already there.
void FileOperation::CopiedIntoFolder(const PlanStep& step, const std::string& dest, std::size_t index) {
  const DestinationNames::Writer* earlier = Names.WriterOf(dest);
  if (earlier == nullptr) Names.Claim(dest, {index, true});
  if (!Tracker) return;
  if (earlier != nullptr && Steps[earlier->Step].Action == PlanStep::MakeCardFolder)
    Tracker->Nodes[Steps[earlier->Step].Node].Twins.push_back(step.Node);
  else
    Tracker->Nodes[step.Node].Copied = true;
}

// Each step in turn against what the card holds and what the steps before it write:
// two entries of one card name are asked about as a file on the card is.
void FileOperation::PlanUploads() {
  for (std::size_t index = 0; index < Steps.size(); ++index) {
    PlanStep& step = Steps[index];
    if (InFailedFolder(step)) {
      step.Action = PlanStep::Nothing;
      continue;
    }
    if (step.Action == PlanStep::Failure) continue;
    const std::string dest = DestPathOf(step);
    const bool folder = step.IsFolder();
    const DestinationNames::Existing* there = Names.ExistingAt(dest);
    if (!Fits(step.DestFolder, step.Name)) {
      step.Action = PlanStep::Failure;
      step.FailureStatus = xsCannotStart;
    } else {
      switch (Names.Judge(dest, folder, there)) {
        case DestinationNames::Free:
          Names.Claim(dest, {index, folder});
          continue;
        case DestinationNames::IntoFolder:
          step.Action = PlanStep::Nothing;
          CopiedIntoFolder(step, dest, index);
          continue;
        case DestinationNames::FileInTheWay:
        case DestinationNames::FolderInTheWay:
          step.Action = PlanStep::Failure;
          step.FailureStatus = folder ? xsFileInTheWay : xsFolderInTheWay;
          break;
        case DestinationNames::ReplacesEarlier: {
          // Another entry of this copy writes the name: the later one would replace it.
          PlanStep& earlier = Steps[Names.WriterOf(dest)->Step];
          if (!DecideReplace(step, earlier.Size, true, &earlier)) {
            if (Cancelled) return Finish();
            step.Action = PlanStep::Nothing;
            continue;
          }
          step.ReplacedSize = std::exchange(earlier.ReplacedSize, 0);
          earlier.Action = PlanStep::Nothing;
          Names.Claim(dest, {index, false});
          continue;
        }
        case DestinationNames::ReplacesExisting:
          if (!DecideReplace(step, there->Size, true)) {
            if (Cancelled) return Finish();
            step.Action = PlanStep::Nothing;
            continue;
          }
          Names.Claim(dest, {index, false});
          continue;
      }
    }
    if (folder && step.Action == PlanStep::Failure) FailedFolders.insert(dest + "\\");
  }
  if (!AskAboutSpace()) return Finish();
  QueueSteps();
  Finish();
}

// Replaced files give their room back.
bool FileOperation::AskAboutSpace() {
  if (!CardFree) return true;
  std::uint64_t needed = 0;
  std::uint64_t freed = 0;
  for (const PlanStep& step : Steps) {
    if (step.Action != PlanStep::Upload) continue;
    needed += step.Size;
    freed += step.ReplacedSize;
  }
  if (needed <= freed || needed - freed <= *CardFree) return true;
  return Questions.GoOnDespiteSpace(needed - freed, *CardFree);
}

// ---- both ways

bool FileOperation::DecideReplace(PlanStep& step, std::uint64_t existingSize, bool destOnCard, const PlanStep* earlier) {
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
    }
    answer = Questions.Replace(question);
    if (answer == ReplaceAnswer::ReplaceAll || answer == ReplaceAnswer::SkipAll) StandingAnswer = answer;
  }
  Cancelled = answer == ReplaceAnswer::Cancel;
  step.ReplacedSize = existingSize;
  return answer == ReplaceAnswer::Replace || answer == ReplaceAnswer::ReplaceAll;
}

void FileOperation::QueueSteps() {
  FailedFolders.clear();
  std::vector<TransferEntry> entries;
  for (PlanStep& step : Steps) {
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
  const std::uint8_t kind = fromCard ? xkDownload : xkUpload;
  TransferEntry entry(step.SourceFolder, step.DestFolder, step.Name, kind, SentSize(step.Size));
  switch (step.Action) {
    case PlanStep::Nothing:
      return;
    case PlanStep::Failure:
      entry.KnownFailure = step.FailureStatus;
      break;
    case PlanStep::MakePcFolder: {
      std::error_code error;
      fs::create_directory(DestPathOf(step), error);
      if (PcTypeAt(DestPathOf(step)) == fs::file_type::directory) {
        if (Tracker) Tracker->Nodes[step.Node].Copied = true;
        return;
      }
      FailedFolders.insert(DestPathOf(step) + PcSeparator);
      entry.KnownFailure = xsFolderNotMade;
      break;
    }
    case PlanStep::MakeCardFolder:
      entry = TransferEntry(step.SourceFolder, DestPathOf(step), std::nullopt, xkMakeFolder, 0);
      if (Tracker) {
        entry.Ended = [tracker = Tracker, node = step.Node](const EntryOutcome& outcome) {
          if (outcome.Result == EntryOutcome::Done) tracker->FolderCopied(node);
        };
      }
      break;
    case PlanStep::Download:
      if (Tracker) {
        entry.Ended = [tracker = Tracker, step](const EntryOutcome& outcome) {
          if (outcome.Result == EntryOutcome::Done)
            tracker->CardFileCopied(step.SourceFolder, step.Name, step.Parent);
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
  Walked = false;
  std::vector<std::string> folders;
  std::uint32_t files = 0;
  std::uint64_t bytes = 0;
  for (const SelectedEntry& selected : DeleteSelection) {
    if (selected.IsFolder) {
      folders.push_back(DeleteFolder + selected.Name + "\\");
    } else {
      ++files;
      bytes += selected.Size;
    }
  }
  if (folders.empty()) {
    QueueCardDeletes();
    return;
  }
  WalkCard(std::move(folders), true, true, files, bytes, [this] { QueueCardDeletes(); });
}

// A folder not listed in full is left, and named as such.
void FileOperation::QueueCardDeletes() {
  // Abort during the walk: nothing is deleted.
  if (Walked && Engine.RunAborted()) return Finish();
  std::vector<TransferEntry> entries;
  for (const SelectedEntry& selected : DeleteSelection) {
    if (!selected.IsFolder) {
      entries.emplace_back(std::nullopt, DeleteFolder, selected.Name, xkDeleteFile, 0);
    } else if (!WalkedWhole(Walk, DeleteFolder + selected.Name + "\\")) {
      entries.emplace_back(std::nullopt, DeleteFolder, selected.Name, xkDeleteFolder, 0);
      entries.back().KnownFailure = xsFolderNotListed;
    } else {
      std::vector<TransferEntry> folder = FolderDeletes(Walk, DeleteFolder, selected.Name);
      std::move(folder.begin(), folder.end(), std::back_inserter(entries));
    }
  }
  Engine.AddEntries(std::move(entries));
  Finish();
}
