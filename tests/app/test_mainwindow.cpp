// The main window on the simulated handheld, driven as a user drives it.

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <optional>
#include <utility>

#include "AnyNames.h"
#include "CardFiles.h"
#include "HandheldInfoDialog.h"
#include "TransferEngine.h"
#include "TransferProgressDialog.h"
#include "WindowFixture.h"

namespace {
// The colours a path edit must show: white on blue in the active pane, grey on light blue in the
// other. They are compared as whole QColor values, so alpha counts too; these are opaque because
// the three-number constructor sets alpha to 255.
const QColor ActivePathBase(0x00, 0x00, 0xFF);
const QColor InactivePathBase(0xA6, 0xCA, 0xF0);
const QColor ActivePathText(0xFF, 0xFF, 0xFF);
const QColor InactivePathText(0x80, 0x80, 0x80);

// Asks the palette for its current colour group, the one the widget is painted with at the moment,
// so the answer goes with the state the widget is in when asked.
QColor Base(const QLineEdit* edit) { return edit->palette().color(QPalette::Base); }
QColor TextColour(const QLineEdit* edit) { return edit->palette().color(QPalette::Text); }

// A.BIN, B.BIN and C.BIN of 40,000 bytes each, selected in the PC pane, the card listed.
bool SelectThreePcFiles(WindowFixture& fixture) {
  // The files have to exist before the pane is listed below: rows come from the listing, and
  // SelectRows needs rows to select.
  for (const char* name : {"A.BIN", "B.BIN", "C.BIN"}) WriteFile(fixture.PcPath() / name, 40000);
  fixture.ShowPcFolder(fixture.PcPath().string());
  // Reports failure through its result because QVERIFY expands to a plain return and cannot stand
  // in a function that returns bool; the callers wrap the call in QVERIFY instead.
  if (!fixture.ListCard()) return false;
  WindowFixture::SelectRows(*Find<QTreeView>(*fixture.Window, "PcList"),
                            {QStringLiteral("A.BIN"), QStringLiteral("B.BIN"), QStringLiteral("C.BIN")});
  return true;
}

// The session's tick held back while the link has work, as on a machine too loaded for
// it to come on time: the window drains the engine's snapshots only once the engine
// and the card listing are quiet.
class LateTicks {
 public:
  // Holds the window's own timer and session by reference, so an instance has to be destroyed
  // before the window is. A test gets that by declaring it after the fixture.
  explicit LateTicks(MainWindow& window) : Tick(*Find<QTimer>(window, "TickTimer")), Link(window.LinkSession()) {
    // The lambda captures this without a context object. That holds because the sender is the
    // member Watch: the connection ends with it, so Follow cannot run on a destroyed instance.
    QObject::connect(&Watch, &QTimer::timeout, [this] { Follow(); });
    // Polls each millisecond while the tick's interval is 100, so a tick that the session starts
    // while the link is busy is normally stopped long before it first fires.
    Watch.start(1);
  }

 private:
  // Only a tick this stopped is started again: one the session stopped itself stays asleep.
  void Follow() {
    const TransferEngine& engine = Link.Engine();
    // Busy means any of three things: an entry in hand, entries still queued, or the card pane
    // being listed. The queue is asked as well as the state, so an idle engine with entries still
    // waiting does not count as quiet.
    const bool linkBusy =
        engine.CurrentState() != TransferEngine::stIdle || engine.QueueLength() != 0 || Link.Listing().Busy();
    // Runs again on each poll, so a tick the session starts once more during the same busy spell
    // is stopped again.
    if (linkBusy && Tick.isActive()) {
      Tick.stop();
      // Remembers that the stop was made here. Without it a tick that the session had put to sleep
      // would be woken as soon as the link went quiet.
      Held = true;
    } else if (!linkBusy && std::exchange(Held, false)) {
      // The exchange in the condition clears Held, so the tick is started once per busy spell and
      // not at each later poll. Calling start without an argument keeps the interval the timer
      // already had.
      Tick.start();
    }
  }

  QTimer& Tick;
  Session& Link;
  QTimer Watch;
  // True from the moment this stops the tick until it starts it again.
  bool Held = false;
};
}  // namespace

// Each test builds a WindowFixture of its own, so tests share no window, card or PC folder and can
// run alone. The usual path is: wait for Ready, put files on either side, list the panes, set up a
// ModalWatch, act by key or mouse, wait for RunEnded, then compare panels, rows and bytes. The
// ModalWatch has to exist before the action, because a modal dialog runs its own event loop inside
// the key press or click and would otherwise wait for an answer. A slot ending in _data supplies
// the rows of the test it is named after.
class TestMainWindow : public QObject {
  Q_OBJECT

 private slots:
  void controlsAsDesigned_data();
  void controlsAsDesigned();
  void windowAsDesigned();
  void panelOneFollowsTheLink();
  void checkTransferRefusesInEachState_data();
  void checkTransferRefusesInEachState();
  void layoutFollowsTheOuterSize_data();
  void layoutFollowsTheOuterSize();
  void tinyWindowsDoNotBreakTheLayout();
  void focusedListMakesItsPaneActive();
  void functionKeysActOnTheListThatHadTheFocus();
  void doubleClickOpensACardFolder();
  void doubleClickDownloadsACardFile();
  void doubleClickOnAPcFolderNeedsTheLink();
  void streamingDownloadLeavesTheWindowResponsive();
  void upAndRootButtonsMoveBothPanes();
  void copyUploadsTheSelectedPcFilesInRowOrder();
  void driveMenuTakesThePcPaneToAPlace();
  void newFolder_data();
  void newFolder();
  void newFolderNameHeldToThePlacesRules_data();
  void newFolderNameHeldToThePlacesRules();
#ifndef _WIN32  // the trash: Wine's shell has no Recycle Bin, and the data folder it lives in is Linux's
  // These slots and their definitions further down stand under the same condition. They have to
  // change together: a slot declared without its definition fails to link, since the generated
  // meta-object code calls it.
  void deleteOnThePcGoesToTheTrash_data();
  void deleteOnThePcGoesToTheTrash();
  void deleteOnThePcMakesTheMissingDataFolder_data();
  void deleteOnThePcMakesTheMissingDataFolder();
#endif
  void deleteOnThePcWithoutATrashAsks_data();
  void deleteOnThePcWithoutATrashAsks();
  void deleteOnTheCardAsksFirst_data();
  void deleteOnTheCardAsksFirst();
  void infoShowsIdsAndVersion();
  void infoNeedsTheLink();
  void quickRunStillShowsTheDialog();
  void backgroundInTheFirstTickLeavesTheRunInPanelZero();
  void titleCarriesTheRunsPercentageInTheBackground();
  void failedEntryLeavesTheRunInTheBackground();
  void failedEntryIsNamedAtTheEndOfTheRun_data();
  void failedEntryIsNamedAtTheEndOfTheRun();
  void refusedLastEntryEndsTheRunNamingIt();
  void upButtonDuringARunListsTheCardAfterIt();
  void cardNameShowsTheSameEverywhere();
};

// One row per button: object name, caption, whether it is enabled, and the object name of the
// parent that must hold it.
void TestMainWindow::controlsAsDesigned_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<QString>("parentName");
  const QString box = QStringLiteral("ClientFrame");
  // A plain string literal streamed into a QString column is stored as a QString, so literals and
  // QStringLiteral can be mixed in a row. The order of the values has to match the order of the
  // columns.
  QTest::newRow("F2") << "RefreshButton" << QStringLiteral("F2 Refresh") << true << box;
  QTest::newRow("F3") << "ViewButton" << QStringLiteral("F3 View") << true << box;
  QTest::newRow("F4") << "EditButton" << QStringLiteral("F4 Edit") << true << box;
  QTest::newRow("F5") << "CopyButton" << QStringLiteral("F5 Copy") << true << box;
  QTest::newRow("F6") << "MoveButton" << QStringLiteral("F6 Move") << true << box;
  QTest::newRow("F7") << "NewFolderButton" << QStringLiteral("F7 New Folder") << true << box;
  QTest::newRow("F8") << "DeleteButton" << QStringLiteral("F8 Delete") << true << box;
  QTest::newRow("F9") << "InfoButton" << QStringLiteral("F9 Info") << true << box;
  QTest::newRow("GP") << "CardPlacesButton" << QStringLiteral("GP") << true << "CardFrame";
  QTest::newRow("left root") << "CardRootButton" << QStringLiteral("\\") << true << "CardFrame";
  QTest::newRow("left up") << "CardUpButton" << QStringLiteral("..") << true << "CardFrame";
  QTest::newRow("PC") << "PcPlacesButton" << QStringLiteral("PC") << true << "PcFrame";
  QTest::newRow("right root") << "PcRootButton" << QStringLiteral("\\") << true << "PcFrame";
  QTest::newRow("right up") << "PcUpButton" << QStringLiteral("..") << true << "PcFrame";
}

void TestMainWindow::controlsAsDesigned() {
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(bool, enabled);
  QFETCH(QString, parentName);
  WindowFixture fixture;
  // The search goes through the whole tree below the window, so finding the button says nothing of
  // where it sits; the comparison of the parent's name below settles that.
  auto* button = fixture.Window->findChild<QPushButton*>(name);
  QVERIFY(button != nullptr);
  QCOMPARE(button->text(), caption);
  // Checked without waiting for the link. The buttons are enabled from the start, and a command
  // that needs the link refuses with a box when it is used, as infoNeedsTheLink shows for F9.
  QCOMPARE(button->isEnabled(), enabled);
  QCOMPARE(button->parentWidget()->objectName(), parentName);
}

// Looks at the window as it stands straight after it is built. The checks that depend on no tick
// having run come before the first wait, because a wait turns the event loop.
void TestMainWindow::windowAsDesigned() {
  WindowFixture fixture;
  MainWindow& window = *fixture.Window;
  QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
  QCOMPARE(window.windowTitle(), QStringLiteral("Quillmere :-)"));
  // The outer rectangle, window frame included. The client area is smaller: the layout table has a
  // status bar 792 wide for this window of 800.
  QCOMPARE(window.frameGeometry(), QRect(278, 209, 800, 600));
  QCOMPARE(window.findChild<QTimer*>(QStringLiteral("TickTimer"))->interval(), 100);
  QVERIFY(window.findChild<QTimer*>(QStringLiteral("TickTimer"))->isActive());
  // The "File" item, then the Help menu, and nothing else in the menu bar; the File
  // menu's commands are the keys suite's.
  QCOMPARE(Find<QMenuBar>(window, "MenuBar")->actions().size(), 2);
  QCOMPARE(Find<QAction>(window, "FileMenuTitle")->text(), QStringLiteral("&File"));
  // Compares the pointers, so the second item must open this very menu and not just one with the
  // same caption.
  QCOMPARE(Find<QMenuBar>(window, "MenuBar")->actions().at(1)->menu(), Find<QMenu>(window, "HelpMenu"));
  // The GP button has no places to offer.
  QVERIFY(window.findChild<QMenu*>(QStringLiteral("CardPlacesMenu")) == nullptr);
  QVERIFY(Find<QLineEdit>(window, "CardPathEdit")->isReadOnly());
  QVERIFY(Find<QLineEdit>(window, "PcPathEdit")->isReadOnly());
  // Extended selection lets several rows be picked for one copy or delete, and selecting whole
  // rows makes a click in any column pick the entry.
  QCOMPARE(Find<QTreeView>(window, "CardList")->selectionMode(), QAbstractItemView::ExtendedSelection);
  QCOMPARE(Find<QTreeView>(window, "CardList")->selectionBehavior(), QAbstractItemView::SelectRows);
  // Half of the list's width counted in full hundreds: a list 375 wide has 3 of them, which gives
  // 150.
  QCOMPARE(Find<QTreeView>(window, "CardList")->header()->sectionSize(0), 150);
  // Panel 1 is empty until the first tick.
  QVERIFY(fixture.Panel(1).isEmpty());
  // The PC pane is listed from the start; the card pane waits for the link.
  QVERIFY(Find<QTreeView>(window, "PcList")->model()->rowCount() > 0);
  QCOMPARE(Find<QTreeView>(window, "CardList")->model()->rowCount(), 0);
  // This wait runs the event loop, so the first tick may come from here on. The checks for the
  // empty panel 1 and the unlisted card pane would no longer be certain below this line.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QCOMPARE(QApplication::focusWidget(), Find<QTreeView>(window, "PcList"));
  QVERIFY(!MainWindowTestAccess::CardActive(window));
}

// Follows one link through up, lost and up again. Coming up for the first time makes the window
// list the card by itself; coming up again after a listing has been shown must send nothing.
void TestMainWindow::panelOneFollowsTheLink() {
  WindowFixture fixture;
  // Switched on before the first wait, so that the listing the window starts by itself when the
  // link comes up is recorded from its first packet.
  fixture.Handheld->RecordPackets(true);
  fs::create_directory(fixture.CardPath() / "GPGAME");
  QTRY_COMPARE(fixture.Panel(1), QStringLiteral("Connected"));
  // The card pane shows nothing yet, so the link coming up lists the card's root.
  QTRY_VERIFY(!MainWindowTestAccess::CardPaneFolder(*fixture.Window).Busy());
  QCOMPARE(fixture.OpcodesFromListing(), (std::vector<std::uint8_t>{gpListFolder, 4, gpNext, gpGetFreeSpace}));
  QCOMPARE(WindowFixture::Names(*Find<QTreeView>(*fixture.Window, "CardList")), QStringList{QStringLiteral("GPGAME")});

  fixture.Handheld->Unplug();
  QTRY_COMPARE(fixture.Panel(1), QStringLiteral("Disconnected"));
  QVERIFY2(fixture.Panel(0).startsWith(QLatin1String("GP32: ERROR: ")), qPrintable(fixture.Panel(0)));
  QVERIFY(!fixture.Window->LinkSession().Connected());

  // Counted before plugging in, so any packet that the new connection brings would show in the
  // comparison below.
  const std::size_t packetsBefore = fixture.Handheld->PacketsReceived();
  fixture.Handheld->PlugIn();
  QTRY_COMPARE(fixture.Panel(1), QStringLiteral("Connected"));
  // The pane shows its listing still: it waits to be asked again, and the tick sleeps.
  QTRY_VERIFY(!Find<QTimer>(*fixture.Window, "TickTimer")->isActive());
  // Compared only after the tick has gone to sleep. Straight after the panel says Connected, a
  // listing that was about to start would not have been noticed yet.
  QCOMPARE(fixture.Handheld->PacketsReceived(), packetsBefore);
  // The link works again: a listing goes through.
  fs::create_directory(fixture.CardPath() / "GPMM");
  QVERIFY(fixture.ListCard());
  QCOMPARE(WindowFixture::Names(*Find<QTreeView>(*fixture.Window, "CardList")), (QStringList{"GPGAME", "GPMM"}));
}

// The state column is read by its beginning and its end: "transfer unplugged" first starts a
// download and then pulls the lead, while "unplugged" alone does just the second. A row that
// passes expects no box, so its icon and text go unread.
void TestMainWindow::checkTransferRefusesInEachState_data() {
  QTest::addColumn<QString>("state");
  QTest::addColumn<bool>("passes");
  QTest::addColumn<int>("icon");
  QTest::addColumn<QString>("text");
  QTest::newRow("link up, idle") << "idle" << true << 0 << QString();
  QTest::newRow("link down") << "unplugged" << false << int(QMessageBox::Critical) << NoConnectionText;
  QTest::newRow("card listing") << "listing" << false << int(QMessageBox::Warning) << TransferRunningText;
  QTest::newRow("transfer") << "transfer" << false << int(QMessageBox::Warning) << TransferRunningText;
  // Losing the link ends the run at once, so the gate no longer reports it busy.
  QTest::newRow("transfer, link down") << "transfer unplugged" << false << int(QMessageBox::Critical)
                                       << NoConnectionText;
}

// CheckTransfer is the gate in front of commands that need the link. Each state is brought about
// first and the gate asked once, so exactly one box, or none, may appear.
void TestMainWindow::checkTransferRefusesInEachState() {
  QFETCH(QString, state);
  QFETCH(bool, passes);
  QFETCH(int, icon);
  QFETCH(QString, text);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  if (state.startsWith(QLatin1String("transfer"))) {
    // A download the handheld never answers, with its dialog sent to the background.
    WriteFile(fixture.CardPath() / "BIG.BIN", 1000);
    // Has to be set before the entry is queued: with an answer the 1000 bytes could be through
    // before the gate is asked, and the state under test would be gone.
    fixture.Handheld->StaySilentFromPacket(1);
    // Lives only inside this block. By the time the gate is asked, just the watch that collects
    // message boxes is there.
    ModalWatch background([](QWidget* modal) {
      if (auto* progress = qobject_cast<TransferProgressDialog*>(modal))
        Find<QPushButton>(*progress, "BackgroundButton")->click();
    });
    window.LinkSession().Engine().AddTransfer("gp:\\", WindowFixture::PaneFolderText(fixture.PcPath()), "BIG.BIN",
                                              EntryKind::Download, 1000);
    QTRY_VERIFY(window.LinkBusy());
    // The progress dialog is modal itself. It has to be gone so that the box CheckTransfer opens
    // is the one modal widget the next watch meets.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
  }
  // Comes after the download has been started, so in the combined state the lead is pulled in the
  // middle of a run and not before it.
  if (state.endsWith(QLatin1String("unplugged"))) {
    fixture.Handheld->Unplug();
    QTRY_COMPARE(fixture.Panel(1), QStringLiteral("Disconnected"));
  }
  // Started directly before the gate is asked, with no wait in between, so the listing is still
  // going when CheckTransfer looks.
  if (state == QLatin1String("listing")) MainWindowTestAccess::CardPaneFolder(window).Refresh();

  QList<SeenBox> boxes;
  ModalWatch answer([&boxes](QWidget* modal) { AnswerMessageBox(modal, boxes); });
  // A refusal opens a modal box inside this call. The watch closes it, which is what lets the call
  // return and the boxes be counted afterwards.
  QCOMPARE(window.CheckTransfer(), passes);
  if (passes) {
    QVERIFY(boxes.isEmpty());
    return;
  }
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(int(boxes.front().Icon), icon);
  QCOMPARE(boxes.front().Text, text);
}

// The rows fit one set of integer sums over an outer size of W by H. The status bar is W - 8 wide
// with its top at H - 72, and the main box is W - 8 by H - 74. For 800 by 600 that gives 792 and
// 528, and 792 by 526.
void TestMainWindow::layoutFollowsTheOuterSize_data() {
  QTest::addColumn<QSize>("outer");
  QTest::addColumn<QRect>("statusBar");
  QTest::addColumn<QSize>("mainBox");
  // Each pane's frame is W / 2 - 19 wide and H - 134 high, and the right one starts 18 after the
  // left one's width: 800 gives 381 and 399, and 230 gives 96 and 114.
  QTest::addColumn<QRect>("leftBox");
  QTest::addColumn<QRect>("rightBox");
  // Relative to the pane's frame, so one value serves both panes. The edit and the list are 6
  // narrower than the frame: 381 leaves 375.
  QTest::addColumn<QRect>("pathEdit");
  QTest::addColumn<QRect>("list");
  // The two small buttons hang on the right of the pane: root starts 42 before the list's width
  // and up starts 20 after root, so a width of 375 gives 333 and 353.
  QTest::addColumn<int>("rootLeft");
  QTest::addColumn<int>("upLeft");
  // Columns grow in steps, by 50 for the name and 25 for the size per full hundred of list width.
  // 475 has four hundreds and gives 200 and 100; 377 has three and gives 150 and 75, the same as
  // 375.
  QTest::addColumn<int>("nameColumn");
  QTest::addColumn<int>("sizeColumn");
  // The row of buttons sits at H - 112, so 600 gives 488 and 300 gives 188.
  QTest::addColumn<int>("buttonTop");
  // One less than (W - 8) / 8 in whole numbers, while the width is W / 8 less 9. For 230 that is
  // 27 - 1 = 26 and 28 - 9 = 19, which leaves 7 between neighbours.
  QTest::addColumn<int>("buttonStep");
  QTest::addColumn<int>("buttonWidth");
  // The design's own example.
  QTest::newRow("800x600") << QSize(800, 600) << QRect(0, 528, 792, 17) << QSize(792, 526) << QRect(8, 15, 381, 466)
                           << QRect(399, 15, 381, 466) << QRect(2, 30, 375, 20) << QRect(2, 52, 375, 382) << 333 << 353
                           << 150 << 75 << 488 << 98 << 91;
  QTest::newRow("1000x700") << QSize(1000, 700) << QRect(0, 628, 992, 17) << QSize(992, 626) << QRect(8, 15, 481, 566)
                            << QRect(499, 15, 481, 566) << QRect(2, 30, 475, 20) << QRect(2, 52, 475, 482) << 433 << 453
                            << 200 << 100 << 588 << 123 << 116;
  // Lefts step by (W - 8) / 8 while widths come from W / 8.
  QTest::newRow("805x600") << QSize(805, 600) << QRect(0, 528, 797, 17) << QSize(797, 526) << QRect(8, 15, 383, 466)
                           << QRect(401, 15, 383, 466) << QRect(2, 30, 377, 20) << QRect(2, 52, 377, 382) << 335 << 355
                           << 150 << 75 << 488 << 98 << 91;
  // A list narrower than 100 pixels gets columns of width 0.
  QTest::newRow("230x300") << QSize(230, 300) << QRect(0, 228, 222, 17) << QSize(222, 226) << QRect(8, 15, 96, 166)
                           << QRect(114, 15, 96, 166) << QRect(2, 30, 90, 20) << QRect(2, 52, 90, 82) << 48 << 68 << 0
                           << 0 << 188 << 26 << 19;
}

void TestMainWindow::layoutFollowsTheOuterSize() {
  QFETCH(QSize, outer);
  QFETCH(QRect, statusBar);
  QFETCH(QSize, mainBox);
  QFETCH(QRect, leftBox);
  QFETCH(QRect, rightBox);
  QFETCH(QRect, pathEdit);
  QFETCH(QRect, list);
  QFETCH(int, rootLeft);
  QFETCH(int, upLeft);
  QFETCH(int, nameColumn);
  QFETCH(int, sizeColumn);
  QFETCH(int, buttonTop);
  QFETCH(int, buttonStep);
  QFETCH(int, buttonWidth);
  WindowFixture fixture;
  MainWindow& window = *fixture.Window;
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  fixture.ResizeOuter(outer);
  // Waits, because the platform may carry out a resize later than it was asked for, and the
  // geometry below means nothing before the frame has its final size.
  QTRY_COMPARE(window.frameGeometry().size(), outer);

  // The bar grows up from its designed bottom as far as its panels' line needs (the
  // design's is short of it by its frames); everything above gives up that height.
  const QRect bar = Find<QStatusBar>(window, "StatusBar")->geometry();
  // The expected rectangles are for a bar 17 high; the real one depends on the font and style. If
  // it came out 21 high, growth would be 4: the list of 382 would be expected at 378 and the
  // buttons at 484 instead of 488.
  const int growth = bar.height() - statusBar.height();
  QVERIFY(growth >= 0);
  // Moves the top edge alone, so the bottom of the bar has to stay where the design puts it.
  QCOMPARE(bar, statusBar.adjusted(0, -growth, 0, 0));
  // The second panel takes the width of 24 letters X in the window's font, and the first panel
  // gets the rest of the bar. Measuring here keeps the check independent of the font installed.
  const int measure = window.fontMetrics().horizontalAdvance(QString(24, QLatin1Char('X')));
  QCOMPARE(window.StatusPanel(0)->width(), statusBar.width() - measure);
  QCOMPARE(Find<QGroupBox>(window, "ClientFrame")->size(), mainBox - QSize(0, growth));
  QCOMPARE(Find<QGroupBox>(window, "CardFrame")->geometry(), leftBox.adjusted(0, 0, 0, -growth));
  QCOMPARE(Find<QGroupBox>(window, "PcFrame")->geometry(), rightBox.adjusted(0, 0, 0, -growth));
  for (QLineEdit* edit : {Find<QLineEdit>(window, "CardPathEdit"), Find<QLineEdit>(window, "PcPathEdit")})
    QCOMPARE(edit->geometry(), pathEdit);
  for (QTreeView* view : {Find<QTreeView>(window, "CardList"), Find<QTreeView>(window, "PcList")}) {
    QCOMPARE(view->geometry(), list.adjusted(0, 0, 0, -growth));
    QCOMPARE(view->header()->sectionSize(0), nameColumn);
    QCOMPARE(view->header()->sectionSize(1), sizeColumn);
  }
  // These buttons hang from the top of their frame, so the height given up to the status bar does
  // not move them.
  QCOMPARE(Find<QPushButton>(window, "CardRootButton")->geometry(), QRect(rootLeft, 11, 16, 17));
  QCOMPARE(Find<QPushButton>(window, "PcRootButton")->geometry(), QRect(rootLeft, 11, 16, 17));
  QCOMPARE(Find<QPushButton>(window, "CardUpButton")->geometry(), QRect(upLeft, 11, 16, 17));
  QCOMPARE(Find<QPushButton>(window, "PcUpButton")->geometry(), QRect(upLeft, 11, 16, 17));
  // The order of this list is the order on screen, since each button's expected place is worked
  // out from its index.
  const QList<QPushButton*> row = {
      Find<QPushButton>(window, "RefreshButton"), Find<QPushButton>(window, "ViewButton"),
      Find<QPushButton>(window, "EditButton"),    Find<QPushButton>(window, "CopyButton"),
      Find<QPushButton>(window, "MoveButton"),    Find<QPushButton>(window, "NewFolderButton"),
      Find<QPushButton>(window, "DeleteButton"),  Find<QPushButton>(window, "InfoButton")};
  // At 800 wide the last button, index 7, starts at 8 + 7 * 98 = 694 and ends before 785, inside
  // the main box of 792.
  for (int i = 0; i < row.size(); ++i)
    QCOMPARE(row[i]->geometry(), QRect(8 + i * buttonStep, buttonTop - growth, buttonWidth, 25));
}

// Sizes smaller than the fixed margins would make the layout's subtractions negative: at W = 1 a
// pane's frame would come to 0 - 19. The test asks that widths and heights stay at zero or above.
void TestMainWindow::tinyWindowsDoNotBreakTheLayout() {
  WindowFixture fixture;
  MainWindow& window = *fixture.Window;
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  for (const QSize outer : {QSize(1, 1), QSize(40, 30), QSize(90, 200), QSize(300, 60)}) {
    // The window takes the size, as far as its smallest allows, when the platform says so.
    const QSize taken = (outer - (window.frameGeometry().size() - window.size())).expandedTo(window.minimumSize());
    fixture.ResizeOuter(outer);
    // Compared without the window frame: the frame's share was taken off the asked size above, and
    // the result raised to the minimum size where it fell below that.
    QTRY_COMPARE(window.size(), taken);
    QVERIFY(Find<QTreeView>(window, "CardList")->width() >= 0);
    QVERIFY(Find<QGroupBox>(window, "ClientFrame")->height() >= 0);
    QVERIFY(Find<QPushButton>(window, "RefreshButton")->width() >= 0);
  }
  // Going back to the designed size must give the designed width again, so nothing of the small
  // sizes may stick in the layout.
  fixture.ResizeOuter(QSize(800, 600));
  QTRY_COMPARE(Find<QTreeView>(window, "CardList")->width(), 375);
}

// The active pane is told by the colours of the two path edits. Both edits are checked after each
// change, so a pane that lights up without the other going dim is caught.
void TestMainWindow::focusedListMakesItsPaneActive() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  QCOMPARE(Base(Find<QLineEdit>(window, "PcPathEdit")), ActivePathBase);
  QCOMPARE(TextColour(Find<QLineEdit>(window, "PcPathEdit")), ActivePathText);
  QCOMPARE(Base(Find<QLineEdit>(window, "CardPathEdit")), InactivePathBase);
  QCOMPARE(TextColour(Find<QLineEdit>(window, "CardPathEdit")), InactivePathText);

  // The click is what gives the list the focus, and the focus is what makes the pane active; no
  // row has to be hit for it.
  QTest::mouseClick(Find<QTreeView>(window, "CardList")->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  QVERIFY(MainWindowTestAccess::CardActive(window));
  QCOMPARE(Base(Find<QLineEdit>(window, "CardPathEdit")), ActivePathBase);
  QCOMPARE(TextColour(Find<QLineEdit>(window, "CardPathEdit")), ActivePathText);
  QCOMPARE(Base(Find<QLineEdit>(window, "PcPathEdit")), InactivePathBase);
  QCOMPARE(TextColour(Find<QLineEdit>(window, "PcPathEdit")), InactivePathText);

  // A button or a path edit taking the focus leaves the active pane as it was.
  QTest::mouseClick(Find<QPushButton>(window, "PcUpButton"), Qt::LeftButton);
  // Set directly, because it is the focus that is being tested here. The up button was clicked the
  // line before, so both kinds of control have had their turn before the pane is checked.
  Find<QLineEdit>(window, "PcPathEdit")->setFocus();
  QVERIFY(MainWindowTestAccess::CardActive(window));
}

void TestMainWindow::functionKeysActOnTheListThatHadTheFocus() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  // Written after Ready and not listed here, so the row can appear in the pane only through the
  // listing that F2 starts below.
  WriteFile(fixture.CardPath() / "A.GXB", 10);
  QTest::mouseClick(Find<QTreeView>(window, "CardList")->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  // From here neither list has the focus, so the function keys have to go by the pane that was
  // active last and not by the focused widget.
  Find<QPushButton>(window, "RefreshButton")->setFocus();
  QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(window, "RefreshButton"));

  // F2 with the button focused lists the card, the pane whose list had the focus.
  WindowFixture::PressKey(Qt::Key_F2);
  QTRY_COMPARE(WindowFixture::Names(*Find<QTreeView>(window, "CardList")), QStringList{QStringLiteral("A.GXB")});
  QCOMPARE(Find<QLineEdit>(window, "CardPathEdit")->text(), QStringLiteral("gp:\\"));

  // F5 from there copies the card's selected file, Ctrl held or not.
  WindowFixture::SelectRows(*Find<QTreeView>(window, "CardList"), {QStringLiteral("A.GXB")});
  // The focus is put on a button again after the row was selected, so the copy too has to take its
  // source from the remembered pane.
  Find<QPushButton>(window, "CopyButton")->setFocus();
  WindowFixture::PressKey(Qt::Key_F5, Qt::ControlModifier);
  QVERIFY(fixture.RunEnded());
  QCOMPARE(FileBytes(fixture.PcPath() / "A.GXB"), FileBytes(fixture.CardPath() / "A.GXB"));
}

void TestMainWindow::doubleClickOpensACardFolder() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  fs::create_directories(fixture.CardPath() / "GPMM" / "MUSIC");
  WriteFile(fixture.CardPath() / "GPMM" / "SONG.MP3", 300);
  QVERIFY(fixture.ListCard());

  WindowFixture::DoubleClickRow(*Find<QTreeView>(window, "CardList"), QStringLiteral("GPMM"));
  QTRY_COMPARE(Find<QLineEdit>(window, "CardPathEdit")->text(), QStringLiteral("gp:\\GPMM\\"));
  // The path changes before the rows do, so the names are read only after the listing has ended.
  QTRY_VERIFY(!MainWindowTestAccess::CardPaneFolder(window).Busy());
  // Inside a folder the card's own "." and ".." are shown as rows, which the listing of the root
  // in panelOneFollowsTheLink does not have. Folders come before files.
  QCOMPARE(
      WindowFixture::Names(*Find<QTreeView>(window, "CardList")),
      (QStringList{QStringLiteral("."), QStringLiteral(".."), QStringLiteral("MUSIC"), QStringLiteral("SONG.MP3")}));
}

void TestMainWindow::doubleClickDownloadsACardFile() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  // Several blocks, the last one short.
  WriteFile(fixture.CardPath() / "GAME.GXB", 70001);
  WriteFile(fixture.CardPath() / "OTHER.GXB", 50);
  QVERIFY(fixture.ListCard());

  WindowFixture::SelectRows(*Find<QTreeView>(window, "CardList"), {QStringLiteral("OTHER.GXB")});
  // The double-click makes its own row the only selected one.
  WindowFixture::DoubleClickRow(*Find<QTreeView>(window, "CardList"), QStringLiteral("GAME.GXB"));
  QVERIFY(fixture.RunEnded());
  QCOMPARE(fixture.Panel(0), QStringLiteral("Done."));
  QCOMPARE(FileBytes(fixture.PcPath() / "GAME.GXB"), FileBytes(fixture.CardPath() / "GAME.GXB"));
  // OTHER.GXB was the selected row before the double-click, so its absence shows that the earlier
  // selection was dropped and not downloaded along with the new one.
  QVERIFY(!fs::exists(fixture.PcPath() / "OTHER.GXB"));
  // The PC pane is listed again with the new file.
  QVERIFY(WindowFixture::Names(*Find<QTreeView>(window, "PcList")).contains(QStringLiteral("GAME.GXB")));
}

// Unpaced, packets complete as fast as they are dispatched; the window's own events
// must still get their turn while a large file streams in.
void TestMainWindow::streamingDownloadLeavesTheWindowResponsive() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  constexpr std::uint32_t size = 32 * 1024 * 1024;
  const fs::path onCard = fixture.CardPath() / "BIG.BIN";
  // An empty file is made and then stretched to 32 MiB, which spares writing 33,554,432 bytes; the
  // added part reads as zeros.
  std::ofstream(onCard).close();
  fs::resize_file(onCard, size);

  int turnsDuringTransfer = 0;
  QTimer turn;
  QObject::connect(&turn, &QTimer::timeout, [&] {
    // Turns count only while something is queued, so those before the start and after the end do
    // not help to reach the limit checked below.
    if (window.LinkSession().Engine().QueueLength() != 0) ++turnsDuringTransfer;
  });
  // An interval of zero fires whenever the event loop gets round to it, so the count shows how
  // often the loop had a turn during the transfer.
  turn.start(0);
  window.LinkSession().Engine().AddTransfer("gp:\\", WindowFixture::PaneFolderText(fixture.PcPath()), "BIG.BIN",
                                            EntryKind::Download, size);
  QVERIFY(fixture.RunEnded());
  QCOMPARE(fixture.Panel(0), QStringLiteral("Done."));
  QCOMPARE(fs::file_size(fixture.PcPath() / "BIG.BIN"), std::uintmax_t{size});
  // Asks for a few turns rather than a number tied to the machine's speed. A transfer that kept
  // the event loop to itself from start to end would leave the count at zero.
  QVERIFY2(turnsDuringTransfer >= 3, qPrintable(QString::number(turnsDuringTransfer)));
}

void TestMainWindow::doubleClickOnAPcFolderNeedsTheLink() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  fs::create_directory(fixture.PcPath() / "saves");
  fixture.ShowPcFolder(fixture.PcPath().string());
  // Taken before the lead is pulled, to show afterwards that the refused double-click left the
  // pane where it was.
  const std::string start = MainWindowTestAccess::PcPaneFolder(window).GetPath();
  fixture.Handheld->Unplug();
  QTRY_COMPARE(fixture.Panel(1), QStringLiteral("Disconnected"));

  QList<SeenBox> boxes;
  {
    // In a block of its own, so the watch is gone before the up button is clicked: that click is
    // expected to open no box.
    ModalWatch answer([&boxes](QWidget* modal) { AnswerMessageBox(modal, boxes); });
    WindowFixture::DoubleClickRow(*Find<QTreeView>(window, "PcList"), QStringLiteral("saves"));
    QTRY_COMPARE(boxes.size(), 1);
  }
  QCOMPARE(boxes.front().Text, NoConnectionText);
  QCOMPARE(MainWindowTestAccess::PcPaneFolder(window).GetPath(), start);
  // The ".." button needs no link.
  QTest::mouseClick(Find<QPushButton>(window, "PcUpButton"), Qt::LeftButton);
  QCOMPARE(MainWindowTestAccess::PcPaneFolder(window).GetPath(),
           WindowFixture::PaneFolderText(fixture.PcPath().parent_path()));
}

void TestMainWindow::upAndRootButtonsMoveBothPanes() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  fs::create_directories(fixture.CardPath() / "GPMM" / "MUSIC");
  QVERIFY(fixture.ListCard("gp:\\GPMM\\MUSIC\\"));

  QTest::mouseClick(Find<QPushButton>(window, "CardUpButton"), Qt::LeftButton);
  // Compared at once: the pane takes its new folder with the click, and only the rows come later.
  QCOMPARE(MainWindowTestAccess::CardPaneFolder(window).GetPath(), std::string("gp:\\GPMM\\"));
  QTRY_VERIFY(!MainWindowTestAccess::CardPaneFolder(window).Busy());
  QVERIFY(WindowFixture::Names(*Find<QTreeView>(window, "CardList")).contains(QStringLiteral("MUSIC")));
  QTest::mouseClick(Find<QPushButton>(window, "CardRootButton"), Qt::LeftButton);
  QCOMPARE(MainWindowTestAccess::CardPaneFolder(window).GetPath(), std::string("gp:\\"));
  // Waits for the rows themselves, as the path already names the root while the old listing may
  // still be showing.
  QTRY_COMPARE(WindowFixture::Names(*Find<QTreeView>(window, "CardList")), QStringList{QStringLiteral("GPMM")});

  QTest::mouseClick(Find<QPushButton>(window, "PcRootButton"), Qt::LeftButton);
  QCOMPARE(MainWindowTestAccess::PcPaneFolder(window).GetPath(), PcRoot());
  QCOMPARE(Find<QLineEdit>(window, "PcPathEdit")->text(), QString::fromStdString(PcRoot()));
}

void TestMainWindow::copyUploadsTheSelectedPcFilesInRowOrder() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  WriteFile(fixture.PcPath() / "A.BIN", 3000, 'a');
  // An empty file has no data to send, yet it must arrive on the card as a file of length 0 and
  // keep its place in the order.
  WriteFile(fixture.PcPath() / "B.BIN", 0);
  WriteFile(fixture.PcPath() / "C.BIN", 20000, 'c');
  WriteFile(fixture.PcPath() / "D.BIN", 10, 'd');
  fs::create_directory(fixture.PcPath() / "FOLDER");
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  // Switched on after the listing, so the names collected below come from the upload run and what
  // follows it.
  fixture.Handheld->RecordPackets(true);

  // Picked out of order, with an empty folder, which is made on the card first.
  WindowFixture::SelectRows(*Find<QTreeView>(window, "PcList"), {QStringLiteral("C.BIN"), QStringLiteral("FOLDER"),
                                                                 QStringLiteral("A.BIN"), QStringLiteral("B.BIN")});
  WindowFixture::PressKey(Qt::Key_F5);
  QVERIFY(fixture.RunEnded());
  QCOMPARE(fixture.Panel(0), QStringLiteral("Done."));
  for (const char* name : {"A.BIN", "B.BIN", "C.BIN"})
    QCOMPARE(FileBytes(fixture.CardPath() / name), FileBytes(fixture.PcPath() / name));
  // D.BIN was in the folder but not selected, so a copy of the whole folder would show here.
  QVERIFY(!fs::exists(fixture.CardPath() / "D.BIN"));
  QVERIFY(fs::is_directory(fixture.CardPath() / "FOLDER"));
  // The card pane is listed again after the run.
  QTRY_COMPARE(WindowFixture::Names(*Find<QTreeView>(window, "CardList")),
               (QStringList{QStringLiteral("FOLDER"), QStringLiteral("A.BIN"), QStringLiteral("B.BIN"),
                            QStringLiteral("C.BIN")}));

  // Uploaded in row order: the names the handheld asked for come A, B, C.
  const QStringList uploaded =
      fixture.StringsSent([](const QString& text) { return text.endsWith(QLatin1String(".BIN")); });
  // The selection was made as C, FOLDER, A, B. The handheld sees A, B, C, so the order comes from
  // the rows and not from the order of picking.
  QCOMPARE(uploaded, (QStringList{QStringLiteral("A.BIN"), QStringLiteral("B.BIN"), QStringLiteral("C.BIN")}));
}

void TestMainWindow::driveMenuTakesThePcPaneToAPlace() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  const QList<QAction*> items = Find<QMenu>(window, "PcPlacesMenu")->actions();
  QVERIFY(!items.isEmpty());
  QStringList paths;
  for (QAction* item : items) {
    QVERIFY(!item->text().isEmpty());
    // Each item carries its path in its data, apart from the text it shows; the menu is matched by
    // that path below.
    paths << item->data().toString();
  }
  // The root file system is a mounted volume; volumes come in order of their root.
  QVERIFY(paths.contains(QString::fromStdString(PcRoot())));
  QCOMPARE(paths.front(), QString::fromStdString(PcRoot()));

  const int root = int(paths.indexOf(QString::fromStdString(PcRoot())));
  // Triggered without opening the menu, so no popup has to be answered.
  items[root]->trigger();
  QCOMPARE(MainWindowTestAccess::PcPaneFolder(window).GetPath(), PcRoot());
  QCOMPARE(Find<QLineEdit>(window, "PcPathEdit")->text(), QString::fromStdString(PcRoot()));
}

// Four answers for each pane make eight rows. Cancelling and accepting an empty name must both do
// nothing, so relisted is false for those two.
void TestMainWindow::newFolder_data() {
  QTest::addColumn<bool>("onCard");
  QTest::addColumn<QString>("answer");  // empty with accepted false: cancelled
  QTest::addColumn<bool>("accepted");
  QTest::addColumn<bool>("relisted");
  for (const bool onCard : {false, true}) {
    const char* pane = onCard ? "card" : "PC";
    QTest::newRow(qPrintable(QStringLiteral("%1, cancelled").arg(QLatin1String(pane))))
        << onCard << QString() << false << false;
    QTest::newRow(qPrintable(QStringLiteral("%1, empty").arg(QLatin1String(pane))))
        << onCard << QString() << true << false;
    QTest::newRow(qPrintable(QStringLiteral("%1, new name").arg(QLatin1String(pane))))
        << onCard << QStringLiteral("NEWDIR") << true << true;
    // Naming a folder that is already there is no error: the pane is listed again, the folder
    // stays, and no box is shown.
    QTest::newRow(qPrintable(QStringLiteral("%1, existing name").arg(QLatin1String(pane))))
        << onCard << QStringLiteral("OLDDIR") << true << true;
  }
}

void TestMainWindow::newFolder() {
  QFETCH(bool, onCard);
  QFETCH(QString, answer);
  QFETCH(bool, accepted);
  QFETCH(bool, relisted);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  const fs::path side = onCard ? fixture.CardPath() : fixture.PcPath();
  fs::create_directory(side / "OLDDIR");
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  QTreeView& list = onCard ? *Find<QTreeView>(window, "CardList") : *Find<QTreeView>(window, "PcList");
  // Gives the list the focus, so that F7 acts on this pane. The point lies low in the list, away
  // from the few rows at its top.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(5, 200));
  // Made behind the pane's back: only a new listing shows it.
  WriteFile(side / "LATE.TXT", 1);

  QString caption;
  QString prompt;
  QList<SeenBox> boxes;
  ModalWatch typeName([&](QWidget* modal) {
    // Message boxes are answered and collected first, so that an unexpected one ends in the check
    // at the bottom and does not leave the test waiting.
    if (AnswerMessageBox(modal, boxes)) return;
    auto* input = qobject_cast<QInputDialog*>(modal);
    if (input == nullptr) return;
    caption = input->windowTitle();
    prompt = input->labelText();
    input->setTextValue(answer);
    accepted ? input->accept() : input->reject();
  });
  // The dialog opens and closes inside this key press, so the caption and prompt are already
  // filled in on the next line.
  WindowFixture::PressKey(Qt::Key_F7);
  QCOMPARE(caption, QStringLiteral("Directory Name"));
  QCOMPARE(prompt, QStringLiteral("Enter directory/folder name to create:"));
  if (relisted) {
    QTRY_VERIFY(WindowFixture::Names(list).contains(QStringLiteral("LATE.TXT")));
    QVERIFY(fs::is_directory(side / answer.toStdString()));
    // On the card the folder is made by a run of the transfer engine, which has to end before the
    // fixture goes; on the PC it is made without one.
    if (onCard) QVERIFY(fixture.RunEnded());
  } else {
    // Nothing made, queued or listed.
    QVERIFY(fixture.Settle());
    QVERIFY(!WindowFixture::Names(list).contains(QStringLiteral("LATE.TXT")));
    QCOMPARE(fixture.Panel(0), QString());
  }
  QVERIFY(boxes.isEmpty());
}

void TestMainWindow::newFolderNameHeldToThePlacesRules_data() {
  QTest::addColumn<bool>("onCard");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("reason");  // empty: the folder is made
  const QString longName = QStringLiteral("longer than the card's 12 characters");
  const QString character = QStringLiteral("holds a character the card cannot hold");
  const QString notOne = QStringLiteral("not one name");
  // The limit is tried from both sides: TWELVE_CHARS has exactly 12 characters and is taken,
  // THIRTEENCHARS has 13 and is refused.
  QTest::newRow("card, 12 characters") << true << "TWELVE_CHARS" << QString();
  QTest::newRow("card, 13 characters") << true << "THIRTEENCHARS" << longName;
  QTest::newRow("card, a question mark") << true << "WHY?" << character;
  QTest::newRow("card, a colon") << true << "A:B" << character;
#ifndef _WIN32  // Windows' 8-bit names are its code page's; the simulated card keeps UTF-8 there
  // The bytes CE A9 are the UTF-8 form of U+03A9, which Latin-1 does not have. C3 89 in the next
  // row is U+00C9, which Latin-1 holds as the single byte C9.
  QTest::newRow("card, outside Latin-1") << true << QString::fromUtf8("\xCE\xA9MEGA") << character;
  QTest::newRow("card, Latin-1") << true << QString::fromUtf8("CAF\xC3\x89") << QString();
#endif
  QTest::newRow("card, a path") << true << "A\\B" << notOne;
  QTest::newRow("card, the folder above") << true << "..\\OUT" << notOne;
  QTest::newRow("card, dot") << true << "." << notOne;
  QTest::newRow("card, dot dot") << true << ".." << notOne;
  QTest::newRow("PC, a name") << false << "Saves 2" << QString();
  QTest::newRow("PC, the folder above") << false << "../OUTSIDE" << notOne;
  QTest::newRow("PC, a path") << false << "A/B" << notOne;
  QTest::newRow("PC, dot dot") << false << ".." << notOne;
#ifdef _WIN32
  QTest::newRow("PC, a device name") << false << "CON" << QStringLiteral("cannot be a name on the PC");
  QTest::newRow("PC, a dot at the end") << false << "SAVES." << QStringLiteral("cannot be a name on the PC");
#endif
}

// F7 takes one name the place can hold: any other is refused before anything is sent
// or made, the box says why, and the name comes back to be typed again.
void TestMainWindow::newFolderNameHeldToThePlacesRules() {
  QFETCH(bool, onCard);
  QFETCH(QString, typed);
  QFETCH(QString, reason);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  // The PC pane shows a folder one level below the PC path, so a folder wrongly made from
  // ../OUTSIDE would still land under a path that everything() searches.
  const fs::path side = onCard ? fixture.CardPath() : fixture.PcPath() / "PANE";
  fs::create_directories(side);
  fixture.ShowPcFolder(side.string());
  QVERIFY(fixture.ListCard());
  QTreeView& list = onCard ? *Find<QTreeView>(window, "CardList") : *Find<QTreeView>(window, "PcList");
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(5, 200));
  // Lists all paths under both sides. They are sorted because a directory iterator gives no fixed
  // order, and two snapshots of the same content have to compare equal.
  const auto everything = [&] {
    std::vector<std::string> found;
    for (const fs::path& top : {fixture.CardPath(), fixture.PcPath()})
      for (const auto& entry : fs::recursive_directory_iterator(top)) found.push_back(entry.path().string());
    std::sort(found.begin(), found.end());
    return found;
  };
  const std::vector<std::string> before = everything();
  // Starts after the pane has been listed, so that a refused name must leave the record empty.
  fixture.Handheld->RecordPackets(true);

  QStringList offered;
  QList<SeenBox> boxes;
  ModalWatch typeName([&](QWidget* modal) {
    if (AnswerMessageBox(modal, boxes)) return;
    auto* input = qobject_cast<QInputDialog*>(modal);
    if (input == nullptr) return;
    // Kept before anything is typed: it shows what the dialog offered. The first time that is an
    // empty field, and after a refusal the name that was typed.
    offered << input->textValue();
    // Typed once; cancelled when it comes back.
    if (offered.size() == 1) {
      input->setTextValue(typed);
      input->accept();
    } else {
      // A refused name brings the dialog back, so typing the same name again would go round
      // without end; cancelling is the way out.
      input->reject();
    }
  });
  WindowFixture::PressKey(Qt::Key_F7);
  if (reason.isEmpty()) {
    QVERIFY(boxes.isEmpty());
    QCOMPARE(offered.size(), 1);
    if (onCard) QVERIFY(fixture.RunEnded());
    // The card spells its names in Latin-1.
    const fs::path made = side / (onCard ? typed.toLatin1() : QFile::encodeName(typed)).toStdString();
    QTRY_VERIFY(fs::is_directory(made));
    // Removed by its bytes, which Qt may not spell.
    fs::remove(made);
    return;
  }
  QCOMPARE(boxes.size(), 1);
  QVERIFY2(boxes[0].Text.contains(reason) && boxes[0].Text.contains(typed), qPrintable(boxes[0].Text));
  QCOMPARE(offered, (QStringList{QString(), typed}));
  QVERIFY(fixture.Settle());
  // Checked after Settle, so a packet sent a little later than the refusal would be in the record
  // too.
  QVERIFY(fixture.Handheld->RecordedPackets().empty());
  QCOMPARE(everything(), before);
}

#ifndef _WIN32
void TestMainWindow::deleteOnThePcGoesToTheTrash_data() {
  QTest::addColumn<int>("modifiers");
  QTest::newRow("F8") << int(Qt::NoModifier);
  QTest::newRow("Shift+F8") << int(Qt::ShiftModifier);
}

// No question: the entries can be got back from the trash, where they are found.
void TestMainWindow::deleteOnThePcGoesToTheTrash() {
  QFETCH(int, modifiers);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  // The pane shows a folder below the PC path, so that there is a ".." row to select and a file
  // above it that must survive.
  const fs::path here = fixture.PcPath() / "here";
  fs::create_directories(here / "folder");
  WriteFile(here / "folder" / "inside.txt", 5);
  WriteFile(here / "gone.txt", 5);
  WriteFile(here / "kept.txt", 5);
  WriteFile(fixture.PcPath() / "above.txt", 5);
  fixture.ShowPcFolder(here.string());
  QList<SeenQuestion> asked;
  // No question is expected. Should one come, it is answered with Cancel so the test goes on, and
  // the record of it fails the check below.
  ModalWatch answer([&](QWidget* modal) { AnswerQuestion(modal, QStringLiteral("Cancel"), asked); });

  WindowFixture::SelectRows(*Find<QTreeView>(window, "PcList"),
                            {QStringLiteral(".."), QStringLiteral("folder"), QStringLiteral("gone.txt")});
  WindowFixture::PressKey(Qt::Key_F8, Qt::KeyboardModifiers(modifiers));
  QVERIFY(!fs::exists(here / "gone.txt"));
  QVERIFY(!fs::exists(here / "folder"));
  QVERIFY(fs::exists(here / "kept.txt"));
  QVERIFY(fs::exists(fixture.PcPath() / "above.txt"));
  QVERIFY(asked.isEmpty());
  // The trash of the freedesktop layout keeps the entries themselves under Trash/files, here in
  // the data folder that belongs to the fixture.
  const fs::path trash = fs::path(fixture.Data.path().toStdString()) / "Trash" / "files";
  QVERIFY(fs::exists(trash / "gone.txt"));
  QVERIFY(fs::exists(trash / "folder" / "inside.txt"));
  // Listed again at once.
  const QStringList rows = WindowFixture::Names(*Find<QTreeView>(window, "PcList"));
  QVERIFY(rows.contains(QStringLiteral("kept.txt")));
  QVERIFY(!rows.contains(QStringLiteral("gone.txt")) && !rows.contains(QStringLiteral("folder")));
}

// Two ways to a data folder that does not exist: XDG_DATA_HOME unset, where the default is
// .local/share in the home folder, and XDG_DATA_HOME naming a place still to be made.
void TestMainWindow::deleteOnThePcMakesTheMissingDataFolder_data() {
  QTest::addColumn<bool>("fromHome");
  QTest::newRow("a home without .local/share") << true;
  QTest::newRow("XDG_DATA_HOME not made yet") << false;
}

// The data folder the trash lives in is made, private, each missing level of it, and
// the entry goes to the trash there: no question, and nothing in the working folder.
void TestMainWindow::deleteOnThePcMakesTheMissingDataFolder() {
  QFETCH(bool, fromHome);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  const QTemporaryDir home;
  const fs::path homePath = home.path().toStdString();
  // The fixture was built with the old values, and these variables belong to the whole process.
  // They are kept here to be put back once the key has been handled.
  const QByteArray wasHome = qgetenv("HOME");
  const QByteArray wasData = qgetenv("XDG_DATA_HOME");
  fs::path data;
  if (fromHome) {
    data = homePath / ".local" / "share";
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
  } else {
    // Two levels are missing here, as in the other row, so making just the last folder of the path
    // would not be enough.
    data = homePath / "data" / "here";
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.string()));
  }
  WriteFile(fixture.PcPath() / "gone.txt", 5);
  fixture.ShowPcFolder(fixture.PcPath().string());
  QList<SeenQuestion> asked;
  ModalWatch watch([&](QWidget* modal) { AnswerQuestion(modal, QStringLiteral("Cancel"), asked); });
  QTemporaryDir workingFolder;
  const QString wasWorking = QDir::currentPath();
  // The process works in an empty folder while the entry is deleted, so that a stray file or
  // folder left there can be noticed.
  QVERIFY(QDir::setCurrent(workingFolder.path()));

  WindowFixture::SelectRows(*Find<QTreeView>(window, "PcList"), {QStringLiteral("gone.txt")});
  WindowFixture::PressKey(Qt::Key_F8);
  // The folder and both variables are put back before the results are checked: a failing check
  // returns from the test at once, and later tests would then run with the changed ones.
  QDir::setCurrent(wasWorking);
  qputenv("HOME", wasHome);
  qputenv("XDG_DATA_HOME", wasData);
  QVERIFY(asked.isEmpty());
  QVERIFY(!fs::exists(fixture.PcPath() / "gone.txt"));
  QVERIFY(fs::exists(data / "Trash" / "files" / "gone.txt"));
  QVERIFY(fs::is_empty(workingFolder.path().toStdString()));
  // Climbs from the data folder to the home folder, leaving the home itself out. For .local/share
  // this checks share and then .local; each must be open to its owner alone, mode 0700.
  for (fs::path made = data; made != homePath; made = made.parent_path())
    QCOMPARE(int(fs::status(made).permissions() & fs::perms::all), int(fs::perms::owner_all));
  QCOMPARE(fixture.Panel(0), QString());
}
#endif

void TestMainWindow::deleteOnThePcWithoutATrashAsks_data() {
  QTest::addColumn<QString>("answer");
  QTest::newRow("Delete") << "Delete";
  QTest::newRow("Cancel") << "Cancel";
}

// Where the desktop's trash cannot take them (here a file stands where the trash
// folder would be made, which no user, root included, can make a folder of), F8 asks
// as it does on the card, and deletes for good only on "Delete".
void TestMainWindow::deleteOnThePcWithoutATrashAsks() {
  QFETCH(QString, answer);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  const fs::path trash = fs::path(fixture.Data.path().toStdString()) / "Trash";
  // A plain file takes the name the trash folder needs, so the folder cannot be made and moving an
  // entry there fails.
  WriteFile(trash, 1);
  const fs::path here = fixture.PcPath() / "here";
  fs::create_directories(here / "folder");
  WriteFile(here / "folder" / "inside.txt", 5);
  WriteFile(here / "gone.txt", 5);
  WriteFile(here / "kept.txt", 5);
  fixture.ShowPcFolder(here.string());
  QList<SeenQuestion> asked;
  ModalWatch watch([&](QWidget* modal) { AnswerQuestion(modal, answer, asked); });
  // Nothing may land in the working folder, where Qt 6.4 puts what it cannot trash.
  QTemporaryDir workingFolder;
  const QString wasWorking = QDir::currentPath();
  QVERIFY(QDir::setCurrent(workingFolder.path()));

  WindowFixture::SelectRows(*Find<QTreeView>(window, "PcList"), {QStringLiteral("folder"), QStringLiteral("gone.txt")});
  WindowFixture::PressKey(Qt::Key_F8);
  // Put back before the checks, since a failing one returns from the test and would leave the
  // process in a folder about to be removed.
  QDir::setCurrent(wasWorking);
  QVERIFY(!fs::exists(fs::path(workingFolder.path().toStdString()) / "files" / "gone.txt"));
  QVERIFY(!fs::exists(fs::path(workingFolder.path().toStdString()) / "info" / "gone.txt.trashinfo"));
  // Two entries could not go to the trash, yet the user is asked once for both.
  QCOMPARE(asked.size(), 1);
  QCOMPARE(asked[0].Title, QStringLiteral("Delete"));
  QCOMPARE(asked[0].Buttons, (QStringList{QStringLiteral("Delete"), QStringLiteral("Cancel")}));
  QVERIFY(asked[0].Text.contains(QLatin1String("the 2 selected entries, folders with everything inside them")));
  QVERIFY(asked[0].Text.contains(QLatin1String("cannot be undone")));
  // One flag drives the checks both ways: after Delete the entries are gone from the disk and from
  // the rows, after Cancel they are still in both.
  const bool deleted = answer == QLatin1String("Delete");
  QCOMPARE(fs::exists(here / "gone.txt"), !deleted);
  QCOMPARE(fs::exists(here / "folder" / "inside.txt"), !deleted);
  QVERIFY(fs::exists(here / "kept.txt"));
  // The file that blocks the trash must be left as it was, not removed to make room for the
  // folder.
  QVERIFY(fs::is_regular_file(trash));
  QCOMPARE(WindowFixture::Names(*Find<QTreeView>(window, "PcList")).contains(QStringLiteral("gone.txt")), !deleted);
  QCOMPARE(fixture.Panel(0), QString());
}

void TestMainWindow::deleteOnTheCardAsksFirst_data() {
  QTest::addColumn<QString>("answer");
  QTest::newRow("Delete") << "Delete";
  QTest::newRow("Cancel") << "Cancel";
}

// "." and ".." are never deleted: gp:\GAMES\.. is the folder above. A folder goes
// with everything in it, deepest first; nothing at all is sent before the user agrees.
void TestMainWindow::deleteOnTheCardAsksFirst() {
  QFETCH(QString, answer);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  const fs::path games = fixture.CardPath() / "GAMES";
  fs::create_directories(games / "OLD" / "DEEP");
  WriteFile(games / "OLD" / "DEEP" / "S.SAV", 10);
  WriteFile(games / "A.GXB", 100);
  WriteFile(games / "B.GXB", 100);
  WriteFile(fixture.CardPath() / "TOP.GXB", 100);
  QVERIFY(fixture.ListCard("gp:\\GAMES\\"));
  fixture.Handheld->RecordPackets(true);
  QList<SeenQuestion> asked;
  ModalWatch watch([&](QWidget* modal) { AnswerQuestion(modal, answer, asked); });

  // Four rows are selected, but the question below has to speak of two: "." and ".." are taken out
  // before the user is asked.
  WindowFixture::SelectRows(*Find<QTreeView>(window, "CardList"), {QStringLiteral(".."), QStringLiteral("."),
                                                                   QStringLiteral("OLD"), QStringLiteral("A.GXB")});
  WindowFixture::PressKey(Qt::Key_F8);
  QCOMPARE(asked.size(), 1);
  QCOMPARE(asked[0].Title, QStringLiteral("Delete"));
  QCOMPARE(asked[0].Buttons, (QStringList{QStringLiteral("Delete"), QStringLiteral("Cancel")}));
  QVERIFY(asked[0].Text.contains(QLatin1String("2 selected entries")));
  QVERIFY(asked[0].Text.contains(QLatin1String("everything inside them")));
  QVERIFY(asked[0].Text.contains(QLatin1String("cannot be undone")));
  if (answer == QLatin1String("Cancel")) {
    // The wait comes before the look at the record, so that a deletion started in spite of Cancel
    // would have had time to send something.
    QVERIFY(fixture.Settle());
    QVERIFY(fixture.Handheld->RecordedPackets().empty());
    QVERIFY(fs::exists(games / "OLD" / "DEEP" / "S.SAV"));
    QVERIFY(fs::exists(games / "A.GXB"));
    return;
  }
  QVERIFY(fixture.RunEnded());
  QVERIFY(!fs::exists(games / "OLD"));
  QVERIFY(!fs::exists(games / "A.GXB"));
  QVERIFY(fs::exists(games / "B.GXB"));
  QVERIFY(fs::exists(fixture.CardPath() / "TOP.GXB"));
  // The folder's tree is walked, then deleted deepest first; "." and ".." are never named.
  const QStringList paths = fixture.StringsSent([](const QString& text) {
    return text.startsWith(QLatin1String("gp:\\GAMES\\")) && text != QLatin1String("gp:\\GAMES\\");
  });
  // A path ending in a backslash is a folder being listed, one without it an entry being deleted.
  // So OLD and DEEP are walked from the top, then S.SAV, DEEP and OLD go from the bottom up, and
  // A.GXB comes last.
  QCOMPARE(paths, (QStringList{QStringLiteral("gp:\\GAMES\\OLD\\"), QStringLiteral("gp:\\GAMES\\OLD\\DEEP\\"),
                               QStringLiteral("gp:\\GAMES\\OLD\\DEEP\\S.SAV"), QStringLiteral("gp:\\GAMES\\OLD\\DEEP"),
                               QStringLiteral("gp:\\GAMES\\OLD"), QStringLiteral("gp:\\GAMES\\A.GXB")}));
  QTRY_VERIFY(!WindowFixture::Names(*Find<QTreeView>(window, "CardList")).contains(QStringLiteral("A.GXB")));
}

void TestMainWindow::infoShowsIdsAndVersion() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  HandheldId unit{};
  HandheldId card{};
  for (std::size_t i = 0; i < unit.size(); ++i) {
    // Gives each byte its own value, so a swapped, missing or repeated byte shows. The unit's run
    // from 10 up to 1F and the card's from F0 down to E1, which are the hexadecimal strings
    // expected below.
    unit[i] = static_cast<std::uint8_t>(0x10 + i);
    card[i] = static_cast<std::uint8_t>(0xF0 - i);
  }
  fixture.Handheld->SetUnitId(unit);
  fixture.Handheld->SetCardId(card);
  // The last part has two digits, so the parts must be written as plain decimal numbers with dots
  // between them.
  fixture.Handheld->SetBiosVersion({1, 2, 30});

  QStringList shown;
  ModalWatch closeOnceRead([&shown](QWidget* modal) {
    auto* info = qobject_cast<HandheldInfoDialog*>(modal);
    // The watch is called again and again while the dialog is open. It leaves the dialog alone
    // until the version is in, and the two ids are then read in the same call.
    if (info == nullptr || Find<QLineEdit>(*info, "BiosVersionEdit")->text() == QLatin1String("Retrieving...")) return;
    shown = {Find<QLineEdit>(*info, "UnitIdEdit")->text(), Find<QLineEdit>(*info, "CardIdEdit")->text(),
             Find<QLineEdit>(*info, "BiosVersionEdit")->text()};
    info->close();
  });
  WindowFixture::PressKey(Qt::Key_F9);
  QCOMPARE(shown, (QStringList{QStringLiteral("101112131415161718191A1B1C1D1E1F"),
                               QStringLiteral("F0EFEEEDECEBEAE9E8E7E6E5E4E3E2E1"), QStringLiteral("1.2.30")}));
}

void TestMainWindow::infoNeedsTheLink() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  fixture.Handheld->Unplug();
  QTRY_COMPARE(fixture.Panel(1), QStringLiteral("Disconnected"));
  QList<SeenBox> boxes;
  bool infoShown = false;
  ModalWatch answer([&](QWidget* modal) {
    // Noted before the box is answered and kept once true, so an info dialog that showed for a
    // moment would still be caught.
    infoShown = infoShown || qobject_cast<HandheldInfoDialog*>(modal) != nullptr;
    AnswerMessageBox(modal, boxes);
  });
  QTest::mouseClick(Find<QPushButton>(*fixture.Window, "InfoButton"), Qt::LeftButton);
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes.front().Text, NoConnectionText);
  QVERIFY(!infoShown);
}

// A make-folder ends between two ticks; the dialog still opens and closes again.
void TestMainWindow::quickRunStillShowsTheDialog() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  // A set, because the watch meets the same dialog many times; its size is the number of different
  // dialogs.
  QSet<QWidget*> dialogs;
  ModalWatch watch([&dialogs](QWidget* modal) {
    if (qobject_cast<TransferProgressDialog*>(modal) != nullptr) dialogs.insert(modal);
  });
  // For a folder the full target path stands in the destination and there is no file name, so the
  // name is passed as nullopt and the size as 0.
  window.LinkSession().Engine().AddTransfer(MainWindowTestAccess::PcPaneFolder(window).GetPath(), "gp:\\NEWDIR",
                                            std::nullopt, EntryKind::MakeFolder, 0);
  QVERIFY(fixture.RunEnded());
  QCOMPARE(dialogs.size(), 1);
  QCOMPARE(fixture.Panel(0), QStringLiteral("Done."));
  QVERIFY(fs::is_directory(fixture.CardPath() / "NEWDIR"));
  QTRY_COMPARE(WindowFixture::Names(*Find<QTreeView>(window, "CardList")), QStringList{QStringLiteral("NEWDIR")});
  // Once the run has ended, the window must hold no pointer to the dialog that was closed.
  QVERIFY(MainWindowTestAccess::ProgressDialog(window) == nullptr);
}

void TestMainWindow::backgroundInTheFirstTickLeavesTheRunInPanelZero() {
  // Runs at a limited pace, so the 40,000 bytes take long enough for the run to be seen going on
  // after the dialog has gone.
  WindowFixture fixture(Paced());
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  WriteFile(fixture.CardPath() / "SLOW.BIN", 40000);
  QSet<QWidget*> dialogs;
  ModalWatch background([&dialogs](QWidget* modal) {
    auto* progress = qobject_cast<TransferProgressDialog*>(modal);
    if (progress == nullptr) return;
    dialogs.insert(progress);
    Find<QPushButton>(*progress, "BackgroundButton")->click();
  });
  window.LinkSession().Engine().AddTransfer("gp:\\", MainWindowTestAccess::PcPaneFolder(window).GetPath(), "SLOW.BIN",
                                            EntryKind::Download, 40000);
  QTRY_VERIFY(window.LinkBusy());
  QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
  // The run goes on without the dialog: panel 0 follows it and the gate stays shut.
  QTRY_VERIFY(fixture.Panel(0).startsWith(QLatin1String("Transferring 'SLOW.BIN' to '")));
  QVERIFY(window.LinkBusy());
  QVERIFY(fixture.RunEnded());
  // A second dialog would mean that the window opened it again by itself after the user had sent
  // it away.
  QCOMPARE(dialogs.size(), 1);
  QCOMPARE(FileBytes(fixture.PcPath() / "SLOW.BIN"), FileBytes(fixture.CardPath() / "SLOW.BIN"));
}

// Sent to the background, the dialog leaves the run's percentage to the window's
// title, rising to at most 100; the run's end gives the title back.
void TestMainWindow::titleCarriesTheRunsPercentageInTheBackground() {
  WindowFixture fixture(Paced());
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  QVERIFY(SelectThreePcFiles(fixture));
  const QString caption = window.windowTitle();
  QCOMPARE(caption, QStringLiteral("Quillmere :-)"));

  bool inBackground = false;
  ModalWatch background([&inBackground](QWidget* modal) {
    auto* progress = qobject_cast<TransferProgressDialog*>(modal);
    // Later calls find the flag set and leave the dialog alone, so the button is pressed once.
    if (progress == nullptr || inBackground) return;
    inBackground = true;
    Find<QPushButton>(*progress, "BackgroundButton")->click();
  });
  QList<int> percentages;
  bool titleWhileInFront = false;
  // Matches a title with a percentage and no count of failures. Other titles, such as the plain
  // one that comes back at the end, are passed over by the handler.
  const QRegularExpression percentTitle(QStringLiteral("^(\\d+)% - Quillmere :-\\)$"));
  connect(&window, &QWidget::windowTitleChanged, this, [&](const QString& title) {
    const QRegularExpressionMatch match = percentTitle.match(title);
    if (!match.hasMatch()) return;
    // Becomes true if a percentage reaches the title before the Background button was pressed, and
    // stays true, so the check at the end covers the whole run.
    titleWhileInFront |= !inBackground;
    percentages << match.captured(1).toInt();
  });
  WindowFixture::PressKey(Qt::Key_F5);
  QVERIFY(fixture.RunEnded());
  QVERIFY(!titleWhileInFront);
  QVERIFY(!percentages.isEmpty());
  // The values may repeat but not fall: 10, 10, 35 would pass and 35, 10 would not. With the last
  // one at most 100, none can lie above that.
  QVERIFY2(std::is_sorted(percentages.begin(), percentages.end()), qPrintable(QString::number(percentages.size())));
  QVERIFY(percentages.last() <= 100);
  // The first value has to come from the middle of the run; a title that jumped straight to 100
  // would tell the user nothing.
  QVERIFY(percentages.first() < 100);
  QCOMPARE(window.windowTitle(), caption);
  QCOMPARE(FileBytes(fixture.CardPath() / "C.BIN"), FileBytes(fixture.PcPath() / "C.BIN"));
}

// The user sent the run to the background: the failed middle entry of three leaves it
// there, counted in the title, and File > Show Transfers brings the dialog back with
// the failure listed.
void TestMainWindow::failedEntryLeavesTheRunInTheBackground() {
  WindowFixture fixture(Paced());
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  WriteFile(fixture.PcPath() / "A.BIN", 40000);
  WriteFile(fixture.PcPath() / "B.BIN", 40000);
  // Long enough to bring the dialog back while it goes.
  WriteFile(fixture.PcPath() / "C.BIN", 600000);
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  WindowFixture::SelectRows(*Find<QTreeView>(window, "PcList"),
                            {QStringLiteral("A.BIN"), QStringLiteral("B.BIN"), QStringLiteral("C.BIN")});
  // Removed after its row was selected: the pane still shows B.BIN and the copy still queues it,
  // and the upload then fails when the file is to be opened.
  fs::remove(fixture.PcPath() / "B.BIN");
  QAction* showTransfers = window.findChild<QAction*>(QStringLiteral("ShowTransfersItem"));
  QVERIFY(showTransfers != nullptr);
  QVERIFY(!showTransfers->isVisible());

  // Guarded: the dialog brought back may take the address of the one sent back.
  QList<QPointer<TransferProgressDialog>> dialogs;
  QStringList listedWhenBack;
  ModalWatch watch([&](QWidget* modal) {
    auto* progress = qobject_cast<TransferProgressDialog*>(modal);
    // Each dialog is handled once, the first time it is met. Since the watch is called repeatedly,
    // the failed rows would otherwise be collected several times.
    if (progress == nullptr || dialogs.contains(progress)) return;
    dialogs << progress;
    // The first dialog is sent to the background; the second is the one the menu brings back, and
    // its list of failures is read instead.
    if (dialogs.size() == 1) {
      Find<QPushButton>(*progress, "BackgroundButton")->click();
      return;
    }
    const QTreeWidget& failed = *Find<QTreeWidget>(*progress, "FailedTransfersList");
    for (int row = 0; row < failed.topLevelItemCount(); ++row) listedWhenBack << failed.topLevelItem(row)->text(2);
  });
  WindowFixture::PressKey(Qt::Key_F5);
  // The title with both parts, the percentage and the count of failures. It can appear only after
  // A.BIN is through and B.BIN has been tried.
  const QRegularExpression failedTitle(QStringLiteral("^\\d+% - 1 failed - Quillmere :-\\)$"));
  QTRY_VERIFY_WITH_TIMEOUT(window.windowTitle().contains(failedTitle), 5000);
  QCOMPARE(dialogs.size(), 1);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QVERIFY(showTransfers->isVisible());
  // The run must still be going, or the menu item below would have nothing to show; the large
  // C.BIN is there to make sure of it.
  QVERIFY(!fixture.RunOver());

  // Chosen from the menu, the dialog comes back over the window until the run ends.
  showTransfers->trigger();
  QVERIFY(fixture.RunEnded());
  QCOMPARE(dialogs.size(), 2);
  QCOMPARE(listedWhenBack, QStringList{QStringLiteral("B.BIN")});
  QCOMPARE(fixture.Panel(0), QStringLiteral("Done. 1 of 3 failed: 'B.BIN' could not be opened on the PC"));
  QCOMPARE(window.windowTitle(), QStringLiteral("Quillmere :-)"));
  QVERIFY(!showTransfers->isVisible());
  QCOMPARE(FileBytes(fixture.CardPath() / "C.BIN"), FileBytes(fixture.PcPath() / "C.BIN"));
}

void TestMainWindow::failedEntryIsNamedAtTheEndOfTheRun_data() {
  QTest::addColumn<bool>("ticksLate");
  QTest::newRow("ticks on time") << false;
  // B's failure is drained only after C is done and the engine idle, the run's end
  // still queued behind it.
  QTest::newRow("ticks late") << true;
}

// The middle one of three uploads cannot be read: the second dialog opens inside the
// first, the failure is listed in it, and the run ends naming the file.
void TestMainWindow::failedEntryIsNamedAtTheEndOfTheRun() {
  QFETCH(bool, ticksLate);
  WindowFixture fixture(Paced());
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  QVERIFY(SelectThreePcFiles(fixture));
  // Taken away after it was selected, so the entry is queued as usual and fails only when its turn
  // comes.
  fs::remove(fixture.PcPath() / "B.BIN");
  fixture.Handheld->RecordPackets(true);

  // The second dialog opens from a tick inside the first one's modal loop, so for a
  // while both exist.
  qsizetype mostDialogsAtOnce = 0;
  QStringList failedRow;
  // Looks through the window's children and not at the widget it is given: that is the topmost
  // dialog, and the first one lies beneath it.
  ModalWatch watch([&](QWidget*) {
    const QList<TransferProgressDialog*> open = window.findChildren<TransferProgressDialog*>();
    mostDialogsAtOnce = std::max(mostDialogsAtOnce, open.size());
    for (TransferProgressDialog* dialog : open) {
      if (!dialog->isVisible() || Find<QTreeWidget>(*dialog, "FailedTransfersList")->topLevelItemCount() == 0) continue;
      const QTreeWidgetItem* row = Find<QTreeWidget>(*dialog, "FailedTransfersList")->topLevelItem(0);
      failedRow = QStringList{row->text(0), row->text(1), row->text(2)};
    }
  });
  // Built only for the late row, and after the fixture, so it is destroyed before the window whose
  // timer it holds.
  std::optional<LateTicks> lateTicks;
  if (ticksLate) lateTicks.emplace(window);
  WindowFixture::PressKey(Qt::Key_F5);
  QVERIFY(fixture.RunEnded());
  QCOMPARE(fixture.Panel(0), QStringLiteral("Done. 1 of 3 failed: 'B.BIN' could not be opened on the PC"));
  QCOMPARE(mostDialogsAtOnce, qsizetype(2));
  QCOMPARE(failedRow, (QStringList{QString::fromStdString(WindowFixture::PaneFolderText(fixture.PcPath())),
                                   QStringLiteral("gp:\\"), QStringLiteral("B.BIN")}));
  QCOMPARE(FileBytes(fixture.CardPath() / "A.BIN"), FileBytes(fixture.PcPath() / "A.BIN"));
  QVERIFY(!fs::exists(fixture.CardPath() / "B.BIN"));
  QCOMPARE(FileBytes(fixture.CardPath() / "C.BIN"), FileBytes(fixture.PcPath() / "C.BIN"));

  // B's failure ends an entry while C runs: the card is listed once, after the run,
  // never in the middle of C's upload, and once only however late the window hears
  // of that failure.
  QTRY_VERIFY(!MainWindowTestAccess::CardPaneFolder(window).Busy());
  const std::vector<std::uint8_t> listing = {gpListFolder, 4 /* the length of "gp:\\" */, gpNext, gpNext,
                                             gpGetFreeSpace};
  // The whole sequence has to be equal, so a second listing would fail the test. Two gpNext stand
  // for the two entries on the card, A.BIN and C.BIN, as B.BIN never arrived.
  QCOMPARE(fixture.OpcodesFromListing(), listing);
}

// The refusal finishes the run's only entry; the queue's end follows it while nothing
// runs any more, and opens no second dialog.
void TestMainWindow::refusedLastEntryEndsTheRunNamingIt() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  WriteFile(fixture.PcPath() / "SAVE.DAT", 5000);
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  // Applies to the next upload alone, which is why the same file goes through when it is sent
  // again below.
  fixture.Handheld->RefuseNextUpload();
  QSet<QWidget*> dialogs;
  ModalWatch watch([&dialogs](QWidget* modal) {
    if (qobject_cast<TransferProgressDialog*>(modal) != nullptr) dialogs.insert(modal);
  });
  WindowFixture::DoubleClickRow(*Find<QTreeView>(window, "PcList"), QStringLiteral("SAVE.DAT"));
  QVERIFY(fixture.RunEnded());
  QCOMPARE(fixture.Panel(0), QStringLiteral("Done. 1 of 1 failed: 'SAVE.DAT' was refused by the handheld"));
  QCOMPARE(dialogs.size(), 1);
  QVERIFY(!fs::exists(fixture.CardPath() / "SAVE.DAT"));

  // The next run starts its report afresh.
  window.ShowStatusLine(QString());
  WindowFixture::DoubleClickRow(*Find<QTreeView>(window, "PcList"), QStringLiteral("SAVE.DAT"));
  QVERIFY(fixture.RunEnded());
  QCOMPARE(fixture.Panel(0), QStringLiteral("Done."));
  QCOMPARE(FileBytes(fixture.CardPath() / "SAVE.DAT"), FileBytes(fixture.PcPath() / "SAVE.DAT"));
}

// The card's up button passes no gate; while a download runs in the background it
// moves the pane, and the listing waits for the run's end instead of landing in the
// middle of the download.
void TestMainWindow::upButtonDuringARunListsTheCardAfterIt() {
  WindowFixture fixture(Paced());
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  fs::create_directory(fixture.CardPath() / "GPGAME");
  WriteFile(fixture.CardPath() / "GPGAME" / "SLOW.BIN", 40000);
  QVERIFY(fixture.ListCard("gp:\\GPGAME\\"));
  // Records the download and what follows it, but not the listing of GPGAME made just before.
  fixture.Handheld->RecordPackets(true);
  ModalWatch background([](QWidget* modal) {
    if (auto* progress = qobject_cast<TransferProgressDialog*>(modal))
      Find<QPushButton>(*progress, "BackgroundButton")->click();
  });
  window.LinkSession().Engine().AddTransfer("gp:\\GPGAME\\", MainWindowTestAccess::PcPaneFolder(window).GetPath(),
                                            "SLOW.BIN", EntryKind::Download, 40000);
  QTRY_VERIFY(window.LinkBusy());
  QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);

  QTest::mouseClick(Find<QPushButton>(window, "CardUpButton"), Qt::LeftButton);
  // Compared at once, with the download still going: the path must not wait for the run as the
  // rows do.
  QCOMPARE(MainWindowTestAccess::CardPaneFolder(window).GetPath(), std::string("gp:\\"));
  QVERIFY(fixture.RunEnded());
  QCOMPARE(FileBytes(fixture.PcPath() / "SLOW.BIN"), FileBytes(fixture.CardPath() / "GPGAME" / "SLOW.BIN"));
  QTRY_COMPARE(WindowFixture::Names(*Find<QTreeView>(window, "CardList")), QStringList{QStringLiteral("GPGAME")});
  const std::vector<std::uint8_t> listing = {gpListFolder, 4 /* the length of "gp:\\" */, gpNext, gpGetFreeSpace};
  // The sequence must be that of one undisturbed listing of the root with its single entry. The
  // matching bytes of SLOW.BIN checked above show that the download came through whole as well.
  QCOMPARE(fixture.OpcodesFromListing(), listing);
}

// Expands to a main function that creates the application and runs the slots of this class. It
// needs the class declaration alone, so a test may be defined after it; the generated code
// included at the end completes the class.
QTEST_MAIN(TestMainWindow)
// A name with a byte above 127 reads the same in the pane, the status line and the
// progress dialog.
void TestMainWindow::cardNameShowsTheSameEverywhere() {
  WindowFixture fixture(Paced());
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  // The card's Latin-1 byte, made into a path as the simulated card makes it.
  const fs::path onCard = fixture.CardPath() / FileOfCardName("CAF\xC9.GXB");
  WriteFile(onCard, 40000);
  QVERIFY(fixture.ListCard());
  const QString shown = QStringLiteral("CAF\u00C9.GXB");
  QVERIFY(WindowFixture::Names(*Find<QTreeView>(window, "CardList")).contains(shown));

  // Filled while a modal dialog is up, many times during the paced run; as sets they keep one copy
  // of each different text.
  QSet<QString> lines;
  QSet<QString> fromLines;
  ModalWatch watch([&](QWidget* modal) {
    lines << fixture.Panel(0);
    if (auto* dialog = qobject_cast<TransferProgressDialog*>(modal))
      fromLines << Find<QLabel>(*dialog, "FromLabel")->text();
  });
  WindowFixture::DoubleClickRow(*Find<QTreeView>(window, "CardList"), shown);
  QVERIFY(fixture.RunEnded());
  // The PC's own spelling of the name, which its pane shows as the card's does.
  QCOMPARE(FileBytes(fixture.PcPath() / PathOf(shown)), FileBytes(onCard));
  QTRY_VERIFY(WindowFixture::Names(*Find<QTreeView>(window, "PcList")).contains(shown));
  const QString transferring = QStringLiteral("Transferring '%1' to '%2%3'")
                                   .arg(shown, PathText(fixture.PcPath()), QChar::fromLatin1(PcSeparator));
  // Compares the beginning only, so whatever the line says after the target folder does not
  // matter, and one matching line out of those seen during the run is enough.
  QVERIFY(std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.startsWith(transferring); }));
  QVERIFY(fromLines.contains(QStringLiteral("From: gp:\\") + shown));
}

#include "test_mainwindow.moc"
