#pragma once
// One run of quillmere-cli: a command carried out on the handheld through the same
// session as the window (link, dispatch chain, engine), on a core event loop. Card
// folders are listed before anything is queued, so that a path that is not on the
// card is reported from its folder's listing and never fetched as an empty file.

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

class Gp32Platform;
class QIODevice;
class TSession;
struct sXFerStatus;

// Exit statuses.
enum TCliStatus : int { csDone = 0, csFailed = 1, csUsage = 2, csNoHandheld = 3 };

struct TCliRequest {
  QString Command;
  QStringList Operands;
  bool Long = false;
  bool Json = false;
  bool Recursive = false;
  bool Force = false;
  bool Quiet = false;
  int WaitSeconds = 5;
};

// The command line without the program's name. Bad usage leaves Request empty and
// says why in Error.
struct TCliArguments {
  std::optional<TCliRequest> Request;
  bool Demo = false;
  bool Help = false;
  bool Version = false;
  QString LinkLogPath;  // --log-link FILE; empty: no log
  bool LogFileData = false;
  QString Error;
};
TCliArguments ParseCliArguments(const QStringList& arguments);
QString CliUsage();

class TCliRun : public QObject {
  Q_OBJECT

 public:
  // Results go to `out`, errors and progress to `err`; progress lines are drawn only
  // when `terminal` (and not quiet).
  TCliRun(std::unique_ptr<Gp32Platform> platform, TCliRequest request, QIODevice& out, QIODevice& err,
          bool terminal);
  ~TCliRun() override;

  // Checks the operands, waits for the handheld and carries out the command;
  // Finished comes once, from the event loop.
  void Start();
  TSession& Session() { return *LinkSession; }

 signals:
  void Finished(int status);

 private:
  // One entry for the engine's queue.
  struct TQueued {
    std::optional<std::string> SourceDir;
    std::optional<std::string> DestDir;
    std::optional<std::string> FileName;
    std::uint8_t Kind = 0;
    std::uint32_t Size = 0;
  };
  using TStep = std::function<void()>;

  void Connected();
  void GiveUpWaiting();
  void Finish(int status);
  void Finish();
  void Fail(const QString& text);
  void Write(QIODevice& device, const QByteArray& bytes);

  // Lists the folders not listed yet, one after another.
  void ListFolders(std::vector<std::string> folders, TStep then);
  void Relist(std::vector<std::string> folders, TStep then);
  void WalkTree(const std::string& folder, TStep then);
  void ReportWalkProblems();
  // The entry for the path, from its folder's listing (which must have been taken).
  std::optional<TCardItem> Find(const TCardPath& path) const;
  bool ListedInFull(const std::string& folder);
  void ReportMissing(const TCardPath& path);
  void RunQueue(TStep then);
  bool TakeStatus(const sXFerStatus& status);

  void RunLs();
  void PrintListing(const std::string& folder, const std::vector<TCardItem>& items);
  void RunGet();
  void RunBackup();
  void DownloadTrees(std::vector<std::pair<std::string, std::string>> trees, TStep then);
  void PlanTree(const std::string& cardFolder, const std::string& pcFolder);
  void PlanDownload(const TCardItem& item, const std::string& pcFolder);
  bool MakePcFolder(const std::string& path);
  void RunPut();
  void PlanUploads(const std::string& cardFolder, const std::vector<std::string>& sources);
  void RunMkdir();
  void RunRm();
  void CheckGone(std::vector<TCardPath> paths);
  void RunInfo();
  void RunDf();
  void RunReport();

  void ShowProgress(const sXFerStatus& status);
  void EndProgressLine();
  void CloseProgressLine();
  void DrawProgress(bool final);

  std::unique_ptr<TSession> LinkSession;
  TCardWalk Walk;
  TCliRequest Request;
  QIODevice& Out;
  QIODevice& Err;
  bool ShowsProgress;
  QTimer WaitLimit;
  QTimer AnswerLimit;
  bool WasConnected = false;
  bool Ended = false;
  int Failures = 0;

  // Shallow listings taken so far, by folder ("gp:\GPMM\"), and those cut short.
  std::map<std::string, std::vector<TCardItem>> Listings;
  std::set<std::string> Incomplete;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> Space;
  TStep WalkDone;

  std::vector<TQueued> Planned;
  TStep QueueDone;
  bool QueueRunning = false;
  // PC folders that could not be made: nothing is fetched into them.
  std::set<std::string> FailedPcFolders;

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
