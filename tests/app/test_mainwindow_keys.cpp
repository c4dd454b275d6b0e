// The main window driven from the keyboard alone, as users of two-pane file managers
// drive it: the panes' keys and the File menu.

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "WindowFixture.h"

namespace {
const QColor ActivePathBase(0x00, 0x00, 0xFF);
const QColor InactivePathBase(0xA6, 0xCA, 0xF0);

QColor Base(const QLineEdit* edit) { return edit->palette().color(QPalette::Base); }

// Puts the list's cursor on the named row, as the arrow keys would, with the focus there.
void CursorTo(QTreeView& list, const QString& name) {
  list.setFocus();
  list.setCurrentIndex(list.model()->index(WindowFixture::RowOf(list, name), 0));
}

QString CurrentName(const QTreeView& list) { return list.currentIndex().siblingAtColumn(0).data().toString(); }

QStringList SelectedNames(const QTreeView& list) {
  QStringList names;
  for (const QString& name : WindowFixture::Names(list))
    if (list.selectionModel()->isRowSelected(WindowFixture::RowOf(list, name), QModelIndex())) names << name;
  return names;
}

// A pane's list, given the focus as a click into it would.
QTreeView& CardList(WindowFixture& fixture) {
  auto& list = *Find<QTreeView>(*fixture.Window, "CardList");
  list.setFocus();
  return list;
}

QTreeView& PcList(WindowFixture& fixture) {
  auto& list = *Find<QTreeView>(*fixture.Window, "PcList");
  list.setFocus();
  return list;
}

// One row for each pane: true for the card's.
void PaneRows(const char* column) {
  QTest::addColumn<bool>(column);
  QTest::newRow("card") << true;
  QTest::newRow("PC") << false;
}

// Closes whatever modal dialog a command opens.
void CloseDialogs(QWidget* modal) {
  if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
}

// The function keys as held: alone, with Shift, Ctrl or both.
const std::pair<const char*, Qt::KeyboardModifiers> HeldKeys[] = {
    {"", Qt::NoModifier},
    {"Shift+", Qt::ShiftModifier},
    {"Ctrl+", Qt::ControlModifier},
    {"Ctrl+Shift+", Qt::ControlModifier | Qt::ShiftModifier}};

int PacketsOf(const SimulatedHandheld& handheld, std::uint8_t opcode) {
  const std::vector<Packet> packets = handheld.RecordedPackets();
  return int(std::count_if(packets.begin(), packets.end(),
                           [opcode](const Packet& packet) { return ReadOpcode(packet.data()) == opcode; }));
}
}  // namespace

class TestMainWindowKeys : public QObject {
  Q_OBJECT

 private slots:
  void tabSwitchesThePanes();
  void enterOpensTheFolderUnderTheCursor();
  void enterCopiesTheFileUnderTheCursor_data();
  void enterCopiesTheFileUnderTheCursor();
  void backspaceGoesUpAndCtrlBackslashToTheRoot();
  void deleteKeyDeletesAsF8Does_data();
  void deleteKeyDeletesAsF8Does();
  void ctrlASelectsAllButDots_data();
  void ctrlASelectsAllButDots();
  void insertTogglesTheRowAndMovesDown();
  void typedLettersJumpToTheFirstNameStartingWithThem();
  void quitKeysCloseTheWindow_data();
  void quitKeysCloseTheWindow();
  void functionKeysWorkWhereverTheFocusIs_data();
  void functionKeysWorkWhereverTheFocusIs();
  void functionKeysGiveNoCommandBehindABox();
  void fileMenuHoldsEveryCommandWithItsKeys();
  void fileMenuItemsClickTheirButtons_data();
  void fileMenuItemsClickTheirButtons();
  void fileMenuItemFollowsItsButtonsState();
  void fileMenuOpensFromTheKeyboard();
};

void TestMainWindowKeys::tabSwitchesThePanes() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  QCOMPARE(QApplication::focusWidget(), Find<QTreeView>(window, "PcList"));

  WindowFixture::PressKey(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Find<QTreeView>(window, "CardList"));
  QVERIFY(MainWindowTestAccess::CardActive(window));
  QCOMPARE(Base(Find<QLineEdit>(window, "CardPathEdit")), ActivePathBase);
  QCOMPARE(Base(Find<QLineEdit>(window, "PcPathEdit")), InactivePathBase);

  WindowFixture::PressKey(Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Find<QTreeView>(window, "PcList"));
  QVERIFY(!MainWindowTestAccess::CardActive(window));
  QCOMPARE(Base(Find<QLineEdit>(window, "PcPathEdit")), ActivePathBase);

  // Shift+Tab the same, never to a button on the way.
  WindowFixture::PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), Find<QTreeView>(window, "CardList"));
  QVERIFY(MainWindowTestAccess::CardActive(window));
}

void TestMainWindowKeys::enterOpensTheFolderUnderTheCursor() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  fs::create_directories(fixture.CardPath() / "GPMM" / "MUSIC");
  fs::create_directories(fixture.PcPath() / "saves");
  WriteFile(fixture.PcPath() / "saves" / "QUEST.SAV", 10);
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());

  CursorTo(CardList(fixture), QStringLiteral("GPMM"));
  WindowFixture::PressKey(Qt::Key_Return);
  QTRY_COMPARE(Find<QLineEdit>(window, "CardPathEdit")->text(), QStringLiteral("gp:\\GPMM\\"));
  QTRY_VERIFY(!MainWindowTestAccess::CardPaneFolder(window).Busy());
  QVERIFY(WindowFixture::Names(CardList(fixture)).contains(QStringLiteral("MUSIC")));

  CursorTo(PcList(fixture), QStringLiteral("saves"));
  WindowFixture::PressKey(Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(MainWindowTestAccess::PcPaneFolder(window).GetPath(),
           WindowFixture::PaneFolderText(fixture.PcPath() / "saves"));
  QCOMPARE(WindowFixture::Names(PcList(fixture)),
           (QStringList{QStringLiteral("."), QStringLiteral(".."), QStringLiteral("QUEST.SAV")}));
}

void TestMainWindowKeys::enterCopiesTheFileUnderTheCursor_data() { PaneRows("fromCard"); }

// Several rows may be selected: Enter copies the one under the cursor, alone.
void TestMainWindowKeys::enterCopiesTheFileUnderTheCursor() {
  QFETCH(bool, fromCard);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  const fs::path from = fromCard ? fixture.CardPath() : fixture.PcPath();
  const fs::path to = fromCard ? fixture.PcPath() : fixture.CardPath();
  WriteFile(from / "A.GXB", 3000, 'a');
  WriteFile(from / "B.GXB", 5000, 'b');
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());

  QTreeView& list = fromCard ? CardList(fixture) : PcList(fixture);
  WindowFixture::SelectRows(list, {QStringLiteral("A.GXB"), QStringLiteral("B.GXB")});
  CursorTo(list, QStringLiteral("B.GXB"));
  WindowFixture::PressKey(Qt::Key_Return);
  QVERIFY(fixture.RunEnded());
  QCOMPARE(FileBytes(to / "B.GXB"), FileBytes(from / "B.GXB"));
  QVERIFY(!fs::exists(to / "A.GXB"));
}

void TestMainWindowKeys::backspaceGoesUpAndCtrlBackslashToTheRoot() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  fs::create_directories(fixture.CardPath() / "GPMM" / "MUSIC");
  fs::create_directories(fixture.PcPath() / "a" / "b");
  fixture.ShowPcFolder((fixture.PcPath() / "a" / "b").string());
  QVERIFY(fixture.ListCard("gp:\\GPMM\\MUSIC\\"));

  PcList(fixture);
  WindowFixture::PressKey(Qt::Key_Backspace);
  QCOMPARE(MainWindowTestAccess::PcPaneFolder(window).GetPath(), WindowFixture::PaneFolderText(fixture.PcPath() / "a"));
  QVERIFY(WindowFixture::Names(PcList(fixture)).contains(QStringLiteral("b")));
  WindowFixture::PressKey(Qt::Key_Backslash, Qt::ControlModifier);
  QCOMPARE(MainWindowTestAccess::PcPaneFolder(window).GetPath(), PcRoot());

  CardList(fixture);
  WindowFixture::PressKey(Qt::Key_Backspace);
  QCOMPARE(MainWindowTestAccess::CardPaneFolder(window).GetPath(), std::string("gp:\\GPMM\\"));
  QTRY_VERIFY(!MainWindowTestAccess::CardPaneFolder(window).Busy());
  QVERIFY(WindowFixture::Names(CardList(fixture)).contains(QStringLiteral("MUSIC")));
  WindowFixture::PressKey(Qt::Key_Backslash, Qt::ControlModifier);
  QCOMPARE(MainWindowTestAccess::CardPaneFolder(window).GetPath(), std::string("gp:\\"));
  QTRY_COMPARE(WindowFixture::Names(CardList(fixture)), QStringList{QStringLiteral("GPMM")});
}

void TestMainWindowKeys::deleteKeyDeletesAsF8Does_data() {
#ifdef _WIN32
  // Wine's shell has no Recycle Bin to take a PC entry: the card's row alone.
  QTest::addColumn<bool>("onCard");
  QTest::newRow("card") << true;
#else
  PaneRows("onCard");
#endif
}

void TestMainWindowKeys::deleteKeyDeletesAsF8Does() {
  QFETCH(bool, onCard);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  const fs::path folder = onCard ? fixture.CardPath() : fixture.PcPath();
  WriteFile(folder / "GONE.GXB", 10);
  WriteFile(folder / "KEPT.GXB", 10);
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());

  QTreeView& list = onCard ? CardList(fixture) : PcList(fixture);
  WindowFixture::SelectRows(list, {QStringLiteral("GONE.GXB")});
  // The card asks first; the PC's file goes to the trash unasked.
  QList<SeenQuestion> asked;
  ModalWatch answer([&](QWidget* modal) { AnswerQuestion(modal, QStringLiteral("Delete"), asked); });
  WindowFixture::PressKey(Qt::Key_Delete);
  QCOMPARE(asked.size(), onCard ? 1 : 0);
  if (onCard) QVERIFY(fixture.RunEnded());
  QVERIFY(!fs::exists(folder / "GONE.GXB"));
  QVERIFY(fs::exists(folder / "KEPT.GXB"));
}

void TestMainWindowKeys::ctrlASelectsAllButDots_data() { PaneRows("onCard"); }

void TestMainWindowKeys::ctrlASelectsAllButDots() {
  QFETCH(bool, onCard);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  const fs::path folder = (onCard ? fixture.CardPath() : fixture.PcPath()) / "GAMES";
  fs::create_directories(folder / "OLD");
  WriteFile(folder / "A.GXB", 10);
  WriteFile(folder / "B.GXB", 10);
  fixture.ShowPcFolder(folder.string());
  QVERIFY(fixture.ListCard("gp:\\GAMES\\"));

  QTreeView& list = onCard ? CardList(fixture) : PcList(fixture);
  QCOMPARE(WindowFixture::Names(list).mid(0, 2), (QStringList{QStringLiteral("."), QStringLiteral("..")}));
  WindowFixture::PressKey(Qt::Key_A, Qt::ControlModifier);
  QCOMPARE(SelectedNames(list), (QStringList{QStringLiteral("OLD"), QStringLiteral("A.GXB"), QStringLiteral("B.GXB")}));
}

void TestMainWindowKeys::insertTogglesTheRowAndMovesDown() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  for (const char* name : {"A.GXB", "B.GXB", "C.GXB"}) WriteFile(fixture.PcPath() / name, 10);
  fixture.ShowPcFolder(fixture.PcPath().string());
  QTreeView& list = PcList(fixture);
  list.clearSelection();
  CursorTo(list, QStringLiteral("A.GXB"));
  list.clearSelection();

  WindowFixture::PressKey(Qt::Key_Insert);
  QCOMPARE(SelectedNames(list), QStringList{QStringLiteral("A.GXB")});
  QCOMPARE(CurrentName(list), QStringLiteral("B.GXB"));
  WindowFixture::PressKey(Qt::Key_Insert);
  WindowFixture::PressKey(Qt::Key_Insert);
  QCOMPARE(SelectedNames(list),
           (QStringList{QStringLiteral("A.GXB"), QStringLiteral("B.GXB"), QStringLiteral("C.GXB")}));
  // On the last row the cursor stays, and a second Insert takes the row out again.
  QCOMPARE(CurrentName(list), QStringLiteral("C.GXB"));
  WindowFixture::PressKey(Qt::Key_Insert);
  QCOMPARE(SelectedNames(list), (QStringList{QStringLiteral("A.GXB"), QStringLiteral("B.GXB")}));
}

void TestMainWindowKeys::typedLettersJumpToTheFirstNameStartingWithThem() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  for (const char* name : {"alpha.txt", "BETA.TXT", "Betb.txt", "BRAVO.TXT", "CHARLIE.TXT"})
    WriteFile(fixture.PcPath() / name, 10);
  fixture.ShowPcFolder(fixture.PcPath().string());
  QTreeView& list = PcList(fixture);
  CursorTo(list, QStringLiteral("Betb.txt"));

  // The first name from the top, not the next one below the cursor, whatever the case.
  QTest::keyClicks(&list, QStringLiteral("b"));
  QCOMPARE(CurrentName(list), QStringLiteral("BETA.TXT"));
  QCOMPARE(SelectedNames(list), QStringList{QStringLiteral("BETA.TXT")});
  QTest::keyClicks(&list, QStringLiteral("etb"));
  QCOMPARE(CurrentName(list), QStringLiteral("Betb.txt"));
  // Letters no name starts with leave the cursor where it is.
  QTest::keyClicks(&list, QStringLiteral("x"));
  QCOMPARE(CurrentName(list), QStringLiteral("Betb.txt"));

  // After a pause the letters start a new name: the pause, on the real clock, is what is tested.
  QTest::qWait(QApplication::keyboardInputInterval() + 100);
  QTest::keyClicks(&list, QStringLiteral("A"));
  QCOMPARE(CurrentName(list), QStringLiteral("alpha.txt"));
  QTest::qWait(QApplication::keyboardInputInterval() + 100);
  QTest::keyClicks(&list, QStringLiteral("br"));
  QCOMPARE(CurrentName(list), QStringLiteral("BRAVO.TXT"));
}

void TestMainWindowKeys::quitKeysCloseTheWindow_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier);
  QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier);
}

void TestMainWindowKeys::quitKeysCloseTheWindow() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  WindowFixture::PressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QTRY_VERIFY(!fixture.Window->isVisible());
}

void TestMainWindowKeys::functionKeysWorkWhereverTheFocusIs_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("modifiers");
  for (const char* focus : {"CardList", "CardPathEdit", "PcPathEdit", "CopyButton"})
    for (const auto& [held, modifiers] : HeldKeys)
      QTest::addRow("%sF2 on %s", held, focus) << QString::fromLatin1(focus) << int(modifiers);
}

// With the card pane active, F2 lists the card once, from its list, a path edit (the
// other pane's too) or a button, whether Shift, Ctrl or both are held or not.
void TestMainWindowKeys::functionKeysWorkWhereverTheFocusIs() {
  QFETCH(QString, focus);
  QFETCH(int, modifiers);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  WriteFile(fixture.CardPath() / "A.GXB", 10);
  CardList(fixture);
  QTRY_VERIFY(MainWindowTestAccess::CardActive(window));
  auto* focused = Find<QWidget>(window, qPrintable(focus));
  focused->setFocus();
  QCOMPARE(QApplication::focusWidget(), focused);

  fixture.Handheld->RecordPackets(true);
  WindowFixture::PressKey(Qt::Key_F2, Qt::KeyboardModifiers(modifiers));
  QTRY_COMPARE(WindowFixture::Names(*Find<QTreeView>(window, "CardList")), QStringList{QStringLiteral("A.GXB")});
  QTRY_VERIFY(!MainWindowTestAccess::CardPaneFolder(window).Busy());
  QCOMPARE(PacketsOf(*fixture.Handheld, gpListFolder), 1);
  QVERIFY(MainWindowTestAccess::CardActive(window));
}

// A command's box has the keys while it is up: no function key, held or not, gives a
// command of the window behind it, and nothing goes to the handheld.
void TestMainWindowKeys::functionKeysGiveNoCommandBehindABox() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  PcList(fixture);
  const std::size_t packetsBefore = fixture.Handheld->PacketsReceived();
  QList<QWidget*> boxes;
  ModalWatch answer([&](QWidget* modal) {
    if (!modal->isActiveWindow() || boxes.contains(modal)) return;
    boxes << modal;
    if (boxes.size() == 1) {
      for (const auto& [held, modifiers] : HeldKeys)
        for (const Qt::Key key : {Qt::Key_F2, Qt::Key_F7, Qt::Key_F9}) WindowFixture::PressKey(key, modifiers);
    }
    qobject_cast<QDialog*>(modal)->reject();
  });
  // New Folder's name box, on the PC.
  WindowFixture::PressKey(Qt::Key_F7);
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(fixture.Handheld->PacketsReceived(), packetsBefore);
}

void TestMainWindowKeys::fileMenuHoldsEveryCommandWithItsKeys() {
  WindowFixture fixture;
  MainWindow& window = *fixture.Window;
  QCOMPARE(Find<QAction>(window, "FileMenuTitle")->text(), QStringLiteral("&File"));
  QCOMPARE(Find<QAction>(window, "FileMenuTitle")->menu(), Find<QMenu>(window, "FileMenu"));
  // A program's own item goes above Quit.
  QAction own(QStringLiteral("Own item"));
  window.AddToFileMenu(own);

  QStringList shown;
  // As the menu shows them: Show Transfers is there only while a run goes on behind the window.
  for (const QAction* item : Find<QMenu>(window, "FileMenu")->actions()) {
    if (item->isSeparator() || !item->isVisible()) continue;
    QStringList keys;
    for (const QKeySequence& key : item->shortcuts()) keys << key.toString();
    shown << item->text() + (keys.isEmpty() ? QString() : QLatin1Char(' ') + keys.join(QLatin1Char(',')));
  }
  QCOMPARE(shown,
           (QStringList{QStringLiteral("Refresh F2"), QStringLiteral("View F3"), QStringLiteral("Edit F4"),
                        QStringLiteral("Copy F5"), QStringLiteral("Move F6"), QStringLiteral("New Folder F7"),
                        QStringLiteral("Delete F8,Del"), QStringLiteral("Information F9"), QStringLiteral("PC Places"),
                        QStringLiteral("Own item"), QStringLiteral("Quit F10,Ctrl+Q")}));
  // The PC Places item is the PC button's menu.
  QCOMPARE(Find<QMenu>(window, "FileMenu")->actions().at(9)->menu(), Find<QMenu>(window, "PcPlacesMenu"));
}

void TestMainWindowKeys::fileMenuItemsClickTheirButtons_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("button");
  QTest::newRow("Refresh") << "RefreshButtonItem" << QStringLiteral("RefreshButton");
  QTest::newRow("View") << "ViewButtonItem" << QStringLiteral("ViewButton");
  QTest::newRow("Edit") << "EditButtonItem" << QStringLiteral("EditButton");
  QTest::newRow("Copy") << "CopyButtonItem" << QStringLiteral("CopyButton");
  QTest::newRow("New Folder") << "NewFolderButtonItem" << QStringLiteral("NewFolderButton");
  QTest::newRow("Delete") << "DeleteButtonItem" << QStringLiteral("DeleteButton");
  QTest::newRow("Information") << "InfoButtonItem" << QStringLiteral("InfoButton");
}

void TestMainWindowKeys::fileMenuItemsClickTheirButtons() {
  QFETCH(QString, item);
  QFETCH(QString, button);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  ModalWatch close(CloseDialogs);
  QSignalSpy clicked(Find<QPushButton>(*fixture.Window, qPrintable(button)), &QPushButton::clicked);
  Find<QAction>(*fixture.Window, qPrintable(item))->trigger();
  QCOMPARE(clicked.size(), 1);
}

// Move is offered exactly while its button is, whoever enables the button.
void TestMainWindowKeys::fileMenuItemFollowsItsButtonsState() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  auto* move = Find<QPushButton>(*fixture.Window, "MoveButton");
  QAction* item = Find<QAction>(*fixture.Window, "MoveButtonItem");
  QCOMPARE(item->isEnabled(), move->isEnabled());
  const bool was = move->isEnabled();
  move->setEnabled(!was);
  QCOMPARE(item->isEnabled(), !was);
  QSignalSpy clicked(move, &QPushButton::clicked);
  ModalWatch close(CloseDialogs);
  WindowFixture::PressKey(Qt::Key_F6);
  QCOMPARE(clicked.size(), was ? 0 : 1);
  move->setEnabled(was);
  QCOMPARE(item->isEnabled(), was);
}

void TestMainWindowKeys::fileMenuOpensFromTheKeyboard() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  auto* menu = Find<QMenu>(*fixture.Window, "FileMenu");
  WindowFixture::PressKey(Qt::Key_F, Qt::AltModifier);
  QTRY_VERIFY(menu->isVisible());
  QTest::keyClick(menu, Qt::Key_Escape);
  QTRY_VERIFY(!menu->isVisible());
}

QTEST_MAIN(TestMainWindowKeys)
#include "test_mainwindow_keys.moc"
