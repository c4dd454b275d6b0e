#include "CliRun.h"

#include <QCommandLineParser>
#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#include "FolderEntry.h"
#include "DisplayText.h"
#include "LinkFailureText.h"
#include "ProblemReport.h"
#include "RunProgressText.h"
#include "Session.h"
#include "TransferFailure.h"
#include "TransferEngine.h"

namespace fs = std::filesystem;

namespace {
// As long as a card listing may stay silent before it is given up.
constexpr int AnswerLimitMs = 15000;
constexpr int ProgressRedrawMs = 100;
const std::string CardRoot = "gp:\\";

struct CommandShape {
  const char* Name;
  int MinOperands;
  int MaxOperands;  // -1: no limit
  bool Long, Json, Recursive, Force;
};

constexpr CommandShape Commands[] = {
    {"ls", 0, 1, true, true, false, false},     {"get", 2, -1, false, false, true, true},
    {"put", 2, -1, false, false, true, true},   {"mkdir", 1, 1, false, false, false, false},
    {"rm", 1, -1, false, false, true, false},   {"backup", 1, 1, false, false, false, true},
    {"info", 0, 0, false, true, false, false},  {"df", 0, 0, false, false, false, false},
    {"report", 0, 0, false, false, false, false},
};

QString Shown(const std::string& text) { return HandheldText(text); }
QString ShownPc(const std::string& text) { return PcText(text); }
std::string CardText(const QString& typed) { return typed.toLocal8Bit().toStdString(); }
std::string PcBytes(const QString& typed) { return QFile::encodeName(typed).toStdString(); }
QString Quoted(const std::string& text) { return QLatin1Char('\'') + Shown(text) + QLatin1Char('\''); }


// The PC path of a file below a copied card folder: the card's separators become the PC's.
std::string PcRelative(const std::string& cardFolder, const std::string& below) {
  std::string relative = cardFolder.substr(below.size());
  std::replace(relative.begin(), relative.end(), '\\', '/');
  return relative;
}

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

bool IsPcFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

struct CardNameOrder {
  bool operator()(const std::string& left, const std::string& right) const { return CompareNames(left, right) < 0; }
};

// A failed entry named by its whole path, where its data came from: many folders may
// hold a file of the same name. Deletes and new folders name what they act on.
std::string EntryPath(const TransferStatus& status) {
  const std::string file = status.FileName;
  if (file.empty()) return status.DestDir;
  return std::string(status.SourceDir[0] != '\0' ? status.SourceDir : status.DestDir) + file;
}
}  // namespace

QString CliUsage() {
  return QStringLiteral(
      "Usage: quillmere-cli [--wait SECONDS] [--quiet] [--demo] [--log-link FILE [--log-file-data]]\n"
      "                     COMMAND [OPTIONS] ARGUMENTS\n"
      "\n"
      "  ls [-l] [--json] [CARDPATH]     list a card folder\n"
      "  get [-r] [--force] CARDPATH... PCDIR\n"
      "                                  download files (folders with -r)\n"
      "  put [-r] [--force] PCPATH... CARDDIR\n"
      "                                  upload files (folders with -r)\n"
      "  mkdir CARDPATH                  make a card folder\n"
      "  rm [-r] CARDPATH...             delete files (folders with -r)\n"
      "  backup [--force] PCDIR          the whole card into PCDIR, tree kept\n"
      "  info [--json]                   BIOS version, unit id, card id\n"
      "  df                              the card's space\n"
      "  report                          a problem report to send with a question\n"
      "\n"
      "Card paths are written as the window shows them (gp:\\GPMM\\SONG.MP3); \\ and / both\n"
      "separate, and gp: may be left out. Nothing on the PC is replaced without --force.\n"
      "--wait SECONDS waits that long for the handheld (5 by default); --quiet draws no\n"
      "progress; --demo works on the simulated handheld of quillmere-demo. --log-link FILE\n"
      "records every packet and link event in FILE, data packets cut to 16 bytes unless\n"
      "--log-file-data is given. --version prints the version, --help this text.\n"
      "Exit status: 0 all done, 1 some entries failed, 2 bad usage, 3 no handheld.\n");
}

CliArguments ParseCliArguments(const QStringList& arguments) {
  CliArguments parsed;
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
  const QCommandLineOption longOption(QStringLiteral("l"));
  const QCommandLineOption json(QStringLiteral("json"));
  const QCommandLineOption recursive(QStringLiteral("r"));
  const QCommandLineOption force(QStringList{QStringLiteral("f"), QStringLiteral("force")});
  const QCommandLineOption quiet(QStringList{QStringLiteral("q"), QStringLiteral("quiet")});
  const QCommandLineOption wait(QStringLiteral("wait"), QString(), QStringLiteral("SECONDS"));
  const QCommandLineOption demo(QStringLiteral("demo"));
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption logLink(QStringLiteral("log-link"), QString(), QStringLiteral("FILE"));
  const QCommandLineOption logFileData(QStringLiteral("log-file-data"));
  parser.addOptions({longOption, json, recursive, force, quiet, wait, demo, help, version, logLink, logFileData});
  if (!parser.parse(QStringList{QStringLiteral("quillmere-cli")} + arguments)) {
    parsed.Error = parser.errorText();
    return parsed;
  }
  parsed.Demo = parser.isSet(demo);
  parsed.LinkLogPath = parser.value(logLink);
  parsed.LogFileData = parser.isSet(logFileData);
  if (parser.isSet(help) || parser.isSet(version)) {
    parsed.Help = parser.isSet(help);
    parsed.Version = !parsed.Help;
    return parsed;
  }
  QStringList operands = parser.positionalArguments();
  if (operands.isEmpty()) {
    parsed.Error = QStringLiteral("no command given");
    return parsed;
  }
  CliRequest request;
  request.Command = operands.takeFirst();
  request.Operands = operands;
  request.Long = parser.isSet(longOption);
  request.Json = parser.isSet(json);
  request.Recursive = parser.isSet(recursive);
  request.Force = parser.isSet(force);
  request.Quiet = parser.isSet(quiet);
  if (parser.isSet(wait)) {
    bool number = false;
    request.WaitSeconds = parser.value(wait).toInt(&number);
    if (!number || request.WaitSeconds < 0) {
      parsed.Error = QStringLiteral("--wait takes a number of seconds");
      return parsed;
    }
  }
  const auto shape = std::find_if(std::begin(Commands), std::end(Commands),
                                  [&](const CommandShape& c) { return request.Command == QLatin1String(c.Name); });
  if (shape == std::end(Commands)) {
    parsed.Error = QStringLiteral("unknown command '%1'").arg(request.Command);
    return parsed;
  }
  const int count = static_cast<int>(operands.size());
  if (count < shape->MinOperands || (shape->MaxOperands >= 0 && count > shape->MaxOperands)) {
    parsed.Error = QStringLiteral("wrong number of arguments for %1").arg(request.Command);
    return parsed;
  }
  const std::pair<bool, const char*> unwanted[] = {{request.Long && !shape->Long, "-l"},
                                                   {request.Json && !shape->Json, "--json"},
                                                   {request.Recursive && !shape->Recursive, "-r"},
                                                   {request.Force && !shape->Force, "--force"}};
  for (const auto& [given, name] : unwanted) {
    if (!given) continue;
    parsed.Error = QStringLiteral("%1 does not take %2").arg(request.Command, QLatin1String(name));
    return parsed;
  }
  parsed.Request = request;
  return parsed;
}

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
  AnswerLimit.setSingleShot(true);
  AnswerLimit.setInterval(AnswerLimitMs);
  connect(&Walk, &CardWalk::Finished, this, [this] {
    if (WalkDone) std::exchange(WalkDone, {})();
  });
  connect(OwnedSession.get(), &Session::LinkStateChanged, this, [this](bool up) {
    if (up && !WasConnected) {
      WasConnected = true;
      WaitLimit.stop();
      Connected();
    }
  });
  connect(OwnedSession.get(), &Session::LinkFailed, this, [this](const LinkFailure& failure) {
    CloseProgressLine();
    Write(Err, LinkFailureText(failure).toLocal8Bit() + '\n');
  });
  OwnedSession->SetStatusSink([this](const TransferStatus& status) { return TakeStatus(status); });
}

CliRun::~CliRun() = default;

void CliRun::Start() {
  const QString& command = Request.Command;
  // What can be told without the handheld is told before waiting for it.
  std::vector<QString> cardOperands;
  if (command == QLatin1String("get") || command == QLatin1String("rm") || command == QLatin1String("mkdir") ||
      command == QLatin1String("ls")) {
    cardOperands.assign(Request.Operands.begin(), Request.Operands.end());
    if (command == QLatin1String("get")) cardOperands.pop_back();
  } else if (command == QLatin1String("put")) {
    cardOperands = {Request.Operands.back()};
  }
  for (const QString& operand : cardOperands) {
    const std::optional<CardPath> path = CardPath::Parse(CardText(operand));
    if (!path) {
      Write(Err, QStringLiteral("quillmere-cli: '%1' climbs above the card's root\n").arg(operand).toLocal8Bit());
      Finish(csUsage);
      return;
    }
    if (path->IsRoot() && (command == QLatin1String("rm") || command == QLatin1String("mkdir"))) {
      Write(Err, QStringLiteral("quillmere-cli: %1 cannot take the card's root\n").arg(command).toLocal8Bit());
      Finish(csUsage);
      return;
    }
  }
  if (command == QLatin1String("get") && !IsPcFolder(PcBytes(Request.Operands.back()))) {
    Fail(QStringLiteral("'%1' is not a folder on the PC").arg(Request.Operands.back()));
    Finish();
    return;
  }
  OwnedSession->Start();
  // The first tick connects, the second turns the link's wake-up on; neither waits.
  OwnedSession->RunTick();
  if (OwnedSession->Connected()) {
    OwnedSession->RunTick();
    return;
  }
  // A timer counts milliseconds in an int: a longer wait is as good as for ever.
  WaitLimit.start(std::min(Request.WaitSeconds, std::numeric_limits<int>::max() / 1000) * 1000);
}

void CliRun::GiveUpWaiting() {
  if (WasConnected) return;
  // A report matters most when no handheld could be reached.
  if (Request.Command == QLatin1String("report")) return RunReport();
  Write(Err, QStringLiteral("quillmere-cli: no GP32 handheld found (waited %1 s)\n")
                 .arg(Request.WaitSeconds)
                 .toLocal8Bit());
  Finish(csNoHandheld);
}

void CliRun::Connected() {
  const QString& command = Request.Command;
  if (command == QLatin1String("ls")) return RunLs();
  if (command == QLatin1String("get")) return RunGet();
  if (command == QLatin1String("put")) return RunPut();
  if (command == QLatin1String("mkdir")) return RunMkdir();
  if (command == QLatin1String("rm")) return RunRm();
  if (command == QLatin1String("backup")) return RunBackup();
  if (command == QLatin1String("info")) return RunInfo();
  if (command == QLatin1String("report")) return RunReport();
  RunDf();
}

void CliRun::Finish(int status) {
  if (Ended) return;
  Ended = true;
  EndProgressLine();
  QMetaObject::invokeMethod(this, [this, status] { emit Finished(status); }, Qt::QueuedConnection);
}

void CliRun::Finish() { Finish(Failures == 0 ? csDone : csFailed); }

void CliRun::Fail(const QString& text) {
  ++Failures;
  CloseProgressLine();
  Write(Err, QStringLiteral("quillmere-cli: %1\n").arg(text).toLocal8Bit());
}

void CliRun::Write(QIODevice& device, const QByteArray& bytes) { device.write(bytes); }

// ---- listings

void CliRun::ListFolders(std::vector<std::string> folders, NextStep then) {
  folders.erase(std::remove_if(folders.begin(), folders.end(),
                               [this](const std::string& folder) { return Listings.count(folder) != 0; }),
                folders.end());
  if (folders.empty()) return then();
  const std::string folder = folders.front();
  WalkDone = [this, folder, folders = std::move(folders), then = std::move(then)]() mutable {
    Listings[folder] = Walk.Items();
    if (Walk.Space()) Space = Walk.Space();
    if (!Walk.Unlisted().empty()) Incomplete.insert(folder);
    ListFolders(std::move(folders), std::move(then));
  };
  Walk.Start(folder, false);
}

void CliRun::Relist(std::vector<std::string> folders, NextStep then) {
  for (const std::string& folder : folders) {
    Listings.erase(folder);
    Incomplete.erase(folder);
  }
  ListFolders(std::move(folders), std::move(then));
}

void CliRun::WalkTree(const std::string& folder, NextStep then) {
  WalkDone = [this, then = std::move(then)] {
    ReportWalkProblems();
    then();
  };
  Walk.Start(folder, true);
}

void CliRun::ReportWalkProblems() {
  for (const std::string& folder : Walk.Unlisted())
    Fail(QStringLiteral("%1 could not be listed: the handheld did not finish its listing").arg(Quoted(folder)));
  for (const CardItem& item : Walk.Unusable())
    Fail(QStringLiteral("%1 was left out: its name cannot be used as a file name").arg(Quoted(item.Path())));
}

std::optional<CardItem> CliRun::Find(const CardPath& path) const {
  const auto listing = Listings.find(path.Parent().FolderText());
  if (listing == Listings.end()) return std::nullopt;
  const std::string name = path.Name();
  const auto found = std::find_if(listing->second.begin(), listing->second.end(),
                                  [&](const CardItem& item) { return item.Name == name; });
  if (found == listing->second.end()) return std::nullopt;
  return *found;
}

// A folder whose listing was cut short cannot tell that something is not in it.
bool CliRun::ListedInFull(const std::string& folder) {
  if (Incomplete.count(folder) == 0) return true;
  Fail(QStringLiteral("%1 could not be listed: the handheld did not finish its listing").arg(Quoted(folder)));
  return false;
}

void CliRun::ReportMissing(const CardPath& path) {
  if (!ListedInFull(path.Parent().FolderText())) return;
  Fail(QStringLiteral("%1 is not on the card").arg(Quoted(path.Text())));
}

// ---- the engine's queue

void CliRun::RunQueue(NextStep then) {
  if (Planned.empty()) return then();
  QueueDone = std::move(then);
  QueueRunning = true;
  for (QueuedEntry& entry : std::exchange(Planned, {})) {
    OwnedSession->Engine().AddTransfer(std::move(entry.SourceDir), std::move(entry.DestDir),
                                      std::move(entry.FileName), entry.Kind, entry.Size);
  }
}

// The session's drain hands over every snapshot in queue order. The run is over once
// the engine's queue is empty and its last snapshot has been taken.
bool CliRun::TakeStatus(const TransferStatus& status) {
  if (!QueueRunning) return true;
  if (EndsEntryInFailure(status)) {
    Fail(QStringLiteral("%1 %2").arg(Quoted(EntryPath(status)), FailureReason(status)));
  } else if (ShowsProgress) {
    ShowProgress(status);
  }
  TransferEngine& engine = OwnedSession->Engine();
  if (engine.QueueLength() == 0 && engine.StatusQueue.size() == 1) {
    QueueRunning = false;
    EndProgressLine();
    QMetaObject::invokeMethod(this, [this] { std::exchange(QueueDone, {})(); }, Qt::QueuedConnection);
  }
  return true;
}

// ---- ls, df

void CliRun::RunLs() {
  const CardPath path = *CardPath::Parse(Request.Operands.isEmpty() ? CardRoot : CardText(Request.Operands[0]));
  const auto listFolder = [this, path] {
    const std::string folder = path.FolderText();
    ListFolders({folder}, [this, folder] {
      if (ListedInFull(folder)) PrintListing(folder, Listings[folder]);
      Finish();
    });
  };
  if (path.IsRoot()) return listFolder();
  ListFolders({path.Parent().FolderText()}, [this, path, listFolder] {
    const std::optional<CardItem> item = Find(path);
    if (!item) {
      ReportMissing(path);
      return Finish();
    }
    if (item->IsFolder) return listFolder();
    PrintListing(item->Folder, {*item});
    Finish();
  });
}

void CliRun::PrintListing(const std::string& folder, const std::vector<CardItem>& items) {
  if (Request.Json) {
    QJsonArray entries;
    for (const CardItem& item : items) {
      entries.append(QJsonObject{{QStringLiteral("name"), Shown(item.Name)},
                                 {QStringLiteral("folder"), item.IsFolder},
                                 {QStringLiteral("size"), static_cast<qint64>(item.Size)}});
    }
    const QJsonObject document{{QStringLiteral("path"), Shown(folder)}, {QStringLiteral("entries"), entries}};
    Write(Out, QJsonDocument(document).toJson(QJsonDocument::Indented));
    return;
  }
  QByteArray text;
  for (const CardItem& item : items) {
    const QByteArray name = QByteArray::fromStdString(item.Name) + (item.IsFolder ? "\\" : "");
    if (Request.Long) {
      const QByteArray size = item.IsFolder ? QByteArray("<DIR>") : QByteArray::fromStdString(FormatThousands(item.Size));
      text += size.rightJustified(14) + "  " + name + '\n';
    } else {
      text += name + '\n';
    }
  }
  Write(Out, text);
}

void CliRun::RunDf() {
  Space.reset();
  ListFolders({CardRoot}, [this] {
    if (!Space) {
      Fail(QStringLiteral("the card's space: the handheld did not tell it"));
      return Finish();
    }
    const auto [total, free] = *Space;
    const std::uint32_t used = total >= free ? total - free : 0;
    Write(Out, QStringLiteral("%1 %2 %3\n%4 %5 %6\n")
                   .arg(QStringLiteral("Total bytes"), 16)
                   .arg(QStringLiteral("Used bytes"), 16)
                   .arg(QStringLiteral("Free bytes"), 16)
                   .arg(total, 16)
                   .arg(used, 16)
                   .arg(free, 16)
                   .toLatin1());
    Finish();
  });
}

// ---- report

void CliRun::RunReport() {
  Write(Out, ProblemReportText(SessionFacts(*OwnedSession)).toUtf8());
  Finish();
}

// ---- info

void CliRun::RunInfo() {
  InfoExchange& info = OwnedSession->Info();
  connect(&info, &InfoExchange::PduIdRead, this, [this](const QString& id) { UnitId = id; });
  connect(&info, &InfoExchange::SmcIdRead, this, [this](const QString& id) { CardId = id; });
  connect(&info, &InfoExchange::BiosVersionRead, this, [this](const QString& version) {
    AnswerLimit.stop();
    BiosVersion = version;
    if (Request.Json) {
      const QJsonObject document{{QStringLiteral("bios_version"), BiosVersion},
                                 {QStringLiteral("unit_id"), UnitId},
                                 {QStringLiteral("card_id"), CardId}};
      Write(Out, QJsonDocument(document).toJson(QJsonDocument::Indented));
    } else {
      Write(Out, QStringLiteral("BIOS Version: %1\nPDUID: %2\nSMCID: %3\n")
                     .arg(BiosVersion, UnitId, CardId)
                     .toLatin1());
    }
    Finish();
  });
  connect(&AnswerLimit, &QTimer::timeout, this, [this] {
    Fail(QStringLiteral("the handheld's information: got no answer from the handheld"));
    Finish();
  });
  connect(OwnedSession.get(), &Session::LinkStateChanged, this, [this](bool up) {
    if (up || Ended) return;
    Fail(QStringLiteral("the handheld's information: the handheld was disconnected"));
    Finish();
  });
  AnswerLimit.start();
  info.Start();
}

// ---- get, backup

void CliRun::RunGet() {
  const std::string pcFolder = WithSlash(PcBytes(Request.Operands.back()));
  std::vector<CardPath> paths;
  std::vector<std::string> folders;
  for (qsizetype i = 0; i + 1 < Request.Operands.size(); ++i) {
    paths.push_back(*CardPath::Parse(CardText(Request.Operands[i])));
    folders.push_back(paths.back().Parent().FolderText());
  }
  ListFolders(folders, [this, paths, pcFolder] {
    std::vector<std::pair<std::string, std::string>> trees;
    for (const CardPath& path : paths) {
      if (path.IsRoot()) {
        if (!Request.Recursive) {
          Fail(QStringLiteral("%1 is a folder: use -r to copy folders").arg(Quoted(path.Text())));
          continue;
        }
        trees.emplace_back(path.FolderText(), pcFolder);
        continue;
      }
      const std::optional<CardItem> item = Find(path);
      if (!item) {
        ReportMissing(path);
      } else if (!item->IsFolder) {
        PlanDownload(*item, pcFolder);
      } else if (!Request.Recursive) {
        Fail(QStringLiteral("%1 is a folder: use -r to copy folders").arg(Quoted(item->Path())));
      } else if (MakePcFolder(pcFolder + item->Name)) {
        trees.emplace_back(item->Path() + "\\", WithSlash(pcFolder + item->Name));
      }
    }
    DownloadTrees(std::move(trees), [this] { RunQueue([this] { Finish(); }); });
  });
}

void CliRun::RunBackup() {
  const std::string pcFolder = PcBytes(Request.Operands.front());
  std::error_code error;
  fs::create_directories(pcFolder, error);
  if (!IsPcFolder(pcFolder)) {
    Fail(QStringLiteral("'%1' could not be made as a folder on the PC").arg(Request.Operands.front()));
    return Finish();
  }
  DownloadTrees({{CardRoot, WithSlash(pcFolder)}}, [this] { RunQueue([this] { Finish(); }); });
}

// Walks each card folder in turn and plans its copy; nothing is queued until all
// are walked, so that the listings never cross the engine's exchanges.
void CliRun::DownloadTrees(std::vector<std::pair<std::string, std::string>> trees, NextStep then) {
  if (trees.empty()) return then();
  const auto [cardFolder, pcFolder] = trees.front();
  trees.erase(trees.begin());
  WalkTree(cardFolder, [this, cardFolder, pcFolder, trees = std::move(trees), then = std::move(then)]() mutable {
    PlanTree(cardFolder, pcFolder);
    DownloadTrees(std::move(trees), std::move(then));
  });
}

void CliRun::PlanTree(const std::string& cardFolder, const std::string& pcFolder) {
  FailedPcFolders.clear();
  for (const CardItem& item : Walk.Items()) {
    const std::string folder = pcFolder + PcRelative(item.Folder, cardFolder);
    // What a folder that could not be made would have held is not fetched at all.
    if (FailedPcFolders.count(folder) != 0) {
      if (item.IsFolder) FailedPcFolders.insert(folder + item.Name + '/');
      continue;
    }
    if (!item.IsFolder) {
      PlanDownload(item, folder);
    } else if (!MakePcFolder(folder + item.Name)) {
      FailedPcFolders.insert(folder + item.Name + '/');
    }
  }
}

void CliRun::PlanDownload(const CardItem& item, const std::string& pcFolder) {
  std::error_code error;
  if (!Request.Force && fs::symlink_status(pcFolder + item.Name, error).type() != fs::file_type::not_found) {
    Fail(QStringLiteral("'%1' is already in '%2': skipped (--force replaces it)")
             .arg(Shown(item.Name), ShownPc(pcFolder)));
    return;
  }
  Planned.push_back({item.Folder, pcFolder, item.Name, xkDownload, item.Size});
}

bool CliRun::MakePcFolder(const std::string& path) {
  std::error_code error;
  fs::create_directory(path, error);
  // An existing folder is copied into; a link to one is not, nor anything else.
  if (fs::symlink_status(path, error).type() == fs::file_type::directory) return true;
  Fail(QStringLiteral("'%1' could not be made as a folder on the PC").arg(ShownPc(path)));
  return false;
}

// ---- put

void CliRun::RunPut() {
  const CardPath destination = *CardPath::Parse(CardText(Request.Operands.back()));
  std::vector<std::string> sources;
  for (qsizetype i = 0; i + 1 < Request.Operands.size(); ++i) sources.push_back(PcBytes(Request.Operands[i]));
  const std::string cardFolder = destination.FolderText();
  const auto planAndRun = [this, cardFolder, sources] {
    const auto run = [this, cardFolder, sources] {
      PlanUploads(cardFolder, sources);
      RunQueue([this] { Finish(); });
    };
    if (Request.Recursive) return WalkTree(cardFolder, run);
    ListFolders({cardFolder}, [this, cardFolder, run] {
      // Without the whole listing, a file on the card could be replaced unasked.
      if (ListedInFull(cardFolder)) return run();
      Finish();
    });
  };
  if (destination.IsRoot()) return planAndRun();
  ListFolders({destination.Parent().FolderText()}, [this, destination, planAndRun] {
    const std::optional<CardItem> item = Find(destination);
    if (!item) {
      ReportMissing(destination);
      return Finish();
    }
    if (!item->IsFolder) {
      Fail(QStringLiteral("%1 is not a folder on the card").arg(Quoted(destination.Text())));
      return Finish();
    }
    planAndRun();
  });
}

void CliRun::PlanUploads(const std::string& cardFolder, const std::vector<std::string>& sources) {
  // What the card holds already, by path; the card's file system does not tell upper
  // from lower case, so neither does this.
  std::map<std::string, bool, CardNameOrder> onCard;
  if (Request.Recursive) {
    for (const CardItem& item : Walk.Items()) onCard[item.Path()] = item.IsFolder;
  } else {
    for (const CardItem& item : Listings[cardFolder]) onCard[item.Path()] = item.IsFolder;
  }
  const auto planFile = [&](const fs::path& file, const std::string& folder) {
    const std::string name = file.filename().string();
    const auto existing = onCard.find(folder + name);
    if (existing != onCard.end() && existing->second) {
      Fail(QStringLiteral("%1 is the name of a folder on the card").arg(Quoted(folder + name)));
      return;
    }
    if (existing != onCard.end() && !Request.Force) {
      Fail(QStringLiteral("%1 is already on the card: skipped (--force replaces it)").arg(Quoted(folder + name)));
      return;
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    Planned.push_back({WithSlash(file.parent_path().string()), folder, name, xkUpload,
                       static_cast<std::uint32_t>(error ? 0 : size)});
  };
  // Makes the card folder unless it is there; false when a file has its name.
  const auto planFolder = [&](const std::string& path) {
    const auto existing = onCard.find(path);
    if (existing == onCard.end()) {
      Planned.push_back({std::nullopt, path, std::nullopt, xkMakeFolder, 0});
      return true;
    }
    if (existing->second) return true;
    Fail(QStringLiteral("%1 is the name of a file on the card").arg(Quoted(path)));
    return false;
  };
  for (const std::string& source : sources) {
    std::error_code error;
    // Made whole, so that "." or "dir/" give the folder's own name.
    const fs::path path = fs::absolute(fs::path(source), error).lexically_normal();
    const fs::file_status status = fs::status(path, error);
    if (fs::is_regular_file(status)) {
      planFile(path, cardFolder);
      continue;
    }
    if (!fs::is_directory(status)) {
      Fail(QStringLiteral("'%1' is not on the PC").arg(ShownPc(source)));
      continue;
    }
    if (!Request.Recursive) {
      Fail(QStringLiteral("'%1' is a folder: use -r to copy folders").arg(ShownPc(source)));
      continue;
    }
    const fs::path top = path.has_filename() ? path : path.parent_path();
    if (!top.has_filename()) {
      Fail(QStringLiteral("'%1' has no name to give a card folder").arg(ShownPc(source)));
      continue;
    }
    const std::string topCard = cardFolder + top.filename().string();
    if (!planFolder(topCard)) continue;
    // Sorted, so that the card gets its entries in a stable order; links are not followed.
    std::vector<fs::path> below;
    for (fs::recursive_directory_iterator walk(top, error), end; !error && walk != end; walk.increment(error))
      below.push_back(walk->path());
    if (error) Fail(QStringLiteral("'%1' could not be read completely on the PC").arg(ShownPc(top.string())));
    std::sort(below.begin(), below.end());
    std::set<std::string> leftOut;
    for (const fs::path& entry : below) {
      const std::string relative = entry.lexically_relative(top).string();
      std::string cardPath = topCard + '\\' + relative;
      std::replace(cardPath.begin(), cardPath.end(), '/', '\\');
      const std::string parent = cardPath.substr(0, cardPath.rfind('\\') + 1);
      if (std::any_of(leftOut.begin(), leftOut.end(),
                      [&](const std::string& gone) { return parent.rfind(gone, 0) == 0; }))
        continue;
      const fs::file_status kind = fs::symlink_status(entry, error);
      if (fs::is_directory(kind)) {
        if (!planFolder(cardPath)) leftOut.insert(cardPath + '\\');
      } else if (fs::is_regular_file(kind)) {
        planFile(entry, parent);
      }
    }
  }
}

// ---- mkdir, rm

void CliRun::RunMkdir() {
  const CardPath path = *CardPath::Parse(CardText(Request.Operands.front()));
  const CardPath parent = path.Parent();
  ListFolders({parent.Parent().FolderText(), parent.FolderText()}, [this, path, parent] {
    if (!parent.IsRoot()) {
      const std::optional<CardItem> folder = Find(parent);
      if (!folder || !folder->IsFolder) {
        ReportMissing(parent);
        return Finish();
      }
    }
    if (!ListedInFull(parent.FolderText())) return Finish();
    if (Find(path)) {
      Fail(QStringLiteral("%1 is already on the card").arg(Quoted(path.Text())));
      return Finish();
    }
    Planned.push_back({std::nullopt, path.Text(), std::nullopt, xkMakeFolder, 0});
    // The handheld acknowledges a folder it could not make all the same.
    RunQueue([this, path, parent] {
      Relist({parent.FolderText()}, [this, path] {
        const std::optional<CardItem> made = Find(path);
        if (!made || !made->IsFolder)
          Fail(QStringLiteral("%1 was not made: the handheld could not make it").arg(Quoted(path.Text())));
        Finish();
      });
    });
  });
}

void CliRun::RunRm() {
  std::vector<CardPath> paths;
  std::vector<std::string> folders;
  for (const QString& operand : Request.Operands) {
    paths.push_back(*CardPath::Parse(CardText(operand)));
    folders.push_back(paths.back().Parent().FolderText());
  }
  ListFolders(folders, [this, paths] {
    auto trees = std::make_shared<std::vector<CardItem>>();
    std::vector<CardPath> queued;
    for (const CardPath& path : paths) {
      const std::optional<CardItem> item = Find(path);
      if (!item) {
        ReportMissing(path);
      } else if (!item->IsFolder) {
        Planned.push_back({std::nullopt, item->Folder, item->Name, xkDeleteFile, 0});
        queued.push_back(path);
      } else if (!Request.Recursive) {
        Fail(QStringLiteral("%1 is a folder: use -r to delete folders").arg(Quoted(item->Path())));
      } else {
        trees->push_back(*item);
        queued.push_back(path);
      }
    }
    // Each folder goes deepest first: its files, the folders below it from the
    // deepest up, then the folder itself. A card file system removes only empty ones.
    auto next = std::make_shared<std::function<void()>>();
    *next = [this, trees, queued, next] {
      if (trees->empty()) {
        RunQueue([this, queued] { CheckGone(queued); });
        *next = nullptr;
        return;
      }
      const CardItem top = trees->front();
      trees->erase(trees->begin());
      WalkTree(top.Path() + "\\", [this, top, next] {
        // A folder not listed in full would not be empty when its turn came.
        if (!Walk.Unlisted().empty() || !Walk.Unusable().empty()) {
          Fail(QStringLiteral("%1 was not deleted: its contents could not all be listed").arg(Quoted(top.Path())));
          return (*next)();
        }
        std::vector<CardItem> folders;
        for (const CardItem& item : Walk.Items()) {
          if (item.IsFolder) {
            folders.push_back(item);
          } else {
            Planned.push_back({std::nullopt, item.Folder, item.Name, xkDeleteFile, 0});
          }
        }
        for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
          Planned.push_back({std::nullopt, folder->Folder, folder->Name, xkDeleteFolder, 0});
        Planned.push_back({std::nullopt, top.Folder, top.Name, xkDeleteFolder, 0});
        (*next)();
      });
    };
    (*next)();
  });
}

// The handheld acknowledges a delete it could not carry out all the same: what is
// still listed afterwards was not deleted.
void CliRun::CheckGone(std::vector<CardPath> paths) {
  std::vector<std::string> folders;
  for (const CardPath& path : paths) folders.push_back(path.Parent().FolderText());
  Relist(folders, [this, paths] {
    for (const CardPath& path : paths) {
      if (Find(path)) Fail(QStringLiteral("%1 is still on the card: the handheld did not delete it").arg(Quoted(path.Text())));
    }
    Finish();
  });
}

// ---- progress

void CliRun::ShowProgress(const TransferStatus& status) {
  const int kind = status.Kind & 0x7F;
  if (kind != xkDownload && kind != xkUpload) return;
  if (IsFinished(status)) return EndProgressLine();
  const QByteArray entry = QByteArray(status.SourceDir) + '\0' + status.DestDir + '\0' + status.FileName;
  if (entry != ProgressEntry || status.BytesLeft > ProgressLeft) {
    EndProgressLine();
    ProgressEntry = entry;
    ProgressName = FileNameText(status);
    ProgressTotal = status.TotalSize;
    ProgressClock.start();
    SinceDrawn.invalidate();
  }
  ProgressLeft = status.BytesLeft;
  if (!SinceDrawn.isValid() || SinceDrawn.hasExpired(ProgressRedrawMs)) DrawProgress(false);
}

// The file went through: its line shows it whole.
void CliRun::EndProgressLine() {
  if (ProgressEntry.isEmpty()) return;
  ProgressLeft = 0;
  DrawProgress(true);
  CloseProgressLine();
}

// Leaves the line as it stands, for a failure or a link error to follow on a line of its own.
void CliRun::CloseProgressLine() {
  if (ProgressEntry.isEmpty()) return;
  Write(Err, "\n");
  ProgressEntry.clear();
}

void CliRun::DrawProgress(bool final) {
  SinceDrawn.start();
  const std::uint32_t done = ProgressTotal - std::min(ProgressLeft, ProgressTotal);
  const double seconds = std::max<qint64>(ProgressClock.elapsed(), 1) / 1000.0;
  const double rate = done / seconds;
  const QString remaining = final           ? QStringLiteral("done")
                            : rate > 0      ? MinutesAndSeconds(ProgressLeft / rate) + QStringLiteral(" left")
                                            : QStringLiteral("--:-- left");
  const QString line = QStringLiteral("\r\x1b[K%1  %2 of %3 bytes  %4 kB/s  %5")
                           .arg(ProgressName)
                           .arg(QString::fromStdString(FormatThousands(done)))
                           .arg(QString::fromStdString(FormatThousands(ProgressTotal)))
                           .arg(rate / 1000.0, 0, 'f', 1)
                           .arg(remaining);
  Write(Err, line.toLocal8Bit());
}
