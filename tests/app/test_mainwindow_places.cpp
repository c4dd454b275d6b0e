// The window comes back where the user left it: both panes' folders and its place,
// kept between runs. This suite runs on a 1024 x 768 screen, too small for the
// window's designed place.

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include "RememberedPlaces.h"
#include "WindowFixture.h"

namespace {
// Connected again after a restart, the card pane's first listing done.
bool Reconnected(WindowFixture& fixture) {
  // The order of the two waits matters: the card pane is looked at only once panel 1 reads
  // "Connected". A timeout in either makes the result false, which the callers check with QVERIFY.
  return QTest::qWaitFor([&fixture] { return fixture.Panel(1) == QLatin1String("Connected"); }) &&
         QTest::qWaitFor([&fixture] {
           // An idle pane alone proves nothing, since it is idle before its listing begins too;
           // the entry count must also be above zero. A card folder with nothing in it would
           // therefore run into the timeout, so the tests put an entry in each folder they wait
           // for.
           return !MainWindowTestAccess::CardPaneFolder(*fixture.Window).Busy() &&
                  MainWindowTestAccess::CardPaneFolder(*fixture.Window).EntryCount() != 0;
         });
}

QStringList CardListingsAsked(const WindowFixture& fixture) {
  return fixture.StringsSent([](const QString& text) { return text.startsWith(QLatin1String("gp:\\")); });
}
}  // namespace

class TestMainWindowPlaces : public QObject {
  Q_OBJECT

 private slots:
  void foldersComeBack();
  void goneFoldersFallBackSilently();
  void windowPlaceIsKeptOnlyOnceChanged();
  void designedPlaceFitsASmallScreen();
  void fitIntoArea_data();
  void fitIntoArea();
};

void TestMainWindowPlaces::foldersComeBack() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  fs::create_directories(fixture.CardPath() / "GPMM" / "MUSIC");
  fs::create_directories(fixture.PcPath() / "saves");
  // Both panes are moved off their roots before the restart, so a window that simply opened at the
  // roots would fail the comparisons below.
  fixture.ShowPcFolder((fixture.PcPath() / "saves").string());
  QVERIFY(fixture.ListCard("gp:\\GPMM\\"));

  fixture.Restart();
  // Recording begins after the restart and before the wait for the connection, so the new run's
  // first listing request is among the packets looked at.
  fixture.Handheld->RecordPackets(true);
  MainWindow& window = *fixture.Window;
  QCOMPARE(MainWindowTestAccess::PcPaneFolder(window).GetPath(),
           WindowFixture::PaneFolderText(fixture.PcPath() / "saves"));
  QCOMPARE(Find<QLineEdit>(window, "PcPathEdit")->text(),
           QString::fromStdString(WindowFixture::PaneFolderText(fixture.PcPath() / "saves")));
  // The card's folder is the first and only one listed once the handheld connects.
  QVERIFY(Reconnected(fixture));
  QCOMPARE(CardListingsAsked(fixture), QStringList{QStringLiteral("gp:\\GPMM\\")});
  QCOMPARE(Find<QLineEdit>(window, "CardPathEdit")->text(), QStringLiteral("gp:\\GPMM\\"));
  // MUSIC lies inside GPMM and not at the card's root, so its name shows that the pane holds the
  // restored folder's contents and not just its path.
  QVERIFY(WindowFixture::Names(*Find<QTreeView>(window, "CardList")).contains(QStringLiteral("MUSIC")));
}

void TestMainWindowPlaces::goneFoldersFallBackSilently() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  // Once GPMM is removed this file is what the root still holds, so Reconnected can see an entry
  // there.
  WriteFile(fixture.CardPath() / "TOP.GXB", 10);
  fs::create_directories(fixture.CardPath() / "GPMM");
  fs::create_directories(fixture.PcPath() / "saves");
  fixture.ShowPcFolder((fixture.PcPath() / "saves").string());
  QVERIFY(fixture.ListCard("gp:\\GPMM\\"));
  // The window closes while both folders still exist; they vanish between the two runs, not under
  // a running window.
  fixture.Window->close();
  fs::remove_all(fixture.CardPath() / "GPMM");
  fs::remove_all(fixture.PcPath() / "saves");

  QList<SeenBox> boxes;
  // The watch is in place before the restart, so a message box raised while the window starts up
  // is noted as well.
  ModalWatch answer([&boxes](QWidget* modal) { AnswerMessageBox(modal, boxes); });
  fixture.Restart();
  fixture.Handheld->RecordPackets(true);
  MainWindow& window = *fixture.Window;
  QCOMPARE(MainWindowTestAccess::PcPaneFolder(window).GetPath(), PcRoot());
  QVERIFY(Reconnected(fixture));
  // The exact list fixes the order: the remembered folder is asked for first, and the root only
  // after that.
  QCOMPARE(CardListingsAsked(fixture), (QStringList{QStringLiteral("gp:\\GPMM\\"), QStringLiteral("gp:\\")}));
  QCOMPARE(Find<QLineEdit>(window, "CardPathEdit")->text(), QStringLiteral("gp:\\"));
  QVERIFY(WindowFixture::Names(*Find<QTreeView>(window, "CardList")).contains(QStringLiteral("TOP.GXB")));
  QVERIFY(boxes.isEmpty());
}

void TestMainWindowPlaces::windowPlaceIsKeptOnlyOnceChanged() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  fixture.Restart();
  QVERIFY(!QSettings().contains(QStringLiteral("Window/Geometry")));
  QVERIFY(QTest::qWaitForWindowExposed(fixture.Window.get()));

  // 40 + 700 = 740 and 30 + 500 = 530 both lie within 1024 x 768, so fitting to the screen has no
  // reason to move this place.
  const QRect chosen(QPoint(40, 30), QSize(700, 500));
  fixture.Window->setGeometry(chosen);
  // The window system may apply a new geometry later, so the test waits for it before it restarts
  // the window.
  QTRY_COMPARE(fixture.Window->geometry(), chosen);
  fixture.Restart();
  QVERIFY(QSettings().contains(QStringLiteral("Window/Geometry")));
  QVERIFY(QTest::qWaitForWindowExposed(fixture.Window.get()));
  QTRY_COMPARE(fixture.Window->geometry(), chosen);

  // Left where it came back, it keeps the place the user gave it.
  fixture.Restart();
  // A second round trip would also show a place that drifts a little on each restart.
  QVERIFY(QTest::qWaitForWindowExposed(fixture.Window.get()));
  QTRY_COMPARE(fixture.Window->geometry(), chosen);
}

// 278 + 800 and 209 + 600 run past 1024 x 768: the whole window is moved on screen.
void TestMainWindowPlaces::designedPlaceFitsASmallScreen() {
  // The expected place below holds only for this screen size, so another screen fails here with a
  // plain reason.
  QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768));
  WindowFixture fixture;
  QVERIFY(QTest::qWaitForWindowExposed(fixture.Window.get()));
  // The frame is compared, not the inner area: 1024 - 800 = 224 and 768 - 600 = 168.
  QTRY_COMPARE(fixture.Window->frameGeometry(), QRect(224, 168, 800, 600));
  // The fitted place is the window's own, not one to keep.
  fixture.Restart();
  QVERIFY(!QSettings().contains(QStringLiteral("Window/Geometry")));
}

void TestMainWindowPlaces::fitIntoArea_data() {
  QTest::addColumn<QRect>("outer");
  QTest::addColumn<QRect>("area");
  QTest::addColumn<QRect>("fitted");
  const QRect designed(278, 209, 800, 600);
  QTest::newRow("fits") << designed << QRect(0, 0, 1920, 1080) << designed;
  QTest::newRow("1024x768") << designed << QRect(0, 0, 1024, 768) << QRect(224, 168, 800, 600);
  // The area ends at 40 + 728 = 768, so the bottom edge gives 168 again, already below the panel.
  QTest::newRow("panel on top") << designed << QRect(0, 40, 1024, 728) << QRect(224, 168, 800, 600);
  // Only here does the size change: 800 x 600 cannot fit, so the result is the area itself.
  QTest::newRow("smaller than the window") << designed << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480);
  QTest::newRow("above and left of it") << QRect(-50, -20, 800, 600) << QRect(0, 24, 1024, 744)
                                        << QRect(0, 24, 800, 600);
  // The left edge moves right from 278 to 1920, while the bottom edge still pulls the top up from
  // 209 to 168.
  QTest::newRow("second screen") << designed << QRect(1920, 0, 1024, 768) << QRect(1920, 168, 800, 600);
}

void TestMainWindowPlaces::fitIntoArea() {
  QFETCH(QRect, outer);
  QFETCH(QRect, area);
  QFETCH(QRect, fitted);
  QCOMPARE(FitIntoArea(outer, area), fitted);
}

QTEST_MAIN(TestMainWindowPlaces)
#include "test_mainwindow_places.moc"
