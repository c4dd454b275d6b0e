#pragma once
// One run of quillmere-cli: a command carried out on the handheld through the same
// session (link, dispatch chain, engine) and the same copy planner as the window, on a
// core event loop. Card folders are listed before anything is queued, so that a path
// that is not on the card is reported from its folder's listing and never fetched as
// an empty file.
// The session, the listings and the queue are here (CliRun.cpp); each family of
// commands has a file of its own: CliListing.cpp (ls, df), CliCopy.cpp (get, backup,
// put), CliFolders.cpp (mkdir, rm), CliInformation.cpp (info, report), and
// CliProgress.cpp draws the progress line.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CardPath.h"
#include "CardWalk.h"
#include "CliArguments.h"
#include "FileOperation.h"
#include "TransferEngine.h"

class Gp32Platform;
class QIODevice;
class Session;

class CliRun : public QObject {
  Q_OBJECT

 public:
  // Results go to `out`, errors and progress to `err`; progress lines are drawn only
  // when `terminal` (and not quiet).
  CliRun(std::unique_ptr<Gp32Platform> platform, CliRequest request, QIODevice& out, QIODevice& err, bool terminal);
  ~CliRun() override;

  // Checks the operands, waits for the handheld and carries out the command;
  // Finished comes once, from the event loop.
  void Start();
  Session& LinkSession() { return *OwnedSession; }

 signals:
  void Finished(int status);

 private:
  using NextStep = std::function<void()>;

  void Connected();
  void GiveUpWaiting();
  void Finish(int status);
  void Finish();
  void Fail(const QString& text);
  // A line on stderr after the program's name, counted as no failure.
  void Say(const QString& text);
  void Write(QIODevice& device, const QByteArray& bytes);
  void Write(QIODevice& device, const QString& text);

  // Lists the folders not listed yet, one after another.
  void ListFolders(std::vector<std::string> folders, NextStep then);
  void Relist(std::vector<std::string> folders, NextStep then);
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
  // `then` comes once what is queued or planned next has run to its end.
  void AwaitRun(NextStep then);
  // The same for a request planned by a planner made for it alone, gone once its run is
  // over, so that nothing of one request carries over to the next.
  FileOperation& PlanRun(NextStep then);
  void EndRunIfOver(std::size_t snapshotsLeft);
  bool TakeStatus(const TransferStatus& status);
  void ReportFailedEntry(const TransferStatus& status);

  FileQuestions CopyAnswers();
  ReplaceAnswer AnswerReplace(const ReplaceQuestion& question);
  void ReportLeftOut(const LeftOutEntry& entry);
  QString InTheWayText(const TransferStatus& status) const;
  void RunCopy(CopyRequest request);

  void RunLs();
  void PrintListing(const std::string& folder, const std::vector<CardItem>& items);
  void RunGet();
  void RunBackup();
  void SelectWholeFolder(const std::string& folder, std::vector<SelectedEntry>& selection);
  void RunPut();
  void PutInto(const std::string& cardFolder);
  std::optional<SelectedEntry> SourceOnPc(const std::string& source);
  void RunMkdir();
  void RunRm();
  void CheckGone(std::vector<CardPath> paths);
  void RunInfo();
  void RunDf();
  void RunReport();

  void ShowProgress(const TransferStatus& status);
  void EndProgressLine();
  void CloseProgressLine();
  void DrawProgress(bool final);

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
  QTimer AnswerLimit;
  bool WasConnected = false;
  bool Ended = false;
  int Failures = 0;

  // Shallow listings taken so far, by folder ("gp:\GPMM\"), the names in them the PC
  // cannot use, and the listings cut short.
  std::map<std::string, std::vector<CardItem>> Listings;
  std::map<std::string, std::vector<CardItem>> UnusableNames;
  std::set<std::string> Incomplete;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> Space;
  NextStep WalkDone;

  // What comes once the run awaited has ended, and the planner of its request.
  NextStep RunDone;
  bool Awaiting = false;
  std::unique_ptr<FileOperation> Operation;

  // Information read for `info`.
  QString BiosVersion, UnitId, CardId;

  // The file whose progress line is open.
  std::optional<TransferStatus::EntryKey> ProgressEntry;
  QString ProgressName;
  std::uint32_t ProgressTotal = 0;
  std::uint32_t ProgressLeft = 0;
  QElapsedTimer ProgressClock;
  QElapsedTimer SinceDrawn;
};
