// The main window when the handheld goes away or misbehaves during a run: the failure
// is shown at once and stays readable, nothing on the PC is cut, and the window comes
// back to work with the handheld.

#include <QInputDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "HandheldInfoDialog.h"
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
  void commandsGivenDuringAListingWaitForIt_data();
  void commandsGivenDuringAListingWaitForIt();
  void cardIsListedWhenTheLinkComesBack();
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
    // Paced as a real link: on a busy machine, under Wine above all, 200 packets may take
    // longer than QTRY's five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.Handheld->PacketsReceived() > unplugAfter, 20000);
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
  QVERIFY(!window.LinkBusy());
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
  window.LinkSession().Engine().AddTransfer("gp:\\", WindowFixture::PaneFolderText(fixture.PcPath()), "BIG.BIN",
                                            EntryKind::Download, 1000);
  QTRY_VERIFY(window.LinkBusy());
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

void TestWindowFaults::commandsGivenDuringAListingWaitForIt_data() {
  QTest::addColumn<bool>("onCard");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("presses");
  QTest::newRow("F9") << true << int(Qt::Key_F9) << 1;
  QTest::newRow("F7 on the card") << true << int(Qt::Key_F7) << 1;
  QTest::newRow("F5 on the PC") << false << int(Qt::Key_F5) << 1;
  // The second finds the first waiting, and is refused as during a run.
  QTest::newRow("F9 twice") << true << int(Qt::Key_F9) << 2;
  QTest::newRow("F5 on the PC twice") << false << int(Qt::Key_F5) << 2;
}

// A command given while the card is being listed (as in the first moments after the
// handheld is plugged in) waits for the listing to end, then runs, with no box.
void TestWindowFaults::commandsGivenDuringAListingWaitForIt() {
  QFETCH(bool, onCard);
  QFETCH(int, key);
  QFETCH(int, presses);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  for (const char* name : {"A.GXB", "B.GXB", "C.GXB"}) WriteFile(fixture.CardPath() / name, 100);
  WriteFile(fixture.PcPath() / "UP.GXB", 3000);
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  auto& list = Named<QTreeView>(window, onCard ? "CardList" : "PcList");
  WindowFixture::SelectRows(list, {onCard ? QStringLiteral("A.GXB") : QStringLiteral("UP.GXB")});
  QTRY_COMPARE(MainWindowTestAccess::CardActive(window), onCard);

  QList<SeenBox> boxes;
  int infoShown = 0;
  ModalWatch answer([&](QWidget* modal) {
    if (AnswerMessageBox(modal, boxes)) return;
    if (auto* input = qobject_cast<QInputDialog*>(modal)) {
      input->setTextValue(QStringLiteral("NEWDIR"));
      input->accept();
    } else if (auto* info = qobject_cast<HandheldInfoDialog*>(modal)) {
      if (Named<QLineEdit>(*info, "BiosVersionEdit").text() == QLatin1String("Retrieving...")) return;
      ++infoShown;
      info->close();
    }
  });
  // Each answer a while after its request: the listing lasts long enough to act in.
  fixture.Handheld->SetAnswerDelay(std::chrono::milliseconds(60));
  fixture.Handheld->RecordPackets(true);
  MainWindowTestAccess::CardPaneFolder(window).Refresh();
  for (int press = 0; press < presses; ++press) QTest::keyClick(&list, Qt::Key(key));
  QVERIFY(MainWindowTestAccess::CardPaneFolder(window).Busy());

  if (key == Qt::Key_F9) {
    QTRY_COMPARE(infoShown, 1);
  } else {
    QVERIFY(fixture.RunEnded());
    QCOMPARE(fixture.Panel(0), QStringLiteral("Done."));
  }
  if (key == Qt::Key_F7) QVERIFY(fs::is_directory(fixture.CardPath() / "NEWDIR"));
  if (key == Qt::Key_F5) QCOMPARE(FileBytes(fixture.CardPath() / "UP.GXB"), FileBytes(fixture.PcPath() / "UP.GXB"));
  QVERIFY(fixture.Settle());
  QCOMPARE(infoShown, key == Qt::Key_F9 ? 1 : 0);
  QCOMPARE(boxes.size(), presses - 1);
  if (presses > 1) QCOMPARE(boxes.front().Text, TransferRunningText);
  // The listing went over the wire whole before the command's first packet.
  const std::vector<std::uint8_t> listing = {gpListFolder,  4 /* the length of "gp:\\" */, gpNext, gpNext, gpNext,
                                             gpGetFreeSpace};
  const std::vector<std::uint8_t> sent = fixture.OpcodesFromListing();
  QVERIFY(sent.size() > listing.size());
  QCOMPARE(std::vector<std::uint8_t>(sent.begin(), sent.begin() + std::ptrdiff_t(listing.size())), listing);
}

// An upload that fails because the handheld went away sends nothing into the dead link
// (the card's relist would fail it once more); the card is listed when the handheld is
// back, with no command from the user.
void TestWindowFaults::cardIsListedWhenTheLinkComesBack() {
  WindowFixture fixture(Paced());
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  WriteFile(fixture.PcPath() / "BIG.BIN", 200000);
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  int linkFailures = 0;
  connect(&window.LinkSession(), &Session::LinkFailed, this, [&linkFailures] { ++linkFailures; });
  const std::size_t unplugAfter = fixture.Handheld->PacketsReceived() + 100;
  ModalWatch unplug([&](QWidget*) {
    if (fixture.Handheld->PluggedIn() && fixture.Handheld->PacketsReceived() >= unplugAfter) fixture.Handheld->Unplug();
  });
  WindowFixture::DoubleClickRow(Named<QTreeView>(window, "PcList"), QStringLiteral("BIG.BIN"));
  QTRY_VERIFY_WITH_TIMEOUT(fixture.Panel(0).contains(QLatin1String("Done. 1 of 1 failed")), 5000);
  QTRY_COMPARE(fixture.Panel(1), QStringLiteral("Disconnected"));
  // The ticks that follow try the link again, failing nothing more.
  QSignalSpy ticks(window.findChild<QTimer*>(QStringLiteral("TickTimer")), &QTimer::timeout);
  QTRY_VERIFY(ticks.size() >= 3);
  QCOMPARE(linkFailures, 1);

  // Made while the handheld was away: only a new listing shows it.
  WriteFile(fixture.CardPath() / "NEW.GXB", 10);
  fixture.Handheld->RecordPackets(true);
  fixture.Handheld->PlugIn();
  QTRY_COMPARE(fixture.Panel(1), QStringLiteral("Connected"));
  QTRY_VERIFY(WindowFixture::Names(Named<QTreeView>(window, "CardList")).contains(QStringLiteral("NEW.GXB")));
  QTRY_VERIFY(!MainWindowTestAccess::CardPaneFolder(window).Busy());
  // The listing is the first thing sent, and the only one.
  const std::vector<Packet> sent = fixture.Handheld->RecordedPackets();
  QVERIFY(!sent.empty());
  QCOMPARE(ReadOpcode(sent.front().data()), std::uint8_t(gpListFolder));
  QCOMPARE(std::count_if(sent.begin(), sent.end(),
                         [](const Packet& packet) { return ReadOpcode(packet.data()) == gpListFolder; }),
           std::ptrdiff_t(1));
  QCOMPARE(linkFailures, 1);
}

QTEST_MAIN(TestWindowFaults)
#include "test_window_faults.moc"
