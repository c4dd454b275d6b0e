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
    PlanStep step{item.IsFolder ? PlanStep::MakePcFolder : PlanStep::Download, item.Folder, pcFolder, item.Name,
                  item.Size};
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
