// quillmere-cli mkdir and rm: card folders made, files and folders deleted.

#include "CliRun.h"

#include <QIODevice>

#include "CliText.h"
#include "FileOperation.h"
#include "Session.h"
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
    // The handheld acknowledges a folder it could not make all the same.
    AwaitRun([this, path, parent] {
      Relist({parent.FolderText()}, [this, path] {
        const std::optional<CardItem> made = Find(path);
        if (!made || !made->IsFolder)
          Fail(tr("%1 was not made: the handheld could not make it").arg(Quoted(path.Text())));
        Finish();
      });
    });
    OwnedSession->Engine().AddTransfer(std::nullopt, path.Text(), std::nullopt, EntryKind::MakeFolder, 0);
  });
}

// Each folder is walked, then deleted deepest first, by the window's own planner.
void CliRun::RunRm() {
  const std::vector<CardPath> paths = CardOperands(Request.Operands.size());
  ListParents(paths, [this, paths] {
    std::vector<SelectedEntry> selection;
    std::vector<CardPath> queued;
    for (const CardPath& path : paths) {
      const std::optional<CardItem> item = OperandEntry(path, tr("%1 is a folder: use -r to delete folders"));
      if (!item) continue;
      selection.push_back({item->Name, item->IsFolder, item->Size, item->Folder});
      queued.push_back(path);
    }
    PlanRun([this, queued] { CheckGone(queued); }).DeleteFromCard({}, std::move(selection));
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
