#include "RmCommand.h"

#include "CliRun.h"
#include "CliText.h"
#include "FileOperation.h"

void RmCommand::Run() {
  const std::vector<CardPath> paths = Cli.CardOperands(Request.Operands.size());
  Cli.ListParents(paths, [this, paths] { Delete(paths); });
}

void RmCommand::Delete(const std::vector<CardPath>& paths) {
  std::vector<SelectedEntry> selection;
  std::vector<CardPath> queued;
  for (const CardPath& path : paths) {
    const std::optional<CardItem> item = Cli.OperandEntry(path, tr("%1 is a folder: use -r to delete folders"));
    if (!item) continue;
    selection.push_back({item->Name, item->IsFolder, item->Size, item->Folder});
    queued.push_back(path);
  }
  // A delete asks nothing: the user asked for it.
  Cli.PlanRun({}, [this, queued] { CheckGone(queued); }).DeleteFromCard({}, std::move(selection));
}

// The handheld acknowledges a delete it could not carry out all the same: what is
// still listed afterwards was not deleted.
void RmCommand::CheckGone(std::vector<CardPath> paths) {
  std::vector<std::string> folders;
  for (const CardPath& path : paths) folders.push_back(path.Parent().FolderText());
  Cli.Relist(folders, [this, paths] {
    for (const CardPath& path : paths) {
      if (Cli.Find(path))
        Cli.Fail(tr("%1 is still on the card: the handheld did not delete it").arg(Quoted(path.Text())));
    }
    Cli.Finish();
  });
}
