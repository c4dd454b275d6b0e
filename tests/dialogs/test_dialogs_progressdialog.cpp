// The progress dialog: its form, the labels fed by snapshots, the speed measured on a
// clock the test sets, its buttons, and the list of failed entries.

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "DialogTestSupport.h"
#include "FindControl.h"
#include "Gp32Comm.h"
#include "PcPaths.h"
#include "ScriptedPlatform.h"
#include "TransferFailure.h"
#include "TransferProgressDialog.h"

// Feeds hand-made transfer snapshots to the progress dialog and reads back its labels, bar,
// buttons and list of failures. No transfer takes place: the engine sits on a link that is down,
// and SetClock supplies the time of day, so speeds come out exact. The dialogs of the suite share
// one ProgressDialogState, which carries the speed sample from one dialog to the next; init clears
// it with a QueueDone snapshot before each test. Snapshots must therefore be given in the order a
// run would produce them, with the clock set before each one that is timed.
struct ClockStep {
  int Minute;
  int Second;
  int Hundredths;
  std::uint32_t BytesLeft;
};
Q_DECLARE_METATYPE(QList<ClockStep>)

namespace {
// Reads one top-level row across all its columns, so that a comparison also fails when a column is
// added or missing.
QStringList RowTexts(const QTreeWidget& list, int row) {
  QStringList texts;
  for (int column = 0; column < list.columnCount(); ++column) texts << list.topLevelItem(row)->text(column);
  return texts;
}

QWidget* NextTabStop(QWidget* widget) {
  // Steps at least once, then past widgets that Tab does not stop at, such as labels. The focus
  // chain is a ring, so the search ends as long as one widget in it takes Tab; if it is the only
  // one, the search returns to where it began.
  do widget = widget->nextInFocusChain();
  while ((widget->focusPolicy() & Qt::TabFocus) == 0);
  return widget;
}
}  // namespace

class ProgressDialogTest : public QObject {
  Q_OBJECT

  // The link is down: the engine's requests are dropped, which these tests do not need.
  Gp32Comm Comm{std::make_unique<ScriptedPlatform>()};
  // Holds a pointer to Comm, so it has to be declared after it: built later and destroyed earlier.
  TransferEngine Engine{&Comm};
  // As the window's: it outlives every dialog.
  ProgressDialogState Shared;

 private slots:
  // The measurement outlives every dialog; the end of a run restarts it.
  void init() {
    TransferProgressDialog dialog(nullptr, &Engine, Shared);
    dialog.UpdateProgress(MakeSnapshot(EntryState::QueueDone, 0));
  }

  void formAsDesigned() {
    TransferProgressDialog dialog(nullptr, &Engine, Shared);
    QCOMPARE(dialog.objectName(), QStringLiteral("TransferProgressDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("File Operation"));
    QCOMPARE(dialog.size(), QSize(597, 282));
    QCOMPARE(Find<QLabel>(dialog, "FromLabel")->text(), QStringLiteral("From:"));
    QCOMPARE(Find<QLabel>(dialog, "ToLabel")->text(), QStringLiteral("To:"));
    QCOMPARE(Find<QLabel>(dialog, "QueueLeftLabel")->text(), QStringLiteral("Remaining in queue: "));
    QCOMPARE(Find<QLabel>(dialog, "SpeedLabel")->text(), QStringLiteral("Speed: "));
    QCOMPARE(Find<QLabel>(dialog, "BlockSizeLabel")->text(), QStringLiteral("Block size:"));
    QCOMPARE(Find<QGroupBox>(dialog, "FailedTransfersBox")->title(), QStringLiteral("Failed Transfers"));
    QCOMPARE(Find<QProgressBar>(dialog, "FileProgressBar")->geometry(), QRect(8, 48, 577, 17));
    QCOMPARE(Find<QPushButton>(dialog, "AbortButton")->geometry(), QRect(440, 104, 73, 25));
    QCOMPARE(Find<QPushButton>(dialog, "BackgroundButton")->geometry(), QRect(520, 104, 73, 25));
    QCOMPARE(Find<QTreeWidget>(dialog, "FailedTransfersList")->geometry(), QRect(8, 16, 569, 113));
    const QTreeWidgetItem* header = Find<QTreeWidget>(dialog, "FailedTransfersList")->headerItem();
    QCOMPARE(header->text(0), QStringLiteral("Source"));
    QCOMPARE(header->text(3), QStringLiteral("Reason for failure"));
    QCOMPARE(Find<QTreeWidget>(dialog, "FailedTransfersList")->columnWidth(3), 200);
    QCOMPARE(Find<QTreeWidget>(dialog, "FailedTransfersList")->topLevelItemCount(), 0);
    QCOMPARE(NextTabStop(Find<QPushButton>(dialog, "AbortButton")), Find<QPushButton>(dialog, "BackgroundButton"));
    QCOMPARE(NextTabStop(Find<QPushButton>(dialog, "BackgroundButton")),
             Find<QTreeWidget>(dialog, "FailedTransfersList"));
    // From the list Tab goes back to the first button, so the ring consists of these three stops
    // and nothing else.
    QCOMPARE(NextTabStop(Find<QTreeWidget>(dialog, "FailedTransfersList")), Find<QPushButton>(dialog, "AbortButton"));
  }

  void speedLabels_data() {
    QTest::addColumn<QList<ClockStep>>("steps");
    QTest::addColumn<std::uint32_t>("blockSize");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("block");

    const QString unmeasured = QStringLiteral("Speed: ");
    const QString noBlock = QStringLiteral("Block size:");
    // A speed needs two points in time. The first snapshot only records its time and bytes left,
    // and the labels keep their initial texts.
    QTest::newRow("first snapshot only samples")
        << QList<ClockStep>{{0, 10, 0, 1000000}} << 16384u << unmeasured << noBlock;
    // From 58.50 to 1:01.00 is 2.5 seconds, the second reading counting as 61.00. 300000 bytes in
    // that time are 120000 a second, and divided by 1024 that is 117, fraction dropped. A block
    // size of 0 is shown as it is.
    QTest::newRow("wrap from 58.50 to 01.00")
        << QList<ClockStep>{{0, 58, 50, 1000000}, {1, 1, 0, 700000}} << 0u << QStringLiteral("Speed: 117Kb/sec")
        << QStringLiteral("Block Size: 0Kb");
    // Too short a span to measure, so both labels stay as they were; the block size is withheld
    // together with the speed.
    QTest::newRow("0.3 s apart") << QList<ClockStep>{{0, 10, 0, 1000000}, {0, 10, 30, 900000}} << 16384u << unmeasured
                                 << noBlock;
    // The span must be longer than one second; exactly one is not enough.
    QTest::newRow("exactly one second") << QList<ClockStep>{{0, 10, 0, 1000000}, {0, 11, 0, 900000}} << 16384u
                                        << unmeasured << noBlock;
    // The middle snapshot, 0.3 seconds in, must not become the new sample. From the first one,
    // 150000 bytes in 1.5 seconds give 97Kb/sec; from the middle one it would be 140000 bytes in
    // 1.2 seconds, or 113.
    QTest::newRow("measured from the sample, not the last update")
        << QList<ClockStep>{{0, 10, 0, 1000000}, {0, 10, 30, 990000}, {0, 11, 50, 850000}} << 16384u
        << QStringLiteral("Speed: 97Kb/sec") << QStringLiteral("Block Size: 16Kb");
    // 204800 bytes in 2 seconds are 102400 a second, exactly 100Kb/sec. The block size is divided
    // by 1024 and cut, not rounded, so 1023 shows as 0Kb.
    QTest::newRow("block size 1023") << QList<ClockStep>{{0, 10, 0, 1000000}, {0, 12, 0, 795200}} << 1023u
                                     << QStringLiteral("Speed: 100Kb/sec") << QStringLiteral("Block Size: 0Kb");
    // Bytes left going up, from 1000 to 500000, can only mean another entry. The difference would
    // be negative, so the snapshot becomes a new sample and nothing is shown.
    QTest::newRow("a new entry restarts the measurement")
        << QList<ClockStep>{{0, 10, 0, 1000}, {0, 12, 0, 500000}} << 2048u << unmeasured << noBlock;
    // Counted from the second snapshot: 500000 - 295200 = 204800 bytes in 2 seconds, again
    // 100Kb/sec.
    QTest::newRow("and measures from its first snapshot")
        << QList<ClockStep>{{0, 10, 0, 1000}, {0, 12, 0, 500000}, {0, 14, 0, 295200}} << 2048u
        << QStringLiteral("Speed: 100Kb/sec") << QStringLiteral("Block Size: 2Kb");
    // A minute between snapshots cannot be told from a clock that wrapped: the labels
    // keep what the last real measurement showed.
    QTest::newRow("a minute apart keeps the labels")
        << QList<ClockStep>{{0, 10, 0, 1000000}, {0, 12, 0, 795200}, {1, 12, 0, 100000}} << 16384u
        << QStringLiteral("Speed: 100Kb/sec") << QStringLiteral("Block Size: 16Kb");
    // From 0:12 to 1:40 is 88 seconds, but the seconds alone differ by 28, which would give a
    // false 24Kb/sec. The minute has to be taken into account to see that the span is too long.
    QTest::newRow("more than a minute apart keeps the labels")
        << QList<ClockStep>{{0, 10, 0, 1000000}, {0, 12, 0, 795200}, {1, 40, 0, 100000}} << 16384u
        << QStringLiteral("Speed: 100Kb/sec") << QStringLiteral("Block Size: 16Kb");
    // After a wrap the sample's second is past 59; the next wrap must not read as a
    // span of minus a minute, which would show a speed of 0.
    QTest::newRow("a second minute wrap")
        << QList<ClockStep>{{0, 58, 50, 10000000}, {1, 1, 0, 9700000}, {1, 59, 0, 3760800}, {2, 0, 50, 3607200}}
        << 65536u << QStringLiteral("Speed: 100Kb/sec") << QStringLiteral("Block Size: 64Kb");
  }

  void speedLabels() {
    QFETCH(QList<ClockStep>, steps);
    QFETCH(std::uint32_t, blockSize);
    // Declared before the dialog, so the clock the test sets is still in force when the dialog is
    // destroyed.
    SetClock clock;
    TransferProgressDialog dialog(nullptr, &Engine, Shared);
    // In the row with two wraps the measured spans are 2.5, 58 and 1.5 seconds. The last two move
    // 5939200 and 153600 bytes, both 102400 a second, so the label ends at 100Kb/sec; a sample
    // still counted as second 61 would spoil the last one.
    for (const ClockStep& step : steps) {
      clock.At(step.Minute, step.Second, step.Hundredths);
      // The total is fixed at the largest bytes-left value of the rows, so that no step has more
      // left than the whole.
      TransferStatus snapshot = MakeSnapshot(EntryState::SizeReceived, step.BytesLeft, 10000000);
      snapshot.BlockSize = blockSize;
      dialog.UpdateProgress(snapshot);
    }
    QTEST(Find<QLabel>(dialog, "SpeedLabel")->text(), "speed");
    QTEST(Find<QLabel>(dialog, "BlockSizeLabel")->text(), "block");
  }

  // A dialog sent to the background leaves its sample to the next run's dialog.
  void sampleOutlivesTheDialog() {
    SetClock clock;
    {
      TransferProgressDialog first(nullptr, &Engine, Shared);
      clock.At(0, 10, 0);
      first.UpdateProgress(MakeSnapshot(EntryState::Started, 1000000));
      // Leaving by this button sends no QueueDone, so nothing clears the sample in Shared.
      Find<QPushButton>(first, "BackgroundButton")->click();
    }
    TransferProgressDialog second(nullptr, &Engine, Shared);
    clock.At(0, 12, 0);
    // This is the second dialog's first snapshot, yet it yields a speed: 1000000 - 795200 = 204800
    // bytes in the 2 seconds since the other dialog's sample.
    second.UpdateProgress(MakeSnapshot(EntryState::SizeReceived, 795200));
    QCOMPARE(Find<QLabel>(second, "SpeedLabel")->text(), QStringLiteral("Speed: 100Kb/sec"));
  }

  void pathLines_data() {
    QTest::addColumn<int>("sourceDirLength");
    QTest::addColumn<int>("destDirLength");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("fromShown");
    QTest::addColumn<bool>("toShown");

    // SAVE.DAT adds 8 characters to each folder: 239 + 8 = 247 and 241 + 8 = 249, together 496. In
    // the next row the sum is 498, and both lines go blank, not just the longer one.
    QTest::newRow("247 and 249 together are shown") << 239 << 241 << "SAVE.DAT" << true << true;
    QTest::newRow("248 and 250 together are not") << 240 << 242 << "SAVE.DAT" << false << false;
    QTest::newRow("short paths") << 10 << 12 << "SAVE.DAT" << true << true;
    QTest::newRow("a folder to make has no name") << 10 << 12 << "" << true << true;
  }

  void pathLines() {
    QFETCH(int, sourceDirLength);
    QFETCH(int, destDirLength);
    QFETCH(QString, fileName);
    QFETCH(bool, fromShown);
    QFETCH(bool, toShown);
    // The length in the row includes the closing separator, hence one letter fewer.
    const std::string sourceDir = std::string(sourceDirLength - 1, 'S') + "\\";
    const std::string destDir = std::string(destDirLength - 1, 'D') + "/";
    const std::string name = fileName.toStdString();
    TransferProgressDialog dialog(nullptr, &Engine, Shared);
    dialog.UpdateProgress(MakeSnapshot(EntryState::Started, 10, 10, EntryKind::Download, {sourceDir, destDir, name}));
    QCOMPARE(Find<QLabel>(dialog, "FromLabel")->text(),
             fromShown ? QString::fromStdString("From: " + sourceDir + name) : QString());
    QCOMPARE(Find<QLabel>(dialog, "ToLabel")->text(),
             toShown ? QString::fromStdString("To: " + destDir + name) : QString());
  }

  void progressAndQueue_data() {
    QTest::addColumn<std::uint32_t>("total");
    QTest::addColumn<std::uint32_t>("left");
    QTest::addColumn<int>("queueCount");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");

    QTest::newRow("750 of 1000") << 1000u << 250u << 0 << 1000 << 750;
    // An empty total gives the bar a range of 0 to 1. A QProgressBar whose minimum and maximum are
    // both 0 would show a busy animation instead of an empty bar.
    QTest::newRow("nothing to move yet") << 0u << 0u << 3 << 1 << 0;
    // The bar takes an int, at most 2147483647. A total of 4000000000 is therefore halved to
    // 2000000000, and the 3000000000 bytes done are halved with it to 1500000000, which keeps the
    // proportion.
    QTest::newRow("beyond the bar's range") << 4000000000u << 1000000000u << 1 << 2000000000 << 1500000000;
  }

  void progressAndQueue() {
    QFETCH(std::uint32_t, total);
    QFETCH(std::uint32_t, left);
    QFETCH(int, queueCount);
    TransferProgressDialog dialog(nullptr, &Engine, Shared);
    TransferStatus snapshot = MakeSnapshot(EntryState::SizeReceived, left, total);
    snapshot.QueueCount = queueCount;
    dialog.UpdateProgress(snapshot);
    QCOMPARE(Find<QProgressBar>(dialog, "FileProgressBar")->minimum(), 0);
    QTEST(Find<QProgressBar>(dialog, "FileProgressBar")->maximum(), "maximum");
    QTEST(Find<QProgressBar>(dialog, "FileProgressBar")->value(), "value");
    QCOMPARE(Find<QLabel>(dialog, "QueueLeftLabel")->text(), QStringLiteral("Remaining in queue: %1").arg(queueCount));
  }

  void finishedSnapshotClosesWithoutChangingLabels() {
    TransferProgressDialog dialog(nullptr, &Engine, Shared);
    dialog.show();
    dialog.UpdateProgress(MakeSnapshot(EntryState::SizeReceived, 250, 1000));
    const QString from = Find<QLabel>(dialog, "FromLabel")->text();
    // The closing snapshot carries other names and no bytes left, so if it were applied, the
    // labels would change and the bar would jump from 750 to 1000.
    dialog.UpdateProgress(MakeSnapshot(EntryState::QueueDone, 0, 1000, EntryKind::Upload, {"a\\", "b\\", "OTHER"}));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), TransferProgressDialog::BackgroundResult);
    QCOMPARE(Find<QLabel>(dialog, "FromLabel")->text(), from);
    QCOMPARE(Find<QProgressBar>(dialog, "FileProgressBar")->value(), 750);
  }

  void endsOfTheModalLoop_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");

    QTest::newRow("Background") << "background" << TransferProgressDialog::BackgroundResult;
    // The two ways out give different results, which lets the caller of exec tell a dialog sent to
    // the background from one that was closed.
    QTest::newRow("close box") << "close box" << int(QDialog::Rejected);
  }

  void endsOfTheModalLoop() {
    QFETCH(QString, action);
    TransferProgressDialog dialog(nullptr, &Engine, Shared);
    bool upAfterEscape = false;
    // Queued before exec, so it runs once the modal loop is turning. Escape is tried first, while
    // the dialog is still up, and then the action that really ends the loop.
    QTimer::singleShot(0, &dialog, [&] {
      QTest::keyClick(&dialog, Qt::Key_Escape);
      upAfterEscape = dialog.isVisible();
      if (action == "background")
        Find<QPushButton>(dialog, "BackgroundButton")->click();
      else
        dialog.close();
    });
    QTEST(dialog.exec(), "result");
    // Checked out here because QVERIFY inside the lambda would return only from the lambda, with
    // the loop still running.
    QVERIFY2(upAfterEscape, "the form has no cancel button");
    QVERIFY(!dialog.isVisible());
  }

  void failedTransfers_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("kind");
    // An empty text marks a snapshot that is no failure. The enums travel as int, which QtTest can
    // store without a meta-type declaration.
    QTest::addColumn<QString>("failure");

    QTest::newRow("download not created")
        << int(EntryState::OpenFailed) << int(EntryKind::Download) << "'SAVE.DAT' could not be created on the PC";
    QTest::newRow("download not written")
        << int(EntryState::FileIoFailed) << int(EntryKind::Download) << "'SAVE.DAT' could not be written on the PC";
    // The same state reads differently by direction: OpenFailed on a download means that the PC
    // file could not be created, on an upload that it could not be opened.
    QTest::newRow("upload not opened") << int(EntryState::OpenFailed) << int(EntryKind::Upload)
                                       << "'SAVE.DAT' could not be opened on the PC";
    QTest::newRow("upload not read") << int(EntryState::FileIoFailed) << int(EntryKind::Upload)
                                     << "'SAVE.DAT' could not be read on the PC";
    QTest::newRow("cannot start") << int(EntryState::CannotStart) << int(EntryKind::RemoveFile)
                                  << "'SAVE.DAT' could not be started: its name, path or size is not usable";
    QTest::newRow("refused") << int(EntryState::Refused) << int(EntryKind::Upload)
                             << "'SAVE.DAT' was refused by the handheld";
    QTest::newRow("failed on the handheld")
        << int(EntryState::DeviceFailed) << int(EntryKind::Upload) << "'SAVE.DAT' failed on the handheld";
    QTest::newRow("unexpected answer ends a download") << int(EntryState::UnexpectedReply) << int(EntryKind::Download)
                                                       << "'SAVE.DAT' got an unexpected answer from the handheld";
    QTest::newRow("silent handheld") << int(EntryState::TimedOut) << int(EntryKind::Upload)
                                     << "'SAVE.DAT' got no answer from the handheld";
    // UnexpectedReply ends a download, as an earlier row shows, but not the making of a folder, so
    // the kind has to be looked at along with the state.
    QTest::newRow("wrong acknowledgement: still waiting")
        << int(EntryState::UnexpectedReply) << int(EntryKind::MakeFolder) << QString();
    QTest::newRow("run done") << int(EntryState::QueueDone) << int(EntryKind::Download) << QString();
    QTest::newRow("size received") << int(EntryState::SizeReceived) << int(EntryKind::Download) << QString();
    QTest::newRow("started") << int(EntryState::Started) << int(EntryKind::Upload) << QString();
  }

  void failedTransfers() {
    QFETCH(int, status);
    QFETCH(int, kind);
    QFETCH(QString, failure);
    const TransferStatus snapshot = MakeSnapshot(EntryState(status), 100, 1000, EntryKind(kind));
    TransferProgressDialog dialog(nullptr, &Engine, Shared);
    dialog.show();
    dialog.UpdateProgress(snapshot);
    // The status's own verdict must agree with the table, as it decides whether a row is added to
    // the list.
    QCOMPARE(snapshot.EndsEntryInFailure(), !failure.isEmpty());
    if (failure.isEmpty()) {
      QCOMPARE(Find<QTreeWidget>(dialog, "FailedTransfersList")->topLevelItemCount(), 0);
      return;
    }
    QCOMPARE(FailureText(snapshot), failure);
    QCOMPARE(Find<QTreeWidget>(dialog, "FailedTransfersList")->topLevelItemCount(), 1);
    // The row holds source folder, destination folder, name and bare reason; only FailureText puts
    // the quoted name in front.
    QCOMPARE(RowTexts(*Find<QTreeWidget>(dialog, "FailedTransfersList"), 0),
             (QStringList{"gp:\\GAMES\\", "/home/user/", "SAVE.DAT", FailureReason(snapshot)}));
  }

  // Handheld names show as the card pane shows them (Latin-1, control characters
  // replaced), the PC's in its own text, in the paths, the failures and their text.
  void namesShownAsThePanesShowThem_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("sourceDir");
    QTest::addColumn<QByteArray>("destDir");
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QStringList>("shown");

    // The byte C9 is the Latin-1 code of U+00C9. The escape ends at the dot because a dot is no
    // hex digit; a letter from A to F there would be read as part of it.
    QTest::newRow("download of a Latin-1 name")
        << int(EntryKind::Download) << QByteArray("gp:\\GAMES\\") << QByteArray("/home/user/")
        << QByteArray("CAF\xC9.GXB") << QStringList{"gp:\\GAMES\\", "/home/user/", QStringLiteral("CAF\u00C9.GXB")};
    // The PC's 8-bit text: UTF-8 on Windows, the file system's own bytes elsewhere.
    QTest::newRow("upload of a PC name in the PC's text into a Latin-1 folder")
        << int(EntryKind::Upload) << QByteArray::fromStdString(PcPathFromQt(QStringLiteral("/home/caf\u00E9/")))
        << QByteArray("gp:\\CAF\xC9\\") << QByteArray::fromStdString(PcPathFromQt(QStringLiteral("CAF\u00C9.GXB")))
        << QStringList{QStringLiteral("/home/caf\u00E9/"), QStringLiteral("gp:\\CAF\u00C9\\"),
                       QStringLiteral("CAF\u00C9.GXB")};
    // The byte 01 is a control character and shows as U+FFFD, while C9 is still read as Latin-1. A
    // removal has no source folder; the folder of the entry is in DestDir.
    QTest::newRow("delete of a name with a control byte")
        << int(EntryKind::RemoveFile) << QByteArray() << QByteArray("gp:\\") << QByteArray("A\x01\xC9")
        << QStringList{QString(), "gp:\\", QStringLiteral("A\uFFFD\u00C9")};
  }

  void namesShownAsThePanesShowThem() {
    QFETCH(int, kind);
    QFETCH(QByteArray, sourceDir);
    QFETCH(QByteArray, destDir);
    QFETCH(QByteArray, fileName);
    QFETCH(QStringList, shown);
    const TransferStatus snapshot =
        MakeSnapshot(EntryState::TimedOut, 100, 1000, EntryKind(kind),
                     {sourceDir.toStdString(), destDir.toStdString(), fileName.toStdString()});
    TransferProgressDialog dialog(nullptr, &Engine, Shared);
    dialog.show();
    // The path labels are checked with a snapshot that is under way, and the list with the failed
    // one after it, both built from the same names.
    dialog.UpdateProgress(MakeSnapshot(EntryState::Started, 100, 1000, EntryKind(kind),
                                       {sourceDir.toStdString(), destDir.toStdString(), fileName.toStdString()}));
    QCOMPARE(Find<QLabel>(dialog, "FromLabel")->text(), QStringLiteral("From: ") + shown[0] + shown[2]);
    QCOMPARE(Find<QLabel>(dialog, "ToLabel")->text(), QStringLiteral("To: ") + shown[1] + shown[2]);
    dialog.UpdateProgress(snapshot);
    QCOMPARE(RowTexts(*Find<QTreeWidget>(dialog, "FailedTransfersList"), 0),
             shown + QStringList{FailureReason(snapshot)});
    QCOMPARE(FailureText(snapshot), QStringLiteral("'%1' %2").arg(shown[2], FailureReason(snapshot)));
  }

  void folderFailureNamesTheFolder() {
    const TransferStatus snapshot =
        MakeSnapshot(EntryState::TimedOut, 0, 0, EntryKind::MakeFolder, {"/home/user/", "gp:\\GAMES\\NEW", ""});
    // An entry that makes a folder has an empty FileName, so the text quotes DestDir, which is the
    // new folder's whole path.
    QCOMPARE(FailureText(snapshot), QStringLiteral("'gp:\\GAMES\\NEW' got no answer from the handheld"));
  }

  // After a failed entry the next one opens a new dialog over the old one; the list
  // goes on there. A dialog of a later run starts empty.
  void failuresCarryIntoTheDialogOpenedOverIt() {
    {
      TransferProgressDialog first(nullptr, &Engine, Shared);
      first.show();
      first.UpdateProgress(MakeSnapshot(EntryState::Started, 1000, 1000, EntryKind::Upload));
      first.UpdateProgress(MakeSnapshot(EntryState::OpenFailed, 1000, 1000, EntryKind::Upload));
      // Opened while the first dialog is still alive, which is what makes its list continue: the
      // earlier failure is row 0 here and NEXT becomes row 1.
      TransferProgressDialog over(nullptr, &Engine, Shared);
      over.show();
      over.UpdateProgress(MakeSnapshot(EntryState::Started, 500, 500, EntryKind::Upload, {"/a/", "gp:\\", "NEXT"}));
      over.UpdateProgress(MakeSnapshot(EntryState::Refused, 500, 500, EntryKind::Upload, {"/a/", "gp:\\", "NEXT"}));
      QCOMPARE(Find<QTreeWidget>(over, "FailedTransfersList")->topLevelItemCount(), 2);
      QCOMPARE(Find<QTreeWidget>(over, "FailedTransfersList")->topLevelItem(0)->text(3),
               QStringLiteral("could not be opened on the PC"));
      QCOMPARE(Find<QTreeWidget>(over, "FailedTransfersList")->topLevelItem(1)->text(2), QStringLiteral("NEXT"));
      // The copying goes one way. The dialog underneath keeps its single row and does not learn of
      // later failures.
      QCOMPARE(Find<QTreeWidget>(first, "FailedTransfersList")->topLevelItemCount(), 1);
    }
    // Both dialogs were destroyed at the end of the block, and that alone must empty the list,
    // since no QueueDone was sent.
    TransferProgressDialog later(nullptr, &Engine, Shared);
    QCOMPARE(Find<QTreeWidget>(later, "FailedTransfersList")->topLevelItemCount(), 0);
  }
};

QTEST_MAIN(ProgressDialogTest)
#include "test_dialogs_progressdialog.moc"
