// The main window when the handheld goes away or misbehaves during a run: the failure
// is shown at once and stays readable, nothing on the PC is cut, and the window comes
// back to work with the handheld.

#include <QStatusBar>
#include <QTest>

#include "TransferProgressDialog.h"
#include "WindowFixture.h"

namespace {
template <typename Control>
Control& Named(const QWidget& window, const char* name) {
  auto* control = window.findChild<Control*>(QLatin1String(name));
  Q_ASSERT(control != nullptr);
  return *control;
}

}  // namespace

class TestWindowFaults : public QObject {
  Q_OBJECT

 private slots:
  void linkLossDuringADownloadShowsAtOnce_data();
  void linkLossDuringADownloadShowsAtOnce();
  void commandsWaitForTheRunInTheBackground_data();
  void commandsWaitForTheRunInTheBackground();
};

void TestWindowFaults::linkLossDuringADownloadShowsAtOnce_data() {
  QTest::addColumn<bool>("holdTicks");
  QTest::newRow("dialog up") << false;
  // The ticks wait, so the run's progress is still queued when the link fails.
  QTest::newRow("progress still queued") << true;
}

void TestWindowFaults::linkLossDuringADownloadShowsAtOnce() {
  QFETCH(bool, holdTicks);
  WindowFixture fixture(Paced());
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  WriteFile(fixture.CardPath() / "BIG.BIN", 200000);
  WriteFile(fixture.PcPath() / "BIG.BIN", 300, 'k');
  const QByteArray earlier = FileBytes(fixture.PcPath() / "BIG.BIN");
  QVERIFY(fixture.ListCard());

  auto& timer = Named<QTimer>(window, "TickTimer");
  if (holdTicks) timer.stop();
  // Several blocks in, from inside the progress dialog's own loop when it is up.
  const std::size_t unplugAfter = fixture.Handheld->PacketsReceived() + 200;
  bool unplugged = false;
  ModalWatch unplugDuringDialog([&](QWidget* modal) {
    if (unplugged || qobject_cast<TransferProgressDialog*>(modal) == nullptr) return;
    if (fixture.Handheld->PacketsReceived() < unplugAfter) return;
    unplugged = true;
    fixture.Handheld->Unplug();
  });
  // The earlier PC file is replaced, once the user says so.
  QList<SeenQuestion> asked;
  ModalWatch replace([&](QWidget* modal) { AnswerQuestion(modal, QStringLiteral("Replace"), asked); });
  PanelRecorder panel(fixture);
  WindowFixture::DoubleClickRow(Named<QTreeView>(window, "CardList"), QStringLiteral("BIG.BIN"));
  if (holdTicks) {
    QTRY_VERIFY(fixture.Handheld->PacketsReceived() > unplugAfter);
    unplugged = true;
    fixture.Handheld->Unplug();
    QTRY_VERIFY(fixture.Panel(0).startsWith(QLatin1String("GP32: ERROR: ")));
    timer.start();
  }

  // Far sooner than the watchdog's fifteen seconds.
  const QString closing =
      QStringLiteral("Done. 1 of 1 failed: 'BIG.BIN' did not finish: the handheld was disconnected");
  QTRY_VERIFY_WITH_TIMEOUT(fixture.Panel(0).endsWith(closing), 4000);
  QVERIFY(unplugged);
  QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
  QVERIFY(!window.IsTransfering());
  QCOMPARE(fixture.Panel(1), QStringLiteral("Disconnected"));
  panel.Sample();
  const QStringList shown = panel.FromFailureLine();
  QVERIFY2(shown.filter(QStringLiteral("Transferring")).isEmpty(), qPrintable(shown.join(QLatin1Char('\n'))));
  QCOMPARE(FileBytes(fixture.PcPath() / "BIG.BIN"), earlier);
  QCOMPARE(std::distance(fs::directory_iterator(fixture.PcPath()), fs::directory_iterator()), 1);

  // The handheld comes back, and so does the link; the same copy now goes through.
  fixture.Handheld->PlugIn();
  QTRY_COMPARE(fixture.Panel(1), QStringLiteral("Connected"));
  QVERIFY(fixture.ListCard());
  WindowFixture::DoubleClickRow(Named<QTreeView>(window, "CardList"), QStringLiteral("BIG.BIN"));
  QVERIFY(fixture.RunEnded());
  QCOMPARE(fixture.Panel(0), QStringLiteral("Done."));
  QCOMPARE(FileBytes(fixture.PcPath() / "BIG.BIN"), FileBytes(fixture.CardPath() / "BIG.BIN"));
}

void TestWindowFaults::commandsWaitForTheRunInTheBackground_data() {
  QTest::addColumn<bool>("onCard");
  QTest::addColumn<int>("key");
  QTest::newRow("F5 on the card") << true << int(Qt::Key_F5);
  QTest::newRow("F6 on the card") << true << int(Qt::Key_F6);
  QTest::newRow("F7 on the card") << true << int(Qt::Key_F7);
  QTest::newRow("F8 on the card") << true << int(Qt::Key_F8);
  QTest::newRow("F5 on the PC") << false << int(Qt::Key_F5);
}

// A run the handheld never answers goes on behind the window; a command that would
// queue more says so and queues nothing.
void TestWindowFaults::commandsWaitForTheRunInTheBackground() {
  QFETCH(bool, onCard);
  QFETCH(int, key);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  WriteFile(fixture.CardPath() / "A.GXB", 100);
  WriteFile(fixture.CardPath() / "BIG.BIN", 1000);
  WriteFile(fixture.PcPath() / "B.GXB", 100);
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());

  fixture.Handheld->StaySilentFromPacket(1);
  ModalWatch background([](QWidget* modal) {
    if (auto* progress = qobject_cast<TransferProgressDialog*>(modal))
      Named<QPushButton>(*progress, "BackgroundButton").click();
  });
  window.LinkSession().Engine().AddTransfer("gp:\\", fixture.PcPath().string() + "/", "BIG.BIN", xkDownload, 1000);
  QTRY_VERIFY(window.IsTransfering());
  QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
  const std::size_t queued = window.LinkSession().Engine().QueueLength();
  const std::size_t packetsBefore = fixture.Handheld->PacketsReceived();

  auto& list = Named<QTreeView>(window, onCard ? "CardList" : "PcList");
  WindowFixture::SelectRows(list, {onCard ? QStringLiteral("A.GXB") : QStringLiteral("B.GXB")});
  // The closed progress dialog leaves no window active.
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  list.setFocus();
  QTRY_COMPARE(MainWindowTestAccess::CardActive(window), onCard);
  QList<SeenBox> boxes;
  int otherDialogs = 0;
  ModalWatch answer([&](QWidget* modal) {
    if (AnswerMessageBox(modal, boxes)) return;
    // The folder name's box, which the gate should have kept shut.
    ++otherDialogs;
    qobject_cast<QDialog*>(modal)->reject();
  });
  QTest::keyClick(&list, Qt::Key(key));
  QTRY_COMPARE(boxes.size(), 1);
  QCOMPARE(int(boxes.front().Icon), int(QMessageBox::Warning));
  QCOMPARE(boxes.front().Text, TransferRunningText);
  QCOMPARE(otherDialogs, 0);
  QCOMPARE(window.LinkSession().Engine().QueueLength(), queued);
  QCOMPARE(fixture.Handheld->PacketsReceived(), packetsBefore);
  QVERIFY(fs::exists(fixture.CardPath() / "A.GXB"));
}

QTEST_MAIN(TestWindowFaults)
#include "test_window_faults.moc"
