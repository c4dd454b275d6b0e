/*
 * Carries one command from its checked operands to its exit status, all on the event loop. Start
 * checks the operands and waits for the link; the first link, or for a report the end of the wait,
 * makes the command object and runs it. Commands then go on in steps, each handed to a folder
 * listing or an engine run and called when that is over. Listings are kept by folder, and lookups
 * read only those, so a folder must be listed before it is asked about. The session's snapshots
 * drive TakeStatus, which reports failed entries and notices the end of an awaited run.
 */
#include "CliRun.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <limits>

#include "BackupCommand.h"
#include "CliText.h"
#include "ConsoleText.h"
#include "DeviceRescan.h"
#include "DfCommand.h"
#include "GetCommand.h"
#include "InfoCommand.h"
#include "LinkFailureText.h"
#include "LsCommand.h"
#include "MkdirCommand.h"
#include "ProgressLine.h"
#include "PutCommand.h"
#include "ReportCommand.h"
#include "RmCommand.h"
#include "Session.h"
#include "TransferEngine.h"
#include "TransferFailure.h"

namespace {
constexpr int RescanIntervalMs = 1000;

// A failed entry named by its whole path, where its data came from: many folders may
// hold a file of the same name. Deletes and new folders name what they act on.
std::string EntryPath(const TransferStatus& status) {
  const std::string file = status.FileName;
  if (file.empty()) return status.DestDir;
  return (status.SourceDir.empty() ? status.DestDir : status.SourceDir) + file;
}
}  // namespace

CliRun::CliRun(std::unique_ptr<Gp32Platform> platform, CliRequest request, QIODevice& out, QIODevice& err,
               bool terminal)
    : OwnedSession(std::make_unique<Session>(std::move(platform))),
      Walk(OwnedSession->Engine()),
      Request(std::move(request)),
      Out(out),
      Err(err),
      ShowsProgress(terminal && !Request.Quiet) {
  WaitLimit.setSingleShot(true);
  connect(&WaitLimit, &QTimer::timeout, this, &CliRun::GiveUpWaiting);
  Rescan.setInterval(RescanIntervalMs);
  connect(&Rescan, &QTimer::timeout, OwnedSession.get(), &Session::DevicesChanged);
  connect(&Walk, &CardWalk::Finished, this, [this] {
    // WalkDone is emptied before it is called, because the step may start the next walk and set
    // WalkDone again; emptying it afterwards would lose that new step.
    if (WalkDone) std::exchange(WalkDone, {})();
  });
  connect(OwnedSession.get(), &Session::LinkStateChanged, this, [this](bool up) {
    // Only the first connection starts the command: a link that drops and comes back must not run
    // it a second time.
    if (up && !WasConnected) {
      WasConnected = true;
      WaitLimit.stop();
      Rescan.stop();
      RunCommand();
    }
  });
  connect(OwnedSession.get(), &Session::LinkFailed, this, [this](const LinkFailure& failure) {
    if (ProgressLine* line = CommandProgress()) line->Close();
    Write(Err, LinkFailureText(failure) + u'\n');
  });
  OwnedSession->SetStatusSink([this](const TransferStatus& status) { return TakeStatus(status); });
}

CliRun::~CliRun() = default;

void CliRun::Start() {
  // OperandsFit has already told the reason and called Finish, so nothing is left to do here.
  if (!OperandsFit()) return;
  OwnedSession->Start();
  // The first tick connects, the second turns the link's wake-up on; neither waits.
  OwnedSession->RunTick();
  if (OwnedSession->Connected()) {
    OwnedSession->RunTick();
    return;
  }
  // A timer counts milliseconds in an int: a longer wait is as good as for ever.
  WaitLimit.start(std::min(Request.WaitSeconds, std::numeric_limits<int>::max() / 1000) * 1000);
  if (RescansWhileWaiting()) Rescan.start();
}

// What can be told without the handheld is told before waiting for it.
bool CliRun::OperandsFit() {
  for (const QString& operand : TypedCardPaths()) {
    if (!CardPathFits(operand)) return false;
  }
  // The last operand of get is a folder on the PC, which must already exist; get does not make it.
  if (Request.Command == QLatin1String("get") && !IsPcFolder(PcBytes(Request.Operands.back()))) {
    Fail(tr("'%1' is not a folder on the PC").arg(Request.Operands.back()));
    Finish();
    return false;
  }
  return true;
}

// The operands the command takes as card paths.
std::vector<QString> CliRun::TypedCardPaths() const {
  // Only the operands that name card paths are returned: for "get a b dir" these are a and b, for
  // "put x y folder" only the last. Commands not named here give an empty list, so a new one with
  // card operands has to be added. The calls to back and pop_back need at least one operand.
  const QString& command = Request.Command;
  std::vector<QString> cardOperands;
  if (command == QLatin1String("get") || command == QLatin1String("rm") || command == QLatin1String("mkdir") ||
      command == QLatin1String("ls")) {
    cardOperands.assign(Request.Operands.begin(), Request.Operands.end());
    if (command == QLatin1String("get")) cardOperands.pop_back();
  } else if (command == QLatin1String("put")) {
    cardOperands = {Request.Operands.back()};
  }
  return cardOperands;
}

// Mistakes in what was typed go through Say and end with csUsage; Fail would count them as
// failures of the command instead. Passing this check is also what lets CardOperands take the
// parsed path without testing it.
bool CliRun::CardPathFits(const QString& operand) {
  const QString& command = Request.Command;
  const std::optional<CardPath> path = CardPath::Parse(CardText(operand));
  if (!path) {
    Say(tr("'%1' climbs above the card's root").arg(operand));
    Finish(csUsage);
    return false;
  }
  if (path->IsRoot() && (command == QLatin1String("rm") || command == QLatin1String("mkdir"))) {
    Say(tr("%1 cannot take the card's root").arg(command));
    Finish(csUsage);
    return false;
  }
  return true;
}

// A report goes on without a link, so its command must not count on a connected handheld.
void CliRun::GiveUpWaiting() {
  Rescan.stop();
  if (WasConnected) return;
  // A report matters most when no handheld could be reached.
  if (Request.Command == QLatin1String("report")) return RunCommand();
  Say(tr("no GP32 handheld found (waited %1 s)").arg(Request.WaitSeconds));
  Finish(csNoHandheld);
}

// The command is picked once the handheld is there, or for a report once it could not be.
void CliRun::RunCommand() {
  // Command is set before Run is called, since progress and failed entries reported during the run
  // are looked up through it.
  Command = MakeCommand();
  Command->Run();
}

// Any name not matched above the last line becomes df, so a new command needs its own line before
// that one.
std::unique_ptr<CliCommand> CliRun::MakeCommand() {
  const QString& command = Request.Command;
  if (command == QLatin1String("ls")) return std::make_unique<LsCommand>(*this, Request);
  if (command == QLatin1String("get")) return std::make_unique<GetCommand>(*this, Request);
  if (command == QLatin1String("put")) return std::make_unique<PutCommand>(*this, Request);
  if (command == QLatin1String("mkdir")) return std::make_unique<MkdirCommand>(*this, Request);
  if (command == QLatin1String("rm")) return std::make_unique<RmCommand>(*this, Request);
  if (command == QLatin1String("backup")) return std::make_unique<BackupCommand>(*this, Request);
  if (command == QLatin1String("info")) return std::make_unique<InfoCommand>(*this, Request);
  if (command == QLatin1String("report")) return std::make_unique<ReportCommand>(*this, Request);
  return std::make_unique<DfCommand>(*this, Request);
}

// The first call settles the status, and later calls do nothing. The signal is queued, so that
// whoever receives it does not act while the command's own code is still on the stack.
void CliRun::Finish(int status) {
  if (Ended) return;
  Ended = true;
  if (ProgressLine* line = CommandProgress()) line->End();
  QMetaObject::invokeMethod(
      this, [this, status] { emit Finished(status); }, Qt::QueuedConnection);
}

// The failures are counted up to this moment; one reported afterwards no longer changes the
// status.
void CliRun::Finish() { Finish(Failures == 0 ? csDone : csFailed); }

// The progress line is closed before the message is written, so that the message gets a line of
// its own.
void CliRun::Fail(const QString& text) {
  ++Failures;
  if (ProgressLine* line = CommandProgress()) line->Close();
  Say(text);
}

void CliRun::Print(const QByteArray& bytes) { Write(Out, bytes); }

void CliRun::Print(const QString& text) { Write(Out, text); }

void CliRun::Say(const QString& text) { Write(Err, QStringLiteral("quillmere-cli: %1\n").arg(text)); }

void CliRun::Write(QIODevice& device, const QByteArray& bytes) { device.write(bytes); }

void CliRun::Write(QIODevice& device, const QString& text) { WriteText(device, text); }

// Works through the list by calling itself: folders already listed are dropped, the first one left
// is walked, and its results are stored before the rest is taken up. For A, B, A the walk of A
// removes both its mentions, then B is walked. When nothing is left to list, the next step runs at
// once, inside this call.
void CliRun::ListFolders(std::vector<std::string> folders, NextStep then) {
  folders.erase(std::remove_if(folders.begin(), folders.end(),
                               [this](const std::string& folder) { return Listings.count(folder) != 0; }),
                folders.end());
  if (folders.empty()) return then();
  const std::string folder = folders.front();
  // The folder just walked is still in the list, and drops out of it only because Listings now has
  // an entry for it. That entry is made even for an empty or cut short listing, so no folder is
  // walked over and over.
  WalkDone = [this, folder, folders = std::move(folders), then = std::move(then)]() mutable {
    Listings[folder] = Walk.Items();
    UnusableNames[folder] = Walk.Unusable();
    if (Walk.Space()) LastSpace = Walk.Space();
    if (!Walk.Unlisted().empty()) Incomplete.insert(folder);
    ListFolders(std::move(folders), std::move(then));
  };
  Walk.Start(folder, false);
}

// All three records are forgotten together: an entry left in Listings would make ListFolders skip
// the folder, and an old mark in Incomplete would outlive a new, full listing.
void CliRun::Relist(std::vector<std::string> folders, NextStep then) {
  for (const std::string& folder : folders) {
    Listings.erase(folder);
    UnusableNames.erase(folder);
    Incomplete.erase(folder);
  }
  ListFolders(std::move(folders), std::move(then));
}

// Empty both when the folder was not listed and when the name is not in it; the caller has to have
// listed the folder to tell the two apart.
std::optional<CardItem> CliRun::Find(const CardPath& path) const {
  const auto listing = Listings.find(path.Parent().FolderText());
  if (listing == Listings.end()) return std::nullopt;
  const std::string name = path.Name();
  const auto found = std::find_if(listing->second.begin(), listing->second.end(),
                                  [&](const CardItem& item) { return item.Name == name; });
  if (found == listing->second.end()) return std::nullopt;
  return *found;
}

// The entry handed to the next step lives only for that call, so a step that goes on later must
// copy what it needs.
void CliRun::WithCardEntry(const CardPath& path, std::function<void(const CardItem&)> then) {
  ListFolders({path.Parent().FolderText()}, [this, path, then = std::move(then)] {
    const std::optional<CardItem> item = Find(path);
    if (!item) {
      ReportMissing(path);
      return Finish();
    }
    then(*item);
  });
}

// The count must leave out operands that are PC paths, as those were never checked as card paths.
std::vector<CardPath> CliRun::CardOperands(qsizetype count) const {
  std::vector<CardPath> paths;
  for (qsizetype i = 0; i < count; ++i) paths.push_back(*CardPath::Parse(CardText(Request.Operands[i])));
  return paths;
}

void CliRun::ListParents(const std::vector<CardPath>& paths, NextStep then) {
  std::vector<std::string> folders;
  for (const CardPath& path : paths) folders.push_back(path.Parent().FolderText());
  ListFolders(std::move(folders), std::move(then));
}

// An empty result has already been reported and counted, so callers just pass over the operand and
// go on with the others.
std::optional<CardItem> CliRun::OperandEntry(const CardPath& path, const QString& folderNeedsR) {
  const std::optional<CardItem> item = Find(path);
  if (!item) {
    ReportMissing(path);
  } else if (item->IsFolder && !Request.Recursive) {
    Fail(folderNeedsR.arg(Quoted(item->Path())));
    return std::nullopt;
  }
  return item;
}

// A folder whose listing was cut short cannot tell that something is not in it.
bool CliRun::ListedInFull(const std::string& folder) {
  // A folder that was never listed passes as well, since only cut short listings are marked.
  if (Incomplete.count(folder) == 0) return true;
  Fail(tr("%1 could not be listed: the handheld did not finish its listing").arg(Quoted(folder)));
  return false;
}

// After a cut short listing only that is reported, not that the path is missing, so one operand
// counts one failure.
void CliRun::ReportMissing(const CardPath& path) {
  if (!ListedInFull(path.Parent().FolderText())) return;
  Fail(tr("%1 is not on the card").arg(Quoted(path.Text())));
}

// Called before anything is queued: TakeStatus passes over snapshots that come while no run is
// awaited.
void CliRun::AwaitRun(NextStep then) {
  RunDone = std::move(then);
  Awaiting = true;
}

// A plan that queues nothing gives no snapshot, so the end is also checked when planning is done.
// The planner returned is valid only until its run is over.
FileOperation& CliRun::PlanRun(FileQuestions questions, NextStep then) {
  Operation = std::make_unique<FileOperation>(OwnedSession->Engine(), std::move(questions));
  connect(Operation.get(), &FileOperation::Planned, this,
          [this] { EndRunIfOver(OwnedSession->Engine().Snapshots().Size()); });
  AwaitRun(std::move(then));
  return *Operation;
}

// The session's drain hands over every snapshot in queue order. The run is over once
// nothing is being planned, the engine's queue is empty and its last snapshot taken.
void CliRun::EndRunIfOver(std::size_t snapshotsLeft) {
  // The queue can be empty while the planner is still adding to it, hence the test of Planning.
  if (!Awaiting || (Operation && Operation->Planning()) || OwnedSession->Engine().QueueLength() != 0 ||
      snapshotsLeft != 0)
    return;
  // Cleared at once, so that another check before the queued step runs cannot end the same run
  // twice.
  Awaiting = false;
  if (ProgressLine* line = CommandProgress()) line->End();
  // Not from inside the planner's own signal.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // The planner goes before the next step is called, and RunDone is emptied first, because
        // that step may plan a run of its own and set both again.
        Operation.reset();
        std::exchange(RunDone, {})();
      },
      Qt::QueuedConnection);
}

bool CliRun::TakeStatus(const TransferStatus& status) {
  if (!Awaiting) return true;
  if (status.EndsEntryInFailure()) {
    ReportFailedEntry(status);
  } else if (ProgressLine* line = CommandProgress()) {
    line->Show(status);
  }
  // The snapshot in hand is still counted in the queue's size: with a size of 1, none is left
  // after it. A failure is reported before this check, so it is counted before the run can end.
  EndRunIfOver(OwnedSession->Engine().Snapshots().Size() - 1);
  return true;
}

void CliRun::ReportFailedEntry(const TransferStatus& status) {
  // A folder the planner walks and the handheld did not list in full.
  if (status.Kind == EntryKind::ListFolder) {
    Fail(tr("%1 could not be listed: the handheld did not finish its listing").arg(Quoted(status.SourceDir)));
    return;
  }
  // The command's own wording comes first; an empty text means it has none, and the general reason
  // is given.
  if (const QString text = Command->FailedEntryText(status); !text.isEmpty()) return Fail(text);
  //: A failed entry: its path, quoted, then why it failed ("could not be written on the PC").
  Fail(QCoreApplication::translate("TransferFailure", "%1 %2").arg(Quoted(EntryPath(status)), FailureReason(status)));
}

// Drawn only on a terminal, and not when quiet.
ProgressLine* CliRun::CommandProgress() const { return ShowsProgress && Command ? Command->Progress() : nullptr; }
