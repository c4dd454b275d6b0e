/*
 * Looks the card operands up in their parents' listings, gathers those found into one selection
 * and hands it to the shared copy run. An operand that fails is left out while the others go on.
 */
#include "GetCommand.h"

#include "CliRun.h"
#include "CliText.h"

void GetCommand::Run() {
  const std::vector<CardPath> paths = Cli.CardOperands(Request.Operands.size() - 1);
  Cli.ListParents(paths, [this, paths] { Get(paths); });
}

void GetCommand::Get(const std::vector<CardPath>& paths) {
  const QString folderNeedsR = tr("%1 is a folder: use -r to copy folders");
  CopyRequest request;
  request.FromCard = true;
  request.DestFolder = WithSlash(PcBytes(Request.Operands.back()));
  for (const CardPath& path : paths) {
    // The root has no entry in a parent's listing, so its contents are selected instead and land
    // directly in the destination.
    if (!path.IsRoot()) {
      if (const std::optional<CardItem> item = Cli.OperandEntry(path, folderNeedsR))
        request.Selection.push_back(SelectedOnCard(*item));
    } else if (Request.Recursive) {
      SelectWholeFolder(CardRoot, request.Selection);
    } else {
      Cli.Fail(folderNeedsR.arg(Quoted(path.Text())));
    }
  }
  RunCopy(std::move(request));
}
