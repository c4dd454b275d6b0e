// Whole folders through the main window on the simulated handheld: copies both ways,
// the whole card backed up, the replace question, names the card cannot hold, names
// taken by the other kind of entry, and moves.

#include <QInputDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include <map>

#include "AnyNames.h"
#include "Packet.h"

#include "TransferEngine.h"
#include "TransferProgressDialog.h"
#include "WindowFixture.h"

namespace {
// Every file below a folder, by its path relative to it, with its bytes; folders as "/".
std::map<std::string, QByteArray> Tree(const fs::path& top) {
  std::map<std::string, QByteArray> tree;
  for (const auto& entry : fs::recursive_directory_iterator(top)) {
    const std::string relative = fs::relative(entry.path(), top).string();
    tree[relative] = entry.is_directory() ? QByteArray("/") : FileBytes(entry.path());
  }
  return tree;
}

// A tree `depth` folders deep, `perFolder` files in each folder, names the card can hold.
int MakeTree(const fs::path& top, int depth, int perFolder, int branches) {
  fs::create_directories(top);
  int files = 0;
  for (int i = 0; i < perFolder; ++i) {
    WriteFile(top / ("F" + std::to_string(i) + ".DAT"), static_cast<std::size_t>(37 * i + depth * 11),
              static_cast<char>('a' + (i + depth) % 20));
    ++files;
  }
  if (depth == 0) return files;
  for (int b = 0; b < branches; ++b)
    files += MakeTree(top / ("D" + std::to_string(depth) + std::to_string(b)), depth - 1, perFolder, branches);
  return files;
}

// What a folder holds, by name, in order; nothing where there is no folder.
std::vector<fs::path> FolderContents(const fs::path& folder) {
  std::vector<fs::path> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    names.push_back(entry->path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// "60,001".
QString Thousands(int number) {
  QString text = QString::number(number);
  for (qsizetype at = text.size() - 3; at > 0; at -= 3) text.insert(at, QLatin1Char(','));
  return text;
}

// The rows of "Failed Transfers" of the progress dialogs that came up.
struct FailedRows {
  QStringList Rows;
  void Take(QWidget* modal) {
    auto* dialog = qobject_cast<TransferProgressDialog*>(modal);
    if (dialog == nullptr) return;
    auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("FailedTransfersList"));
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
      const QString text = list->topLevelItem(row)->text(2) + QStringLiteral(": ") + list->topLevelItem(row)->text(3);
      if (!Rows.contains(text)) Rows << text;
    }
  }
};

}  // namespace

class TestWindowFolders : public QObject {
  Q_OBJECT

 private slots:
  void folderCopiedDownAndBackUp();
  void wholeCardBackedUp();
  void replaceQuestion_data();
  void replaceQuestion();
  void replaceQuestionOnTheCard();
  void namesTheCardCannotHold_data();
  void namesTheCardCannotHold();
  void leftOutEntriesReadFromTheSelectionsFolder_data();
  void leftOutEntriesReadFromTheSelectionsFolder();
  void nameTakenByTheOtherKind();
  void foldersOfAnyName_data();
  void foldersOfAnyName();
  void moveKeepsTheSourceOfAFailedCopy();
  void moveTakesAFolderWhole();
#ifndef _WIN32  // a Windows folder cannot hold two names that differ only in case
  void namesOfOneCardName_data();
  void namesOfOneCardName();
#endif
  void handheldNamesStayInTheDestination_data();
  void handheldNamesStayInTheDestination();
  void folderCopyIsOneRun_data();
  void folderCopyIsOneRun();
  void abortWhileTheCardIsWalked_data();
  void abortWhileTheCardIsWalked();
  void moveFromTheCardKeepsTheSourceOfAFailedDownload();
  void movedFoldersGoOnceEmpty_data();
  void movedFoldersGoOnceEmpty();
  void movedFolderHoldingAFailedEntryStays_data();
  void movedFolderHoldingAFailedEntryStays();
  void twelveCharactersAreTheLimit();
  void cardSpaceQuestion_data();
  void cardSpaceQuestion();
};

// Card to PC and back: the tree kept, every byte the same, names with a dot copied.
void TestWindowFolders::folderCopiedDownAndBackUp() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  MakeTree(fixture.CardPath() / "GAME", 3, 3, 2);
  fs::create_directories(fixture.CardPath() / "GAME" / "EMPTY");
  WriteFile(fixture.CardPath() / "LOOSE.TXT", 77);
  QVERIFY(fixture.ListCard());
  auto* left = Find<QTreeView>(window, "CardList");
  WindowFixture::SelectRows(*left, {QStringLiteral("GAME"), QStringLiteral("LOOSE.TXT")});
  WindowFixture::PressKey(Qt::Key_F5);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 20000));
  QCOMPARE(Tree(fixture.PcPath() / "GAME"), Tree(fixture.CardPath() / "GAME"));
  QCOMPARE(FileBytes(fixture.PcPath() / "LOOSE.TXT"), FileBytes(fixture.CardPath() / "LOOSE.TXT"));

  // Back up into another card folder, with a hidden name added on the PC.
  WriteFile(fixture.PcPath() / "GAME" / ".hidden", 5);
  fs::create_directories(fixture.CardPath() / "BACK");
  QVERIFY(fixture.ListCard("gp:\\BACK\\"));
  fixture.ShowPcFolder(fixture.PcPath().string());
  // The progress dialog has come and gone.
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  auto* right = Find<QTreeView>(window, "PcList");
  WindowFixture::SelectRows(*right, {QStringLiteral("GAME")});
  WindowFixture::PressKey(Qt::Key_F5);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 20000));
  QCOMPARE(Tree(fixture.CardPath() / "BACK" / "GAME"), Tree(fixture.PcPath() / "GAME"));
}

// Everything selected in the card's root and F5: the whole card, at least 4 folders
// deep and 500 files, on the PC byte for byte.
void TestWindowFolders::wholeCardBackedUp() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  int files = MakeTree(fixture.CardPath() / "GPGAME", 4, 20, 2);
  files += MakeTree(fixture.CardPath() / "GPMM", 2, 30, 3);
  WriteFile(fixture.CardPath() / "ROOT.INI", 12);
  ++files;
  QVERIFY(files >= 500);
  QVERIFY(fixture.ListCard());
  auto* left = Find<QTreeView>(window, "CardList");
  left->setFocus();
  left->selectAll();
  WindowFixture::PressKey(Qt::Key_F5);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 120000));
  QCOMPARE(fixture.Panel(0), QStringLiteral("Done."));
  const auto card = Tree(fixture.CardPath());
  const auto pc = Tree(fixture.PcPath());
  for (const auto& [path, bytes] : card) QVERIFY2(pc.count(path) != 0 && pc.at(path) == bytes, path.c_str());
  QCOMPARE(pc.size(), card.size());
  QCOMPARE(static_cast<int>(std::count_if(card.begin(), card.end(), [](const auto& e) { return e.second != "/"; })),
           files);
}

void TestWindowFolders::replaceQuestion_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<int>("questions");
  QTest::addColumn<bool>("aReplaced");
  QTest::addColumn<bool>("bReplaced");
  QTest::addColumn<bool>("newCopied");
  QTest::newRow("Replace") << "Replace" << 2 << true << true << true;
  QTest::newRow("Skip") << "Skip" << 2 << false << false << true;
  QTest::newRow("Replace All") << "Replace All" << 1 << true << true << true;
  QTest::newRow("Skip All") << "Skip All" << 1 << false << false << true;
  QTest::newRow("Cancel") << "Cancel" << 1 << false << false << false;
}

// Asked before anything is queued, inside a copied folder too; Cancel sends nothing.
void TestWindowFolders::replaceQuestion() {
  QFETCH(QString, answer);
  QFETCH(int, questions);
  QFETCH(bool, aReplaced);
  QFETCH(bool, bReplaced);
  QFETCH(bool, newCopied);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  fs::create_directories(fixture.CardPath() / "SAVES");
  WriteFile(fixture.CardPath() / "A.SAV", 300, 'n');
  WriteFile(fixture.CardPath() / "SAVES" / "B.SAV", 400, 'n');
  WriteFile(fixture.CardPath() / "SAVES" / "NEW.SAV", 50, 'n');
  fs::create_directories(fixture.PcPath() / "SAVES");
  WriteFile(fixture.PcPath() / "A.SAV", 30, 'o');
  WriteFile(fixture.PcPath() / "SAVES" / "B.SAV", 40, 'o');
  const QByteArray oldA = FileBytes(fixture.PcPath() / "A.SAV");
  const QByteArray oldB = FileBytes(fixture.PcPath() / "SAVES" / "B.SAV");
  QVERIFY(fixture.ListCard());
  QList<SeenQuestion> asked;
  ModalWatch watch([&](QWidget* modal) { AnswerQuestion(modal, answer, asked); });

  fixture.Handheld->RecordPackets(true);
  WindowFixture::SelectRows(*Find<QTreeView>(window, "CardList"), {QStringLiteral("SAVES"), QStringLiteral("A.SAV")});
  WindowFixture::PressKey(Qt::Key_F5);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 10000));
  QVERIFY(fixture.Settle());
  QCOMPARE(asked.size(), questions);
  QCOMPARE(asked[0].Title, QStringLiteral("Replace File"));
  QCOMPARE(asked[0].Buttons,
           (QStringList{QStringLiteral("Replace"), QStringLiteral("Skip"), QStringLiteral("Replace All"),
                        QStringLiteral("Skip All"), QStringLiteral("Cancel")}));
  // The file and both sizes.
  QVERIFY(asked[0].Text.contains(QLatin1String("'A.SAV'")));
  QVERIFY(asked[0].Text.contains(QLatin1String("(30 bytes)")));
  QVERIFY(asked[0].Text.contains(QLatin1String("(300 bytes)")));
  const QByteArray newA = FileBytes(fixture.CardPath() / "A.SAV");
  const QByteArray newB = FileBytes(fixture.CardPath() / "SAVES" / "B.SAV");
  QCOMPARE(FileBytes(fixture.PcPath() / "A.SAV"), aReplaced ? newA : oldA);
  QCOMPARE(FileBytes(fixture.PcPath() / "SAVES" / "B.SAV"), bReplaced ? newB : oldB);
  QCOMPARE(fs::exists(fixture.PcPath() / "SAVES" / "NEW.SAV"), newCopied);
  // Cancel: the folder was walked, and nothing fetched.
  QCOMPARE(fixture.Sent(gpDownloadFile), newCopied);
}

// Uploads ask too, by the card folder's listing; Cancel leaves the card as it was.
void TestWindowFolders::replaceQuestionOnTheCard() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  WriteFile(fixture.CardPath() / "A.SAV", 300, 'o');
  WriteFile(fixture.PcPath() / "A.SAV", 30, 'n');
  WriteFile(fixture.PcPath() / "B.SAV", 30, 'n');
  const QByteArray oldA = FileBytes(fixture.CardPath() / "A.SAV");
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  QList<SeenQuestion> asked;
  ModalWatch watch([&](QWidget* modal) { AnswerQuestion(modal, QStringLiteral("Cancel"), asked); });
  fixture.Handheld->RecordPackets(true);
  WindowFixture::SelectRows(*Find<QTreeView>(window, "PcList"), {QStringLiteral("A.SAV"), QStringLiteral("B.SAV")});
  WindowFixture::PressKey(Qt::Key_F5);
  QVERIFY(QTest::qWaitFor([&] { return !asked.isEmpty() && !window.LinkBusy(); }, 10000));
  QVERIFY(fixture.Settle());
  QCOMPARE(asked.size(), 1);
  QVERIFY(asked[0].Text.contains(QLatin1String("300 bytes")));
  QCOMPARE(FileBytes(fixture.CardPath() / "A.SAV"), oldA);
  QVERIFY(!fs::exists(fixture.CardPath() / "B.SAV"));
  QVERIFY(!fixture.Sent(gpUploadFile));
}

void TestWindowFolders::namesTheCardCannotHold_data() {
  QTest::addColumn<QString>("answer");
  QTest::newRow("go on") << "Copy the Rest";
  QTest::newRow("cancel") << "Cancel";
}

// Found before anything is sent and listed in one box; links are never followed.
void TestWindowFolders::namesTheCardCannotHold() {
  QFETCH(QString, answer);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  const fs::path kit = fixture.PcPath() / "KIT";
  fs::create_directories(kit / "SUB");
  WriteFile(kit / "OK.BIN", 20);
  WriteFile(kit / ".hidden", 3);
  WriteFile(kit / "LONGFILENAME.BIN", 20);
  WriteFile(kit / "SUB" / "IN.BIN", 20);
#ifdef _WIN32
  // Windows holds no name with a colon, and libstdc++ makes no links there.
  const std::vector<const char*> leftOut{"LONGFILENAME.BIN"};
#else
  WriteFile(kit / "BAD:NAME", 20);
  fs::create_directory_symlink(kit / "SUB", kit / "DIRLINK");
  fs::create_symlink(kit / "OK.BIN", kit / "LINK.BIN");
  const std::vector<const char*> leftOut{"LONGFILENAME.BIN", "BAD:NAME", "DIRLINK", "LINK.BIN"};
#endif
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  QList<SeenQuestion> asked;
  ModalWatch watch([&](QWidget* modal) { AnswerQuestion(modal, answer, asked); });
  fixture.Handheld->RecordPackets(true);
  WindowFixture::SelectRows(*Find<QTreeView>(window, "PcList"), {QStringLiteral("KIT")});
  WindowFixture::PressKey(Qt::Key_F5);
  QVERIFY(QTest::qWaitFor([&] { return !asked.isEmpty() && !window.LinkBusy(); }, 10000));
  QVERIFY(fixture.Settle());
  QCOMPARE(asked.size(), 1);
  QCOMPARE(asked[0].Title, QStringLiteral("Entries Left Out"));
  for (const char* name : leftOut) QVERIFY2(asked[0].Text.contains(QLatin1String(name)), name);
  QVERIFY(!asked[0].Text.contains(QLatin1String("OK.BIN:")));
  if (answer == QLatin1String("Cancel")) {
    QVERIFY(fixture.Handheld->RecordedPackets().empty());
    QVERIFY(!fs::exists(fixture.CardPath() / "KIT"));
    return;
  }
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 10000));
  QStringList onCard;
  for (const auto& entry : fs::recursive_directory_iterator(fixture.CardPath() / "KIT"))
    onCard << QString::fromStdString(fs::relative(entry.path(), fixture.CardPath() / "KIT").generic_string());
  onCard.sort();
  QCOMPARE(onCard, (QStringList{QStringLiteral(".hidden"), QStringLiteral("OK.BIN"), QStringLiteral("SUB"),
                                QStringLiteral("SUB/IN.BIN")}));
}

void TestWindowFolders::leftOutEntriesReadFromTheSelectionsFolder_data() {
  QTest::addColumn<int>("count");
  QTest::newRow("one") << 1;
  QTest::newRow("ten, in the text") << 10;
  QTest::newRow("eleven, in the details") << 11;
}

// Each entry the card cannot hold is named from the folder of the selection down, in
// the card's separator, with its reason; a long list goes in the box's details with
// its count in the text.
void TestWindowFolders::leftOutEntriesReadFromTheSelectionsFolder() {
  QFETCH(int, count);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  const fs::path sub = fixture.PcPath() / "UPTREE" / "SUB1";
  fs::create_directories(sub);
  WriteFile(sub / "OK.BIN", 20);
  QStringList lines;
  for (int i = 0; i < count; ++i) {
    const std::string name = "LONGFILENAME" + std::to_string(i) + ".BIN";
    WriteFile(sub / name, 20);
    lines << QStringLiteral("UPTREE\\SUB1\\%1: its name is longer than the card's 12 characters")
                 .arg(QString::fromStdString(name));
  }
  lines.sort();
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  QString text;
  QString details;
  ModalWatch watch([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) return;
    text = box->text();
    details = box->detailedText();
    for (QAbstractButton* button : box->buttons())
      if (button->text() == QLatin1String("Cancel")) button->click();
  });
  fixture.Handheld->RecordPackets(true);
  WindowFixture::SelectRows(*Find<QTreeView>(window, "PcList"), {QStringLiteral("UPTREE")});
  WindowFixture::PressKey(Qt::Key_F5);
  QVERIFY(QTest::qWaitFor([&] { return !text.isEmpty() && !window.LinkBusy(); }, 10000));
  QVERIFY2(!text.contains(fixture.Pc.path()), qPrintable(text));
  if (count > 10) {
    QCOMPARE(text,
             QStringLiteral("These %1 entries cannot be copied; the details list them.\n\nCopy the rest without them?")
                 .arg(count));
    QStringList listed = details.split(QLatin1Char('\n'));
    listed.sort();
    QCOMPARE(listed, lines);
  } else {
    for (const QString& line : lines)
      QVERIFY2(text.contains(QLatin1Char('\n') + line + QLatin1Char('\n')), qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("OK.BIN")));
  }
  QVERIFY(fixture.Handheld->RecordedPackets().empty());
}

// A file never replaces a folder nor a folder a file: each is a failed row, and the
// rest of the run goes on.
void TestWindowFolders::nameTakenByTheOtherKind() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  WriteFile(fixture.CardPath() / "SAVE.DAT", 10);
  fs::create_directories(fixture.CardPath() / "MUSIC");
  WriteFile(fixture.CardPath() / "MUSIC" / "A.MP3", 10);
  WriteFile(fixture.CardPath() / "FINE.TXT", 10);
  fs::create_directories(fixture.PcPath() / "SAVE.DAT");
  WriteFile(fixture.PcPath() / "MUSIC", 5);
  QVERIFY(fixture.ListCard());
  FailedRows failed;
  ModalWatch watch([&](QWidget* modal) { failed.Take(modal); });
  WindowFixture::SelectRows(*Find<QTreeView>(window, "CardList"),
                            {QStringLiteral("MUSIC"), QStringLiteral("SAVE.DAT"), QStringLiteral("FINE.TXT")});
  WindowFixture::PressKey(Qt::Key_F5);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 10000));
  QVERIFY(fs::is_directory(fixture.PcPath() / "SAVE.DAT"));
  QVERIFY(fs::is_regular_file(fixture.PcPath() / "MUSIC"));
  QVERIFY2(fixture.Panel(0).contains(QLatin1String("2 of 3 failed")), qPrintable(fixture.Panel(0)));
  QVERIFY(fixture.Panel(0).contains(QLatin1String("'MUSIC' was not copied: a file of that name is in the way")));
  QVERIFY(fixture.Panel(0).contains(QLatin1String("'SAVE.DAT' was not copied: a folder of that name is in the way")));
}

// The card is too small for the second file: the question is asked, the first file
// moves, the second stays where it was.
void TestWindowFolders::foldersOfAnyName_data() {
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("cardSpellsFile");
  QTest::newRow("Korean") << QStringLiteral("게임") << QStringLiteral("노트.TXT") << false;
  QTest::newRow("Japanese") << QStringLiteral("日本語") << QStringLiteral("日記.TXT") << false;
  QTest::newRow("Latin-1") << QStringLiteral("Café") << QStringLiteral("résumé.txt") << true;
}

// A PC folder and file named in any letters: listed and shown as the system spells them,
// entered, made, copied into from the card, moved out of onto it and deleted. A name the
// card cannot spell is left out, never sent under another name.
void TestWindowFolders::foldersOfAnyName() {
  QFETCH(QString, folder);
  QFETCH(QString, file);
  QFETCH(bool, cardSpellsFile);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  const fs::path named = fixture.PcPath() / PathOf(folder);
  fs::create_directories(named);
  WriteFile(named / PathOf(file), 40, 'f');
  WriteFile(named / "SAVE.DAT", 30, 's');
  WriteFile(fixture.CardPath() / "HELLO.TXT", 50, 'h');
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  auto* pcList = Find<QTreeView>(window, "PcList");
  const int row = WindowFixture::RowOf(*pcList, folder);
  QVERIFY2(row >= 0, qPrintable(WindowFixture::Names(*pcList).join(QLatin1String(", "))));
  QCOMPARE(pcList->model()->index(row, 1).data().toString(), QStringLiteral("< DIR >"));

  WindowFixture::DoubleClickRow(*pcList, folder);
  QTRY_COMPARE(Find<QLineEdit>(window, "PcPathEdit")->text(), PathText(named) + QLatin1Char(PcSeparator));
  QTRY_VERIFY(WindowFixture::Names(*pcList).contains(file));

  // F7 makes a folder of the same letters inside.
  ModalWatch typeName([&](QWidget* modal) {
    if (auto* input = qobject_cast<QInputDialog*>(modal)) {
      input->setTextValue(folder);
      input->accept();
    }
  });
  WindowFixture::PressKey(Qt::Key_F7);
  QTRY_VERIFY(fs::is_directory(named / PathOf(folder)));
  QTRY_VERIFY(WindowFixture::Names(*pcList).count(folder) == 1);
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));

  // Card to PC.
  WindowFixture::SelectRows(*Find<QTreeView>(window, "CardList"), {QStringLiteral("HELLO.TXT")});
  WindowFixture::PressKey(Qt::Key_F5);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 10000));
  QCOMPARE(FileBytes(named / "HELLO.TXT"), FileBytes(fixture.CardPath() / "HELLO.TXT"));

  // Moved from the PC to the card: what the card spells goes, in its Latin-1.
  const QByteArray fileBytes = FileBytes(named / PathOf(file));
  QList<SeenQuestion> asked;
  ModalWatch answer([&](QWidget* modal) { AnswerQuestion(modal, QStringLiteral("Copy the Rest"), asked); });
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  fixture.Handheld->RecordPackets(true);
  WindowFixture::SelectRows(*pcList, {file, QStringLiteral("SAVE.DAT")});
  WindowFixture::PressKey(Qt::Key_F6);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 10000));
  QTRY_VERIFY(!MainWindowTestAccess::CardPaneFolder(window).Busy());
  QStringList onCard = WindowFixture::Names(*Find<QTreeView>(window, "CardList"));
  onCard.sort();
  QVERIFY(!fs::exists(named / "SAVE.DAT"));
  QVERIFY(!WindowFixture::Names(*pcList).contains(QStringLiteral("SAVE.DAT")));
  // The names sent, read as the card's Latin-1; folders are sent as paths.
  QStringList namesSent =
      fixture.StringsSent([](const QString& text) { return !text.startsWith(QLatin1String("gp:")); });
  namesSent.sort();
  const std::vector<Packet> packets = fixture.Handheld->RecordedPackets();
  const auto uploads =
      std::count_if(packets.begin(), packets.end(), [](const Packet& p) { return p[0] == gpUploadFile; });
  if (cardSpellsFile) {
    QVERIFY(asked.isEmpty());
    QCOMPARE(onCard, (QStringList{QStringLiteral("HELLO.TXT"), QStringLiteral("SAVE.DAT"), file}));
    QCOMPARE(namesSent, (QStringList{QStringLiteral("SAVE.DAT"), file}));
    QCOMPARE(uploads, std::ptrdiff_t{2});
    QVERIFY(!fs::exists(named / PathOf(file)));
  } else {
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].Title, QStringLiteral("Entries Left Out"));
    QVERIFY2(asked[0].Text.contains(file + QStringLiteral(": its name holds a character the card cannot hold")),
             qPrintable(asked[0].Text));
    QCOMPARE(onCard, (QStringList{QStringLiteral("HELLO.TXT"), QStringLiteral("SAVE.DAT")}));
    QCOMPARE(namesSent, QStringList{QStringLiteral("SAVE.DAT")});
    QCOMPARE(uploads, std::ptrdiff_t{1});
    QCOMPARE(FileBytes(named / PathOf(file)), fileBytes);
  }

  // F8 in the folder above: the folder goes, to the trash or, where there is none, for good.
  ModalWatch confirm([&](QWidget* modal) {
    QList<SeenQuestion> deleteAsked;
    AnswerQuestion(modal, QStringLiteral("Delete"), deleteAsked);
  });
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  WindowFixture::DoubleClickRow(*pcList, QStringLiteral(".."));
  QTRY_VERIFY(WindowFixture::Names(*pcList).contains(folder));
  WindowFixture::SelectRows(*pcList, {folder});
  WindowFixture::PressKey(Qt::Key_F8);
  QTRY_VERIFY(!fs::exists(named));
  QTRY_VERIFY(!WindowFixture::Names(*pcList).contains(folder));
}

void TestWindowFolders::moveKeepsTheSourceOfAFailedCopy() {
  SimulatedHandheldOptions options;
  options.CardSize = 64 * 1024;
  WindowFixture fixture(options);
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  WriteFile(fixture.PcPath() / "A.BIN", 1000, 'a');
  WriteFile(fixture.PcPath() / "B.BIN", 200000, 'b');
  const QByteArray a = FileBytes(fixture.PcPath() / "A.BIN");
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  QList<SeenQuestion> asked;
  ModalWatch watch([&](QWidget* modal) { AnswerQuestion(modal, QStringLiteral("Copy Anyway"), asked); });
  WindowFixture::SelectRows(*Find<QTreeView>(window, "PcList"), {QStringLiteral("A.BIN"), QStringLiteral("B.BIN")});
  WindowFixture::PressKey(Qt::Key_F6);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 10000));
  QCOMPARE(asked.size(), 1);
  QCOMPARE(asked[0].Title, QStringLiteral("Card Space"));
  QCOMPARE(FileBytes(fixture.CardPath() / "A.BIN"), a);
  QVERIFY(!fs::exists(fixture.PcPath() / "A.BIN"));
  QVERIFY(fs::exists(fixture.PcPath() / "B.BIN"));
  QVERIFY(!fs::exists(fixture.CardPath() / "B.BIN"));
  // The PC pane shows what stayed.
  const QStringList onPc = WindowFixture::Names(*Find<QTreeView>(window, "PcList"));
  QVERIFY(!onPc.contains(QStringLiteral("A.BIN")));
  QVERIFY(onPc.contains(QStringLiteral("B.BIN")));
}

// Each file goes once it is safe on the PC, each folder once it is empty.
void TestWindowFolders::moveTakesAFolderWhole() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  MakeTree(fixture.CardPath() / "ALBUM", 2, 2, 2);
  fs::create_directories(fixture.CardPath() / "ALBUM" / "EMPTY");
  const auto before = Tree(fixture.CardPath() / "ALBUM");
  QVERIFY(fixture.ListCard());
  WindowFixture::SelectRows(*Find<QTreeView>(window, "CardList"), {QStringLiteral("ALBUM")});
  WindowFixture::PressKey(Qt::Key_F6);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 20000));
  QCOMPARE(Tree(fixture.PcPath() / "ALBUM"), before);
}

#ifndef _WIN32
void TestWindowFolders::namesOfOneCardName_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("move");
  QTest::newRow("F5, Replace") << "Replace" << false;
  QTest::newRow("F5, Skip") << "Skip" << false;
  QTest::newRow("F6, Replace") << "Replace" << true;
  QTest::newRow("F6, Skip") << "Skip" << true;
}

// F5 or F6 on two PC files whose names differ only in case: the card ignores case, so
// they would be one file there; asked before anything is sent, and one of them sent. A
// move takes away only the one sent.
void TestWindowFolders::namesOfOneCardName() {
  QFETCH(QString, answer);
  QFETCH(bool, move);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  WriteFile(fixture.PcPath() / "SAVE.DAT", 30, 'a');
  WriteFile(fixture.PcPath() / "Save.dat", 300, 'b');
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  QList<SeenQuestion> asked;
  ModalWatch watch([&](QWidget* modal) { AnswerQuestion(modal, answer, asked); });
  fixture.Handheld->RecordPackets(true);
  WindowFixture::SelectRows(*Find<QTreeView>(window, "PcList"),
                            {QStringLiteral("SAVE.DAT"), QStringLiteral("Save.dat")});
  WindowFixture::PressKey(move ? Qt::Key_F6 : Qt::Key_F5);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 10000));
  QCOMPARE(asked.size(), 1);
  QCOMPARE(asked[0].Title, QStringLiteral("Replace File"));
  QVERIFY2(asked[0].Text.contains(QLatin1String("upper from lower case")), qPrintable(asked[0].Text));
  // The question names the earlier entry first and the one that would replace it second.
  const QRegularExpressionMatch names =
      QRegularExpression(QStringLiteral("Replace '.*/([^/]*)' \\(\\d+ bytes\\)\nwith '.*/([^/]*)' \\("))
          .match(asked[0].Text);
  QVERIFY2(names.hasMatch(), qPrintable(asked[0].Text));
  QCOMPARE(QSet<QString>({names.captured(1), names.captured(2)}),
           QSet<QString>({QStringLiteral("SAVE.DAT"), QStringLiteral("Save.dat")}));
  const QStringList sent = fixture.StringsSent(
      [](const QString& text) { return text.compare(QLatin1String("SAVE.DAT"), Qt::CaseInsensitive) == 0; });
  const QString copied = names.captured(answer == QLatin1String("Replace") ? 2 : 1);
  const QString kept = names.captured(answer == QLatin1String("Replace") ? 1 : 2);
  QCOMPARE(sent, QStringList{copied});
  QCOMPARE(fs::exists(fixture.PcPath() / copied.toStdString()), !move);
  QVERIFY(fs::exists(fixture.PcPath() / kept.toStdString()));
}
#endif

void TestWindowFolders::handheldNamesStayInTheDestination_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("folder");
  QTest::addColumn<bool>("inAFolder");
  QTest::newRow("folder ../../ESCAPE") << "../../ESCAPE" << true << false;
  QTest::newRow("folder a/b") << "a/b" << true << false;
  QTest::newRow("folder with \\") << "..\\..\\X" << true << false;
  QTest::newRow("file ../../ESCAPE") << "../../ESCAPE" << false << false;
  QTest::newRow("folder ../../ESCAPE in a folder") << "../../ESCAPE" << true << true;
  QTest::newRow("folder .. in a folder") << ".." << true << true;
  QTest::newRow("folder a/b in a folder") << "a/b" << true << true;
}

// Names the handheld lists are outside input: a card folder named "..", "a/b" or with
// a "\" never makes a folder outside the PC folder copied into, whether the card pane
// listed it or the copy's walk of a folder found it. It is left out with its reason,
// and the rest is copied.
void TestWindowFolders::handheldNamesStayInTheDestination() {
  QFETCH(QString, name);
  QFETCH(bool, folder);
  QFETCH(bool, inAFolder);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  const fs::path destination = fixture.PcPath() / "d" / "e";
  fs::create_directories(destination / "a");
  fs::create_directories(fixture.CardPath() / "GAME");
  WriteFile(fixture.CardPath() / "AAA.BIN", 10);
  WriteFile(fixture.CardPath() / "GOOD.BIN", 10);
  WriteFile(fixture.CardPath() / "GAME" / "IN.BIN", 10);
  fixture.ShowPcFolder(destination.string());
  const Packet planted = MakeListingEntryPacket({name.toStdString(), folder, 4});
  // The card pane's listing shows the name in AAA.BIN's place, or the walk of GAME
  // finds it in "."'s.
  if (!inAFolder) fixture.Handheld->AnswerNextWith(planted);
  QVERIFY(fixture.ListCard());
  QList<SeenQuestion> asked;
  ModalWatch watch([&](QWidget* modal) { AnswerQuestion(modal, QStringLiteral("Copy the Rest"), asked); });
  auto* left = Find<QTreeView>(window, "CardList");
  QStringList rows{QStringLiteral("GOOD.BIN")};
  rows << (inAFolder ? QStringLiteral("GAME") : name);
  QVERIFY2(WindowFixture::RowOf(*left, rows.last()) >= 0, qPrintable(WindowFixture::Names(*left).join(' ')));
  WindowFixture::SelectRows(*left, rows);
  if (inAFolder) fixture.Handheld->AnswerNextWith(planted);
  WindowFixture::PressKey(Qt::Key_F5);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 10000));
  // ".." in a listing is the folder above, never an entry: only the others are named.
  if (name != QLatin1String("..")) {
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].Title, QStringLiteral("Entries Left Out"));
    QVERIFY2(asked[0].Text.contains(name), qPrintable(asked[0].Text));
  }
  QCOMPARE(FolderContents(fixture.PcPath()), std::vector<fs::path>{"d"});
  QCOMPARE(FolderContents(fixture.PcPath() / "d"), std::vector<fs::path>{"e"});
  QCOMPARE(FolderContents(destination / "a"), std::vector<fs::path>{});
  QVERIFY(fs::exists(destination / "GOOD.BIN"));
  if (inAFolder) QVERIFY(fs::exists(destination / "GAME" / "IN.BIN"));
  // Nothing the handheld was asked for named it.
  QVERIFY(fixture.StringsSent([](const QString& text) { return text.contains(QLatin1String("ESCAPE")); }).isEmpty());
}

void TestWindowFolders::folderCopyIsOneRun_data() {
  QTest::addColumn<bool>("remove");
  QTest::newRow("F5") << false;
  QTest::newRow("F8") << true;
}

// A card folder's copy or delete is one run in one dialog: while the card is walked
// the dialog says which folder it reads and what it has found, with no time left;
// then "File k of n" over the whole copy, n never changing, the run never restarting.
void TestWindowFolders::folderCopyIsOneRun() {
  QFETCH(bool, remove);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  const int files = MakeTree(fixture.CardPath() / "GPGAME", 2, 3, 3);
  QVERIFY(fixture.ListCard());
  // Slow enough that the dialog shows every stage.
  fixture.Handheld->SetAnswerDelay(std::chrono::milliseconds(2));
  int dialogs = 0;
  QStringList fileLabels;
  QStringList byteLabels;
  QStringList timesLeftWhileReading;
  QList<SeenQuestion> asked;
  ModalWatch watch([&](QWidget* modal) {
    if (AnswerQuestion(modal, QStringLiteral("Delete"), asked)) return;
    auto* dialog = qobject_cast<TransferProgressDialog*>(modal);
    if (dialog == nullptr) return;
    if (!dialog->property("counted").toBool()) {
      dialog->setProperty("counted", true);
      ++dialogs;
    }
    const QString fileLabel = Find<QLabel>(*dialog, "FileCountLabel")->text();
    const QString byteLabel = Find<QLabel>(*dialog, "RunBytesLabel")->text();
    if (fileLabel.isEmpty()) return;
    if (fileLabels.isEmpty() || fileLabels.last() != fileLabel) fileLabels << fileLabel;
    if (byteLabels.isEmpty() || byteLabels.last() != byteLabel) byteLabels << byteLabel;
    if (fileLabel.startsWith(QLatin1String("Reading")))
      timesLeftWhileReading << Find<QLabel>(*dialog, "TimeLeftLabel")->text();
  });
  WindowFixture::SelectRows(*Find<QTreeView>(window, "CardList"), {QStringLiteral("GPGAME")});
  WindowFixture::PressKey(remove ? Qt::Key_F8 : Qt::Key_F5);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 30000));
  QCOMPARE(fixture.Panel(0), QStringLiteral("Done."));
  QCOMPARE(dialogs, 1);
  QVERIFY2(!fileLabels.isEmpty() && fileLabels.front().startsWith(QStringLiteral("Reading gp:\\GPGAME")),
           qPrintable(fileLabels.join(" | ")));
  // Reading first, then the files of the whole copy, counted once from 1.
  const auto firstFile = std::find_if(fileLabels.begin(), fileLabels.end(),
                                      [](const QString& label) { return !label.startsWith(QLatin1String("Reading")); });
  for (auto label = fileLabels.begin(); label != firstFile; ++label)
    QVERIFY2(QRegularExpression(QStringLiteral("^Reading gp:\\\\GPGAME(\\\\D\\d+)*…$")).match(*label).hasMatch(),
             qPrintable(*label));
  QVERIFY2(byteLabels.front().contains(QLatin1String("found so far")), qPrintable(byteLabels.join(" | ")));
  for (const QString& timeLeft : timesLeftWhileReading) QCOMPARE(timeLeft, QString());
  if (remove) {
    // Deletes copy no file: once read, nothing is counted in files.
    QVERIFY2(firstFile == fileLabels.end(), qPrintable(fileLabels.join(" | ")));
    QVERIFY(!fs::exists(fixture.CardPath() / "GPGAME"));
    return;
  }
  int expected = 1;
  for (auto label = firstFile; label != fileLabels.end(); ++label) {
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^File (\\d+) of (\\d+)$")).match(*label);
    QVERIFY2(match.hasMatch(), qPrintable(fileLabels.join(" | ")));
    QCOMPARE(match.captured(2).toInt(), files);
    QVERIFY2(match.captured(1).toInt() >= expected, qPrintable(fileLabels.join(" | ")));
    expected = match.captured(1).toInt();
  }
  QVERIFY(firstFile != fileLabels.end());
  QCOMPARE(Tree(fixture.PcPath() / "GPGAME"), Tree(fixture.CardPath() / "GPGAME"));
}

void TestWindowFolders::abortWhileTheCardIsWalked_data() {
  QTest::addColumn<bool>("remove");
  QTest::newRow("F5") << false;
  QTest::newRow("F8") << true;
}

// Abort while the dialog reads the card: the listing under way ends, and nothing more
// goes out; the card and the PC are as they were.
void TestWindowFolders::abortWhileTheCardIsWalked() {
  QFETCH(bool, remove);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  MakeTree(fixture.CardPath() / "GPGAME", 2, 3, 3);
  const auto before = Tree(fixture.CardPath());
  QVERIFY(fixture.ListCard());
  // The walk takes a second or more: the dialog shows it, however busy the machine.
  fixture.Handheld->SetAnswerDelay(std::chrono::milliseconds(10));
  fixture.Handheld->RecordPackets(true);
  const auto listingsSent = [&] {
    int count = 0;
    for (const Packet& packet : fixture.Handheld->RecordedPackets()) count += ReadOpcode(packet.data()) == gpListFolder;
    return count;
  };
  int sentAtAbort = -1;
  QList<SeenQuestion> asked;
  ModalWatch watch([&](QWidget* modal) {
    if (AnswerQuestion(modal, QStringLiteral("Delete"), asked)) return;
    auto* dialog = qobject_cast<TransferProgressDialog*>(modal);
    if (dialog == nullptr || sentAtAbort >= 0) return;
    if (!Find<QLabel>(*dialog, "FileCountLabel")->text().startsWith(QLatin1String("Reading gp:\\GPGAME\\"))) return;
    sentAtAbort = listingsSent();
    Find<QPushButton>(*dialog, "AbortButton")->click();
  });
  WindowFixture::SelectRows(*Find<QTreeView>(window, "CardList"), {QStringLiteral("GPGAME")});
  WindowFixture::PressKey(remove ? Qt::Key_F8 : Qt::Key_F5);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 30000));
  QVERIFY(fixture.Settle());
  QVERIFY(sentAtAbort > 0);
  QCOMPARE(listingsSent(), sentAtAbort);
  for (const std::uint8_t opcode : {gpDownloadFile, gpDeleteFile, gpDeleteFolder}) QVERIFY(!fixture.Sent(opcode));
  QCOMPARE(Tree(fixture.CardPath()), before);
  QVERIFY(!fs::exists(fixture.PcPath() / "GPGAME"));
}

// F6 from the card: the file whose download failed stays on the card, the other goes.
void TestWindowFolders::moveFromTheCardKeepsTheSourceOfAFailedDownload() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  WriteFile(fixture.CardPath() / "A.BIN", 100, 'a');
  WriteFile(fixture.CardPath() / "B.BIN", 200, 'b');
  const QByteArray b = FileBytes(fixture.CardPath() / "B.BIN");
  QVERIFY(fixture.ListCard());
  // The first download, A.BIN's, announces more bytes than the file has: it fails.
  fixture.Handheld->SendMoreDataThanAnnounced(100);
  WindowFixture::SelectRows(*Find<QTreeView>(window, "CardList"), {QStringLiteral("A.BIN"), QStringLiteral("B.BIN")});
  WindowFixture::PressKey(Qt::Key_F6);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 10000));
  // A.BIN, B.BIN and B.BIN's delete on the card: A.BIN alone failed.
  QVERIFY2(fixture.Panel(0).contains(QLatin1String("1 of 3 failed: 'A.BIN'")), qPrintable(fixture.Panel(0)));
  QVERIFY(fs::exists(fixture.CardPath() / "A.BIN"));
  QVERIFY(!fs::exists(fixture.PcPath() / "A.BIN"));
  QVERIFY(!fs::exists(fixture.CardPath() / "B.BIN"));
  QCOMPARE(FileBytes(fixture.PcPath() / "B.BIN"), b);
}

void TestWindowFolders::movedFoldersGoOnceEmpty_data() {
  QTest::addColumn<bool>("fromCard");
  QTest::newRow("card to PC") << true;
  QTest::newRow("PC to card") << false;
}

// F6 on a folder tree, empty folders in it: the whole tree is on the other side and
// every source folder is gone.
void TestWindowFolders::movedFoldersGoOnceEmpty() {
  QFETCH(bool, fromCard);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  const fs::path source = fromCard ? fixture.CardPath() : fixture.PcPath();
  const fs::path destination = fromCard ? fixture.PcPath() : fixture.CardPath();
  MakeTree(source / "ALBUM", 2, 2, 2);
  fs::create_directories(source / "ALBUM" / "EMPTY" / "EMPTIER");
  const auto before = Tree(source / "ALBUM");
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  WindowFixture::SelectRows(*Find<QTreeView>(window, fromCard ? "CardList" : "PcList"), {QStringLiteral("ALBUM")});
  WindowFixture::PressKey(Qt::Key_F6);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 20000));
  QCOMPARE(fixture.Panel(0), QStringLiteral("Done."));
  QCOMPARE(Tree(destination / "ALBUM"), before);
  QVERIFY(!fs::exists(source / "ALBUM"));
}

void TestWindowFolders::movedFolderHoldingAFailedEntryStays_data() {
  QTest::addColumn<bool>("fromCard");
  QTest::newRow("card to PC") << true;
  QTest::newRow("PC to card") << false;
}

// F6 on a folder whose first file fails: that file and the folder holding it stay;
// a folder below that was emptied goes.
void TestWindowFolders::movedFolderHoldingAFailedEntryStays() {
  QFETCH(bool, fromCard);
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  const fs::path source = fromCard ? fixture.CardPath() : fixture.PcPath();
  const fs::path destination = fromCard ? fixture.PcPath() : fixture.CardPath();
  fs::create_directories(source / "ALBUM" / "SUB");
  WriteFile(source / "ALBUM" / "A.BIN", 100, 'a');
  WriteFile(source / "ALBUM" / "SUB" / "B.BIN", 200, 'b');
  WriteFile(source / "ALBUM" / "SUB" / "C.BIN", 300, 'c');
  const auto sub = Tree(source / "ALBUM" / "SUB");
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  // A.BIN goes first, and fails.
  if (fromCard)
    fixture.Handheld->SendMoreDataThanAnnounced(100);
  else
    fixture.Handheld->RefuseNextUpload();
  WindowFixture::SelectRows(*Find<QTreeView>(window, fromCard ? "CardList" : "PcList"), {QStringLiteral("ALBUM")});
  WindowFixture::PressKey(Qt::Key_F6);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 20000));
  QVERIFY2(fixture.Panel(0).contains(QLatin1String("failed: 'A.BIN'")), qPrintable(fixture.Panel(0)));
  QCOMPARE(FolderContents(source / "ALBUM"), std::vector<fs::path>{"A.BIN"});
  QVERIFY(!fs::exists(destination / "ALBUM" / "A.BIN"));
  QCOMPARE(Tree(destination / "ALBUM" / "SUB"), sub);
}

// A name of 12 characters is one the card holds; one of 13 is listed as unfit and
// left out, file or folder.
void TestWindowFolders::twelveCharactersAreTheLimit() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  const fs::path kit = fixture.PcPath() / "KIT";
  fs::create_directories(kit / "FOLDER123456");
  fs::create_directories(kit / "FOLDER1234567");
  WriteFile(kit / "FOLDER123456" / "IN.BIN", 5);
  WriteFile(kit / "FOLDER1234567" / "OUT.BIN", 5);
  WriteFile(kit / "TWELVE12.BIN", 12);
  WriteFile(kit / "THIRTEEN.BIN1", 13);
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  QList<SeenQuestion> asked;
  ModalWatch watch([&](QWidget* modal) { AnswerQuestion(modal, QStringLiteral("Copy the Rest"), asked); });
  WindowFixture::SelectRows(*Find<QTreeView>(window, "PcList"), {QStringLiteral("KIT")});
  WindowFixture::PressKey(Qt::Key_F5);
  QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 10000));
  QCOMPARE(asked.size(), 1);
  QCOMPARE(asked[0].Title, QStringLiteral("Entries Left Out"));
  QVERIFY2(asked[0].Text.contains(QLatin1String("THIRTEEN.BIN1")), qPrintable(asked[0].Text));
  QVERIFY2(asked[0].Text.contains(QLatin1String("FOLDER1234567")), qPrintable(asked[0].Text));
  QVERIFY2(!asked[0].Text.contains(QLatin1String("TWELVE12.BIN")), qPrintable(asked[0].Text));
  QVERIFY2(!asked[0].Text.contains(QLatin1String("FOLDER123456:")) &&
               !asked[0].Text.contains(QLatin1String("FOLDER123456\n")),
           qPrintable(asked[0].Text));
  QStringList onCard;
  for (const auto& entry : fs::recursive_directory_iterator(fixture.CardPath() / "KIT"))
    onCard << QString::fromStdString(fs::relative(entry.path(), fixture.CardPath() / "KIT").generic_string());
  onCard.sort();
  QCOMPARE(onCard, (QStringList{QStringLiteral("FOLDER123456"), QStringLiteral("FOLDER123456/IN.BIN"),
                                QStringLiteral("TWELVE12.BIN")}));
}

void TestWindowFolders::cardSpaceQuestion_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<bool>("replaces");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("asked");
  QTest::addColumn<bool>("sent");
  QTest::addColumn<bool>("onCard");
  // The card has 60,000 bytes free, with OLD.BIN of 40,000 on it. A question that
  // should not come is cancelled.
  QTest::newRow("exactly the free space") << 60000 << false << "Cancel" << false << true << true;
  QTest::newRow("a byte more, cancelled") << 60001 << false << "Cancel" << true << false << false;
  QTest::newRow("a byte more, copied anyway") << 60001 << false << "Copy Anyway" << true << true << false;
  QTest::newRow("the file replaced gives its room back") << 100000 << true << "Cancel" << false << true << true;
  QTest::newRow("a byte more than that") << 100001 << true << "Cancel" << true << false << false;
}

// The card-space question: asked when an upload is larger than the card's free space
// as last listed, less what the files it replaces free; Cancel sends nothing, Copy
// Anyway sends it all and the card refuses what does not fit.
void TestWindowFolders::cardSpaceQuestion() {
  QFETCH(int, size);
  QFETCH(bool, replaces);
  QFETCH(QString, answer);
  QFETCH(bool, asked);
  QFETCH(bool, sent);
  QFETCH(bool, onCard);
  SimulatedHandheldOptions options;
  options.CardSize = 100000;
  WindowFixture fixture(options);
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  WriteFile(fixture.CardPath() / "OLD.BIN", 40000, 'o');
  const std::string name = replaces ? "OLD.BIN" : "NEW.BIN";
  WriteFile(fixture.PcPath() / name, static_cast<std::size_t>(size), 'n');
  fixture.ShowPcFolder(fixture.PcPath().string());
  QVERIFY(fixture.ListCard());
  QList<SeenQuestion> questions;
  ModalWatch watch([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box != nullptr)
      AnswerQuestion(modal, box->windowTitle() == QLatin1String("Replace File") ? QStringLiteral("Replace") : answer,
                     questions);
  });
  fixture.Handheld->RecordPackets(true);
  WindowFixture::SelectRows(*Find<QTreeView>(window, "PcList"), {QString::fromStdString(name)});
  WindowFixture::PressKey(Qt::Key_F5);
  QVERIFY(QTest::qWaitFor([&] { return !window.LinkBusy() && (fixture.RunOver() || !sent); }, 10000));
  QVERIFY(fixture.Settle());
  QStringList spaceQuestions;
  for (const SeenQuestion& question : questions)
    if (question.Title == QLatin1String("Card Space")) spaceQuestions << question.Text;
  QCOMPARE(spaceQuestions.size(), asked ? 1 : 0);
  if (asked) {
    QVERIFY2(spaceQuestions[0].contains(QStringLiteral("needs %1 bytes").arg(Thousands(size - (replaces ? 40000 : 0)))),
             qPrintable(spaceQuestions[0]));
    QVERIFY2(spaceQuestions[0].contains(QLatin1String("only 60,000 bytes free")), qPrintable(spaceQuestions[0]));
  }
  QCOMPARE(fixture.Sent(gpUploadFile), sent);
  QCOMPARE(FileBytes(fixture.CardPath() / name) == FileBytes(fixture.PcPath() / name), onCard);
  if (sent && !onCard) {
    // The card refused the file once its size came: a refusal, with no card file in
    // doubt, now or when the card answers the next listing.
    QVERIFY2(fixture.Panel(0).contains(QLatin1String("was refused by the handheld")) &&
                 !fixture.Panel(0).contains(QLatin1String("may be incomplete")),
             qPrintable(fixture.Panel(0)));
    window.ShowStatusLine(QString());
    QVERIFY(fixture.ListCard());
    QVERIFY2(!fixture.Panel(0).contains(QLatin1String("may be incomplete")), qPrintable(fixture.Panel(0)));
  }
}

QTEST_MAIN(TestWindowFolders)
#include "test_window_folders.moc"
