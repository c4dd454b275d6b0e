// Every exchange with the handheld, failed at every step in every way the handheld can
// fail it, through the main window as a user drives it. After each case: the failure
// is shown, or the exchange did all it should; nothing on the PC or the card is cut;
// the link comes back when the handheld does; and the window takes commands again.
//
// Each exchange is one test function, so that ctest runs them side by side; its rows
// are made from the exchange's table of steps, one step per packet the PC sends.

#include <QInputDialog>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

#include "HandheldInfoDialog.h"
#include "InfoExchange.h"
#include "TransferEngine.h"
#include "TransferProgressDialog.h"
#include "WindowFixture.h"

namespace {
enum Fault : int { NoFault, DropOffBus, GoSilent, UnexpectedPacket, MoreData, StrayPacket };

const char* FaultName(Fault fault) {
  switch (fault) {
    case NoFault:
      return "clean";
    case DropOffBus:
      return "drop";
    case GoSilent:
      return "silent";
    case UnexpectedPacket:
      return "unexpected";
    case MoreData:
      return "more";
    case StrayPacket:
      return "stray";
  }
  return "";
}

// What the handheld sends back for one of the PC's packets in a clean exchange.
enum class Reply {
  None,
  Protocol,
  // Bytes with no opcode or check, a file's or an id's: any 256 bytes are right in
  // their place, so an unexpected packet there cannot be told from the right one.
  Bare,
};

// One packet the PC sends; the opcode where it is a command packet.
struct Step {
  std::optional<std::uint8_t> Opcode;
  Reply Answer;
};

// Byte 0 is an opcode no exchange waits for.
const Packet Unexpected = MakeCommandPacket(0x55);

// Small download blocks: a short file crosses in several blocks, some of several packets.
constexpr std::uint32_t MatrixDownloadBlock = 512;
constexpr std::size_t DownloadSize = 700;
// Two upload blocks: the first of 1024 bytes, the rest.
constexpr std::size_t UploadSize = 1500;
constexpr std::size_t EarlierSize = 300;
// More than the last block holds, less than a block.
constexpr std::uint32_t ExtraBytes = 100;
// A handheld silent for this long has fallen silent, for the listing and the
// information exchange while a case runs.
constexpr std::chrono::milliseconds CaseSilenceLimit{250};

const fs::path FileName = "BIG.BIN";
const fs::path FolderName = "NEWDIR";
const fs::path CheckName = "CHECK.BIN";

// Waits in steps of a few milliseconds, where QTRY_ waits in steps of 50.
bool Until(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10000); }

// What a case came to, read once the exchange has ended.
struct Verdict {
  // The exchange did all it should have (a file wholly there, a folder made, ...).
  bool Done = false;
  // The window tells the user that it failed.
  bool FailureShown = false;
  // The window tells the user that it worked.
  bool ReportedDone = false;
};

template <typename Control>
Control& Named(const QWidget& window, const char* name) {
  return *Find<Control>(window, name);
}

bool RunClosed(WindowFixture& fixture, PanelRecorder& panel) {
  return panel.Showed(QStringLiteral("Done.")) && !fixture.Window->LinkBusy() &&
         fixture.Window->LinkSession().Engine().QueueLength() == 0;
}

// The run's closing text names the failure; a link failure line may go before it. A
// folder's delete is one run with the listing before it: both may fail.
Verdict RunVerdict(PanelRecorder& panel, bool done) {
  const bool failed = panel.Showed(QStringLiteral("1 of 1 failed")) || panel.Showed(QStringLiteral("2 of 2 failed"));
  return {done, failed, panel.Showed(QStringLiteral("Done.")) && !panel.Showed(QStringLiteral("failed"))};
}

std::vector<fs::path> FolderContents(const fs::path& folder) {
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

QString Listed(const std::vector<fs::path>& names) {
  QStringList texts;
  for (const fs::path& name : names) texts << QString::fromStdString(name.string());
  return texts.join(QLatin1Char(' '));
}

// Empty when the folder holds exactly one of the given sets of names.
QString UnlessHolds(const fs::path& folder, const std::vector<std::vector<fs::path>>& allowed) {
  const std::vector<fs::path> contents = FolderContents(folder);
  for (std::vector<fs::path> names : allowed) {
    std::sort(names.begin(), names.end());
    if (contents == names) return {};
  }
  return QStringLiteral("%1 holds %2").arg(QString::fromStdString(folder.string()), Listed(contents));
}

// Where a case keeps a file as it was before the exchange, outside both sides.
fs::path EarlierCopy(const WindowFixture& fixture) { return fs::path(fixture.Data.path().toStdString()) / "earlier"; }

// Empty when the file is the earlier one or wholly the other side's.
QString UnlessEarlierOrWhole(const WindowFixture& fixture, const fs::path& file, const fs::path& whole) {
  const QByteArray bytes = FileBytes(file);
  if (bytes == FileBytes(EarlierCopy(fixture)) || bytes == FileBytes(whole)) return {};
  return QStringLiteral("%1 is %2 bytes, neither the earlier file nor the whole one")
      .arg(QString::fromStdString(file.string()))
      .arg(bytes.size());
}

void WriteEarlier(const WindowFixture& fixture, const fs::path& file) {
  WriteFile(file, EarlierSize, 'k');
  fs::copy_file(file, EarlierCopy(fixture));
}

void PressOn(WindowFixture& fixture, const char* list, Qt::Key key) {
  auto& view = Named<QTreeView>(*fixture.Window, list);
  // A key goes to the focus widget of the active window: both must be this list's
  // first. Under load, after F9's dialog closed, keys pressed without waiting for that
  // went nowhere now and then.
  QVERIFY(Until([&] {
    if (QApplication::focusWidget() != &view) {
      fixture.Window->activateWindow();
      view.setFocus();
    }
    return QApplication::focusWidget() == &view &&
           MainWindowTestAccess::CardActive(*fixture.Window) == (view.objectName() == QLatin1String("CardList"));
  }));
  WindowFixture::PressKey(key);
}

void PressOnRow(WindowFixture& fixture, const char* list, const fs::path& name, Qt::Key key) {
  WindowFixture::SelectRows(Named<QTreeView>(*fixture.Window, list), {QString::fromStdString(name.string())});
  PressOn(fixture, list, key);
}

// One exchange, as the user starts it, with how to tell what it came to.
struct Exchange {
  std::vector<Step> Steps;
  // The steps faults are planted at, from the first; the rest come before or after.
  std::size_t FirstFaultStep = 1;
  std::size_t LastFaultStep = 0;  // 0: the last step
  // For exchanges that carry a file: the step whose answer shows more data than
  // announced (0 for none), and how the handheld is told to go past it.
  std::size_t MoreDataStep = 0;
  std::function<void(SimulatedHandheld&)> GoPastAnnounced;
  // The first steps that list the card: a stray packet there, before the handheld's
  // own answer, is passed over and the listing goes on.
  std::size_t ListingSteps = 0;
  // Card and PC as the case finds them, before the card pane is listed.
  std::function<void(WindowFixture&)> Prepare = [](WindowFixture&) {};
  // The user's command that begins the exchange.
  std::function<void(WindowFixture&)> Begin;
  std::function<bool(WindowFixture&, PanelRecorder&)> Ended = RunClosed;
  std::function<Verdict(WindowFixture&, PanelRecorder&)> Judge;
  // Empty while everything on both sides is as it was or wholly replaced.
  std::function<QString(WindowFixture&)> Damage = [](WindowFixture&) { return QString(); };
  // The card file an exchange may leave incomplete when it fails, as the run's report
  // must name it then; empty where none may be.
  QString InDoubt;
};

// --- The exchanges ---------------------------------------------------------------

Exchange Download() {
  Exchange exchange;
  exchange.Steps = {
      {gpDownloadFile, Reply::None},
      {std::nullopt, Reply::Protocol},  // path: the size
      {gpDownloadNextBlock, Reply::Protocol},
      {gpDownloadBlockData, Reply::Bare},
      {gpNext, Reply::Bare},
      {gpNext, Reply::None},  // the block's end
      {gpDownloadNextBlock, Reply::Protocol},
      {gpDownloadBlockData, Reply::Bare},
      {gpNext, Reply::None},
      {gpDownloadDone, Reply::None},
  };
  exchange.MoreDataStep = 7;
  exchange.GoPastAnnounced = [](SimulatedHandheld& handheld) { handheld.SendMoreDataThanAnnounced(ExtraBytes); };
  exchange.Prepare = [](WindowFixture& fixture) {
    WriteFile(fixture.CardPath() / FileName, DownloadSize);
    WriteEarlier(fixture, fixture.PcPath() / FileName);
  };
  exchange.Begin = [](WindowFixture& fixture) { PressOnRow(fixture, "CardList", FileName, Qt::Key_F5); };
  exchange.Judge = [](WindowFixture& fixture, PanelRecorder& panel) {
    return RunVerdict(panel, FileBytes(fixture.PcPath() / FileName) == FileBytes(fixture.CardPath() / FileName));
  };
  exchange.Damage = [](WindowFixture& fixture) {
    return UnlessEarlierOrWhole(fixture, fixture.PcPath() / FileName, fixture.CardPath() / FileName) +
           UnlessHolds(fixture.PcPath(), {{FileName}});
  };
  return exchange;
}

Exchange Upload() {
  Exchange exchange;
  exchange.Steps = {
      {gpUploadFile, Reply::None},
      {std::nullopt, Reply::Protocol},  // folder: want the name
      {std::nullopt, Reply::Protocol},
      {std::nullopt, Reply::Protocol},  // name, size
      {std::nullopt, Reply::Protocol},  // block size: want the block
      {std::nullopt, Reply::None},
      {std::nullopt, Reply::None},
      {std::nullopt, Reply::None},
      {std::nullopt, Reply::Protocol},  // the block's last packet: want the next block's size
      {std::nullopt, Reply::Protocol},
      {std::nullopt, Reply::None},
      {std::nullopt, Reply::Protocol},  // the file's last packet: done
  };
  exchange.MoreDataStep = 12;
  exchange.GoPastAnnounced = [](SimulatedHandheld& handheld) { handheld.AskForMoreDataThanAnnounced(); };
  exchange.Prepare = [](WindowFixture& fixture) {
    WriteFile(fixture.PcPath() / FileName, UploadSize);
    WriteEarlier(fixture, fixture.CardPath() / FileName);
  };
  exchange.Begin = [](WindowFixture& fixture) { PressOnRow(fixture, "PcList", FileName, Qt::Key_F5); };
  exchange.Judge = [](WindowFixture& fixture, PanelRecorder& panel) {
    return RunVerdict(panel, FileBytes(fixture.CardPath() / FileName) == FileBytes(fixture.PcPath() / FileName));
  };
  exchange.Damage = [](WindowFixture& fixture) {
    return UnlessEarlierOrWhole(fixture, fixture.CardPath() / FileName, fixture.PcPath() / FileName) +
           UnlessHolds(fixture.CardPath(), {{CheckName, FileName}});
  };
  exchange.InDoubt = QStringLiteral("gp:\\BIG.BIN");
  return exchange;
}

Exchange MakeFolder() {
  Exchange exchange;
  exchange.Steps = {{gpMakeFolder, Reply::None}, {std::nullopt, Reply::Protocol}};
  exchange.Begin = [](WindowFixture& fixture) { PressOn(fixture, "CardList", Qt::Key_F7); };
  exchange.Judge = [](WindowFixture& fixture, PanelRecorder& panel) {
    return RunVerdict(panel, fs::is_directory(fixture.CardPath() / FolderName));
  };
  exchange.Damage = [](WindowFixture& fixture) {
    return UnlessHolds(fixture.CardPath(), {{CheckName}, {CheckName, FolderName}});
  };
  return exchange;
}

Exchange DeleteFile() {
  Exchange exchange;
  exchange.Steps = {{gpDeleteFile, Reply::None}, {std::nullopt, Reply::Protocol}};
  exchange.Prepare = [](WindowFixture& fixture) { WriteFile(fixture.CardPath() / FileName, DownloadSize); };
  exchange.Begin = [](WindowFixture& fixture) { PressOnRow(fixture, "CardList", FileName, Qt::Key_F8); };
  exchange.Judge = [](WindowFixture& fixture, PanelRecorder& panel) {
    return RunVerdict(panel, !fs::exists(fixture.CardPath() / FileName));
  };
  exchange.Damage = [](WindowFixture& fixture) {
    return UnlessHolds(fixture.CardPath(), {{CheckName}, {CheckName, FileName}});
  };
  return exchange;
}

// The folder is listed first: only an empty one is deleted.
Exchange DeleteFolder() {
  Exchange exchange;
  exchange.Steps = {
      {gpListFolder, Reply::None},       {std::nullopt, Reply::Protocol},  // path: "."
      {gpNext, Reply::Protocol},         {gpNext, Reply::Protocol},        // "..", the end
      {gpGetFreeSpace, Reply::Protocol}, {gpDeleteFolder, Reply::None},   {std::nullopt, Reply::Protocol},
  };
  exchange.ListingSteps = 5;
  exchange.Prepare = [](WindowFixture& fixture) { fs::create_directory(fixture.CardPath() / FolderName); };
  exchange.Begin = [](WindowFixture& fixture) { PressOnRow(fixture, "CardList", FolderName, Qt::Key_F8); };
  exchange.Judge = [](WindowFixture& fixture, PanelRecorder& panel) {
    return RunVerdict(panel, !fs::exists(fixture.CardPath() / FolderName));
  };
  exchange.Damage = [](WindowFixture& fixture) {
    return UnlessHolds(fixture.CardPath(), {{CheckName}, {CheckName, FolderName}});
  };
  return exchange;
}

// The card pane's listing (F2) of a folder that gained a file, and the card's space
// that ends it.
Exchange Listing(std::size_t firstFaultStep, std::size_t lastFaultStep) {
  Exchange exchange;
  exchange.Steps = {
      {gpListFolder, Reply::None},       {std::nullopt, Reply::Protocol},  // path: the first entry
      {gpNext, Reply::Protocol},         {gpNext, Reply::Protocol},        // the second, the end
      {gpGetFreeSpace, Reply::Protocol},
  };
  exchange.FirstFaultStep = firstFaultStep;
  exchange.LastFaultStep = lastFaultStep;
  exchange.ListingSteps = exchange.Steps.size();
  auto spaceBefore = std::make_shared<QString>();
  exchange.Begin = [spaceBefore](WindowFixture& fixture) {
    *spaceBefore = Named<QLabel>(*fixture.Window, "CardFreeSpace").text();
    WriteFile(fixture.CardPath() / FileName, 64 * 1024);
    PressOn(fixture, "CardList", Qt::Key_F2);
  };
  exchange.Ended = [](WindowFixture& fixture, PanelRecorder&) { return !fixture.Window->LinkBusy(); };
  exchange.Judge = [spaceBefore](WindowFixture& fixture, PanelRecorder& panel) {
    const QStringList names = WindowFixture::Names(Named<QTreeView>(*fixture.Window, "CardList"));
    const bool space = Named<QLabel>(*fixture.Window, "CardFreeSpace").text() != *spaceBefore;
    return Verdict{names == QStringList{QStringLiteral("BIG.BIN"), QStringLiteral("CHECK.BIN")} && space,
                   panel.Showed(QStringLiteral("stopped answering")) || panel.Showed(QStringLiteral("GP32: ERROR")),
                   false};
  };
  return exchange;
}

// F9: the dialog is closed as soon as the exchange has ended, and what it showed kept.
Exchange Information() {
  Exchange exchange;
  exchange.Steps = {{gpGetPduId, Reply::Bare}, {gpGetSmcId, Reply::Bare}, {gpGetBiosVersion, Reply::Bare}};
  auto shown = std::make_shared<QStringList>();
  auto closer = std::make_shared<std::unique_ptr<ModalWatch>>();
  exchange.Begin = [shown, closer](WindowFixture& fixture) {
    shown->clear();
    InfoExchange& info = fixture.Window->LinkSession().Info();
    *closer = std::make_unique<ModalWatch>([shown, &info](QWidget* modal) {
      auto* dialog = qobject_cast<HandheldInfoDialog*>(modal);
      if (dialog == nullptr || info.Busy() || !shown->isEmpty()) return;
      for (const char* edit : {"UnitIdEdit", "CardIdEdit", "BiosVersionEdit"})
        *shown << Named<QLineEdit>(*dialog, edit).text();
      dialog->reject();
    });
    PressOn(fixture, "CardList", Qt::Key_F9);
  };
  exchange.Ended = [shown](WindowFixture& fixture, PanelRecorder&) {
    return !shown->isEmpty() && !fixture.Window->LinkBusy();
  };
  exchange.Judge = [shown](WindowFixture&, PanelRecorder&) {
    const QStringList read{QStringLiteral("475033322D53494D0011223344556677"),
                           QStringLiteral("534D432D36344D428899AABBCCDDEEFF"), QStringLiteral("1.0.0")};
    const bool failure = shown->contains(QStringLiteral("No answer from the handheld")) ||
                         shown->contains(QStringLiteral("The handheld was disconnected"));
    return Verdict{*shown == read, failure, false};
  };
  return exchange;
}

// --- The cases -------------------------------------------------------------------

void AddRows(const char* name, const Exchange& exchange) {
  QTest::addColumn<int>("step");
  QTest::addColumn<int>("fault");
  QTest::addRow("%s/clean", name) << 0 << int(NoFault);
  const std::size_t last = exchange.LastFaultStep != 0 ? exchange.LastFaultStep : exchange.Steps.size();
  for (std::size_t step = exchange.FirstFaultStep; step <= last; ++step) {
    for (const Fault fault : {DropOffBus, GoSilent, UnexpectedPacket}) {
      if (fault == UnexpectedPacket && exchange.Steps[step - 1].Answer == Reply::Bare) continue;
      QTest::addRow("%s/step%zu/%s", name, step, FaultName(fault)) << int(step) << int(fault);
    }
    if (step == exchange.MoreDataStep)
      QTest::addRow("%s/step%zu/%s", name, step, FaultName(MoreData)) << int(step) << int(MoreData);
    if (step <= exchange.ListingSteps)
      QTest::addRow("%s/step%zu/%s", name, step, FaultName(StrayPacket)) << int(step) << int(StrayPacket);
  }
}

// Answers whatever the window asks as a user who goes ahead would, and notes boxes.
class Answers {
 public:
  explicit Answers(QList<SeenBox>& boxes)
      : Watch([&boxes](QWidget* modal) {
          if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            input->setTextValue(QString::fromStdString(FolderName.string()));
            input->accept();
            return;
          }
          auto* box = qobject_cast<QMessageBox*>(modal);
          if (box == nullptr) return;
          for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QLatin1String("Replace") || button->text() == QLatin1String("Delete")) {
              button->click();
              return;
            }
          }
          AnswerMessageBox(modal, boxes);
        }) {}

 private:
  ModalWatch Watch;
};

// The engine's watchdog, while it runs, ticked once for every 10 ms in which no packet
// crossed, where it ticks once a second: a handheld that keeps answering never runs
// it out, and a silent one does in a fraction of a second.
class FastWatchdog {
 public:
  FastWatchdog(TransferEngine& engine, const SimulatedHandheld& handheld) {
    QObject::connect(&Timer, &QTimer::timeout, [this, &engine, &handheld] {
      const std::size_t crossed = handheld.PacketsReceived() + handheld.PacketsSent();
      if (crossed == Crossed && engine.WatchdogRunning()) engine.WatchdogTimer();
      Crossed = crossed;
    });
    Timer.start(10);
  }

 private:
  QTimer Timer;
  std::size_t Crossed = 0;
};

// The listing's and the information exchange's silence limits, short while a case runs.
class ShortSilenceLimits {
 public:
  explicit ShortSilenceLimits(Session& session) : Connection(session) { Set(CaseSilenceLimit); }
  ~ShortSilenceLimits() { Set(SilenceWatch::DefaultLimit); }
  ShortSilenceLimits(const ShortSilenceLimits&) = delete;
  ShortSilenceLimits& operator=(const ShortSilenceLimits&) = delete;

 private:
  void Set(std::chrono::milliseconds limit) {
    Connection.Listing().SetSilenceLimit(limit);
    Connection.Info().SetSilenceLimit(limit);
  }
  Session& Connection;
};

void ApplyFault(const Exchange& exchange, SimulatedHandheld& handheld, Fault fault, std::size_t step) {
  switch (fault) {
    case NoFault:
      break;
    case DropOffBus:
      handheld.DropOffBusAfterPacket(step);
      break;
    case GoSilent:
      handheld.StaySilentFromPacket(step);
      break;
    case UnexpectedPacket:
      handheld.AnswerPacketWith(step, Unexpected);
      break;
    case MoreData:
      exchange.GoPastAnnounced(handheld);
      break;
    case StrayPacket:
      handheld.SendStrayPacketAt(step, Unexpected);
      break;
  }
}

// The PC's packets from the exchange's start are the table's, and whatever follows
// them begins a listing.
void CheckStepsMatch(const Exchange& exchange, const std::vector<Packet>& sent) {
  QVERIFY2(sent.size() >= exchange.Steps.size(), qPrintable(QStringLiteral("%1 packets").arg(sent.size())));
  for (std::size_t i = 0; i < exchange.Steps.size(); ++i) {
    if (exchange.Steps[i].Opcode) QCOMPARE(ReadOpcode(sent[i].data()), *exchange.Steps[i].Opcode);
  }
  if (sent.size() > exchange.Steps.size()) QCOMPARE(ReadOpcode(sent[exchange.Steps.size()].data()), gpListFolder);
}

// The handheld's packets that crossed during the exchange: those before the PC's first
// packet after the exchange's steps.
std::size_t AnswersDuring(const Exchange& exchange, const SimulatedHandheld& handheld) {
  std::size_t fromPc = 0;
  std::size_t answers = 0;
  for (const SimulatedHandheld::CrossedPacket& crossed : handheld.RecordedTraffic()) {
    if (crossed.FromPc && ++fromPc > exchange.Steps.size()) break;
    if (!crossed.FromPc) ++answers;
  }
  return answers;
}

std::size_t CleanAnswers(const Exchange& exchange) {
  return std::size_t(std::count_if(exchange.Steps.begin(), exchange.Steps.end(),
                                   [](const Step& step) { return step.Answer != Reply::None; }));
}

// Back to work: the card pane lists again and F5 copies a file, byte for byte.
void CheckWindowWorks(WindowFixture& fixture) {
  MainWindow& window = *fixture.Window;
  // A closed dialog leaves no window active.
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  PressOn(fixture, "CardList", Qt::Key_F2);
  auto& left = Named<QTreeView>(window, "CardList");
  QVERIFY(
      Until([&] { return !window.LinkBusy() && WindowFixture::Names(left).contains(QStringLiteral("CHECK.BIN")); }));
  PressOnRow(fixture, "CardList", CheckName, Qt::Key_F5);
  QVERIFY(Until([&] { return FileBytes(fixture.PcPath() / CheckName) == FileBytes(fixture.CardPath() / CheckName); }));
  QVERIFY2(Until([&] { return fixture.Panel(0) == QLatin1String("Done.") && !window.LinkBusy(); }),
           qPrintable(fixture.Panel(0)));
}

void RunCase(const Exchange& exchange) {
  QFETCH(int, step);
  QFETCH(int, fault);
  SimulatedHandheldOptions options;
  options.DownloadBlock = MatrixDownloadBlock;
  WindowFixture fixture(options);
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  SimulatedHandheld& handheld = *fixture.Handheld;
  WriteFile(fixture.CardPath() / CheckName, 1000, 'c');
  exchange.Prepare(fixture);
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  QList<SeenBox> boxes;
  const Answers answers(boxes);
  PanelRecorder panel(fixture);

  handheld.RecordPackets(true);
  const std::size_t start = handheld.PacketsReceived();
  ApplyFault(exchange, handheld, Fault(fault), std::size_t(step));
  {
    const FastWatchdog watchdog(window.LinkSession().Engine(), handheld);
    const ShortSilenceLimits limits(window.LinkSession());
    exchange.Begin(fixture);
    QVERIFY(Until([&] { return handheld.PacketsReceived() >= start + std::size_t(step); }));
    QVERIFY(Until([&] { return exchange.Ended(fixture, panel); }));
  }
  const Verdict verdict = exchange.Judge(fixture, panel);
  const QString shown = panel.All();
  // A stray packet during a listing changes nothing the PC sends: the listing takes the
  // handheld's answers that follow it, as a real handheld's late answer to an earlier
  // request would be taken.
  if (fault == NoFault || fault == StrayPacket) {
    QVERIFY2(verdict.Done && !verdict.FailureShown, qPrintable(shown));
    CheckStepsMatch(exchange, handheld.RecordedPackets());
    QCOMPARE(AnswersDuring(exchange, handheld), CleanAnswers(exchange) + (fault == StrayPacket ? 1 : 0));
    if (QTest::currentTestFailed()) return;
  }
  QVERIFY2(verdict.Done || verdict.FailureShown, qPrintable(QStringLiteral("nothing shown: ") + shown));
  QVERIFY2(!verdict.ReportedDone || verdict.Done, qPrintable(QStringLiteral("reported done: ") + shown));

  // The handheld is unplugged and plugged in again, working.
  if (handheld.PluggedIn()) handheld.Unplug();
  QVERIFY(Until([&] { return fixture.Panel(1) == QLatin1String("Disconnected"); }));
  handheld.ClearFaults();
  handheld.PlugIn();
  QVERIFY(Until([&] { return fixture.Panel(1) == QLatin1String("Connected"); }));
  QVERIFY(Until([&] { return !window.LinkBusy() && QApplication::activeModalWidget() == nullptr; }));
  const QString damage = exchange.Damage(fixture);
  // A handheld that missed or garbled its call for an upload's last block still waits
  // for that block's bytes when the PC gives the entry up, and takes the PC's next
  // packets (the listing after the run) as them: it puts the file under its real name
  // with the request's bytes at its end. The protocol cannot stop an upload, and no
  // packet means nothing in every state the handheld may be in, so the PC cannot put
  // it back in step; what it can do is say so. Such a file must have been named by the
  // run's report, and F2, once the card answers again, shows the file and the report.
  if (!damage.isEmpty()) {
    const QString note =
        exchange.InDoubt + QStringLiteral(" may be incomplete on the card: delete it or copy it again");
    QVERIFY2(!exchange.InDoubt.isEmpty(), qPrintable(damage));
    const QString report = window.LastRunFailures().join(QLatin1Char('\n'));
    QVERIFY2(report.contains(note), qPrintable(damage + QStringLiteral(", and the report says: ") + report));
    QVERIFY2(panel.Showed(note), qPrintable(shown));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    PressOn(fixture, "CardList", Qt::Key_F2);
    auto& left = Named<QTreeView>(window, "CardList");
    QVERIFY2(Until([&] {
               return !window.LinkBusy() && WindowFixture::Names(left).contains(QStringLiteral("BIG.BIN")) &&
                      fixture.Panel(0).contains(note);
             }),
             qPrintable(fixture.Panel(0)));
  }
  CheckWindowWorks(fixture);
  if (QTest::currentTestFailed()) {
    qInfo("panel 0 showed: %s", qPrintable(panel.All()));
    return;
  }
  // No command was refused, and no other box came up.
  QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes.front().Text));
}
}  // namespace

class TestWindowFaultMatrix : public QObject {
  Q_OBJECT

 private slots:
  void listing_data() { AddRows("listing", Listing(1, 4)); }
  void listing() { RunCase(Listing(1, 4)); }
  void space_data() { AddRows("space", Listing(5, 5)); }
  void space() { RunCase(Listing(5, 5)); }
  void download_data() { AddRows("download", Download()); }
  void download() { RunCase(Download()); }
  void upload_data() { AddRows("upload", Upload()); }
  void upload() { RunCase(Upload()); }
  void makeFolder_data() { AddRows("mkdir", MakeFolder()); }
  void makeFolder() { RunCase(MakeFolder()); }
  void deleteFolder_data() { AddRows("rmdir", DeleteFolder()); }
  void deleteFolder() { RunCase(DeleteFolder()); }
  void deleteFile_data() { AddRows("delete", DeleteFile()); }
  void deleteFile() { RunCase(DeleteFile()); }
  void information_data() { AddRows("info", Information()); }
  void information() { RunCase(Information()); }
};

QTEST_MAIN(TestWindowFaultMatrix)
#include "test_window_fault_matrix.moc"
