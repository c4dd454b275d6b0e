// FileOperation, card to PC: card folders walked, then each entry planned against
// what the PC holds and what the copy writes before it.

#include <map>

#include "FileOperationSteps.h"
#include "MoveTracker.h"
#include "PcPaths.h"

namespace fs = std::filesystem;

namespace {
// What stands at a PC path a download writes: a folder, or a file (whatever else it is).
std::optional<DestinationNames::Existing> OnPc(const std::string& path) {
  const fs::file_type type = PcTypeAt(path);
  if (type == fs::file_type::not_found) return std::nullopt;
  return DestinationNames::Existing{path, type == fs::file_type::directory, PcSizeOf(path)};
}

}  // namespace

void FileOperation::CopyFromCard() {
  std::vector<std::string> folders;
  std::uint32_t files = 0;
  std::uint64_t bytes = 0;
  for (const SelectedEntry& selected : Request.Selection) {
    if (!selected.IsFolder) {
      ++files;
      bytes += selected.Size;
    } else if (IsSingleEntryName(selected.Name)) {
      folders.push_back(selected.FolderOr(Request.SourceFolder) + selected.Name + "\\");
    }
  }
  if (folders.empty()) return PlanDownloads();
  WalkCard(std::move(folders), true, true, files, bytes, [this] { PlanDownloads(); });
}

// Where the entries of a copied card folder go.
struct FileOperation::CopiedCardFolder {
  std::string PcFolder;
  // The move's node of the folder.
  int Node = -1;
  // How long the selection's own folder is, for naming what is left out below it.
  std::size_t SelectionFolderLength = 0;
};

void FileOperation::PlanDownloads() {
  // Abort during the walk: nothing more goes out.
  if (Walked && Engine.RunAborted()) return Finish();
  std::map<std::string, CopiedCardFolder> copiedFolders;
  for (const SelectedEntry& selected : Request.Selection) {
    const std::string& folder = selected.FolderOr(Request.SourceFolder);
    const CardItem item{folder, selected.Name, SentSize(selected.Size), selected.IsFolder};
    if (!PlanDownload(item, {Request.DestFolder, -1, folder.size()}, copiedFolders)) return Finish();
  }
  // The walk lists each folder after the one holding it: its PC folder is known by then.
  for (const CardItem& item : Walked ? Walk.Items() : std::vector<CardItem>()) {
    const auto parent = copiedFolders.find(item.Folder);
    // Below a folder that is not copied.
    if (parent == copiedFolders.end()) continue;
    CountChild(parent->second.Node);
    if (!PlanDownload(item, parent->second, copiedFolders)) return Finish();
  }
  // A folder whose listing did not complete is never known to be empty.
  for (const std::string& unlisted : Walked ? Walk.Unlisted() : std::vector<std::string>()) {
    const auto folder = copiedFolders.find(unlisted);
    if (folder != copiedFolders.end()) CountChild(folder->second.Node);
  }
  for (const CardItem& item : Walked ? Walk.Unusable() : std::vector<CardItem>()) {
    const auto folder = copiedFolders.find(item.Folder);
    const bool copied = folder != copiedFolders.end();
    LeftOut.push_back({item.Path(), LeftOutEntry::PcCannotHold,
                       copied ? folder->second.SelectionFolderLength : Request.SourceFolder.size()});
    if (copied) CountChild(folder->second.Node);
  }
  if (!LeftOut.empty() && !Questions.GoOnWithout(LeftOut)) return Finish();
  QueueSteps();
  Finish();
}

// One card entry against what the PC holds and what the copy writes before it; false
// when the user cancelled.
bool FileOperation::PlanDownload(const CardItem& item, const CopiedCardFolder& into,
                                 std::map<std::string, CopiedCardFolder>& copiedFolders) {
  const std::string& pcFolder = into.PcFolder;
  // The handheld named it: a PC path is made of it only if it stays one entry of
  // the PC folder (a folder of that name would otherwise be made elsewhere). The
  // walk and the engine check it too, so that no one check stands alone.
  if (!IsSingleEntryName(item.Name)) {
    LeftOut.push_back({item.Path(), LeftOutEntry::PcCannotHold, into.SelectionFolderLength});
    return true;
  }
  PlanStep step{item.IsFolder ? PlanStep::MakePcFolder : PlanStep::Download, item.Folder, pcFolder, item.Name,
                item.Size};
  step.Parent = into.Node;
  const std::string dest = DestPathOf(step);
  const std::optional<DestinationNames::Existing> there = OnPc(dest);
  const DestinationNames::Verdict verdict = Names.Judge(dest, item.IsFolder, there ? &*there : nullptr);
  if (!Fits(pcFolder, PcNameOf(item.Name)) || !Fits(item.Folder, item.Name)) {
    step = {PlanStep::Failure, item.Folder, pcFolder, item.Name, item.Size, EntryState::CannotStart};
  } else if (PcRefusesName(item.Name)) {
    step = {PlanStep::Failure,          item.Folder, pcFolder, item.Name, item.IsFolder ? 0 : item.Size,
            EntryState::NameRefusedByPc};
  } else if (verdict == DestinationNames::FileInTheWay) {
    step = {PlanStep::Failure, item.Folder, pcFolder, item.Name, 0, EntryState::FileInTheWay};
  } else if (item.IsFolder) {
    // A second folder of the name is copied into the PC folder the first makes.
    step.Node = AddFolderNode(true, item.Folder, item.Name, into.Node);
    copiedFolders[item.Path() + "\\"] = {dest + PcSeparator, step.Node, into.SelectionFolderLength};
  } else if (verdict == DestinationNames::FolderInTheWay) {
    step = {PlanStep::Failure, item.Folder, pcFolder, item.Name, item.Size, EntryState::FolderInTheWay};
  } else if (verdict == DestinationNames::ReplacesEarlier) {
    // Another entry of this copy writes the name: the later one would replace it.
    PlanStep& earlier = Steps[Names.WriterOf(dest)->Step];
    if (!DecideReplace(step, earlier.Size, false, &earlier)) return !Cancelled;
    step.ReplacedSize = earlier.ReplacedSize;
    earlier.Action = PlanStep::Nothing;
    Names.Claim(dest, {Steps.size(), false});
  } else if (verdict == DestinationNames::ReplacesExisting && !DecideReplace(step, there->Size, false)) {
    return !Cancelled;
  }
  if (step.Action != PlanStep::Failure && !Names.WriterOf(dest)) Names.Claim(dest, {Steps.size(), step.IsFolder()});
  Steps.push_back(std::move(step));
  return true;
}
