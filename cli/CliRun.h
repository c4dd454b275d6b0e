#pragma once
// One run of quillmere-cli: a command carried out on the handheld through the same
// session as the window (link, dispatch chain, engine), on a core event loop. Card
// folders are listed before anything is queued, so that a path that is not on the
// card is reported from its folder's listing and never fetched as an empty file.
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
#include "CliArguments.h"
#include "CardWalk.h"
#include "DestinationNames.h"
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

  // Lists the folders not listed yet, one after another.
  void ListFolders(std::vector<std::string> folders, NextStep then);
  void Relist(std::vector<std::string> folders, NextStep then);
  void WalkTree(const std::string& folder, NextStep then);
  void ReportWalkProblems();
  // The entry for the path, from its folder's listing (which must have been taken).
  std::optional<CardItem> Find(const CardPath& path) const;
  bool ListedInFull(const std::string& folder);
  void ReportMissing(const CardPath& path);
  void RunQueue(NextStep then);
  bool TakeStatus(const TransferStatus& status);

  void RunLs();
  void PrintListing(const std::string& folder, const std::vector<CardItem>& items);
  void RunGet();
  void RunBackup();
  void DownloadTrees(std::vector<std::pair<std::string, std::string>> trees, NextStep then);
  void PlanTree(const std::string& cardFolder, const std::string& pcFolder);
  void PlanDownload(const CardItem& item, const std::string& pcFolder);
  bool UsableOnPc(const CardItem& item);
  bool MakePcFolderFor(const CardItem& folder, const std::string& pcFolder);
  bool MakePcFolder(const std::string& path);
  void RunPut();
  void PlanUploads(const std::string& cardFolder, const std::vector<std::string>& sources);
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

  // Shallow listings taken so far, by folder ("gp:\GPMM\"), and those cut short.
  std::map<std::string, std::vector<CardItem>> Listings;
  std::set<std::string> Incomplete;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> Space;
  NextStep WalkDone;

  std::vector<TransferEntry> Planned;
  NextStep QueueDone;
  bool QueueRunning = false;
  // PC folders that could not be made: nothing is fetched into them.
  std::set<std::string> FailedPcFolders;
  // The PC files this command's downloads write, each from DownloadSources[Step].
  DestinationNames Downloads;
  std::vector<CardItem> DownloadSources;

  // Information read for `info`.
  QString BiosVersion, UnitId, CardId;

  // The file whose progress line is open.
  QByteArray ProgressEntry;
  QString ProgressName;
  std::uint32_t ProgressTotal = 0;
  std::uint32_t ProgressLeft = 0;
  QElapsedTimer ProgressClock;
  QElapsedTimer SinceDrawn;
};
