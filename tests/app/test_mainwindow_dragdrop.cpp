// Drag and drop on the main window's panes: rows from the other pane, and files from
// the desktop's file manager, delivered as real drag and drop events.

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "FolderListModel.h"
#include "TransferEngine.h"
#include "TransferProgressDialog.h"
#include "WindowFixture.h"

namespace {
// Compared whole with the box's text, so the space at the end counts.
const QString BusyBoxText =
    QStringLiteral("A transfer is already taking place. Please wait until the transfer is completed. ");
const QString NoLinkBoxText = QStringLiteral(
    "There is currently no available connection to use. Ensure the lead is firmly plugged in and "
    "that the drivers are installed.");

// Enters, moves over and drops on the list as a drag from elsewhere does; true when
// the list took the drop as a copy.
bool Drop(QTreeView& list, const QMimeData& data) {
  // Item views take drag events on their viewport, not on the view itself. The events are sent
  // directly, so each handler has run by the time sendEvent returns.
  QWidget& viewport = *list.viewport();
  const QPoint at = viewport.rect().center();
  const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&viewport, &enter);
  // A widget that refuses the enter gets no move or drop in a real drag either.
  if (!enter.isAccepted()) return false;
  QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&viewport, &move);
  QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&viewport, &drop);
  // A move is offered as well, so acceptance alone is not enough: a handler that settled on moving
  // the files makes this false.
  return drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
}

// What the list hands a drag of its selected rows.
std::unique_ptr<QMimeData> DraggedRows(const QTreeView& list) {
  // The model hands over a new object that the caller owns. Rows have to be selected first, as the
  // data is built from the selection at the time of the call.
  return std::unique_ptr<QMimeData>(list.model()->mimeData(list.selectionModel()->selectedIndexes()));
}

// Carries the paths as local file URLs, the form in which a file manager passes on files and
// folders alike.
std::unique_ptr<QMimeData> DesktopFiles(const std::vector<fs::path>& paths) {
  QList<QUrl> urls;
  for (const fs::path& path : paths) urls << QUrl::fromLocalFile(QString::fromStdString(path.string()));
  auto data = std::make_unique<QMimeData>();
  data->setUrls(urls);
  return data;
}
}  // namespace

// The tests share one course: lay out files on the card folder and the PC folder, list the panes,
// drop, wait, then compare bytes on disk. A true result from Drop says only that the pane took the
// event; the copying is waited for separately, with RunEnded, RunOver or a QTRY check on the
// status line.
class TestMainWindowDragDrop : public QObject {
  Q_OBJECT

 private slots:
  void rowsDroppedOnTheOtherPaneAreCopiedAsF5Copies_data();
  void rowsDroppedOnTheOtherPaneAreCopiedAsF5Copies();
  void rowsAreNotTakenByTheirOwnPane();
  void desktopFilesDroppedOnTheCardAreUploaded();
  void desktopDropsOnTheCardArePlannedAsF5_data();
  void desktopDropsOnTheCardArePlannedAsF5();
  void desktopDropsOfOneNameAreAsked_data();
  void desktopDropsOfOneNameAreAsked();
  void desktopFilesDroppedOnThePcAreCopied();
  void pcDropsReplaceNothingAndNeverCopyAFolderIntoItself();
  void dropsAreRefusedAsF5Is_data();
  void dropsAreRefusedAsF5Is();
};

void TestMainWindowDragDrop::rowsDroppedOnTheOtherPaneAreCopiedAsF5Copies_data() {
  QTest::addColumn<bool>("fromCard");
  QTest::newRow("card to PC") << true;
  QTest::newRow("PC to card") << false;
}

// The row picks the direction, and source and target swap with it. Two of three files are
// selected, so C.GXB shows that only the selection is copied, and differing sizes and letters
// would reveal contents that changed places.
void TestMainWindowDragDrop::rowsDroppedOnTheOtherPaneAreCopiedAsF5Copies() {
  QFETCH(bool, fromCard);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  const fs::path from = fromCard ? fixture.CardPath() : fixture.PcPath();
  const fs::path to = fromCard ? fixture.PcPath() : fixture.CardPath();
  WriteFile(from / "A.GXB", 3000, 'a');
  WriteFile(from / "B.GXB", 70001, 'b');
  WriteFile(from / "C.GXB", 10, 'c');
  // Both panes are listed after the files are written, since rows can only be selected once the
  // list shows them.
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  auto& source = *Find<QTreeView>(window, fromCard ? "CardList" : "PcList");
  auto& target = *Find<QTreeView>(window, fromCard ? "PcList" : "CardList");
  QVERIFY(source.dragEnabled());

  WindowFixture::SelectRows(source, {QStringLiteral("A.GXB"), QStringLiteral("B.GXB")});
  // The drag's own source pane may have lost the focus on the way.
  target.setFocus();
  const std::unique_ptr<QMimeData> rows = DraggedRows(source);
  // Rows from a pane travel in the model's own format, which sets them apart from a file manager's
  // URLs.
  QVERIFY(rows->hasFormat(QLatin1String(FolderListModel::RowsMimeType)));
  QVERIFY(Drop(target, *rows));
  QVERIFY(fixture.RunEnded());
  QCOMPARE(FileBytes(to / "A.GXB"), FileBytes(from / "A.GXB"));
  QCOMPARE(FileBytes(to / "B.GXB"), FileBytes(from / "B.GXB"));
  QVERIFY(!fs::exists(to / "C.GXB"));
  // The pane the rows came from ends as the active one, even though the focus was put on the
  // target before the drop.
  QCOMPARE(MainWindowTestAccess::CardActive(window), fromCard);
}

// Two drags that the PC pane has to turn down: its own selected rows, and a web address.
void TestMainWindowDragDrop::rowsAreNotTakenByTheirOwnPane() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  WriteFile(fixture.PcPath() / "A.GXB", 10);
  fixture.ShowPcFolder(fixture.PcPath().string());
  auto& list = *Find<QTreeView>(*fixture.Window, "PcList");
  WindowFixture::SelectRows(list, {QStringLiteral("A.GXB")});
  QVERIFY(!Drop(list, *DraggedRows(list)));
  // Nor anything that names no local file.
  QMimeData remote;
  remote.setUrls({QUrl(QStringLiteral("https://example.org/A.GXB"))});
  QVERIFY(!Drop(list, remote));
  // Gives anything wrongly started time to reach the queue before it is counted.
  QVERIFY(fixture.Settle());
  // QCOMPARE wants both sides of one type, so the zero takes its type from QueueLength().
  QCOMPARE(fixture.Window->LinkSession().Engine().QueueLength(),
           decltype(fixture.Window->LinkSession().Engine().QueueLength()){0});
}

void TestMainWindowDragDrop::desktopFilesDroppedOnTheCardAreUploaded() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  fs::create_directories(fixture.CardPath() / "GPGAME");
  // The card pane shows a subfolder, so the checks below also prove that a drop goes into the
  // listed folder and not the card's root.
  QVERIFY(fixture.ListCard("gp:\\GPGAME\\"));
  QTemporaryDir desktop;
  const fs::path from = desktop.path().toStdString();
  WriteFile(from / "QUEST.GXB", 70001, 'q');
  WriteFile(from / "SAVE.SAV", 100, 's');

  QVERIFY(Drop(*Find<QTreeView>(*fixture.Window, "CardList"), *DesktopFiles({from / "QUEST.GXB", from / "SAVE.SAV"})));
  QVERIFY(fixture.RunEnded());
  QCOMPARE(FileBytes(fixture.CardPath() / "GPGAME" / "QUEST.GXB"), FileBytes(from / "QUEST.GXB"));
  QCOMPARE(FileBytes(fixture.CardPath() / "GPGAME" / "SAVE.SAV"), FileBytes(from / "SAVE.SAV"));
  // The pane may be listed anew only after the run has ended, hence the repeated check.
  QTRY_VERIFY(WindowFixture::Names(*Find<QTreeView>(*fixture.Window, "CardList")).contains(QStringLiteral("SAVE.SAV")));
}

// The first column answers the box of left-out entries, the second the replace question. On Cancel
// the second question is never reached, so that row has no answer for it.
void TestMainWindowDragDrop::desktopDropsOnTheCardArePlannedAsF5_data() {
  QTest::addColumn<QString>("leftOutAnswer");
  QTest::addColumn<QString>("replaceAnswer");
  QTest::newRow("the rest, replacing") << "Copy the Rest" << QStringLiteral("Replace");
  QTest::newRow("the rest, skipping") << "Copy the Rest" << QStringLiteral("Skip");
  QTest::newRow("cancelled") << "Cancel" << QStringLiteral("");
}

// Dropped from two desktop folders: a folder goes whole, a file already on the card
// is asked about, and a name the card cannot hold and a link are listed in one box
// before anything is sent.
void TestMainWindowDragDrop::desktopDropsOnTheCardArePlannedAsF5() {
  QFETCH(QString, leftOutAnswer);
  QFETCH(QString, replaceAnswer);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  WriteFile(fixture.CardPath() / "SAVE.SAV", 40, 'o');
  // Kept from before the drop, because the Skip row has to find these same bytes on the card
  // afterwards.
  const QByteArray oldSave = FileBytes(fixture.CardPath() / "SAVE.SAV");
  QVERIFY(fixture.ListCard());
  QTemporaryDir desktop;
  QTemporaryDir downloads;
  const fs::path from = desktop.path().toStdString();
  const fs::path other = downloads.path().toStdString();
  fs::create_directories(from / "GAME" / "DATA");
  WriteFile(from / "GAME" / "GAME.GXB", 3000, 'g');
  WriteFile(from / "GAME" / "DATA" / "LEVEL1.DAT", 500, 'l');
  WriteFile(other / "SAVE.SAV", 100, 'n');
  WriteFile(other / "A VERY LONG NAME.TXT", 10, 'x');
#ifndef _WIN32  // libstdc++ makes no links on Windows
  // The name has the same shape as SAVE.SAV, which the card takes, so being a link is the only
  // thing that bars it.
  fs::create_symlink(other / "SAVE.SAV", other / "LINK.SAV");
#endif
  QList<SeenQuestion> asked;
  // Two kinds of box can come up in one run; the title decides which of the row's answers is
  // given.
  ModalWatch watch([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box != nullptr)
      AnswerQuestion(modal, box->windowTitle() == QLatin1String("Replace File") ? replaceAnswer : leftOutAnswer, asked);
  });
  // Recording starts after the card has been listed, so those packets are not in the record and
  // the cancelled row can demand an empty one.
  fixture.Handheld->RecordPackets(true);

  std::vector<fs::path> dropped{from / "GAME", other / "SAVE.SAV", other / "A VERY LONG NAME.TXT"};
#ifndef _WIN32
  dropped.push_back(other / "LINK.SAV");
#endif
  QVERIFY(Drop(*Find<QTreeView>(*fixture.Window, "CardList"), *DesktopFiles(dropped)));
  // The left-out box has to have come up and the link to be idle again, which holds for the
  // cancelled row too, where no transfer starts.
  QVERIFY(QTest::qWaitFor([&] { return !asked.isEmpty() && !fixture.Window->LinkBusy(); }, 10000));
  QCOMPARE(asked[0].Title, QStringLiteral("Entries Left Out"));
  QVERIFY(asked[0].Text.contains(QLatin1String("A VERY LONG NAME.TXT")));
#ifndef _WIN32
  QVERIFY(asked[0].Text.contains(QLatin1String("LINK.SAV")));
#endif
  // Cancelling drops the whole plan, the entries without a problem included: no second box, no
  // packet, and no GAME folder on the card.
  if (leftOutAnswer == QLatin1String("Cancel")) {
    QVERIFY(fixture.Settle());
    QCOMPARE(asked.size(), 1);
    QVERIFY(fixture.Handheld->RecordedPackets().empty());
    QVERIFY(!fs::exists(fixture.CardPath() / "GAME"));
    return;
  }
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 10000));
  QCOMPARE(asked.size(), 2);
  QCOMPARE(asked[1].Title, QStringLiteral("Replace File"));
  QVERIFY(asked[1].Text.contains(QLatin1String("'SAVE.SAV'")));
  QCOMPARE(FileBytes(fixture.CardPath() / "GAME" / "GAME.GXB"), FileBytes(from / "GAME" / "GAME.GXB"));
  QCOMPARE(FileBytes(fixture.CardPath() / "GAME" / "DATA" / "LEVEL1.DAT"),
           FileBytes(from / "GAME" / "DATA" / "LEVEL1.DAT"));
  // With Replace the card holds the 100 bytes that were dropped, with Skip the 40 it had before.
  QCOMPARE(FileBytes(fixture.CardPath() / "SAVE.SAV"),
           replaceAnswer == QLatin1String("Replace") ? FileBytes(other / "SAVE.SAV") : oldSave);
  QVERIFY(!fs::exists(fixture.CardPath() / "LINK.SAV"));
  // The whole root is compared, so the long name would be noticed under a shortened form as well.
  // Directory iteration has no fixed order, hence the sort.
  QStringList onCard;
  for (const auto& entry : fs::directory_iterator(fixture.CardPath()))
    onCard << QString::fromStdString(entry.path().filename().string());
  onCard.sort();
  QCOMPARE(onCard, (QStringList{QStringLiteral("GAME"), QStringLiteral("SAVE.SAV")}));
}

// The answer decides which source survives: Replace lets the later file take the name, Skip keeps
// the earlier one.
void TestMainWindowDragDrop::desktopDropsOfOneNameAreAsked_data() {
  QTest::addColumn<QString>("answer");
  QTest::newRow("Replace: the second") << "Replace";
  QTest::newRow("Skip: the first") << "Skip";
}

// Two dropped files of one name from two desktop folders would be one card file: asked
// before anything is sent, as a file already on the card is, and one of them sent.
void TestMainWindowDragDrop::desktopDropsOfOneNameAreAsked() {
  QFETCH(QString, answer);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  QVERIFY(fixture.ListCard());
  QTemporaryDir desktop;
  QTemporaryDir downloads;
  const fs::path first = desktop.path().toStdString();
  const fs::path second = downloads.path().toStdString();
  // The sizes differ so that the question's text can be checked for both, "(30 bytes)" and "(300
  // bytes)".
  WriteFile(first / "SAVE.DAT", 30, 'a');
  WriteFile(second / "SAVE.DAT", 300, 'b');
  QList<SeenQuestion> asked;
  ModalWatch watch([&](QWidget* modal) { AnswerQuestion(modal, answer, asked); });
  fixture.Handheld->RecordPackets(true);

  QVERIFY(
      Drop(*Find<QTreeView>(*fixture.Window, "CardList"), *DesktopFiles({first / "SAVE.DAT", second / "SAVE.DAT"})));
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 10000));
  // The card starts without this file, so the one question can only come from the two dropped
  // files clashing with each other.
  QCOMPARE(asked.size(), 1);
  QCOMPARE(asked[0].Title, QStringLiteral("Replace File"));
  QCOMPARE(asked[0].Buttons,
           (QStringList{QStringLiteral("Replace"), QStringLiteral("Skip"), QStringLiteral("Replace All"),
                        QStringLiteral("Skip All"), QStringLiteral("Cancel")}));
  // Each by where it comes from, the one that would be replaced first.
  const QString firstPath = QDir::toNativeSeparators(desktop.filePath(QStringLiteral("SAVE.DAT")));
  // Native separators, because the box is searched for the paths as the platform writes them.
  const QString secondPath = QDir::toNativeSeparators(downloads.filePath(QStringLiteral("SAVE.DAT")));
  QVERIFY2(
      asked[0].Text.indexOf(firstPath) >= 0 && asked[0].Text.indexOf(firstPath) < asked[0].Text.indexOf(secondPath),
      qPrintable(asked[0].Text));
  QVERIFY(asked[0].Text.contains(QLatin1String("(30 bytes)")));
  QVERIFY(asked[0].Text.contains(QLatin1String("(300 bytes)")));
  // The name goes over the link once. Sending both files and letting the second overwrite the
  // first would leave the right bytes for Replace, but fail here.
  QCOMPARE(fixture.StringsSent([](const QString& text) { return text == QLatin1String("SAVE.DAT"); }).size(), 1);
  QCOMPARE(FileBytes(fixture.CardPath() / "SAVE.DAT"),
           FileBytes((answer == QLatin1String("Replace") ? second : first) / "SAVE.DAT"));
}

// A folder is copied with all it holds, a nested hidden file included. In the pane's list at the
// end folders come before files, so "saves" stands ahead of "notes.txt".
void TestMainWindowDragDrop::desktopFilesDroppedOnThePcAreCopied() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  QTemporaryDir desktop;
  const fs::path from = desktop.path().toStdString();
  WriteFile(from / "notes.txt", 5000, 'n');
  fs::create_directories(from / "saves" / "old");
  WriteFile(from / "saves" / "a.sav", 300, 'a');
  WriteFile(from / "saves" / "old" / ".hidden", 20, 'h');

  QVERIFY(Drop(*Find<QTreeView>(*fixture.Window, "PcList"), *DesktopFiles({from / "notes.txt", from / "saves"})));
  QTRY_VERIFY(fixture.Panel(0).startsWith(QLatin1String("Copied")));
  // The count is of dropped entries, not of files: notes.txt and the folder saves make 2, though
  // three files are copied.
  QCOMPARE(fixture.Panel(0), QStringLiteral("Copied 2 of 2 dropped entries into '%1'.")
                                 .arg(QString::fromStdString(WindowFixture::PaneFolderText(fixture.PcPath()))));
  for (const fs::path& relative : {fs::path("notes.txt"), fs::path("saves/a.sav"), fs::path("saves/old/.hidden")})
    QCOMPARE(FileBytes(fixture.PcPath() / relative), FileBytes(from / relative));
  // The PC pane shows them.
  QCOMPARE(
      WindowFixture::Names(*Find<QTreeView>(*fixture.Window, "PcList")),
      (QStringList{QStringLiteral("."), QStringLiteral(".."), QStringLiteral("saves"), QStringLiteral("notes.txt")}));
}

// Makes two drops in turn, and both are taken as drops. The refusal shows in the status line and
// in what is left on disk, not in the result of Drop.
void TestMainWindowDragDrop::pcDropsReplaceNothingAndNeverCopyAFolderIntoItself() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  const fs::path here = fixture.PcPath() / "here";
  fs::create_directories(here / "inner");
  WriteFile(fixture.PcPath() / "mine.txt", 10, 'm');
  QTemporaryDir desktop;
  const fs::path from = desktop.path().toStdString();
  WriteFile(from / "mine.txt", 20, 'x');
  fixture.ShowPcFolder((here / "inner").string());

  // The pane shows here\inner, which lies inside the dropped folder, so a copy would have to
  // contain itself.
  QVERIFY(Drop(*Find<QTreeView>(*fixture.Window, "PcList"), *DesktopFiles({here})));
  QTRY_VERIFY(fixture.Panel(0).startsWith(QLatin1String("Copied")));
  QVERIFY(fixture.Panel(0).contains(QLatin1String("a folder cannot be copied into itself")));
  QVERIFY(!fs::exists(here / "inner" / "here"));

  fixture.ShowPcFolder(fixture.PcPath().string());
  // The first drop's line also starts with "Copied". Cleared here, it cannot satisfy the wait for
  // the second.
  fixture.Window->ShowStatusLine(QString());
  QVERIFY(Drop(*Find<QTreeView>(*fixture.Window, "PcList"), *DesktopFiles({from / "mine.txt"})));
  QTRY_VERIFY(fixture.Panel(0).startsWith(QLatin1String("Copied 0 of 1")));
  QVERIFY(fixture.Panel(0).contains(QLatin1String("mine.txt: already there")));
  // Still the 10 bytes of the file that was there, not the 20 of the one dropped.
  QCOMPARE(fs::file_size(fixture.PcPath() / "mine.txt"), std::uintmax_t{10});
}

// The pane column says both where the drop lands and what is dropped. "PcList" takes rows from the
// card pane, "PcList+files" desktop files on the PC pane, and "CardList" desktop files on the card
// pane.
void TestMainWindowDragDrop::dropsAreRefusedAsF5Is_data() {
  QTest::addColumn<QString>("state");
  QTest::addColumn<QString>("pane");
  QTest::addColumn<QString>("text");
  QTest::newRow("transfer, rows") << "transfer" << QStringLiteral("PcList") << BusyBoxText;
  QTest::newRow("transfer, on the card") << "transfer" << QStringLiteral("CardList") << BusyBoxText;
  QTest::newRow("transfer, on the PC") << "transfer" << QStringLiteral("PcList+files") << BusyBoxText;
  QTest::newRow("link down, on the card") << "unplugged" << QStringLiteral("CardList") << NoLinkBoxText;
}

// Nothing is queued, sent or copied after the box.
void TestMainWindowDragDrop::dropsAreRefusedAsF5Is() {
  QFETCH(QString, state);
  QFETCH(QString, pane);
  QFETCH(QString, text);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  WriteFile(fixture.CardPath() / "BIG.BIN", 1000);
  WriteFile(fixture.CardPath() / "A.GXB", 10);
  QVERIFY(fixture.ListCard());
  fixture.Handheld->RecordPackets(true);
  QTemporaryDir desktop;
  const fs::path from = desktop.path().toStdString();
  WriteFile(from / "new.txt", 10);
  if (state == QLatin1String("transfer")) {
    // A download the handheld never answers, with its dialog sent to the background.
    fixture.Handheld->StaySilentFromPacket(1);
    // Lives only to the end of this block, so it is gone before the watch that answers the message
    // boxes is set up.
    ModalWatch background([](QWidget* modal) {
      if (auto* progress = qobject_cast<TransferProgressDialog*>(modal))
        Find<QPushButton>(*progress, "BackgroundButton")->click();
    });
    window.LinkSession().Engine().AddTransfer("gp:\\", WindowFixture::PaneFolderText(fixture.PcPath()), "BIG.BIN",
                                              EntryKind::Download, 1000);
    QTRY_VERIFY(window.LinkBusy());
    // The progress dialog has to be out of the way first, as a modal window would block input to
    // the panes.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
  } else {
    fixture.Handheld->Unplug();
    // The drop has to wait until the window itself has noticed the lost link.
    QTRY_COMPARE(fixture.Panel(1), QStringLiteral("Disconnected"));
  }
  // The stalled download already accounts for queue entries and packets of its own, so the state
  // before the drop is the measure, not zero.
  const std::size_t queued = window.LinkSession().Engine().QueueLength();
  const std::size_t packets = fixture.Handheld->RecordedPackets().size();

  QList<SeenBox> boxes;
  ModalWatch answer([&boxes](QWidget* modal) { AnswerMessageBox(modal, boxes); });
  std::unique_ptr<QMimeData> data;
  if (pane == QLatin1String("PcList")) {
    WindowFixture::SelectRows(*Find<QTreeView>(window, "CardList"), {QStringLiteral("A.GXB")});
    data = DraggedRows(*Find<QTreeView>(window, "CardList"));
  } else {
    data = DesktopFiles({from / "new.txt"});
  }
  // The pane still takes the drop; the refusal comes afterwards as a message box, so true is
  // expected here even in these states.
  QVERIFY(Drop(*Find<QTreeView>(window, pane.startsWith(QLatin1String("Card")) ? "CardList" : "PcList"), *data));
  // The box may come up only after the drop event has returned. One box is expected for the whole
  // drop.
  QTRY_COMPARE(boxes.size(), 1);
  QCOMPARE(boxes.front().Text, text);
  // A transfer goes on throughout: only time shows that nothing follows the box.
  QTest::qWait(100);
  QCOMPARE(window.LinkSession().Engine().QueueLength(), queued);
  QCOMPARE(fixture.Handheld->RecordedPackets().size(), packets);
  // Just one of the two names was dropped in any row; checking both covers every row without a
  // branch.
  QVERIFY(!fs::exists(fixture.PcPath() / "new.txt"));
  QVERIFY(!fs::exists(fixture.PcPath() / "A.GXB"));
}

QTEST_MAIN(TestMainWindowDragDrop)
#include "test_mainwindow_dragdrop.moc"
