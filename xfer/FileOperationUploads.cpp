// FileOperation, PC to card: PC folders read, the card's destination listed or walked,
// then each entry planned against what the card holds and what the copy writes before it.

#include <algorithm>

#include "FileOperationSteps.h"
#include "MoveTracker.h"
#include "PcPaths.h"

namespace fs = std::filesystem;

std::optional<LeftOutEntry::Cause> CardCannotHold(const std::string& pcName) {
  const std::optional<std::string> name = CardNameOf(pcName);
  if (!name) return LeftOutEntry::BadCharacter;
  const std::optional<CardNameFault> fault = CardRefusesName(*name);
  if (!fault) return std::nullopt;
  return *fault == CardNameFault::TooLong ? LeftOutEntry::LongName : LeftOutEntry::BadCharacter;
}

std::optional<LeftOutEntry::Cause> TypedFolderNameFault(const std::string& pcName, bool onCard) {
  if (!IsSingleEntryName(pcName)) return LeftOutEntry::NotOneName;
  if (onCard) return CardCannotHold(pcName);
  if (PcRefusesName(pcName)) return LeftOutEntry::PcCannotHold;
  return std::nullopt;
}

void FileOperation::CopyFromPc() {
  ScanPcSelection();
  if (!LeftOut.empty() && !Questions.GoOnWithout(LeftOut)) return Finish();
  ListCardDestination();
}

void FileOperation::ScanPcSelection() {
  for (const SelectedEntry& selected : Request.Selection) {
    const std::string& folder = selected.FolderOr(Request.SourceFolder);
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
  fs::directory_iterator entries(SystemPath(pcFolder), error);
  std::vector<fs::directory_entry> found;
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) found.push_back(*entries);
  if (error) {
    const std::string path = pcFolder.substr(0, pcFolder.size() - 1);
    const std::size_t cut = path.rfind(PcSeparator) + 1;
    Steps.push_back(
        {PlanStep::Failure, path.substr(0, cut), cardFolder, path.substr(cut), 0, EntryState::FolderUnreadable});
    CountChild(parent);
    return;
  }
  std::sort(found.begin(), found.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
  for (const fs::directory_entry& entry : found) {
    const std::string name = PcPathOf(entry.path().filename());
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
      step.FailsWith = EntryState::CannotStart;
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
          step.FailsWith = folder ? EntryState::FileInTheWay : EntryState::FolderInTheWay;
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
