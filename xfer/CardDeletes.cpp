/*
 * Turns one selected card entry into the queue entries that delete it. SelectedDeletes picks the
 * form, asking WalkedWhole before it lets FolderDeletes expand a folder. All of them only read the
 * walk's results, so for a folder the walk must have ended first.
 */
#include "CardDeletes.h"

#include <algorithm>

bool WalkedWhole(const CardWalk& walk, const std::string& top) {
  const auto within = [&](const std::string& path) { return path.starts_with(top); };
  // A path equal to `top` counts as within, so a failed listing of the folder itself is caught
  // too.
  return std::none_of(walk.Unlisted().begin(), walk.Unlisted().end(), within) &&
         std::none_of(walk.Unusable().begin(), walk.Unusable().end(),
                      [&](const CardItem& item) { return within(item.Folder); });
}

std::vector<TransferEntry> FolderDeletes(const CardWalk& walk, const std::string& folder, const std::string& name) {
  // The closing backslash keeps siblings out: "\A\" does not match items in "\AB\". Case must
  // match the spelling the walk was started with.
  const std::string top = folder + name + "\\";
  std::vector<TransferEntry> entries;
  std::vector<const CardItem*> folders;
  for (const CardItem& item : walk.Items()) {
    if (!item.Folder.starts_with(top)) continue;
    if (item.IsFolder) {
      folders.push_back(&item);
    } else {
      entries.emplace_back(std::nullopt, item.Folder, item.Name, EntryKind::RemoveFile, 0);
    }
  }
  // The walk lists a folder after the one holding it: backwards, the deepest come first.
  for (auto item = folders.rbegin(); item != folders.rend(); ++item)
    entries.emplace_back(std::nullopt, (*item)->Folder, (*item)->Name, EntryKind::RemoveFolder, 0);
  entries.emplace_back(std::nullopt, folder, name, EntryKind::RemoveFolder, 0);
  return entries;
}

std::vector<TransferEntry> SelectedDeletes(const CardWalk& walk, const std::string& folder, const std::string& name,
                                           bool isFolder) {
  if (!isFolder) return {TransferEntry(std::nullopt, folder, name, EntryKind::RemoveFile, 0)};
  if (WalkedWhole(walk, folder + name + "\\")) return FolderDeletes(walk, folder, name);
  // Nothing below the folder is queued here, so a folder known only in part keeps its contents.
  TransferEntry unlisted(std::nullopt, folder, name, EntryKind::RemoveFolder, 0);
  unlisted.KnownFailure = EntryState::FolderNotListed;
  return {std::move(unlisted)};
}
