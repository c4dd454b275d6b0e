// quillmere-cli get, backup and put: files and folder trees copied both ways.

#include "CliRun.h"

#include <QIODevice>

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "CardRules.h"
#include "CliText.h"
#include "DestinationNames.h"
#include "FileOperation.h"
#include "LocalFiles.h"
#include "TransferFailure.h"
#include "TransferEngine.h"

namespace fs = std::filesystem;

void CliRun::RunGet() {
  const std::string pcFolder = WithSlash(PcBytes(Request.Operands.back()));
  std::vector<CardPath> paths;
  std::vector<std::string> folders;
  for (qsizetype i = 0; i + 1 < Request.Operands.size(); ++i) {
    paths.push_back(*CardPath::Parse(CardText(Request.Operands[i])));
    folders.push_back(paths.back().Parent().FolderText());
  }
  ListFolders(folders, [this, paths, pcFolder] {
    std::vector<std::pair<std::string, std::string>> trees;
    for (const CardPath& path : paths) {
      if (path.IsRoot()) {
        if (!Request.Recursive) {
          Fail(tr("%1 is a folder: use -r to copy folders").arg(Quoted(path.Text())));
          continue;
        }
        trees.emplace_back(path.FolderText(), pcFolder);
        continue;
      }
      const std::optional<CardItem> item = Find(path);
      if (!item) {
        ReportMissing(path);
      } else if (!item->IsFolder) {
        PlanDownload(*item, pcFolder);
      } else if (!Request.Recursive) {
        Fail(tr("%1 is a folder: use -r to copy folders").arg(Quoted(item->Path())));
      } else if (MakePcFolderFor(*item, pcFolder)) {
        trees.emplace_back(item->Path() + "\\", WithSlash(pcFolder + PcNameOf(item->Name)));
      }
    }
    DownloadTrees(std::move(trees), [this] { RunQueue([this] { Finish(); }); });
  });
}

void CliRun::RunBackup() {
  const std::string pcFolder = PcBytes(Request.Operands.front());
  std::error_code error;
  fs::create_directories(pcFolder, error);
  if (!IsPcFolder(pcFolder)) {
    Fail(tr("'%1' could not be made as a folder on the PC").arg(Request.Operands.front()));
    return Finish();
  }
  DownloadTrees({{CardRoot, WithSlash(pcFolder)}}, [this] { RunQueue([this] { Finish(); }); });
}

// Walks each card folder in turn and plans its copy; nothing is queued until all
// are walked, so that the listings never cross the engine's exchanges.
void CliRun::DownloadTrees(std::vector<std::pair<std::string, std::string>> trees, NextStep then) {
  if (trees.empty()) return then();
  const auto [cardFolder, pcFolder] = trees.front();
  trees.erase(trees.begin());
  WalkTree(cardFolder, [this, cardFolder, pcFolder, trees = std::move(trees), then = std::move(then)]() mutable {
    PlanTree(cardFolder, pcFolder);
    DownloadTrees(std::move(trees), std::move(then));
  });
}

void CliRun::PlanTree(const std::string& cardFolder, const std::string& pcFolder) {
  FailedPcFolders.clear();
  for (const CardItem& item : Walk.Items()) {
    const std::string folder = pcFolder + PcRelative(item.Folder, cardFolder);
    // What a folder that could not be made would have held is not fetched at all.
    if (FailedPcFolders.count(folder) != 0) {
      if (item.IsFolder) FailedPcFolders.insert(folder + PcNameOf(item.Name) + PcSeparator);
      continue;
    }
    if (!item.IsFolder) {
      PlanDownload(item, folder);
    } else if (!MakePcFolderFor(item, folder)) {
      FailedPcFolders.insert(folder + PcNameOf(item.Name) + PcSeparator);
    }
  }
}

// Every name from the handheld is checked where it becomes a PC path, whatever checked
// it before: a folder named ".." would be made above the destination.
bool CliRun::UsableOnPc(const CardItem& item) {
  if (IsSingleEntryName(item.Name)) return true;
  Fail(tr("%1 was left out: its name cannot be used as a file name").arg(Quoted(item.Path())));
  return false;
}

bool CliRun::MakePcFolderFor(const CardItem& folder, const std::string& pcFolder) {
  return UsableOnPc(folder) && MakePcFolder(pcFolder + PcNameOf(folder.Name));
}

// A second card file of one PC name is left out, as put leaves out a second PC file of
// one card name: the later would replace the earlier unasked.
void CliRun::PlanDownload(const CardItem& item, const std::string& pcFolder) {
  if (!UsableOnPc(item)) return;
  const std::string pcPath = pcFolder + PcNameOf(item.Name);
  if (Downloads.Judge(pcPath, false, nullptr) == DestinationNames::ReplacesEarlier) {
    const CardItem& earlier = DownloadSources[Downloads.WriterOf(pcPath)->Step];
    Fail(tr("'%1' was left out: '%2' of this command goes to %3 already")
             .arg(Shown(item.Path()), Shown(earlier.Path()), QuotedPc(pcPath)));
    return;
  }
  std::error_code error;
  if (!Request.Force && fs::symlink_status(pcPath, error).type() != fs::file_type::not_found) {
    Fail(tr("'%1' is already in '%2': skipped (--force replaces it)").arg(Shown(item.Name), ShownPc(pcFolder)));
    return;
  }
  Planned.push_back({item.Folder, pcFolder, item.Name, xkDownload, item.Size});
  Downloads.Claim(pcPath, {DownloadSources.size(), false});
  DownloadSources.push_back(item);
}

bool CliRun::MakePcFolder(const std::string& path) {
  const std::string name = path.substr(path.find_last_of(PcSeparator) + 1);
  if (PcRefusesName(name)) {
    Fail(tr("'%1' was not copied: Windows cannot hold that name").arg(ShownPc(path)));
    return false;
  }
  if (MakeFolderToCopyInto(path)) return true;
  Fail(tr("'%1' could not be made as a folder on the PC").arg(ShownPc(path)));
  return false;
}

void CliRun::RunPut() {
  const CardPath destination = *CardPath::Parse(CardText(Request.Operands.back()));
  std::vector<std::string> sources;
  for (qsizetype i = 0; i + 1 < Request.Operands.size(); ++i) sources.push_back(PcBytes(Request.Operands[i]));
  const std::string cardFolder = destination.FolderText();
  const auto planAndRun = [this, cardFolder, sources] {
    const auto run = [this, cardFolder, sources] {
      PlanUploads(cardFolder, sources);
      RunQueue([this] { Finish(); });
    };
    if (Request.Recursive) return WalkTree(cardFolder, run);
    ListFolders({cardFolder}, [this, cardFolder, run] {
      // Without the whole listing, a file on the card could be replaced unasked.
      if (ListedInFull(cardFolder)) return run();
      Finish();
    });
  };
  if (destination.IsRoot()) return planAndRun();
  ListFolders({destination.Parent().FolderText()}, [this, destination, planAndRun] {
    const std::optional<CardItem> item = Find(destination);
    if (!item) {
      ReportMissing(destination);
      return Finish();
    }
    if (!item->IsFolder) {
      Fail(tr("%1 is not a folder on the card").arg(Quoted(destination.Text())));
      return Finish();
    }
    planAndRun();
  });
}

void CliRun::PlanUploads(const std::string& cardFolder, const std::vector<std::string>& sources) {
  // What the card holds already, and what this command writes there.
  DestinationNames names;
  for (const CardItem& item : Request.Recursive ? Walk.Items() : Listings[cardFolder])
    names.AddExisting({item.Path(), item.IsFolder, item.Size});
  // Each card path this command writes, and the PC entry it is written from.
  std::vector<std::pair<std::string, std::string>> written;
  const auto claim = [&](const std::string& cardPath, const std::string& pcPath, bool folder) {
    names.Claim(cardPath, {written.size(), folder});
    written.emplace_back(cardPath, pcPath);
  };
  // Asked nothing, the command answers the planner's questions: a second source of one
  // card name is left out, and a file already there is replaced only with --force.
  const auto planFile = [&](const fs::path& file, const std::string& folder) {
    const std::string name = file.filename().string();
    const std::string cardPath = folder + CardNameOf(name).value_or(name);
    switch (names.Judge(cardPath, false, names.ExistingAt(cardPath))) {
      case DestinationNames::ReplacesEarlier: {
        const auto& [earlierPath, earlierSource] = written[names.WriterOf(cardPath)->Step];
        Fail(tr("'%1' was left out: '%2' of this command goes to %3 already")
                 .arg(ShownPc(file.string()), ShownPc(earlierSource), Quoted(earlierPath)));
        return;
      }
      case DestinationNames::FolderInTheWay:
        Fail(tr("%1 is the name of a folder on the card").arg(Quoted(cardPath)));
        return;
      case DestinationNames::ReplacesExisting:
        if (Request.Force) break;
        Fail(tr("%1 is already on the card: skipped (--force replaces it)").arg(Quoted(cardPath)));
        return;
      default:
        break;
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // The entry names the file as the PC spells it; the card's spelling goes out.
    Planned.push_back(
        {WithSlash(file.parent_path().string()), folder, name, xkUpload, static_cast<std::uint32_t>(error ? 0 : size)});
    claim(cardPath, file.string(), false);
  };
  // Names the card cannot hold and links are named and left out, as the window lists them.
  const auto cardTakes = [&](const fs::path& entry, const fs::file_status& kind) {
    const std::optional<LeftOutEntry::Cause> cause =
        fs::is_symlink(kind) ? std::optional(LeftOutEntry::Link) : CardCannotHold(entry.filename().string());
    if (!cause) return true;
    Fail(tr("'%1' was left out: %2").arg(ShownPc(entry.string()), LeftOutReason(*cause)));
    return false;
  };
  // Makes the card folder unless it is there; false when a file has its name.
  const auto planFolder = [&](const std::string& path, const std::string& pcPath) {
    switch (names.Judge(path, true, names.ExistingAt(path))) {
      case DestinationNames::Free:
        Planned.push_back({std::nullopt, path, std::nullopt, xkMakeFolder, 0});
        // A second source folder of the name is copied into the one made here.
        claim(path, pcPath, true);
        return true;
      case DestinationNames::IntoFolder:
        return true;
      default:
        Fail(tr("%1 is the name of a file on the card").arg(Quoted(path)));
        return false;
    }
  };
  for (const std::string& source : sources) {
    std::error_code error;
    // Made whole, so that "." or "dir/" give the folder's own name.
    const fs::path path = fs::absolute(fs::path(source), error).lexically_normal();
    const fs::path named = path.has_filename() ? path : path.parent_path();
    if (named.has_filename() && !cardTakes(named, fs::symlink_status(named, error))) continue;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_regular_file(status)) {
      planFile(path, cardFolder);
      continue;
    }
    if (!fs::is_directory(status)) {
      Fail(tr("'%1' is not on the PC").arg(ShownPc(source)));
      continue;
    }
    if (!Request.Recursive) {
      Fail(tr("'%1' is a folder: use -r to copy folders").arg(ShownPc(source)));
      continue;
    }
    const fs::path top = path.has_filename() ? path : path.parent_path();
    if (!top.has_filename()) {
      Fail(tr("'%1' has no name to give a card folder").arg(ShownPc(source)));
      continue;
    }
    const std::string topName = top.filename().string();
    const std::string topCard = cardFolder + CardNameOf(topName).value_or(topName);
    if (!planFolder(topCard, top.string())) continue;
    // Sorted, so that the card gets its entries in a stable order; links are not followed.
    std::vector<fs::path> below;
    for (fs::recursive_directory_iterator walk(top, error), end; !error && walk != end; walk.increment(error))
      below.push_back(walk->path());
    if (error) Fail(tr("'%1' could not be read completely on the PC").arg(ShownPc(top.string())));
    std::sort(below.begin(), below.end());
    std::set<std::string> leftOut;
    for (const fs::path& entry : below) {
      const std::string relative = entry.lexically_relative(top).string();
      // Every name in it has been taken by the card, or its folder was left out.
      std::string cardPath = topCard + '\\' + CardNameOf(relative).value_or(relative);
      std::replace(cardPath.begin(), cardPath.end(), '/', '\\');
      const std::string parent = cardPath.substr(0, cardPath.rfind('\\') + 1);
      if (std::any_of(leftOut.begin(), leftOut.end(),
                      [&](const std::string& gone) { return parent.rfind(gone, 0) == 0; }))
        continue;
      const fs::file_status kind = fs::symlink_status(entry, error);
      if (!cardTakes(entry, kind)) {
        leftOut.insert(cardPath + '\\');
      } else if (fs::is_directory(kind)) {
        if (!planFolder(cardPath, entry.string())) leftOut.insert(cardPath + '\\');
      } else if (fs::is_regular_file(kind)) {
        planFile(entry, parent);
      }
    }
  }
}
