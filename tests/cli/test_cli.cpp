// quillmere-cli against the simulated handheld: every command, files compared byte for
// byte, exit statuses, what crossed the link, and the program itself as a process.

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AnyNames.h"
#include "CardFiles.h"
#include "CliRig.h"
#include "DemoCard.h"
#include "ProgramRun.h"
#include "SimulatedHandheld.h"

namespace fs = std::filesystem;

namespace {
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& contents) { std::ofstream(path, std::ios::binary) << contents; }

// Every file and folder below the root, by relative path, with the files' contents.
std::map<std::string, std::string> Tree(const fs::path& root) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string relative = entry.path().lexically_relative(root).generic_string();
    tree[relative] = entry.is_directory() ? std::string("<folder>") : Contents(entry.path());
  }
  return tree;
}

// Opcodes the PC sent, in order.
std::vector<std::uint8_t> Requests(const std::vector<Packet>& packets) {
  std::vector<std::uint8_t> opcodes;
  for (const Packet& packet : packets) opcodes.push_back(ReadOpcode(packet.data()));
  return opcodes;
}

// The string packet that follows each request with this opcode.
std::vector<std::string> PathsSentWith(const std::vector<Packet>& packets, std::uint8_t opcode) {
  std::vector<std::string> paths;
  for (std::size_t i = 0; i + 1 < packets.size(); ++i) {
    if (packets[i][0] != opcode || packets[i][1] != 0) continue;
    const Packet& text = packets[i + 1];
    paths.emplace_back(reinterpret_cast<const char*>(text.data() + 1), text[0]);
  }
  return paths;
}
}  // namespace

class TestCli : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void listsFolders_data();
  void listsFolders();
  void listsAsJson();
  void getsFilesByteForByte();
  void missingCardPathIsNeverFetched();
  void existingFileIsSkippedWithoutForce();
  void getFetchesOneSourceOfEachPcName();
  void getsFolderTreesWithR();
  void namesFromTheHandheldStayInTheDestination_data();
  void namesFromTheHandheldStayInTheDestination();
  void backsUpTheWholeCard();
  void putsFilesAndTrees();
  void failedEntriesAreNamedWithTheirReason();
  void putNeverReplacesWithoutForce();
  void putLeavesOutNamesTheCardCannotHold();
  void putSendsOneSourceOfEachCardName();
  void getsAndBacksUpIntoFoldersOfAnyName_data() { FolderNamesInAnyLanguage(); }
  void getsAndBacksUpIntoFoldersOfAnyName();
  void putsFromFoldersOfAnyName_data() { FolderNamesInAnyLanguage(); }
  void putsFromFoldersOfAnyName();
  void speaksUtf8IntoAPipe();
  void namesCrossInEachSidesSpelling();
  void makesFolders();
  void deletesDeepestFirst();
#ifndef _WIN32  // the card folder made past the card's path limit is past Windows' 260 characters too
  void keepsAFolderNotListedInFull();
  void putIntoAFolderNotListedInFullSendsNothing();
#endif
  void readsInfoAndSpace();
  void badUsageAndNoHandheld_data();
  void badUsageAndNoHandheld();
  void cutListingIsAFailure();
  void progressOnlyOnATerminal();
  void runsAsAProgram();

 private:
  CliResult Run(const QStringList& arguments, bool terminal = false);
  fs::path CardFile(const std::string& relative) const { return Card / relative; }
  // gp:\GPGAME\DEEP, with folders below it past the card's path limit.
  void MakeCardFolderPastThePathLimit() const {
    fs::path deep = CardFile("GPGAME/DEEP");
    for (int level = 0; level < 20; ++level) deep /= "NESTED_LEVEL";
    fs::create_directories(deep);
  }

  std::unique_ptr<QTemporaryDir> Scratch;
  fs::path Card;
  fs::path Pc;
  std::unique_ptr<SimulatedHandheld> Next;
  SimulatedHandheld* Handheld = nullptr;
  // What the PC sent in the last run.
  std::vector<Packet> Sent;
};

void TestCli::init() {
  Scratch = std::make_unique<QTemporaryDir>();
  Card = fs::path(Scratch->path().toStdString()) / "card";
  Pc = fs::path(Scratch->path().toStdString()) / "pc";
  QVERIFY(SeedDemoCard(Card));
  fs::create_directories(Pc);
  Next = std::make_unique<SimulatedHandheld>(Card);
  Handheld = Next.get();
  Handheld->RecordPackets(true);
}

// Each run gets the handheld the test prepared; the next run a fresh one on the same card.
CliResult TestCli::Run(const QStringList& arguments, bool terminal) {
  auto handheld = std::move(Next);
  Next = std::make_unique<SimulatedHandheld>(Card);
  SimulatedHandheld& used = *handheld;
  CliResult result = RunCli(std::move(handheld), arguments, terminal, [&] { Sent = used.RecordedPackets(); });
  Handheld = Next.get();
  Handheld->RecordPackets(true);
  return result;
}

void TestCli::listsFolders_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("out");

  QTest::newRow("root") << QStringList{"ls"} << 0 << "GPAPPS\\\nGPGAME\\\nGPMM\\\nGPSMAP\\\nREADME.TXT\n";
  QTest::newRow("slashes, no gp:") << QStringList{"ls", "GPGAME/SAVES"} << 0 << "PUZZLE.SAV\nQUEST.SAV\n";
  QTest::newRow("long") << QStringList{"ls", "-l", "gp:\\GPGAME\\SAVES\\"} << 0
                        << "         1,000  PUZZLE.SAV\n         8,192  QUEST.SAV\n";
  QTest::newRow("a file") << QStringList{"ls", "-l", "gp:\\GPSMAP\\MAP_B.GPS"} << 0 << "           256  MAP_B.GPS\n";
  QTest::newRow("dot steps") << QStringList{"ls", "gp:\\GPAPPS\\.\\..\\GPAPPS"} << 0 << "EMPTY\\\nNOTES.FXE\n";
  QTest::newRow("missing") << QStringList{"ls", "gp:\\GPGAME\\NOPE"} << 1 << "";
  QTest::newRow("below a file") << QStringList{"ls", "gp:\\README.TXT\\X"} << 1 << "";
}

void TestCli::listsFolders() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  QFETCH(QString, out);
  const CliResult result = Run(arguments);
  QCOMPARE(result.Status, status);
  QCOMPARE(QString::fromLocal8Bit(result.Out), out);
  if (status != 0) QVERIFY2(result.Err.contains("is not on the card"), result.Err.constData());
}

void TestCli::listsAsJson() {
  const CliResult result = Run({"ls", "--json", "gp:\\GPGAME"});
  QCOMPARE(result.Status, 0);
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(result.Out, &error);
  QCOMPARE(error.error, QJsonParseError::NoError);
  QCOMPARE(document["path"].toString(), QStringLiteral("gp:\\GPGAME\\"));
  const QJsonArray entries = document["entries"].toArray();
  QCOMPARE(entries.size(), 4);
  QCOMPARE(entries[0].toObject(), (QJsonObject{{"name", "SAVES"}, {"folder", true}, {"size", 0}}));
  QCOMPARE(entries[1].toObject(), (QJsonObject{{"name", "PUZZLE.GXB"}, {"folder", false}, {"size", 412160}}));
  QVERIFY(result.Err.isEmpty());
}

void TestCli::getsFilesByteForByte() {
  const CliResult result = Run({"get", "gp:\\GPGAME\\RACER.GPE", "gp:/GPMM/VIEWER.FXE", "README.TXT", PathText(Pc)});
  QCOMPARE(result.Status, 0);
  QVERIFY(result.Err.isEmpty());
  for (const char* file : {"GPGAME/RACER.GPE", "GPMM/VIEWER.FXE", "README.TXT"})
    QVERIFY(Contents(Pc / fs::path(file).filename()) == Contents(CardFile(file)));
  // Only the files: no temporary left behind.
  QCOMPARE(Tree(Pc).size(), std::size_t{3});
}

// The parent's listing tells; no download is asked for, so no empty file can appear.
void TestCli::missingCardPathIsNeverFetched() {
  const CliResult result = Run({"get", "gp:\\GPGAME\\GONE.SAV", "gp:\\NOWHERE\\X", PathText(Pc)});
  QCOMPARE(result.Status, 1);
  QVERIFY(result.Err.contains("'gp:\\GPGAME\\GONE.SAV' is not on the card"));
  QVERIFY(result.Err.contains("'gp:\\NOWHERE\\X' is not on the card"));
  const std::vector<std::uint8_t> sent = Requests(Sent);
  QVERIFY(std::find(sent.begin(), sent.end(), gpDownloadFile) == sent.end());
  QVERIFY(fs::is_empty(Pc));
}

void TestCli::existingFileIsSkippedWithoutForce() {
  WriteFile(Pc / "QUEST.SAV", "mine");
  WriteFile(Pc / "PUZZLE.SAV", "mine too");
  const QString pc = PathText(Pc);
  CliResult result = Run({"get", "gp:\\GPGAME\\SAVES\\QUEST.SAV", "gp:\\GPGAME\\SAVES\\PUZZLE.SAV", pc});
  QCOMPARE(result.Status, 1);
  QVERIFY(result.Err.contains("'QUEST.SAV' is already in"));
  QVERIFY(result.Err.contains("'PUZZLE.SAV' is already in"));
  QCOMPARE(Contents(Pc / "QUEST.SAV"), std::string("mine"));

  result = Run({"get", "--force", "gp:\\GPGAME\\SAVES\\QUEST.SAV", pc});
  QCOMPARE(result.Status, 0);
  QVERIFY(Contents(Pc / "QUEST.SAV") == Contents(CardFile("GPGAME/SAVES/QUEST.SAV")));
  QCOMPARE(Contents(Pc / "PUZZLE.SAV"), std::string("mine too"));
}

// Two card files of one name for one PC folder: the second is left out, --force or
// not, and never fetched.
void TestCli::getFetchesOneSourceOfEachPcName() {
  WriteFile(Card / "GPMM" / "QUEST.SAV", "from GPMM");
  const CliResult result =
      Run({"get", "--force", "gp:\\GPGAME\\SAVES\\QUEST.SAV", "gp:\\GPMM\\QUEST.SAV", PathText(Pc)});
  QCOMPARE(result.Status, 1);
  const QString err = QString::fromLocal8Bit(result.Err);
  QVERIFY2(err.contains(QStringLiteral("'gp:\\GPMM\\QUEST.SAV' was left out: 'gp:\\GPGAME\\SAVES\\QUEST.SAV' of this "
                                       "command goes to '%1' already")
                            .arg(PathText(Pc / "QUEST.SAV"))),
           qPrintable(err));
  QVERIFY(Contents(Pc / "QUEST.SAV") == Contents(CardFile("GPGAME/SAVES/QUEST.SAV")));
  const std::vector<std::uint8_t> sent = Requests(Sent);
  QCOMPARE(std::count(sent.begin(), sent.end(), gpDownloadFile), std::ptrdiff_t{1});
}

void TestCli::getsFolderTreesWithR() {
  const QString pc = PathText(Pc);
  CliResult result = Run({"get", "gp:\\GPGAME", pc});
  QCOMPARE(result.Status, 1);
  QVERIFY(result.Err.contains("'gp:\\GPGAME' is a folder: use -r"));
  QVERIFY(fs::is_empty(Pc));

  result = Run({"get", "-r", "gp:\\GPGAME", "gp:\\GPAPPS", pc});
  QCOMPARE(result.Status, 0);
  QVERIFY(Tree(Pc / "GPGAME") == Tree(Card / "GPGAME"));
  QVERIFY(Tree(Pc / "GPAPPS") == Tree(Card / "GPAPPS"));
  QVERIFY(fs::is_directory(Pc / "GPAPPS" / "EMPTY"));
}

// Names the handheld sends are outside input: one that would reach beyond the
// destination is left out and reported, and nothing is made outside it.
void TestCli::namesFromTheHandheldStayInTheDestination_data() {
  QTest::addColumn<bool>("folder");
  QTest::newRow("folder") << true;
  QTest::newRow("file") << false;
}

void TestCli::namesFromTheHandheldStayInTheDestination() {
  QFETCH(bool, folder);
  const fs::path destination = Pc / "a" / "b";
  fs::create_directories(destination);
  Handheld->AnswerNextWith(MakeListingEntryPacket({"../../ESCAPE", folder, 4}));
  const CliResult result = Run({"backup", PathText(destination)});
  QCOMPARE(result.Status, 1);
  QVERIFY2(result.Err.contains("'gp:\\../../ESCAPE' was left out"), result.Err.constData());
  QVERIFY(!fs::exists(Pc / "ESCAPE"));
  QCOMPARE(Tree(Pc).count("ESCAPE"), std::size_t{0});
  // The rest of the card came all the same.
  QVERIFY(Contents(destination / "GPMM" / "PLAYER.FXE") == Contents(CardFile("GPMM/PLAYER.FXE")));
}

void TestCli::backsUpTheWholeCard() {
  const fs::path destination = Pc / "nightly" / "2026-12-17";
  CliResult result = Run({"backup", PathText(destination)});
  QCOMPARE(result.Status, 0);
  QVERIFY(result.Out.isEmpty() && result.Err.isEmpty());
  QVERIFY(Tree(destination) == Tree(Card));

  // Again into the same folder: every file is there already and nothing is replaced.
  WriteFile(destination / "README.TXT", "changed");
  result = Run({"backup", PathText(destination)});
  QCOMPARE(result.Status, 1);
  QCOMPARE(result.Err.count("skipped"), 12);
  QCOMPARE(Contents(destination / "README.TXT"), std::string("changed"));
  result = Run({"backup", "--force", PathText(destination)});
  QCOMPARE(result.Status, 0);
  QVERIFY(Tree(destination) == Tree(Card));
}

void TestCli::putsFilesAndTrees() {
  WriteFile(Pc / "NEW.SAV", std::string(70000, '\x5A') + "end");
  fs::create_directories(Pc / "MUSIC" / "LIVE");
  WriteFile(Pc / "MUSIC" / "ONE.MP3", "one");
  WriteFile(Pc / "MUSIC" / "LIVE" / "TWO.MP3", std::string(3000, '\x01'));
  CliResult result = Run({"put", PathText(Pc / "NEW.SAV"), "gp:\\GPGAME\\SAVES"});
  QCOMPARE(result.Status, 0);
  QVERIFY(Contents(CardFile("GPGAME/SAVES/NEW.SAV")) == Contents(Pc / "NEW.SAV"));

  result = Run({"put", PathText(Pc / "MUSIC"), "gp:\\GPMM"});
  QCOMPARE(result.Status, 1);
  QVERIFY(result.Err.contains("is a folder: use -r"));
  result = Run({"put", "-r", PathText(Pc / "MUSIC"), PathText(Pc / "NONE"), "gp:\\GPMM"});
  QCOMPARE(result.Status, 1);
  QVERIFY(result.Err.contains("NONE' is not on the PC"));
  QVERIFY(Tree(Card / "GPMM" / "MUSIC") == Tree(Pc / "MUSIC"));

  // "." is the folder it stands for, under its own name.
  const QString here = QDir::currentPath();
  QDir::setCurrent(PathText(Pc / "MUSIC" / "LIVE"));
  result = Run({"put", "-r", ".", "gp:\\GPAPPS"});
  QDir::setCurrent(here);
  QCOMPARE(result.Status, 0);
  QVERIFY(Tree(Card / "GPAPPS" / "LIVE") == Tree(Pc / "MUSIC" / "LIVE"));

  // A destination that is not on the card gets nothing sent.
  result = Run({"put", PathText(Pc / "NEW.SAV"), "gp:\\NOWHERE"});
  QCOMPARE(result.Status, 1);
  QVERIFY(result.Err.contains("'gp:\\NOWHERE' is not on the card"));
  const std::vector<std::uint8_t> sent = Requests(Sent);
  QVERIFY(std::find(sent.begin(), sent.end(), gpUploadFile) == sent.end());
}

void TestCli::failedEntriesAreNamedWithTheirReason() {
  WriteFile(Pc / "A.SAV", "a");
  WriteFile(Pc / "B.SAV", "b");
  Handheld->RefuseNextUpload();
  const CliResult result = Run({"put", PathText(Pc / "A.SAV"), PathText(Pc / "B.SAV"), "gp:\\GPGAME"});
  QCOMPARE(result.Status, 1);
  QCOMPARE(QString::fromLocal8Bit(result.Err),
           QStringLiteral("quillmere-cli: '%1' was refused by the handheld\n").arg(PathText(Pc / "A.SAV")));
  QVERIFY(!fs::exists(CardFile("GPGAME/A.SAV")));
  QCOMPARE(Contents(CardFile("GPGAME/B.SAV")), std::string("b"));
}

void TestCli::putNeverReplacesWithoutForce() {
  WriteFile(Pc / "QUEST.SAV", "newer");
  const std::string before = Contents(CardFile("GPGAME/SAVES/QUEST.SAV"));
  CliResult result = Run({"put", PathText(Pc / "QUEST.SAV"), "gp:\\GPGAME\\SAVES"});
  QCOMPARE(result.Status, 1);
  QVERIFY(result.Err.contains("'gp:\\GPGAME\\SAVES\\QUEST.SAV' is already on the card: skipped"));
  QCOMPARE(Contents(CardFile("GPGAME/SAVES/QUEST.SAV")), before);
  const std::vector<std::uint8_t> sent = Requests(Sent);
  QVERIFY(std::find(sent.begin(), sent.end(), gpUploadFile) == sent.end());

  result = Run({"put", "--force", PathText(Pc / "QUEST.SAV"), "gp:\\GPGAME\\SAVES"});
  QCOMPARE(result.Status, 0);
  QCOMPARE(Contents(CardFile("GPGAME/SAVES/QUEST.SAV")), std::string("newer"));
}

// As the window lists them before anything is sent: names over the card's 12
// characters or holding a character it cannot hold, and links. The rest goes on.
void TestCli::putLeavesOutNamesTheCardCannotHold() {
  const fs::path tree = Pc / "UPTREE";
  fs::create_directories(tree / "SUB1");
  fs::create_directories(tree / "TOOLONGFOLDER");
  WriteFile(tree / "TWELVE12.BIN", "12 characters");
  WriteFile(tree / "THIRTEEN.BIN1", "13 characters");
  WriteFile(tree / "SUB1" / "LONGFILENAME.BIN", "long");
  WriteFile(tree / "SUB1" / "GOOD.SAV", "good");
  WriteFile(tree / "TOOLONGFOLDER" / "INSIDE.SAV", "inside");
#ifndef _WIN32  // Windows holds no name with a colon, and libstdc++ makes no links there
  WriteFile(tree / "SUB1" / "BAD:NAME", "colon");
  fs::create_symlink(tree / "SUB1" / "GOOD.SAV", tree / "LINK.SAV");
#endif
  WriteFile(Pc / "SINGLE_TOO_LONG.SAV", "single");

  const CliResult result = Run({"put", "-r", PathText(tree), PathText(Pc / "SINGLE_TOO_LONG.SAV"), "gp:\\GPGAME"});
  QCOMPARE(result.Status, 1);
  const QString err = QString::fromLocal8Bit(result.Err);
  const auto leftOut = [&](const fs::path& path, const char* reason) {
    return err.contains(QStringLiteral("'%1' was left out: %2").arg(PathText(path), QLatin1String(reason)));
  };
  QVERIFY2(leftOut(tree / "THIRTEEN.BIN1", "its name is longer than the card's 12 characters"), qPrintable(err));
  QVERIFY(leftOut(tree / "SUB1" / "LONGFILENAME.BIN", "its name is longer than the card's 12 characters"));
  QVERIFY(leftOut(tree / "TOOLONGFOLDER", "its name is longer than the card's 12 characters"));
#ifndef _WIN32
  QVERIFY(leftOut(tree / "SUB1" / "BAD:NAME", "its name holds a character the card cannot hold"));
  QVERIFY(leftOut(tree / "LINK.SAV", "it is a link, which is never followed or copied"));
#endif
  QVERIFY(leftOut(Pc / "SINGLE_TOO_LONG.SAV", "its name is longer than the card's 12 characters"));
  // Exactly the names the card can hold went over the wire.
  const std::map<std::string, std::string> onCard{
      {"SUB1", "<folder>"}, {"SUB1/GOOD.SAV", "good"}, {"TWELVE12.BIN", "12 characters"}};
  QVERIFY(Tree(Card / "GPGAME" / "UPTREE") == onCard);
  const std::vector<std::uint8_t> sent = Requests(Sent);
  QCOMPARE(std::count(sent.begin(), sent.end(), gpUploadFile), std::ptrdiff_t{2});
}

// Two sources of one card name (the card does not tell case): the first goes, the
// second is named and left out rather than replacing it, --force or not.
void TestCli::putSendsOneSourceOfEachCardName() {
  fs::create_directories(Pc / "a");
  fs::create_directories(Pc / "b");
  WriteFile(Pc / "a" / "SAVE.DAT", "from a");
  WriteFile(Pc / "b" / "Save.dat", "from b");
  const CliResult result =
      Run({"put", "--force", PathText(Pc / "a" / "SAVE.DAT"), PathText(Pc / "b" / "Save.dat"), "gp:\\GPGAME"});
  QCOMPARE(result.Status, 1);
  const QString err = QString::fromLocal8Bit(result.Err);
  QVERIFY2(
      err.contains(QStringLiteral("'%1' was left out: '%2' of this command goes to 'gp:\\GPGAME\\SAVE.DAT' already")
                       .arg(PathText(Pc / "b" / "Save.dat"), PathText(Pc / "a" / "SAVE.DAT"))),
      qPrintable(err));
  QCOMPARE(Contents(CardFile("GPGAME/SAVE.DAT")), std::string("from a"));
  const std::vector<std::uint8_t> sent = Requests(Sent);
  QCOMPARE(std::count(sent.begin(), sent.end(), gpUploadFile), std::ptrdiff_t{1});
}

void TestCli::getsAndBacksUpIntoFoldersOfAnyName() {
  QFETCH(QString, folder);
  const fs::path destination = Pc / PathOf(folder);
  fs::create_directories(destination);
  CliResult result = Run({"get", "gp:\\README.TXT", PathText(destination)});
  QVERIFY2(result.Status == 0, result.Err.constData());
  QCOMPARE(Contents(destination / "README.TXT"), Contents(CardFile("README.TXT")));

  // The backup makes its folder, named in the same letters, below the first.
  const fs::path backup = destination / PathOf(folder);
  result = Run({"backup", PathText(backup)});
  QVERIFY2(result.Status == 0, result.Err.constData());
  QVERIFY(Tree(backup) == Tree(Card));
}

// From such folders every name the card can hold goes, in the card's Latin-1 spelling;
// a name with letters beyond Latin-1 is left out, never sent under another name.
void TestCli::putsFromFoldersOfAnyName() {
  QFETCH(QString, folder);
  const fs::path source = Pc / PathOf(folder);
  fs::create_directories(source / "SUB");
  WriteFile(source / "UP.TXT", "up");
  WriteFile(source / "SUB" / "UP.TXT", "sub");
  WriteFile(source / "SUB" / PathOf(QStringLiteral("résumé.txt")), "cv");
  WriteFile(source / "SUB" / PathOf(QStringLiteral("노트.TXT")), "note");
  CliResult result = Run({"put", PathText(source / "UP.TXT"), "gp:\\GPGAME"});
  QVERIFY2(result.Status == 0, result.Err.constData());
  QCOMPARE(Contents(CardFile("GPGAME/UP.TXT")), std::string("up"));

  result = Run({"put", "-r", PathText(source / "SUB"), "gp:\\GPAPPS"});
  QCOMPARE(result.Status, 1);
  const QString leftOut = QStringLiteral("'%1' was left out: its name holds a character the card cannot hold")
                              .arg(PathText(source / "SUB" / PathOf(QStringLiteral("노트.TXT"))));
  QVERIFY2(QString::fromUtf8(result.Err).contains(leftOut), result.Err.constData());
  const std::vector<std::uint8_t> sent = Requests(Sent);
  QCOMPARE(std::count(sent.begin(), sent.end(), gpUploadFile), std::ptrdiff_t{2});

  // On the card under its Latin-1 name, made into a path as the simulated card makes it.
  const fs::path onCard = CardFile("GPAPPS/SUB");
  QCOMPARE(Contents(onCard / FileOfCardName("r\xE9sum\xE9.txt")), std::string("cv"));
  QCOMPARE(Contents(onCard / "UP.TXT"), std::string("sub"));
  QCOMPARE(std::distance(fs::directory_iterator(onCard), fs::directory_iterator()), std::ptrdiff_t{2});
}

// The program itself, in Japanese, its words read back from a pipe: UTF-8, and the
// Korean path it was given comes back whole.
void TestCli::speaksUtf8IntoAPipe() {
  const QString missing = PathText(Pc / PathOf(QStringLiteral("게임")));
  const ProgramRun cli =
      RunProgram(QStringLiteral(QUILLMERE_CLI), {"--lang", "ja", "--demo", "get", "gp:\\README.TXT", missing},
                 WithDataIn(Scratch->path() + QStringLiteral("/data")));
  QCOMPARE(cli.Status, 1);
  // Windows' C library ends its lines in CR LF.
  QCOMPARE(QString::fromUtf8(cli.Err).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
           QStringLiteral("quillmere-cli: '%1' は PC 上のフォルダーではありません\n").arg(missing));
}

// A card name with a Latin-1 letter comes to the PC in the PC's spelling and goes back
// under the card's own; a PC name with a letter Latin-1 has not is left out.
void TestCli::namesCrossInEachSidesSpelling() {
  // The card's own bytes, made into a path as the simulated card makes them.
  const fs::path onCard = Card / "GPGAME" / FileOfCardName("CAF\xC9.SAV");
  const fs::path onPc = Pc / PathOf(QStringLiteral("CAFÉ.SAV"));
  WriteFile(onCard, "latin-1");
  CliResult result = Run({"get", QStringLiteral("gp:\\GPGAME\\CAFÉ.SAV"), PathText(Pc)});
  QCOMPARE(result.Status, 0);
  QCOMPARE(Contents(onPc), std::string("latin-1"));

  fs::remove(onCard);
  const fs::path omega = Pc / PathOf(QStringLiteral("Ω.SAV"));
  WriteFile(omega, "omega");
  result = Run({"put", PathText(onPc), PathText(omega), "gp:\\GPGAME"});
  QCOMPARE(result.Status, 1);
  QVERIFY(QString::fromUtf8(result.Err)
              .contains(QStringLiteral("'%1' was left out: its name holds a character the card cannot hold")
                            .arg(PathText(omega))));
  QCOMPARE(Contents(onCard), std::string("latin-1"));
  // Not under the PC's UTF-8 bytes read as Latin-1.
  QVERIFY(!fs::exists(Card / "GPGAME" / FileOfCardName("CAF\xC3\x89.SAV")));
  const std::vector<std::uint8_t> sent = Requests(Sent);
  QCOMPARE(std::count(sent.begin(), sent.end(), gpUploadFile), std::ptrdiff_t{1});
  // Removed by its bytes: Qt, which empties the scratch folder, reads names as UTF-8.
  fs::remove(onCard);
}

void TestCli::makesFolders() {
  CliResult result = Run({"mkdir", "gp:\\GPGAME\\LEVELS"});
  QCOMPARE(result.Status, 0);
  QVERIFY(fs::is_directory(CardFile("GPGAME/LEVELS")));

  result = Run({"mkdir", "gp:\\GPGAME\\LEVELS"});
  QCOMPARE(result.Status, 1);
  QVERIFY(result.Err.contains("is already on the card"));

  result = Run({"mkdir", "gp:\\NOWHERE\\NEW"});
  QCOMPARE(result.Status, 1);
  QVERIFY(result.Err.contains("'gp:\\NOWHERE' is not on the card"));
  const std::vector<std::uint8_t> sent = Requests(Sent);
  QVERIFY(std::find(sent.begin(), sent.end(), gpMakeFolder) == sent.end());

  // The handheld acknowledges a folder it could not make: the listing afterwards tells.
  result = Run({"mkdir", "gp:\\GPGAME\\MUCH_TOO_LONG"});
  QCOMPARE(result.Status, 1);
  QVERIFY2(result.Err.contains("was not made"), result.Err.constData());
}

void TestCli::deletesDeepestFirst() {
  CliResult result = Run({"rm", "gp:\\GPGAME"});
  QCOMPARE(result.Status, 1);
  QVERIFY(result.Err.contains("is a folder: use -r"));
  QVERIFY(fs::exists(CardFile("GPGAME/SAVES/QUEST.SAV")));

  result = Run({"rm", "gp:\\README.TXT", "gp:\\GPMM\\NOPE.MP3"});
  QCOMPARE(result.Status, 1);
  QVERIFY(!fs::exists(CardFile("README.TXT")));
  QVERIFY(result.Err.contains("'gp:\\GPMM\\NOPE.MP3' is not on the card"));

  result = Run({"rm", "-r", "gp:\\GPGAME"});
  QCOMPARE(result.Status, 0);
  QVERIFY(!fs::exists(CardFile("GPGAME")));
  // Every folder goes after what it held.
  const std::vector<std::string> folders = PathsSentWith(Sent, gpDeleteFolder);
  const std::vector<std::string> expected{"gp:\\GPGAME\\SAVES", "gp:\\GPGAME"};
  QCOMPARE(folders, expected);
  QCOMPARE(PathsSentWith(Sent, gpDeleteFile).size(), std::size_t{5});
  const std::vector<std::uint8_t> sent = Requests(Sent);
  const auto lastFile = std::find(sent.rbegin(), sent.rend(), gpDeleteFile);
  const auto firstFolder = std::find(sent.begin(), sent.end(), gpDeleteFolder);
  QVERIFY(lastFile.base() <= firstFolder);
}

#ifndef _WIN32
// A folder below lies past the card's path limit and cannot be listed: what it holds
// is not known, so none of the folder goes, and the command says why.
void TestCli::keepsAFolderNotListedInFull() {
  MakeCardFolderPastThePathLimit();
  WriteFile(CardFile("GPGAME/DEEP/KEPT.SAV"), "kept");
  const CliResult result = Run({"rm", "-r", "gp:\\GPGAME\\DEEP", "gp:\\README.TXT"});
  QCOMPARE(result.Status, 1);
  QVERIFY(PathsSentWith(Sent, gpDeleteFolder).empty());
  const std::vector<std::string> files{"gp:\\README.TXT"};
  QCOMPARE(PathsSentWith(Sent, gpDeleteFile), files);
  QVERIFY(fs::exists(CardFile("GPGAME/DEEP/KEPT.SAV")));
  QVERIFY2(result.Err.contains("'gp:\\GPGAME\\DEEP' was not deleted: its contents could not all be listed"),
           result.Err.constData());
}

// The same below a folder a copy shares with the card: any file in it might be replaced
// unasked, so nothing is sent at all.
void TestCli::putIntoAFolderNotListedInFullSendsNothing() {
  MakeCardFolderPastThePathLimit();
  fs::create_directories(Pc / "GPGAME");
  WriteFile(Pc / "GPGAME" / "NEW.SAV", "new");
  const CliResult result = Run({"put", "-r", PathText(Pc / "GPGAME"), "gp:\\"});
  QCOMPARE(result.Status, 1);
  QVERIFY2(result.Err.contains("could not be listed"), result.Err.constData());
  const std::vector<std::uint8_t> sent = Requests(Sent);
  QCOMPARE(std::count(sent.begin(), sent.end(), gpUploadFile), std::ptrdiff_t{0});
  QVERIFY(!fs::exists(CardFile("GPGAME/NEW.SAV")));
}
#endif

void TestCli::readsInfoAndSpace() {
  Handheld->SetBiosVersion({2, 1, 7});
  CliResult result = Run({"info", "--json"});
  QCOMPARE(result.Status, 0);
  const QJsonObject info = QJsonDocument::fromJson(result.Out).object();
  QCOMPARE(info["bios_version"].toString(), QStringLiteral("2.1.7"));
  QCOMPARE(info["unit_id"].toString(), QStringLiteral("475033322D53494D0011223344556677"));
  QCOMPARE(info["card_id"].toString(), QStringLiteral("534D432D36344D428899AABBCCDDEEFF"));
  QCOMPARE(info.size(), 3);

  result = Run({"info"});
  QCOMPARE(result.Status, 0);
  QVERIFY(result.Out.startsWith("BIOS Version: 1.0.0\nPDUID: 475033322D53494D0011223344556677\n"));

  result = Run({"df"});
  QCOMPARE(result.Status, 0);
  const QList<QByteArray> lines = result.Out.split('\n');
  const QList<QByteArray> figures = lines.value(1).simplified().split(' ');
  QCOMPARE(figures.size(), 3);
  const HandheldCard card(Card, SimulatedHandheldOptions{}.CardSize);
  QCOMPARE(figures[0].toULongLong(), quint64{card.TotalBytes()});
  QCOMPARE(figures[2].toULongLong(), quint64{card.FreeBytes()});
  QCOMPARE(figures[1].toULongLong(), quint64{card.TotalBytes() - card.FreeBytes()});
}

void TestCli::badUsageAndNoHandheld_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("plugged");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("error");

  QTest::newRow("no command") << QStringList{} << true << 2 << "no command";
  QTest::newRow("unknown") << QStringList{"copy", "a", "b"} << true << 2 << "unknown command";
  QTest::newRow("too few") << QStringList{"get", "gp:\\X"} << true << 2 << "wrong number";
  QTest::newRow("option not taken") << QStringList{"get", "-l", "gp:\\X", "/tmp"} << true << 2 << "does not take -l";
  QTest::newRow("bad wait") << QStringList{"--wait", "soon", "df"} << true << 2 << "--wait";
  QTest::newRow("above root") << QStringList{"ls", "gp:\\.."} << true << 2 << "climbs above";
  QTest::newRow("rm root") << QStringList{"rm", "-r", "gp:\\"} << true << 2 << "cannot take the card's root";
  QTest::newRow("no handheld") << QStringList{"--wait", "0", "ls"} << false << 3 << "no GP32 handheld found";
  QTest::newRow("no handheld, waited") << QStringList{"--wait", "1", "info"} << false << 3 << "waited 1 s";
}

void TestCli::badUsageAndNoHandheld() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, plugged);
  QFETCH(int, status);
  QFETCH(QString, error);
  if (!plugged) Handheld->Unplug();
  const CliResult result = Run(arguments);
  QCOMPARE(result.Status, status);
  QVERIFY2(QString::fromLocal8Bit(result.Err).contains(error), result.Err.constData());
  QVERIFY(result.Out.isEmpty());
}

// A listing the handheld does not finish cannot tell what the folder holds.
void TestCli::cutListingIsAFailure() {
  Handheld->DropOffBusAfterPacket(4);
  const CliResult result = Run({"ls", "gp:\\GPGAME"});
  QCOMPARE(result.Status, 1);
  QVERIFY2(result.Err.contains("could not be listed"), result.Err.constData());
  QVERIFY(result.Out.isEmpty());
}

void TestCli::progressOnlyOnATerminal() {
  const QString pc = PathText(Pc);
  CliResult result = Run({"get", "gp:\\GPGAME\\QUEST.GXB", pc}, true);
  QCOMPARE(result.Status, 0);
  QVERIFY(result.Out.isEmpty());
  QVERIFY2(result.Err.startsWith("\r\x1b[KQUEST.GXB  "), result.Err.constData());
  QVERIFY(result.Err.contains("QUEST.GXB  2,359,296 of 2,359,296 bytes  "));
  QVERIFY(result.Err.endsWith(" kB/s  done\n"));
  QCOMPARE(result.Err.count('\n'), 1);

  fs::remove(Pc / "QUEST.GXB");
  result = Run({"--quiet", "get", "gp:\\GPGAME\\QUEST.GXB", pc}, true);
  QCOMPARE(result.Status, 0);
  QVERIFY(result.Err.isEmpty());
}

// The program itself on the demo card: one JSON document on stdout, nothing else.
void TestCli::runsAsAProgram() {
  const QProcessEnvironment environment = WithDataIn(Scratch->path() + QStringLiteral("/data"));
  const ProgramRun cli =
      RunProgram(QStringLiteral(QUILLMERE_CLI), {"--demo", "ls", "--json", "gp:\\GPGAME\\SAVES"}, environment);
  QCOMPARE(cli.Status, 0);
  QCOMPARE(cli.Err, QByteArray());
  const QJsonArray entries = QJsonDocument::fromJson(cli.Out)["entries"].toArray();
  QCOMPARE(entries.size(), 2);
  QCOMPARE(entries[1]["name"].toString(), QStringLiteral("QUEST.SAV"));
#ifdef Q_OS_WIN
  // Windows keeps it in the user's roaming application data, which no variable moves.
  QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
  QCoreApplication::setApplicationName(QStringLiteral("quillmere-demo"));
  const QString card = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/card");
  QCoreApplication::setOrganizationName(QString());
  QCoreApplication::setApplicationName(QStringLiteral("test_cli"));
#else
  const QString card = Scratch->path() + QStringLiteral("/data/Quillmere/quillmere-demo/card");
#endif
  QVERIFY(QFileInfo::exists(card + QStringLiteral("/README.TXT")));

  const ProgramRun usage = RunProgram(QStringLiteral(QUILLMERE_CLI), {"ls", "-r"}, environment);
  QCOMPARE(usage.Status, 2);
  QVERIFY(usage.Err.contains("Usage: quillmere-cli"));
}

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
