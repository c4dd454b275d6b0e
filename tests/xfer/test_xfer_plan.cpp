// The copy planner (FileOperation) on the transfer engine and the simulated handheld,
// with the questions answered by the test: two entries of one destination name in one
// copy, names from the handheld that cannot be PC names, and a command that walks the
// card being one run of the engine from its first listing to its last entry.

#include <QtTest>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "FileOperation.h"
#include "TransferRig.h"

namespace fs = std::filesystem;

Q_DECLARE_METATYPE(ReplaceAnswer)

namespace {
// A planner on the rig's engine whose questions are answered as the test says, and
// noted.
class Planner {
 public:
  explicit Planner(TransferRig& rig) : Rig(rig) {}

  // An operation made for the next request, as the programs make one for each.
  FileOperation& Fresh() {
    Operation = std::make_unique<FileOperation>(
        Rig.Engine, FileQuestions{[this](const ReplaceQuestion& question) {
                                    Asked.push_back(question);
                                    return Answers.isEmpty() ? ReplaceAnswer::Cancel : Answers.takeFirst();
                                  },
                                  [this](const std::vector<LeftOutEntry>& leftOut) {
                                    LeftOut.push_back(leftOut);
                                    return GoOnWithout;
                                  },
                                  [](std::uint64_t, std::uint32_t) { return true; }});
    PlannedCount = 0;
    QObject::connect(Operation.get(), &FileOperation::Planned, [this] { ++PlannedCount; });
    return *Operation;
  }

  // Runs the request until it is planned and everything it queued has ended.
  bool Run(CopyRequest request) {
    Fresh().Copy(std::move(request));
    return Rig.RunUntil([this] { return PlannedCount != 0 && Rig.Engine.QueueLength() == 0; }, 10000);
  }

  TransferRig& Rig;
  std::unique_ptr<FileOperation> Operation;
  QList<ReplaceAnswer> Answers;
  bool GoOnWithout = true;
  std::vector<ReplaceQuestion> Asked;
  std::vector<std::vector<LeftOutEntry>> LeftOut;
  int PlannedCount = 0;
};

// A PC file selected in its folder, both named in the PC's 8-bit text.
SelectedEntry File(const std::string& name, const fs::path& folder) {
  const std::string folderText = PcPathOf(folder) + "/";
  return {name, false, fs::file_size(SystemPath(folderText + name)), folderText};
}

// An upload of the given selection into the card's root, the card pane's listing of it given.
CopyRequest Upload(std::vector<SelectedEntry> selection, bool move = false) {
  CopyRequest request;
  request.FromCard = false;
  request.DestFolder = "gp:\\";
  request.Selection = std::move(selection);
  request.Move = move;
  request.DestListing.emplace();
  request.CardFree = 1u << 30;
  return request;
}

// The names the PC sent after each upload request.
// The names uploads gave the card, as the bytes that went out.
std::vector<std::string> UploadedCardNames(SimulatedHandheld& handheld) {
  std::vector<std::string> names;
  const std::vector<Packet> sent = handheld.RecordedPackets();
  for (std::size_t i = 0; i + 2 < sent.size(); ++i) {
    if (ReadOpcode(sent[i].data()) != gpUploadFile) continue;
    names.push_back(ReadStringPacket(sent[i + 2].data()).value_or("?"));
  }
  return names;
}

QStringList UploadedNames(SimulatedHandheld& handheld) {
  QStringList names;
  for (const std::string& name : UploadedCardNames(handheld)) names << QString::fromStdString(name);
  return names;
}

QStringList Codes(const std::vector<TransferStatus>& snapshots) {
  QStringList codes;
  for (const TransferStatus& status : snapshots) codes << QString::number(int(status.State));
  return codes;
}
}  // namespace

class TestTransferPlan : public QObject {
  Q_OBJECT

 private slots:
  void twoEntriesOfOneCardName_data();
  void twoEntriesOfOneCardName();
#ifndef _WIN32  // a Windows folder cannot hold two names that differ only in case
  void namesTheCardTakesAsOne();
#endif
  void movedEntriesOfOneName_data();
  void movedEntriesOfOneName();
  void foldersOfOneNameAreCopiedIntoOne();
  void fileAndFolderOfOneName();
#ifndef _WIN32  // nor can the simulated card's folder on Windows
  void twoCardEntriesOfOnePcName();
#endif
  void namesCrossInEachSidesSpelling();
  void namesOutsideLatin1AreLeftOut();
  void pcNamesReachTheCardAsLatin1_data();
  void pcNamesReachTheCardAsLatin1();
  void handheldNamesThatAreNoPcName_data();
  void handheldNamesThatAreNoPcName();
  void cardFolderCopyIsOneRun();
  void cardFolderDeleteIsOneRun();
#ifndef _WIN32  // the card folder made past the card's path limit is past Windows' 260 characters too
  void cardFolderNotListedInFullIsKept();
#endif
  void abortDuringTheWalkSendsNothingMore_data();
  void abortDuringTheWalkSendsNothingMore();
  void cancelledAfterTheWalkEndsTheRun();
};

void TestTransferPlan::twoEntriesOfOneCardName_data() {
  QTest::addColumn<ReplaceAnswer>("answer");
  QTest::addColumn<QString>("onCard");
  QTest::newRow("Replace: the second") << ReplaceAnswer::Replace << "b";
  QTest::newRow("Skip: the first") << ReplaceAnswer::Skip << "a";
  QTest::newRow("Replace All") << ReplaceAnswer::ReplaceAll << "b";
  QTest::newRow("Skip All") << ReplaceAnswer::SkipAll << "a";
  QTest::newRow("Cancel: nothing") << ReplaceAnswer::Cancel << "";
}

// Dropped from two desktop folders: the clash is asked about before anything is sent,
// as a file already on the card is, and only the file that stays is sent.
void TestTransferPlan::twoEntriesOfOneCardName() {
  QFETCH(ReplaceAnswer, answer);
  QFETCH(QString, onCard);
  TransferRig rig;
  fs::create_directories(rig.PcPath("a"));
  fs::create_directories(rig.PcPath("b"));
  WriteFileBytes(rig.PcPath("a") / "SAVE.DAT", std::vector<char>(10, 'a'));
  WriteFileBytes(rig.PcPath("b") / "SAVE.DAT", std::vector<char>(20, 'b'));
  WriteFileBytes(rig.PcPath("b") / "OTHER.DAT", std::vector<char>(5, 'o'));
  rig.Handheld().RecordPackets(true);
  Planner planner(rig);
  planner.Answers = {answer};
  QVERIFY(planner.Run(Upload(
      {File("SAVE.DAT", rig.PcPath("a")), File("SAVE.DAT", rig.PcPath("b")), File("OTHER.DAT", rig.PcPath("b"))})));
  QCOMPARE(planner.Asked.size(), std::size_t{1});
  const ReplaceQuestion& asked = planner.Asked.front();
  QVERIFY(asked.WithinCopy);
  QCOMPARE(asked.Name, std::string("SAVE.DAT"));
  QCOMPARE(asked.DestFolder, std::string("gp:\\"));
  QVERIFY(asked.DestOnCard);
  QCOMPARE(asked.EarlierSource, rig.PcPath("a").string() + "/SAVE.DAT");
  QCOMPARE(asked.NewSource, rig.PcPath("b").string() + "/SAVE.DAT");
  QCOMPARE(asked.ExistingSize, std::uint64_t{10});
  QCOMPARE(asked.NewSize, std::uint64_t{20});
  if (onCard.isEmpty()) {
    QVERIFY(rig.Handheld().RecordedPackets().empty());
    QVERIFY(FolderContents(rig.Link.CardPath()).empty());
    return;
  }
  // One upload of the name, never one over the other.
  QCOMPARE(UploadedNames(rig.Handheld()), (QStringList{"SAVE.DAT", "OTHER.DAT"}));
  QCOMPARE(FileBytes(rig.CardPath("SAVE.DAT")), FileBytes(rig.PcPath(onCard.toStdString()) / "SAVE.DAT"));
}

#ifndef _WIN32
// The card's names ignore case: two names of one folder that differ only in case are
// one name there, asked about as two entries of one name (F5 on the PC pane).
void TestTransferPlan::namesTheCardTakesAsOne() {
  TransferRig rig;
  WriteFileBytes(rig.PcPath("Save.dat"), std::vector<char>(10, 'a'));
  WriteFileBytes(rig.PcPath("SAVE.DAT"), std::vector<char>(20, 'b'));
  WriteFileBytes(rig.PcPath("save.DAT"), std::vector<char>(30, 'c'));
  rig.Handheld().RecordPackets(true);
  Planner planner(rig);
  planner.Answers = {ReplaceAnswer::Skip, ReplaceAnswer::Replace};
  const fs::path folder = fs::path(rig.PcFolder()).parent_path();
  CopyRequest request = Upload({File("Save.dat", folder), File("SAVE.DAT", folder), File("save.DAT", folder)});
  QVERIFY(planner.Run(std::move(request)));
  QCOMPARE(planner.Asked.size(), std::size_t{2});
  QCOMPARE(planner.Asked[0].Name, std::string("SAVE.DAT"));
  QCOMPARE(planner.Asked[0].EarlierSource, rig.PcFolder() + "Save.dat");
  // Skipped: the first is still the one to be replaced.
  QCOMPARE(planner.Asked[1].Name, std::string("save.DAT"));
  QCOMPARE(planner.Asked[1].EarlierSource, rig.PcFolder() + "Save.dat");
  QCOMPARE(planner.Asked[1].ExistingSize, std::uint64_t{10});
  QCOMPARE(UploadedNames(rig.Handheld()), QStringList{"save.DAT"});
}
#endif

void TestTransferPlan::movedEntriesOfOneName_data() {
  QTest::addColumn<ReplaceAnswer>("answer");
  QTest::newRow("Replace") << ReplaceAnswer::Replace;
  QTest::newRow("Skip") << ReplaceAnswer::Skip;
}

// A move: the entry that is not copied keeps its source; the card file already
// there is asked about first, then the second entry against the first.
void TestTransferPlan::movedEntriesOfOneName() {
  QFETCH(ReplaceAnswer, answer);
  TransferRig rig;
  fs::create_directories(rig.PcPath("a"));
  fs::create_directories(rig.PcPath("b"));
  WriteFileBytes(rig.PcPath("a") / "SAVE.DAT", std::vector<char>(10, 'a'));
  WriteFileBytes(rig.PcPath("b") / "SAVE.DAT", std::vector<char>(20, 'b'));
  WriteFileBytes(rig.CardPath("SAVE.DAT"), std::vector<char>(40, 'c'));
  Planner planner(rig);
  planner.Answers = {ReplaceAnswer::Replace, answer};
  CopyRequest request = Upload({File("SAVE.DAT", rig.PcPath("a")), File("SAVE.DAT", rig.PcPath("b"))}, true);
  request.DestListing->push_back({"gp:\\", "SAVE.DAT", 40, false});
  QVERIFY(planner.Run(std::move(request)));
  QCOMPARE(planner.Asked.size(), std::size_t{2});
  QVERIFY(!planner.Asked[0].WithinCopy);
  QCOMPARE(planner.Asked[0].ExistingSize, std::uint64_t{40});
  QVERIFY(planner.Asked[1].WithinCopy);
  const bool second = answer == ReplaceAnswer::Replace;
  QCOMPARE(FileBytes(rig.CardPath("SAVE.DAT")), std::vector<char>(second ? 20 : 10, second ? 'b' : 'a'));
  QCOMPARE(fs::exists(rig.PcPath("a") / "SAVE.DAT"), second);
  QCOMPARE(fs::exists(rig.PcPath("b") / "SAVE.DAT"), !second);
}

// Two folders of one name are one folder on the card, made once; a move takes each
// source folder away once what it held is on the card.
void TestTransferPlan::foldersOfOneNameAreCopiedIntoOne() {
  TransferRig rig;
  fs::create_directories(rig.PcPath("a") / "GAME");
  fs::create_directories(rig.PcPath("b") / "GAME");
  WriteFileBytes(rig.PcPath("a") / "GAME" / "ONE.BIN", std::vector<char>(10, '1'));
  WriteFileBytes(rig.PcPath("a") / "GAME" / "SAME.BIN", std::vector<char>(11, 'a'));
  WriteFileBytes(rig.PcPath("b") / "GAME" / "TWO.BIN", std::vector<char>(12, '2'));
  WriteFileBytes(rig.PcPath("b") / "GAME" / "SAME.BIN", std::vector<char>(13, 'b'));
  rig.Handheld().RecordPackets(true);
  Planner planner(rig);
  planner.Answers = {ReplaceAnswer::Replace};
  CopyRequest request = Upload(
      {{"GAME", true, 0, rig.PcPath("a").string() + "/"}, {"GAME", true, 0, rig.PcPath("b").string() + "/"}}, true);
  QVERIFY(planner.Run(std::move(request)));
  QCOMPARE(planner.Asked.size(), std::size_t{1});
  QCOMPARE(planner.Asked[0].Name, std::string("SAME.BIN"));
  QVERIFY(planner.Asked[0].WithinCopy);
  int folderRequests = 0;
  for (const Packet& packet : rig.Handheld().RecordedPackets())
    folderRequests += ReadOpcode(packet.data()) == gpMakeFolder;
  QCOMPARE(folderRequests, 1);
  QCOMPARE(FolderContents(rig.CardPath("GAME")).size(), std::size_t{3});
  QCOMPARE(FileBytes(rig.CardPath("GAME") / "SAME.BIN"), std::vector<char>(13, 'b'));
  QVERIFY(!fs::exists(rig.PcPath("b") / "GAME"));
  // The first SAME.BIN was not copied: it stays, and so does its folder.
  QCOMPARE(FolderContents(rig.PcPath("a") / "GAME"), std::vector<std::string>{"SAME.BIN"});
}

// A file never replaces a folder of the same copy, nor a folder a file: the later one
// fails in its turn, with nothing below it sent.
void TestTransferPlan::fileAndFolderOfOneName() {
  TransferRig rig;
  fs::create_directories(rig.PcPath("a") / "GAME");
  fs::create_directories(rig.PcPath("b"));
  fs::create_directories(rig.PcPath("c") / "GAME");
  WriteFileBytes(rig.PcPath("a") / "GAME" / "IN.BIN", std::vector<char>(10, 'i'));
  WriteFileBytes(rig.PcPath("b") / "GAME", std::vector<char>(10, 'f'));
  WriteFileBytes(rig.PcPath("c") / "GAME" / "NOT.BIN", std::vector<char>(10, 'n'));
  rig.Handheld().RecordPackets(true);
  Planner planner(rig);
  CopyRequest request = Upload({{"GAME", true, 0, rig.PcPath("a").string() + "/"}, File("GAME", rig.PcPath("b"))});
  QVERIFY(planner.Run(std::move(request)));
  QVERIFY(planner.Asked.empty());
  QVERIFY(fs::is_directory(rig.CardPath("GAME")));
  QCOMPARE(FolderContents(rig.CardPath("GAME")), std::vector<std::string>{"IN.BIN"});
  QList<int> failures;
  for (const TransferStatus& status : rig.TakeSnapshots())
    if (status.State == EntryState::FolderInTheWay || status.State == EntryState::FileInTheWay)
      failures << int(status.State);
  QCOMPARE(failures, States({EntryState::FolderInTheWay}));

  // The other way round: a file first, then a folder, whose contents go nowhere.
  rig.Handheld().RecordPackets(false);
  fs::remove_all(rig.CardPath("GAME"));
  Planner second(rig);
  QVERIFY(second.Run(Upload({File("GAME", rig.PcPath("b")), {"GAME", true, 0, rig.PcPath("c").string() + "/"}})));
  QVERIFY(fs::is_regular_file(rig.CardPath("GAME")));
  failures.clear();
  for (const TransferStatus& status : rig.TakeSnapshots())
    if (status.State == EntryState::FolderInTheWay || status.State == EntryState::FileInTheWay)
      failures << int(status.State);
  QCOMPARE(failures, States({EntryState::FileInTheWay}));
}

#ifndef _WIN32
// The card's listing may hold two names the card takes as one: the download of the
// second would replace the first on the PC, and is asked about.
void TestTransferPlan::twoCardEntriesOfOnePcName() {
  TransferRig rig;
  fs::create_directories(rig.CardPath("GAME"));
  WriteFileBytes(rig.CardPath("GAME") / "LEVEL.DAT", std::vector<char>(10, 'u'));
  WriteFileBytes(rig.CardPath("GAME") / "level.dat", std::vector<char>(20, 'l'));
  Planner planner(rig);
  planner.Answers = {ReplaceAnswer::Skip};
  CopyRequest request;
  request.FromCard = true;
  request.SourceFolder = "gp:\\";
  request.DestFolder = rig.PcFolder();
  request.Selection = {{"GAME", true, 0, {}}};
  QVERIFY(planner.Run(std::move(request)));
  QCOMPARE(planner.Asked.size(), std::size_t{1});
  QVERIFY(planner.Asked[0].WithinCopy);
  QVERIFY(!planner.Asked[0].DestOnCard);
  QCOMPARE(planner.Asked[0].EarlierSource, std::string("gp:\\GAME\\LEVEL.DAT"));
  QCOMPARE(planner.Asked[0].NewSource, std::string("gp:\\GAME\\level.dat"));
  QCOMPARE(FolderContents(rig.PcPath("GAME")), std::vector<std::string>{"LEVEL.DAT"});
}
#endif

// A card folder and file of Latin-1 names come to the PC in its own spelling, and a PC
// file of such a name goes to the card in Latin-1: the same name on both sides, and
// an earlier copy on either side is found as the same name.
void TestTransferPlan::namesCrossInEachSidesSpelling() {
  TransferRig rig;
  const std::string cardFolder = "F\xCATE";
  const std::string cardFile = "CAF\xC9.GXB";
  // The PC's spelling: UTF-8.
  const std::string pcFolder = QString::fromLatin1(cardFolder).toStdString();
  const std::string pcFile = QString::fromLatin1(cardFile).toStdString();
  fs::create_directories(rig.CardPath(cardFolder));
  WriteFileBytes(rig.CardPath(cardFolder) / cardFile, std::vector<char>(10, 'c'));
  Planner planner(rig);
  planner.Answers = {ReplaceAnswer::Replace};
  CopyRequest download;
  download.FromCard = true;
  download.SourceFolder = "gp:\\";
  download.DestFolder = rig.PcFolder();
  download.Selection = {{cardFolder, true, 0, {}}};
  QVERIFY(planner.Run(download));
  QCOMPARE(FolderContents(rig.PcPath(pcFolder)), std::vector<std::string>{pcFile});
  // Again: the copy already there is asked about by the name the PC shows.
  QVERIFY(planner.Run(download));
  QCOMPARE(planner.Asked.size(), std::size_t{1});
  QCOMPARE(planner.Asked[0].Name, pcFile);
  QCOMPARE(FolderContents(rig.PcPath(pcFolder)), std::vector<std::string>{pcFile});

  rig.Handheld().RecordPackets(true);
  WriteFileBytes(rig.PcPath(pcFolder + PcSeparator + pcFile), std::vector<char>(30, 'p'));
  CopyRequest upload = Upload({File(pcFile, rig.PcPath(pcFolder))});
  upload.DestFolder = "gp:\\" + cardFolder + "\\";
  upload.DestListing = std::vector<CardItem>{{upload.DestFolder, cardFile, 10, false}};
  planner.Answers = {ReplaceAnswer::Replace};
  QVERIFY(planner.Run(std::move(upload)));
  QCOMPARE(planner.Asked.size(), std::size_t{2});
  QCOMPARE(planner.Asked[1].Name, cardFile);
  QCOMPARE(UploadedNames(rig.Handheld()), QStringList{QString::fromStdString(cardFile)});
  QCOMPARE(FolderContents(rig.CardPath(cardFolder)).size(), std::size_t{1});
  QCOMPARE(fs::file_size(rig.CardPath(cardFolder) / cardFile), std::uintmax_t{30});
}

// Latin-1 is all the card's names hold: a PC name with any other letter is left out
// before anything is sent, the rest goes.
void TestTransferPlan::pcNamesReachTheCardAsLatin1_data() {
  QTest::addColumn<QByteArray>("pcName");
  QTest::addColumn<QByteArray>("cardName");
  // The last letter Latin-1 has, U+00FF, as the PC writes it.
  QTest::newRow("y with diaeresis") << QByteArray(
                                           "\xC3\xBF"
                                           "END.TXT")
                                    << QByteArray(
                                           "\xFF"
                                           "END.TXT");
#ifndef _WIN32  // Windows names its files in UTF-16: no name holds bytes UTF-8 cannot read
  // A file an older version downloaded under the card's own bytes, which the PC's text
  // cannot read: they go back as they are.
  QTest::newRow("raw Latin-1 bytes") << QByteArray("CAF\xC9.GXB") << QByteArray("CAF\xC9.GXB");
#endif
}

// A PC name the card can hold reaches it as the Latin-1 bytes the card writes, and is
// never left out as holding a letter the card cannot hold.
void TestTransferPlan::pcNamesReachTheCardAsLatin1() {
  QFETCH(QByteArray, pcName);
  QFETCH(QByteArray, cardName);
  TransferRig rig;
  WriteFileBytes(rig.PcPath(pcName.toStdString()), std::vector<char>(10, 'y'));
  rig.Handheld().RecordPackets(true);
  Planner planner(rig);
  const fs::path folder = fs::path(rig.PcFolder()).parent_path();
  QVERIFY(planner.Run(Upload({File(pcName.toStdString(), folder)})));
  QVERIFY(planner.LeftOut.empty());
  QCOMPARE(UploadedCardNames(rig.Handheld()), std::vector<std::string>{cardName.toStdString()});
  QCOMPARE(FileBytes(rig.CardPath(cardName.toStdString())), std::vector<char>(10, 'y'));
  // Names Qt cannot spell are removed by their bytes, or the temporary folders stay.
  fs::remove(rig.CardPath(cardName.toStdString()));
  fs::remove(rig.PcPath(pcName.toStdString()));
}

void TestTransferPlan::namesOutsideLatin1AreLeftOut() {
  TransferRig rig;
  const std::string greek = "\xCE\xA9MEGA.GXB";
  WriteFileBytes(rig.PcPath(greek), std::vector<char>(10, 'g'));
  WriteFileBytes(rig.PcPath("PLAIN.GXB"), std::vector<char>(10, 'p'));
  rig.Handheld().RecordPackets(true);
  Planner planner(rig);
  const fs::path folder = fs::path(rig.PcFolder()).parent_path();
  QVERIFY(planner.Run(Upload({File(greek, folder), File("PLAIN.GXB", folder)})));
  QCOMPARE(planner.LeftOut.size(), std::size_t{1});
  QCOMPARE(planner.LeftOut[0].size(), std::size_t{1});
  QCOMPARE(planner.LeftOut[0][0].Path, PcPathOf(folder) + "/" + greek);
  QCOMPARE(planner.LeftOut[0][0].Reason, LeftOutEntry::BadCharacter);
  QCOMPARE(UploadedNames(rig.Handheld()), QStringList{"PLAIN.GXB"});
}

void TestTransferPlan::handheldNamesThatAreNoPcName_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("folder");
  QTest::newRow("folder ../../ESCAPE") << "../../ESCAPE" << true;
  QTest::newRow("folder a/b") << "a/b" << true;
  QTest::newRow("folder ..") << ".." << true;
  QTest::newRow("folder with \\") << "..\\ESCAPE" << true;
  QTest::newRow("file ../../ESCAPE") << "../../ESCAPE" << false;
  QTest::newRow("empty folder name") << "" << true;
}

// A name the card pane listed, selected and copied: no PC path is made of it unless
// it is one entry of the PC folder, whatever the card walk and the engine would
// check; it is left out with its reason, and nothing goes out for it.
void TestTransferPlan::handheldNamesThatAreNoPcName() {
  QFETCH(QString, name);
  QFETCH(bool, folder);
  TransferRig rig;
  const fs::path destination = rig.PcPath("d") / "e";
  fs::create_directories(destination / "a");
  WriteFileBytes(rig.CardPath("FINE.BIN"), std::vector<char>(10, 'f'));
  rig.Handheld().RecordPackets(true);
  Planner planner(rig);
  CopyRequest request;
  request.FromCard = true;
  request.SourceFolder = "gp:\\";
  request.DestFolder = destination.string() + "/";
  request.Selection = {{name.toStdString(), folder, 4, {}}, {"FINE.BIN", false, 10, {}}};
  QVERIFY(planner.Run(std::move(request)));
  QCOMPARE(planner.LeftOut.size(), std::size_t{1});
  QCOMPARE(planner.LeftOut[0].size(), std::size_t{1});
  QCOMPARE(planner.LeftOut[0][0].Path, "gp:\\" + name.toStdString());
  QCOMPARE(planner.LeftOut[0][0].Reason, LeftOutEntry::PcCannotHold);
  // Nothing made anywhere but the one file, and no request names the entry.
  QCOMPARE(FolderContents(rig.PcPath("d")), std::vector<std::string>{"e"});
  QCOMPARE(FolderContents(destination / "a"), std::vector<std::string>{});
  QCOMPARE(FolderContents(rig.PcFolder()).size(), std::size_t{1});
  QVERIFY(fs::exists(destination / "FINE.BIN"));
  for (const Packet& packet : rig.Handheld().RecordedPackets()) {
    const std::optional<std::string> text = ReadStringPacket(packet.data());
    QVERIFY(!text || text->find("ESCAPE") == std::string::npos);
  }
}

// F5 on a card folder: the walk and the copies are one run of the engine. While it
// walks, its snapshots say so with the files and bytes found so far; then the copies
// count from file 1 over the whole command, and the run ends once.
void TestTransferPlan::cardFolderCopyIsOneRun() {
  TransferRig rig;
  fs::create_directories(rig.CardPath("GAME") / "LEVELS" / "DEEP");
  WriteFileBytes(rig.CardPath("GAME") / "A.BIN", SampleBytes(1000));
  WriteFileBytes(rig.CardPath("GAME") / "LEVELS" / "B.BIN", SampleBytes(2000));
  WriteFileBytes(rig.CardPath("GAME") / "LEVELS" / "C.BIN", SampleBytes(3000));
  WriteFileBytes(rig.CardPath("GAME") / "LEVELS" / "DEEP" / "D.BIN", SampleBytes(4000));
  WriteFileBytes(rig.CardPath("LOOSE.BIN"), SampleBytes(500));
  Planner planner(rig);
  CopyRequest request;
  request.FromCard = true;
  request.SourceFolder = "gp:\\";
  request.DestFolder = rig.PcFolder();
  request.Selection = {{"GAME", true, 0, {}}, {"LOOSE.BIN", false, 500, {}}};
  QVERIFY(planner.Run(std::move(request)));
  const std::vector<TransferStatus> snapshots = rig.TakeSnapshots();
  QVERIFY(!snapshots.empty());
  QStringList walked;
  QList<std::uint32_t> fileNumbers;
  std::uint64_t found = 0;
  bool copying = false;
  for (const TransferStatus& status : snapshots) {
    QCOMPARE(status.Run, snapshots.front().Run);
    if (status.RunWalking) {
      // Only listings while it walks, none once a copy is queued.
      QVERIFY(!copying);
      QCOMPARE(int(status.Kind), int(EntryKind::ListFolder));
      QCOMPARE(status.FileCount, std::uint32_t{0});
      QVERIFY(status.RunBytesFound >= found);
      found = status.RunBytesFound;
      if (status.State == EntryState::Started) walked << QString::fromLatin1(status.SourceDir);
      continue;
    }
    copying = true;
    QCOMPARE(status.FileCount, std::uint32_t{5});
    QCOMPARE(status.RunBytesTotal, std::uint64_t{10500});
    if (status.State == EntryState::Started && status.Kind == EntryKind::Download) fileNumbers << status.FileNumber;
  }
  QCOMPARE(walked, (QStringList{"gp:\\GAME\\", "gp:\\GAME\\LEVELS\\", "gp:\\GAME\\LEVELS\\DEEP\\"}));
  // The loose file is found from the start; each folder adds what it holds.
  QCOMPARE(snapshots.front().RunFilesFound, std::uint32_t{1});
  QCOMPARE(snapshots.front().RunBytesFound, std::uint64_t{500});
  QCOMPARE(fileNumbers, (QList<std::uint32_t>{1, 2, 3, 4, 5}));
  QCOMPARE(std::count_if(snapshots.begin(), snapshots.end(),
                         [](const TransferStatus& s) { return s.State == EntryState::QueueDone; }),
           1);
  QCOMPARE(int(snapshots.back().State), int(EntryState::QueueDone));
  QCOMPARE(snapshots.back().RunBytesDone, std::uint64_t{10500});
  QCOMPARE(FileBytes(rig.PcPath("GAME") / "LEVELS" / "DEEP" / "D.BIN"), SampleBytes(4000));
}

// F8 on a card folder: the walk and the deletes are one run.
void TestTransferPlan::cardFolderDeleteIsOneRun() {
  TransferRig rig;
  fs::create_directories(rig.CardPath("GAME") / "SUB");
  WriteFileBytes(rig.CardPath("GAME") / "A.BIN", SampleBytes(100));
  WriteFileBytes(rig.CardPath("GAME") / "SUB" / "B.BIN", SampleBytes(200));
  Planner planner(rig);
  planner.Fresh().DeleteFromCard("gp:\\", {{"GAME", true, 0, {}}});
  QVERIFY(rig.RunUntil([&] { return planner.PlannedCount != 0 && rig.Engine.QueueLength() == 0; }));
  const std::vector<TransferStatus> snapshots = rig.TakeSnapshots();
  for (const TransferStatus& status : snapshots) QCOMPARE(status.Run, snapshots.front().Run);
  QVERIFY(snapshots.front().RunWalking);
  QCOMPARE(snapshots.back().RunFilesFound, std::uint32_t{2});
  QCOMPARE(snapshots.back().RunBytesFound, std::uint64_t{300});
  QCOMPARE(std::count_if(snapshots.begin(), snapshots.end(),
                         [](const TransferStatus& s) { return s.State == EntryState::QueueDone; }),
           1);
  // The listings, then the two files, the folder below and the folder.
  QCOMPARE(snapshots.back().RunEntries, std::uint32_t{6});
  QVERIFY(!fs::exists(rig.CardPath("GAME")));
}

#ifndef _WIN32
// A folder below lies past the card's path limit, so the walk cannot list it: the
// selected folder fails as not listed, and nothing in it is deleted.
void TestTransferPlan::cardFolderNotListedInFullIsKept() {
  TransferRig rig;
  fs::path deep = rig.CardPath("GAME");
  for (int level = 0; level < 20; ++level) deep /= "NESTED_LEVEL";
  fs::create_directories(deep);
  WriteFileBytes(rig.CardPath("GAME") / "A.BIN", SampleBytes(100));
  rig.Handheld().RecordPackets(true);
  Planner planner(rig);
  planner.Fresh().DeleteFromCard("gp:\\", {{"GAME", true, 0, {}}});
  QVERIFY(rig.RunUntil([&] { return planner.PlannedCount != 0 && rig.Engine.QueueLength() == 0; }));
  for (const Packet& packet : rig.Handheld().RecordedPackets()) {
    const std::uint8_t opcode = ReadOpcode(packet.data());
    QVERIFY2(opcode != gpDeleteFile && opcode != gpDeleteFolder, qPrintable(QString::number(opcode)));
  }
  QVERIFY(fs::exists(rig.CardPath("GAME") / "A.BIN"));
  const std::vector<TransferStatus> snapshots = rig.TakeSnapshots();
  QVERIFY(std::any_of(snapshots.begin(), snapshots.end(), [](const TransferStatus& status) {
    return status.State == EntryState::FolderNotListed && std::string(status.FileName) == "GAME";
  }));
}
#endif

void TestTransferPlan::abortDuringTheWalkSendsNothingMore_data() {
  QTest::addColumn<bool>("remove");
  QTest::addColumn<int>("listings");
  QTest::newRow("copy, first listing") << false << 1;
  QTest::newRow("copy, last listing") << false << 3;
  QTest::newRow("delete, first listing") << true << 1;
  QTest::newRow("delete, last listing") << true << 3;
}

// Abort while the command walks: the listing under way ends, nothing else goes out,
// and the run ends.
void TestTransferPlan::abortDuringTheWalkSendsNothingMore() {
  QFETCH(bool, remove);
  QFETCH(int, listings);
  TransferRig rig;
  fs::create_directories(rig.CardPath("GAME") / "LEVELS" / "DEEP");
  WriteFileBytes(rig.CardPath("GAME") / "LEVELS" / "DEEP" / "D.BIN", SampleBytes(4000));
  rig.Handheld().RecordPackets(true);
  Planner planner(rig);
  int started = 0;
  int ended = 0;
  const auto listingsSent = [&] {
    int count = 0;
    for (const Packet& packet : rig.Handheld().RecordedPackets()) count += ReadOpcode(packet.data()) == gpListFolder;
    return count;
  };
  if (remove) {
    planner.Fresh().DeleteFromCard("gp:\\", {{"GAME", true, 0, {}}});
  } else {
    CopyRequest request;
    request.FromCard = true;
    request.SourceFolder = "gp:\\";
    request.DestFolder = rig.PcFolder();
    request.Selection = {{"GAME", true, 0, {}}};
    planner.Fresh().Copy(std::move(request));
  }
  QVERIFY(rig.RunUntil([&] { return listingsSent() == listings; }));
  rig.Engine.AbortTransfers();
  QVERIFY(rig.RunUntil([&] { return planner.PlannedCount != 0 && rig.Engine.QueueLength() == 0; }));
  rig.Settle();
  for (const TransferStatus& status : rig.TakeSnapshots()) {
    started += status.State == EntryState::Started;
    ended += status.State == EntryState::QueueDone;
  }
  QCOMPARE(listingsSent(), listings);
  QCOMPARE(started, listings);
  QCOMPARE(ended, 1);
  for (const Packet& packet : rig.Handheld().RecordedPackets()) {
    const std::uint8_t opcode = ReadOpcode(packet.data());
    QVERIFY2(opcode != gpDownloadFile && opcode != gpDeleteFile && opcode != gpDeleteFolder,
             qPrintable(QString::number(opcode)));
  }
  QVERIFY(fs::exists(rig.CardPath("GAME") / "LEVELS" / "DEEP" / "D.BIN"));
  QVERIFY(FolderContents(rig.PcFolder()).empty());
}

// Cancel at the question after the walk: the run ends with its walk, nothing sent.
void TestTransferPlan::cancelledAfterTheWalkEndsTheRun() {
  TransferRig rig;
  fs::create_directories(rig.CardPath("GAME"));
  WriteFileBytes(rig.CardPath("GAME") / "A.BIN", SampleBytes(100));
  fs::create_directories(rig.PcPath("GAME"));
  WriteFileBytes(rig.PcPath("GAME") / "A.BIN", SampleBytes(10));
  Planner planner(rig);
  planner.Answers = {ReplaceAnswer::Cancel};
  CopyRequest request;
  request.FromCard = true;
  request.SourceFolder = "gp:\\";
  request.DestFolder = rig.PcFolder();
  request.Selection = {{"GAME", true, 0, {}}};
  QVERIFY(planner.Run(std::move(request)));
  const std::vector<TransferStatus> snapshots = rig.TakeSnapshots();
  QCOMPARE(Codes(snapshots),
           (QStringList{QString::number(int(EntryState::Started)), QString::number(int(EntryState::QueueDone))}));
  QVERIFY(!snapshots.back().RunWalking);
  QCOMPARE(FileBytes(rig.PcPath("GAME") / "A.BIN"), SampleBytes(10));
}

QTEST_GUILESS_MAIN(TestTransferPlan)
#include "EntryStates.h"
#include "test_xfer_plan.moc"
