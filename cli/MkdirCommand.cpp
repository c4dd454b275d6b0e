/*
 * Checks that the parent is a folder and the name is free, queues the new folder, and lists the
 * parent again to see whether it was made.
 */
#include "MkdirCommand.h"

#include "CliRun.h"
#include "CliText.h"
#include "Session.h"
#include "TransferEngine.h"

void MkdirCommand::Run() {
  const CardPath path = *CardPath::Parse(CardText(Request.Operands.front()));
  const CardPath parent = path.Parent();
  // The grandparent's listing shows whether the parent exists and is a folder; the parent's shows
  // whether the name is taken.
  Cli.ListFolders({parent.Parent().FolderText(), parent.FolderText()}, [this, path, parent] {
    if (!parent.IsRoot()) {
      const std::optional<CardItem> folder = Cli.Find(parent);
      if (!folder || !folder->IsFolder) {
        Cli.ReportMissing(parent);
        return Cli.Finish();
      }
    }
    // A name absent from a partial listing is not proved free.
    if (!Cli.ListedInFull(parent.FolderText())) return Cli.Finish();
    if (Cli.Find(path)) {
      Cli.Fail(tr("%1 is already on the card").arg(Quoted(path.Text())));
      return Cli.Finish();
    }
    Make(path);
  });
}

// The handheld acknowledges a folder it could not make all the same.
void MkdirCommand::Make(const CardPath& path) {
  // Set before the transfer is queued, so the check is in place when the run ends.
  Cli.AwaitRun([this, path] { CheckMade(path); });
  Cli.LinkSession().Engine().AddTransfer(std::nullopt, path.Text(), std::nullopt, EntryKind::MakeFolder, 0);
}

void MkdirCommand::CheckMade(const CardPath& path) {
  Cli.Relist({path.Parent().FolderText()}, [this, path] {
    const std::optional<CardItem> made = Cli.Find(path);
    // A file of that name does not count as made.
    if (!made || !made->IsFolder)
      Cli.Fail(tr("%1 was not made: the handheld could not make it").arg(Quoted(path.Text())));
    Cli.Finish();
  });
}
