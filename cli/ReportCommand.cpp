/*
 * Prints the report from the session's present facts and finishes at once, waiting for nothing.
 */
#include "ReportCommand.h"

#include "CliRun.h"
#include "ProblemReport.h"

void ReportCommand::Run() {
  Cli.Print(ProblemReportText(SessionFacts(Cli.LinkSession())));
  Cli.Finish();
}
