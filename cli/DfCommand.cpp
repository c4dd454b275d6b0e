/*
 * Lists the root for the space figures that come with it, then prints them as one table, or fails
 * when none came.
 */
#include "DfCommand.h"

#include "CardRules.h"
#include "CliRun.h"

void DfCommand::Run() {
  Cli.ListFolders({CardRoot}, [this] {
    const std::optional<CliRun::CardSpace>& space = Cli.Space();
    if (!space) {
      Cli.Fail(tr("the card's space: the handheld did not tell it"));
      return Cli.Finish();
    }
    const auto [total, free] = *space;
    // Unsigned subtraction would wrap: a total of 100 with 120 free gives 0 here, not 4294967276.
    const std::uint32_t used = total >= free ? total - free : 0;
    Cli.Print(QStringLiteral("%1 %2 %3\n%4 %5 %6\n")
                  .arg(QStringLiteral("Total bytes"), 16)
                  .arg(QStringLiteral("Used bytes"), 16)
                  .arg(QStringLiteral("Free bytes"), 16)
                  .arg(total, 16)
                  .arg(used, 16)
                  .arg(free, 16)
                  .toLatin1());
    Cli.Finish();
  });
}
