// Whole folders through the main window on the simulated handheld: copies both ways,
// the whole card backed up, the replace question, names the card cannot hold, names
// taken by the other kind of entry, and moves.

#include <QTest>
#include <QTreeWidget>

#include <map>

#include "TransferProgressDialog.h"
#include "WindowFixture.h"
#include "TransferEngine.h"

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
  for (int b = 0; b < branches; ++b) files += MakeTree(top / ("D" + std::to_string(depth) + std::to_string(b)), depth - 1, perFolder, branches);
  return files;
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
  void moveKeepsTheSourceOfAFailedCopy();
  void moveTakesAFolderWhole();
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
  QCOMPARE(static_cast<int>(std::count_if(card.begin(), card.end(), [](const auto& e) { return e.second != "/"; })), files);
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
  QTest::qWait(100);
  QCOMPARE(asked.size(), questions);
  QCOMPARE(asked[0].Title, QStringLiteral("Replace File"));
  QCOMPARE(asked[0].Buttons, (QStringList{QStringLiteral("Replace"), QStringLiteral("Skip"),
                                          QStringLiteral("Replace All"), QStringLiteral("Skip All"),
                                          QStringLiteral("Cancel")}));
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
  QVERIFY(QTest::qWaitFor([&] { return !asked.isEmpty() && !window.IsTransfering(); }, 10000));
  QTest::qWait(100);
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
  QVERIFY(QTest::qWaitFor([&] { return !asked.isEmpty() && !window.IsTransfering(); }, 10000));
  QTest::qWait(100);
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
  QVERIFY(QTest::qWaitFor([&] { return !text.isEmpty() && !window.IsTransfering(); }, 10000));
  QVERIFY2(!text.contains(fixture.Pc.path()), qPrintable(text));
  if (count > 10) {
    QCOMPARE(text, QStringLiteral("These %1 entries cannot be copied; the details list them.\n\nCopy the rest without them?")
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

QTEST_MAIN(TestWindowFolders)
#include "test_window_folders.moc"
