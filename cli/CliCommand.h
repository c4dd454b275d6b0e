#pragma once
// One command of quillmere-cli, an object of its own over the run every command shares
// (CliRun: the session, the wait for the handheld, the card listings, the run awaited,
// what is said). The run picks it once the handheld is there; it carries out what was
// typed and ends by the run's Finish.

#include <QString>

class CliRun;
class ProgressLine;
struct CliRequest;
struct TransferStatus;

class CliCommand {
 public:
  CliCommand(CliRun& cli, const CliRequest& request) : Cli(cli), Request(request) {}
  CliCommand(const CliCommand&) = delete;
  CliCommand& operator=(const CliCommand&) = delete;
  virtual ~CliCommand() = default;

  virtual void Run() = 0;
  // The line the command draws its copies' progress on; none where it copies nothing.
  virtual ProgressLine* Progress() { return nullptr; }
  // The command's own words for an entry of its run that failed; empty where the run's
  // words say it.
  virtual QString FailedEntryText(const TransferStatus&) const { return {}; }

 protected:
  CliRun& Cli;
  const CliRequest& Request;
};
