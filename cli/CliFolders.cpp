// quillmere-cli mkdir and rm: card folders made, files and folders deleted.

#include "CliRun.h"

#include <QIODevice>

#include <iterator>
#include <memory>

#include "CardDeletes.h"
#include "CliText.h"
#include "TransferEngine.h"

void CliRun::RunMkdir() {
  const CardPath path = *CardPath::Parse(CardText(Request.Operands.front()));
  const CardPath parent = path.Parent();
  ListFolders({parent.Parent().FolderText(), parent.FolderText()}, [this, path, parent] {
    if (!parent.IsRoot()) {
      const std::optional<CardItem> folder = Find(parent);
      if (!folder || !folder->IsFolder) {
        ReportMissing(parent);
        return Finish();
      }
    }
    if (!ListedInFull(parent.FolderText())) return Finish();
    if (Find(path)) {
      Fail(tr("%1 is already on the card").arg(Quoted(path.Text())));
      return Finish();
    }
    Planned.push_back({std::nullopt, path.Text(), std::nullopt, xkMakeFolder, 0});
    // The handheld acknowledges a folder it could not make all the same.
    RunQueue([this, path, parent] {
      Relist({parent.FolderText()}, [this, path] {
        const std::optional<CardItem> made = Find(path);
        if (!made || !made->IsFolder)
          Fail(tr("%1 was not made: the handheld could not make it").arg(Quoted(path.Text())));
        Finish();
      });
    });
  });
}

void CliRun::RunRm() {
  std::vector<CardPath> paths;
  std::vector<std::string> folders;
  for (const QString& operand : Request.Operands) {
    paths.push_back(*CardPath::Parse(CardText(operand)));
    folders.push_back(paths.back().Parent().FolderText());
  }
  ListFolders(folders, [this, paths] {
    auto trees = std::make_shared<std::vector<CardItem>>();
    std::vector<CardPath> queued;
    for (const CardPath& path : paths) {
      const std::optional<CardItem> item = Find(path);
      if (!item) {
        ReportMissing(path);
      } else if (!item->IsFolder) {
        std::vector<TransferEntry> deletes = SelectedDeletes(Walk, item->Folder, item->Name, false);
        std::move(deletes.begin(), deletes.end(), std::back_inserter(Planned));
        queued.push_back(path);
      } else if (!Request.Recursive) {
        Fail(tr("%1 is a folder: use -r to delete folders").arg(Quoted(item->Path())));
      } else {
        trees->push_back(*item);
        queued.push_back(path);
      }
    }
    // Each folder is walked, then deleted deepest first.
    auto next = std::make_shared<std::function<void()>>();
    *next = [this, trees, queued, next] {
      if (trees->empty()) {
        RunQueue([this, queued] { CheckGone(queued); });
        *next = nullptr;
        return;
      }
      const CardItem top = trees->front();
      trees->erase(trees->begin());
      WalkTree(top.Path() + "\\", [this, top, next] {
        for (TransferEntry& entry : SelectedDeletes(Walk, top.Folder, top.Name, true)) {
          // Told now, in the command's own words, and never queued: nothing of it is sent.
          if (entry.KnownFailure == xsFolderNotListed) {
            Fail(tr("%1 was not deleted: its contents could not all be listed").arg(Quoted(top.Path())));
          } else {
            Planned.push_back(std::move(entry));
          }
        }
        (*next)();
      });
    };
    (*next)();
  });
}

// The handheld acknowledges a delete it could not carry out all the same: what is
// still listed afterwards was not deleted.
void CliRun::CheckGone(std::vector<CardPath> paths) {
  std::vector<std::string> folders;
  for (const CardPath& path : paths) folders.push_back(path.Parent().FolderText());
  Relist(folders, [this, paths] {
    for (const CardPath& path : paths) {
      if (Find(path)) Fail(tr("%1 is still on the card: the handheld did not delete it").arg(Quoted(path.Text())));
    }
    Finish();
  });
}
