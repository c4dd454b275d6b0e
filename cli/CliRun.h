#pragma once
// One run of quillmere-cli: what every command shares. The session (link, dispatch
// chain, engine) on a core event loop, the wait for the handheld, the card folders
// listed so far, the run of the engine a command awaits and the planner of its request,
// the failures counted and what is said on stdout and stderr. Once the handheld is there
// it picks the command, an object of its own (CliCommand.h: LsCommand, DfCommand,
// GetCommand, BackupCommand, PutCommand, MkdirCommand, RmCommand, InfoCommand,
// ReportCommand). Card folders are listed before anything is queued, so that a path
// that is not on the card is reported from its folder's listing and never fetched as
// an empty file.

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CardPath.h"
#include "CardWalk.h"
#include "CliArguments.h"
#include "FileOperation.h"

class CliCommand;
class Gp32Platform;
class ProgressLine;
class QIODevice;
class Session;

class CliRun : public QObject {
  Q_OBJECT

 public:
  using NextStep = std::function<void()>;
  using CardSpace = std::pair<std::uint32_t, std::uint32_t>;

  // Results go to `out`, errors and progress to `err`; progress lines are drawn only
  // when `terminal` (and not quiet).
  CliRun(std::unique_ptr<Gp32Platform> platform, CliRequest request, QIODevice& out, QIODevice& err, bool terminal);
  ~CliRun() override;

  // Checks the operands, waits for the handheld and carries out the command;
  // Finished comes once, from the event loop.
  void Start();
  Session& LinkSession() { return *OwnedSession; }

  // Ends the command: failed if anything failed.
  void Finish();
  bool HasEnded() const { return Ended; }
  // A line on stderr after the program's name, counted as a failure.
  void Fail(const QString& text);
  // Results, on stdout.
  void Print(const QByteArray& bytes);
  void Print(const QString& text);
  QIODevice& ErrorOutput() { return Err; }

  // Lists the folders not listed yet, one after another.
  void ListFolders(std::vector<std::string> folders, NextStep then);
  void Relist(std::vector<std::string> folders, NextStep then);
  // A listed folder's entries, and the names in it the PC cannot use.
  const std::vector<CardItem>& Listing(const std::string& folder) { return Listings[folder]; }
  const std::vector<CardItem>& Unusable(const std::string& folder) { return UnusableNames[folder]; }
  // The card's size and free bytes, as the last listing that told them did.
  const std::optional<CardSpace>& Space() const { return LastSpace; }
  // The entry for the path, from its folder's listing (which must have been taken).
  std::optional<CardItem> Find(const CardPath& path) const;
  // Lists the path's folder and goes on with its entry; a path not there is reported
  // and ends the command.
  void WithCardEntry(const CardPath& path, std::function<void(const CardItem&)> then);
  // The first `count` operands, as card paths (checked before the handheld was waited for).
  std::vector<CardPath> CardOperands(qsizetype count) const;
  void ListParents(const std::vector<CardPath>& paths, NextStep then);
  // The operand's entry from its folder's listing, a folder only with -r (else
  // `folderNeedsR` says so); what is not there is reported.
  std::optional<CardItem> OperandEntry(const CardPath& path, const QString& folderNeedsR);
  bool ListedInFull(const std::string& folder);
  void ReportMissing(const CardPath& path);

  // `then` comes once what is queued next has run to its end.
  void AwaitRun(NextStep then);
  // The same for a request planned by a planner made for it alone, asking `questions`
  // and gone once its run is over, so that nothing of one request carries over to the next.
  FileOperation& PlanRun(FileQuestions questions, NextStep then);

 signals:
  void Finished(int status);

 private:
  // What can be told without the handheld; false once it is told.
  bool OperandsFit();
  std::vector<QString> TypedCardPaths() const;
  bool CardPathFits(const QString& operand);
  void GiveUpWaiting();
  void RunCommand();
  std::unique_ptr<CliCommand> MakeCommand();
  void Finish(int status);
  // A line on stderr after the program's name, counted as no failure.
  void Say(const QString& text);
  void Write(QIODevice& device, const QByteArray& bytes);
  void Write(QIODevice& device, const QString& text);

  void EndRunIfOver(std::size_t snapshotsLeft);
  bool TakeStatus(const TransferStatus& status);
  void ReportFailedEntry(const TransferStatus& status);
  // The command's progress line, where it draws one.
  ProgressLine* CommandProgress() const;

  std::unique_ptr<Session> OwnedSession;
  CardWalk Walk;
  CliRequest Request;
  QIODevice& Out;
  QIODevice& Err;
  bool ShowsProgress;
  QTimer WaitLimit;
  // Windows tells a program without a window nothing of devices arriving: while it
  // waits, it looks for the handheld again once a second.
  QTimer Rescan;
  bool WasConnected = false;
  bool Ended = false;
  int Failures = 0;

  // Shallow listings taken so far, by folder ("gp:\GPMM\"), the names in them the PC
  // cannot use, and the listings cut short.
  std::map<std::string, std::vector<CardItem>> Listings;
  std::map<std::string, std::vector<CardItem>> UnusableNames;
  std::set<std::string> Incomplete;
  std::optional<CardSpace> LastSpace;
  NextStep WalkDone;

  // What comes once the run awaited has ended, and the planner of its request.
  NextStep RunDone;
  bool Awaiting = false;
  std::unique_ptr<FileOperation> Operation;

  std::unique_ptr<CliCommand> Command;
};
