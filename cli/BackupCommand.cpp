/*
 * Makes the PC folder, lists the card's root and, once that listing is complete, has RunCopy
 * download a selection of the whole root.
 */
#include "BackupCommand.h"

#include <filesystem>
#include <system_error>

#include "CliRun.h"
#include "CliText.h"

void BackupCommand::Run() {
  const std::string pcFolder = PcBytes(Request.Operands.front());
  std::error_code error;
  std::filesystem::create_directories(SystemPath(pcFolder), error);
  // The folder itself is tested rather than the error code, so one that already exists passes.
  if (!IsPcFolder(pcFolder)) {
    Cli.Fail(tr("'%1' could not be made as a folder on the PC").arg(Request.Operands.front()));
    return Cli.Finish();
  }
  Cli.ListFolders({CardRoot}, [this, pcFolder] {
    if (!Cli.ListedInFull(CardRoot)) return Cli.Finish();
    CopyRequest request;
    request.FromCard = true;
    request.DestFolder = WithSlash(pcFolder);
    SelectWholeFolder(CardRoot, request.Selection);
    RunCopy(std::move(request));
  });
}
