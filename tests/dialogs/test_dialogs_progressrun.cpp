// The progress dialog on real runs of the transfer engine against the simulated
// handheld: Abort, the failed entries named in plain words, and the figures of the
// whole run (file k of n, bytes of the total, time left) on a clock the test sets.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

#include "DialogTestSupport.h"
#include "FindControl.h"
#include "PcPaths.h"
#include "RunProgressText.h"
#include "SimulatedLink.h"
#include "TransferFailure.h"
#include "TransferProgressDialog.h"

// A snapshot shown at a time of the test's clock, with the run's bytes done; from
// RunChange on, the snapshot is of the next run.
struct RunClockStep {
  int Minute;
  int Second;
  int Hundredths;
  std::uint64_t Done;
};
Q_DECLARE_METATYPE(QList<RunClockStep>)

namespace {
constexpr std::uint64_t RunChange = 1000000;

void WriteFile(const std::filesystem::path& path, std::size_t size) {
  std::ofstream(path, std::ios::binary) << std::string(size, 'x');
}
}  // namespace

class ProgressRunTest : public QObject {
  Q_OBJECT

  std::unique_ptr<SimulatedLink> Link;
  std::unique_ptr<TransferEngine> Engine;
  std::unique_ptr<QTemporaryDir> PcDir;

  std::string PcFolder() const { return PcFolderText(PcDir->path()); }

  bool RunUntilIdle(const std::function<void(const TransferStatus&)>& take) {
    return Link->PumpUntil(
        [&](const std::uint8_t* packet) {
          const bool taken = Engine->HandlePacket(packet);
          Engine->Snapshots().Drain([&](const TransferStatus& status) {
            take(status);
            return true;
          });
          return taken;
        },
        [&] { return Engine->QueueLength() == 0 && Engine->Snapshots().Empty(); });
  }

 private slots:
  void init() {
    Link = std::make_unique<SimulatedLink>();
    QVERIFY(Link->Connect());
    Engine = std::make_unique<TransferEngine>(&Link->Comm);
    PcDir = std::make_unique<QTemporaryDir>();
  }

  void cleanup() {
    Engine.reset();
    Link.reset();
    PcDir.reset();
  }

  // Abort lets the running file finish, drops the waiting ones, and the dialog stays
  // up until the engine reports the end of the run.
  void abortLetsTheRunningEntryFinish() {
    for (const char* name : {"A.BIN", "B.BIN", "C.BIN"}) {
      WriteFile(Link->CardPath() / name, 20000);
      Engine->AddTransfer("gp:\\", PcFolder(), name, EntryKind::Download, 20000);
    }
    ProgressDialogState shared;
    TransferProgressDialog dialog(nullptr, Engine.get(), shared);
    dialog.show();
    Find<QPushButton>(dialog, "AbortButton")->click();
    QVERIFY(dialog.isVisible());

    QList<int> statuses;
    QVERIFY(RunUntilIdle([&](const TransferStatus& status) {
      statuses << int(status.State);
      if (dialog.isVisible()) dialog.UpdateProgress(status);
    }));
    QCOMPARE(statuses.count(int(EntryState::Started)), 1);
    QCOMPARE(statuses.last(), int(EntryState::QueueDone));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), TransferProgressDialog::BackgroundResult);
    QCOMPARE(QDir(PcDir->path()).entryList(QDir::Files), QStringList{"A.BIN"});
  }

  // Three files of known sizes, one snapshot a second on the test's clock. What the
  // run does to the count: a file that fails still counts, a file queued during the
  // run joins it, entries failed by a lost link still count, an abort leaves out what
  // it dropped, an upload counts the size its
  // file has when it starts.
  void runFigures_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("during");
    QTest::addColumn<QStringList>("fileLabels");
    QTest::addColumn<QString>("bytesAtEnd");

    const QStringList oneToThree{"File 1 of 3", "File 2 of 3", "File 3 of 3"};
    QTest::newRow("downloads") << int(EntryKind::Download) << "" << oneToThree << "223,000 of 223,000 bytes";
    QTest::newRow("uploads") << int(EntryKind::Upload) << "" << oneToThree << "223,000 of 223,000 bytes";
    QTest::newRow("the second upload cannot be opened")
        << int(EntryKind::Upload) << "missing" << oneToThree << "223,000 of 223,000 bytes";
    QTest::newRow("the second upload grew since it was listed")
        << int(EntryKind::Upload) << "grown" << oneToThree << "228,000 of 228,000 bytes";
    QTest::newRow("a fourth file queued during the run")
        << int(EntryKind::Download) << "fourth"
        << QStringList{"File 1 of 3", "File 2 of 4", "File 3 of 4", "File 4 of 4"} << "223,100 of 223,100 bytes";
    QTest::newRow("the link lost in the second file")
        << int(EntryKind::Download) << "link lost" << oneToThree << "223,000 of 223,000 bytes";
    QTest::newRow("aborted in the first file")
        << int(EntryKind::Download) << "abort" << QStringList{"File 1 of 3", "File 1 of 1"} << "3,000 of 3,000 bytes";
  }

  void runFigures() {
    QFETCH(int, kind);
    QFETCH(QString, during);
    const std::vector<std::pair<std::string, std::size_t>> files{{"A.BIN", 3000}, {"B.BIN", 70000}, {"C.BIN", 150000}};
    const bool upload = EntryKind(kind) == EntryKind::Upload;
    const auto queued = [&](const std::string& name, std::size_t size) {
      return upload ? TransferEntry(PcFolder(), "gp:\\", name, EntryKind::Upload, std::uint32_t(size))
                    : TransferEntry("gp:\\", PcFolder(), name, EntryKind::Download, std::uint32_t(size));
    };
    const auto source = [&](const std::string& name) {
      return upload ? std::filesystem::path(PcFolder() + name) : Link->CardPath() / name;
    };
    std::vector<TransferEntry> entries;
    for (const auto& [name, size] : files) {
      if (!(during == "missing" && name == "B.BIN"))
        WriteFile(source(name), during == "grown" && name == "B.BIN" ? size + 5000 : size);
      entries.push_back(queued(name, size));
    }
    WriteFile(source("D.BIN"), 100);
    SetClock clock;
    ProgressDialogState shared;
    TransferProgressDialog dialog(nullptr, Engine.get(), shared);
    dialog.show();
    Engine->AddEntries(std::move(entries));
    if (during == "abort") Find<QPushButton>(dialog, "AbortButton")->click();

    int second = 0;
    QStringList fileLabels;
    int timesShown = 0;
    bool fourthQueued = false;
    QVERIFY(RunUntilIdle([&](const TransferStatus& status) {
      QVERIFY(status.FileNumber <= status.FileCount);
      QVERIFY(status.RunBytesDone <= status.RunBytesTotal);
      clock.At(second / 60, second % 60, 0);
      dialog.UpdateProgress(status);
      const QString fileLabel = Find<QLabel>(dialog, "FileCountLabel")->text();
      if (fileLabels.isEmpty() || fileLabels.last() != fileLabel) fileLabels << fileLabel;
      if (during == "fourth" && !std::exchange(fourthQueued, true)) Engine->AddEntry(queued("D.BIN", 100));
      if (during == "link lost" && status.FileNumber == 2 && Engine->QueueLength() == 2) Engine->LinkLost();
      // Blank for the first three seconds of the run, then an estimate.
      const QString timeLeft = Find<QLabel>(dialog, "TimeLeftLabel")->text();
      if (second < 3 || status.RunBytesDone == 0) {
        QCOMPARE(timeLeft, QString());
      } else if (!status.Finished()) {
        QVERIFY2(QRegularExpression("^Time left: \\d+:\\d\\d$").match(timeLeft).hasMatch(), qPrintable(timeLeft));
        ++timesShown;
      }
      ++second;
    }));
    QTEST(fileLabels, "fileLabels");
    QTEST(Find<QLabel>(dialog, "RunBytesLabel")->text(), "bytesAtEnd");
    if (during != "abort") QVERIFY(timesShown > 0);
  }

  // The estimate is the rest of the run at its average speed since the dialog first
  // showed it; a new run starts its own clock.
  void timeLeftFromTheRunsAverage_data() {
    QTest::addColumn<QList<RunClockStep>>("steps");
    QTest::addColumn<QString>("timeLeft");

    QTest::newRow("2.99 s in") << QList<RunClockStep>{{1, 0, 0, 0}, {1, 2, 99, 1000}} << QString();
    QTest::newRow("3 s in, a quarter done") << QList<RunClockStep>{{1, 0, 0, 0}, {1, 3, 0, 1000}} << "Time left: 0:09";
    QTest::newRow("measured from the first snapshot shown")
        << QList<RunClockStep>{{1, 0, 0, 2000}, {1, 10, 0, 3000}} << "Time left: 0:10";
    QTest::newRow("across the minute") << QList<RunClockStep>{{0, 50, 0, 0}, {1, 10, 0, 400}} << "Time left: 3:00";
    QTest::newRow("nothing moved yet") << QList<RunClockStep>{{1, 0, 0, 0}, {1, 30, 0, 0}} << QString();
    QTest::newRow("a new run starts its clock")
        << QList<RunClockStep>{{1, 0, 0, 0}, {1, 10, 0, 1000}, {1, 11, 0, 100 + RunChange}} << QString();
  }

  void timeLeftFromTheRunsAverage() {
    QFETCH(QList<RunClockStep>, steps);
    SetClock clock;
    ProgressDialogState shared;
    TransferProgressDialog dialog(nullptr, Engine.get(), shared);
    TransferStatus snapshot = MakeSnapshot(EntryState::SizeReceived, 0, 4000);
    snapshot.Run = 1;
    snapshot.FileNumber = snapshot.FileCount = 1;
    snapshot.RunBytesTotal = 4000;
    for (const RunClockStep& step : steps) {
      clock.At(step.Minute, step.Second, step.Hundredths);
      if (step.Done >= RunChange) ++snapshot.Run;
      snapshot.RunBytesDone = step.Done % RunChange;
      dialog.UpdateProgress(snapshot);
    }
    QTEST(Find<QLabel>(dialog, "TimeLeftLabel")->text(), "timeLeft");
  }

  // A run whose command walks the card first: while it walks, the folder it reads and
  // what it has found, no time left however long it takes; then the files of the whole
  // run, the time left from the run's first copy on, one clock to the run's end.
  // The folder a walk reads, as the card pane's path shows it: by its name, and the
  // root with its backslash.
  void readingNamesTheFolder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shown");
    QTest::newRow("root") << "gp:\\" << QStringLiteral("Reading gp:\\…");
    QTest::newRow("folder") << "gp:\\GPGAME\\" << QStringLiteral("Reading gp:\\GPGAME…");
    QTest::newRow("deeper") << "gp:\\GPGAME\\LEVELS\\" << QStringLiteral("Reading gp:\\GPGAME\\LEVELS…");
  }
  void readingNamesTheFolder() {
    QFETCH(QString, folder);
    QFETCH(QString, shown);
    TransferStatus walking =
        MakeSnapshot(EntryState::Started, 0, 0, EntryKind::ListFolder, {folder.toStdString(), "", ""});
    walking.RunWalking = true;
    QCOMPARE(FileOfFilesText(walking), shown);
  }

  void walkThenCopies() {
    SetClock clock;
    ProgressDialogState shared;
    TransferProgressDialog dialog(nullptr, Engine.get(), shared);
    const auto labels = [&] {
      return QStringList{Find<QLabel>(dialog, "FileCountLabel")->text(), Find<QLabel>(dialog, "RunBytesLabel")->text(),
                         Find<QLabel>(dialog, "TimeLeftLabel")->text()};
    };
    TransferStatus walking =
        MakeSnapshot(EntryState::Started, 0, 0, EntryKind::ListFolder, {"gp:\\GPGAME\\LEVELS\\", "", ""});
    walking.Run = 7;
    walking.RunWalking = true;
    walking.RunFilesFound = 3;
    walking.RunBytesFound = 1234567;
    clock.At(1, 0, 0);
    dialog.UpdateProgress(walking);
    QCOMPARE(labels(), (QStringList{"Reading gp:\\GPGAME\\LEVELS…", "3 files, 1,234,567 bytes found so far", ""}));
    QCOMPARE(RunPercent(walking), 0);
    walking.RunFilesFound = 1;
    clock.At(1, 20, 0);
    dialog.UpdateProgress(walking);
    QCOMPARE(labels(), (QStringList{"Reading gp:\\GPGAME\\LEVELS…", "1 file, 1,234,567 bytes found so far", ""}));

    TransferStatus copying = MakeSnapshot(EntryState::Started, 4000, 4000);
    copying.Run = 7;
    copying.FileNumber = 1;
    copying.FileCount = 2;
    copying.RunBytesTotal = 8000;
    clock.At(1, 30, 0);
    dialog.UpdateProgress(copying);
    QCOMPARE(labels(), (QStringList{"File 1 of 2", "0 of 8,000 bytes", ""}));
    // 2,000 bytes in the 4 seconds since the first copy: 6,000 more take 12.
    copying.RunBytesDone = 2000;
    clock.At(1, 34, 0);
    dialog.UpdateProgress(copying);
    QCOMPARE(labels(), (QStringList{"File 1 of 2", "2,000 of 8,000 bytes", "Time left: 0:12"}));
    copying.FileNumber = 2;
    copying.RunBytesDone = 4000;
    clock.At(1, 38, 0);
    dialog.UpdateProgress(copying);
    QCOMPARE(labels(), (QStringList{"File 2 of 2", "4,000 of 8,000 bytes", "Time left: 0:08"}));
  }

  void failedEntriesInPlainWords() {
    WriteFile(PcFolder() + "REFUSED.BIN", 3000);
    WriteFile(PcFolder() + "GOOD.BIN", 3000);
    WriteFile(Link->CardPath() / "SAVE.DAT", 3000);
    Link->Handheld->RefuseNextUpload();
    Engine->AddTransfer(PcFolder(), "gp:\\", "MISSING.BIN", EntryKind::Upload, 3000);
    Engine->AddTransfer(PcFolder(), "gp:\\", "REFUSED.BIN", EntryKind::Upload, 3000);
    Engine->AddTransfer(PcFolder(), "gp:\\", "GOOD.BIN", EntryKind::Upload, 3000);
    Engine->AddTransfer("gp:\\", PcFolder() + "gone/", "SAVE.DAT", EntryKind::Download, 3000);

    QStringList failures;
    QVERIFY(RunUntilIdle([&](const TransferStatus& status) {
      if (status.EndsEntryInFailure()) failures << FailureText(status);
    }));
    QCOMPARE(failures,
             (QStringList{"'MISSING.BIN' could not be opened on the PC", "'REFUSED.BIN' was refused by the handheld",
                          "'SAVE.DAT' could not be created on the PC"}));
    QVERIFY(std::filesystem::exists(Link->CardPath() / "GOOD.BIN"));
  }
};

QTEST_MAIN(ProgressRunTest)
#include "EntryStates.h"
#include "test_dialogs_progressrun.moc"
