// Downloads from the simulated handheld: files arrive whole and byte for byte, and a
// download that fails leaves the PC folder as it was.

#include <QtTest>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>

#include "LocalFiles.h"
#include "SystemPath.h"

#include "TransferRig.h"

namespace fs = std::filesystem;

namespace {
const std::string Name = "GAME.GXB";

// The first byte of each packet the PC sent.
QList<int> Opcodes(const std::vector<Packet>& packets) {
  QList<int> opcodes;
  for (const Packet& packet : packets) opcodes << ReadOpcode(packet.data());
  return opcodes;
}
}  // namespace

class TestTransferDownload : public QObject {
  Q_OBJECT

 private slots:
  void downloadsWholeFile_data();
  void downloadsWholeFile();
  void failedDownloadLeavesEarlierFile_data();
  void failedDownloadLeavesEarlierFile();
  void failedDownloadIntoAFolderOfAnyName();
  void completeDownloadReplacesEarlierFile();
#ifndef _WIN32  // Windows keeps a folder while a file in it is open
  void folderRemovedDuringDownload();
#endif
  void blockLengthOutsideTheFile_data();
  void blockLengthOutsideTheFile();
#ifdef _WIN32
  void earlierFileStaysWholeUntilReplacedAtTheEnd();
  void readOnlyFileIsLeftAlone();
  void leftoversOfKilledDownloadsAreRemoved();
  void namesWindowsCannotHoldAreRefused_data();
  void namesWindowsCannotHoldAreRefused();
#else
  // Links, a second user, mounts, fork and flock: Linux's own.
  void downloadOntoALinkWritesThrough();
  void readOnlyFileIsLeftAlone();
  void unwritableFolderAndUnreadableFileAreRefused();
  void fullDiskKeepsEarlierFile();
  void killedDownloadLeavesNothing_data();
  void killedDownloadLeavesNothing();
  void leftoversOfKilledDownloadsAreRemoved();
#endif
};

void TestTransferDownload::downloadsWholeFile_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("blocks");
  QTest::newRow("empty") << 0 << 1;
  QTest::newRow("one packet") << 256 << 1;
  QTest::newRow("several blocks") << 100000 << 13;
}

void TestTransferDownload::downloadsWholeFile() {
  QFETCH(int, size);
  QFETCH(int, blocks);

  TransferRig rig;
  const std::vector<char> contents = SampleBytes(size);
  WriteFileBytes(rig.CardPath(Name), contents);
  rig.Handheld().RecordPackets(true);
  rig.Engine.AddTransfer("gp:\\", rig.PcFolder(), Name, EntryKind::Download, size);
  rig.Settle();

  QCOMPARE(FileBytes(rig.PcPath(Name)), contents);
  QCOMPARE(FolderContents(rig.PcFolder()), std::vector<std::string>({Name}));

  // One snapshot at the end of every block but the last, each with what is left.
  const std::vector<TransferStatus> snapshots = rig.TakeSnapshots();
  QCOMPARE(int(snapshots.size()), blocks + 2);
  QCOMPARE(int(snapshots.front().State), int(EntryState::Started));
  for (int block = 1; block < blocks; ++block) {
    QCOMPARE(int(snapshots[block + 1].State), int(EntryState::SizeReceived));
    QCOMPARE(snapshots[block + 1].BytesLeft, std::uint32_t(size - block * DownloadBlockLength));
  }
  QCOMPARE(int(snapshots.back().State), int(EntryState::QueueDone));
  QCOMPARE(snapshots.back().BytesLeft, 0u);

  // Every data packet is acknowledged; the last one is followed by the end message.
  const std::vector<Packet> sent = rig.Handheld().RecordedPackets();
  const QList<int> opcodes = Opcodes(sent);
  QCOMPARE(sent[1], *MakeStringPacket("gp:\\" + Name));
  QCOMPARE(opcodes.first(), int(gpDownloadFile));
  QCOMPARE(opcodes.count(gpDownloadNextBlock), blocks);
  QCOMPARE(opcodes.count(gpDownloadBlockData), blocks);
  QCOMPARE(opcodes.count(gpNext), std::max(1, (size + 255) / 256));
  QCOMPARE(opcodes.mid(opcodes.size() - 2), QList<int>({gpNext, gpDownloadDone}));
}

void TestTransferDownload::failedDownloadLeavesEarlierFile_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<QList<int>>("lastCodes");
  QTest::addColumn<bool>("hidden");
  for (const bool hidden : {false, true}) {
    const char* way = hidden ? "hidden file" : "unnamed file";
    QTest::addRow("handheld falls silent, %s", way)
        << "silent" << States({EntryState::TimedOut, EntryState::QueueDone}) << hidden;
    QTest::addRow("handheld drops off the bus, %s", way)
        << "unplugged" << States({EntryState::Disconnected, EntryState::QueueDone}) << hidden;
    QTest::addRow("block longer than the file, %s", way)
        << "overlong" << States({EntryState::UnexpectedReply, EntryState::QueueDone}) << hidden;
  }
}

// Part of the new file had arrived when the download failed: none of it shows, and
// where the file system has no unnamed files, the hidden file it went into is gone.
void TestTransferDownload::failedDownloadLeavesEarlierFile() {
  QFETCH(QString, fault);
  QFETCH(QList<int>, lastCodes);
  QFETCH(bool, hidden);

  TransferRig rig;
  DownloadTarget::UseHiddenFilesOnly(hidden);
  const auto restore = qScopeGuard([] { DownloadTarget::UseHiddenFilesOnly(false); });
  WriteFileBytes(rig.CardPath(Name), SampleBytes(20000));
  const std::vector<char> earlier = {'k', 'e', 'e', 'p'};
  WriteFileBytes(rig.PcPath(Name), earlier);
  const int packetsIntoSecondBlock = 2 + 2 + 32 * 2 + 2 + 10;
  if (fault == "silent") rig.Handheld().StaySilentFromPacket(packetsIntoSecondBlock);
  if (fault == "unplugged") rig.Handheld().DropOffBusAfterPacket(packetsIntoSecondBlock);
  if (fault == "overlong") rig.Handheld().SendMoreDataThanAnnounced(100);

  rig.Engine.AddTransfer("gp:\\", rig.PcFolder(), Name, EntryKind::Download, 20000);
  // The hidden file is there while the download writes it.
  if (hidden) QCOMPARE(FolderContents(rig.PcFolder()).size(), std::size_t{2});
  if (!rig.RunUntilIdle(200))
    for (int tick = 0; tick < 15; ++tick) rig.Engine.WatchdogTimer();

  const QList<int> codes = rig.TakeCodes();
  QCOMPARE(codes.mid(codes.size() - 2), lastCodes);
  QCOMPARE(FolderContents(rig.PcFolder()), std::vector<std::string>({Name}));
  QCOMPARE(FileBytes(rig.PcPath(Name)), earlier);
}

// The hidden file of a download that failed is found by its name in a folder of any
// letters too, and goes.
void TestTransferDownload::failedDownloadIntoAFolderOfAnyName() {
  TransferRig rig;
  DownloadTarget::UseHiddenFilesOnly(true);
  const auto restore = qScopeGuard([] { DownloadTarget::UseHiddenFilesOnly(false); });
  const std::string folder = rig.PcFolder() + "게임" + PcSeparator;
  QVERIFY(fs::create_directory(SystemPath(folder)));
  WriteFileBytes(rig.CardPath(Name), SampleBytes(20000));
  rig.Handheld().StaySilentFromPacket(2 + 2 + 32 * 2 + 2 + 10);

  rig.Engine.AddTransfer("gp:\\", folder, Name, EntryKind::Download, 20000);
  QVERIFY(!fs::is_empty(SystemPath(folder)));
  if (!rig.RunUntilIdle(200))
    for (int tick = 0; tick < 15; ++tick) rig.Engine.WatchdogTimer();
  QCOMPARE(rig.TakeCodes().back(), int(EntryState::QueueDone));
  QVERIFY(fs::is_empty(SystemPath(folder)));
}

// The new file takes the earlier one's place, and (where files have them) its access rights.
void TestTransferDownload::completeDownloadReplacesEarlierFile() {
  TransferRig rig;
  const std::vector<char> contents = SampleBytes(3000);
  WriteFileBytes(rig.CardPath(Name), contents);
  WriteFileBytes(rig.PcPath(Name), SampleBytes(9000));
#ifndef _WIN32
  const auto rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(rig.PcPath(Name), rights);
#endif

  rig.Engine.AddTransfer("gp:\\", rig.PcFolder(), Name, EntryKind::Download, 3000);
  QVERIFY(rig.RunUntilIdle());
  QCOMPARE(rig.TakeCodes().last(), int(EntryState::QueueDone));
  QCOMPARE(FileBytes(rig.PcPath(Name)), contents);
#ifndef _WIN32
  QCOMPARE(fs::status(rig.PcPath(Name)).permissions(), rights);
#endif
  QCOMPARE(FolderContents(rig.PcFolder()), std::vector<std::string>({Name}));
}

#ifndef _WIN32
// The file cannot be put in place at the end: the download fails rather than
// report a copy that is not there.
void TestTransferDownload::folderRemovedDuringDownload() {
  TransferRig rig;
  WriteFileBytes(rig.CardPath(Name), SampleBytes(3000));
  const std::string folder = rig.PcFolder() + "GONE/";
  fs::create_directory(folder);

  rig.Engine.AddTransfer("gp:\\", folder, Name, EntryKind::Download, 3000);
  fs::remove_all(folder);
  QVERIFY(rig.RunUntilIdle());
  const QList<int> codes = rig.TakeCodes();
  QCOMPARE(codes.mid(codes.size() - 2), States({EntryState::FileIoFailed, EntryState::QueueDone}));
  QVERIFY(FolderContents(rig.PcFolder()).empty());
}
#endif

void TestTransferDownload::blockLengthOutsideTheFile_data() {
  QTest::addColumn<int>("length");
  QTest::newRow("nothing while bytes remain") << 0;
  QTest::newRow("past what remains") << 3001;
}

// A block length the file cannot have ends the download at that block with an
// unexpected answer; no block is asked for after it.
void TestTransferDownload::blockLengthOutsideTheFile() {
  QFETCH(int, length);
  TransferRig rig;
  WriteFileBytes(rig.CardPath(Name), SampleBytes(3000));
  const std::vector<char> earlier = {'o', 'l', 'd'};
  WriteFileBytes(rig.PcPath(Name), earlier);
  rig.Handheld().RecordPackets(true);
  rig.Engine.AddTransfer("gp:\\", rig.PcFolder(), Name, EntryKind::Download, 3000);
  // The size is on its way; the answer to the block-length request is replaced.
  QVERIFY(rig.RunUntil([&] { return rig.Handheld().PacketsReceived() >= 2; }));
  rig.Handheld().AnswerNextWith(MakeValuePacket(std::uint32_t(length)));
  rig.Settle();

  const QList<int> codes = rig.TakeCodes();
  QCOMPARE(codes.mid(codes.size() - 2), States({EntryState::UnexpectedReply, EntryState::QueueDone}));
  const QList<int> opcodes = Opcodes(rig.Handheld().RecordedPackets());
  QCOMPARE(opcodes.count(gpDownloadNextBlock), 1);
  QCOMPARE(opcodes.count(gpDownloadBlockData), 0);
  QCOMPARE(rig.Handheld().RecordedPackets().size(), std::size_t{3});
  QCOMPARE(FileBytes(rig.PcPath(Name)), earlier);
}

#ifndef _WIN32
// The link stays a link; the file it points at gets the new contents.
void TestTransferDownload::downloadOntoALinkWritesThrough() {
  TransferRig rig;
  const std::vector<char> contents = SampleBytes(3000);
  WriteFileBytes(rig.CardPath(Name), contents);
  QTemporaryDir elsewhere;
  const fs::path real = fs::path(elsewhere.path().toStdString()) / "REAL.BIN";
  WriteFileBytes(real, {'o', 'l', 'd'});
  fs::create_symlink(real, rig.PcPath(Name));
  rig.Engine.AddTransfer("gp:\\", rig.PcFolder(), Name, EntryKind::Download, 3000);
  QVERIFY(rig.RunUntilIdle());
  QCOMPARE(rig.TakeCodes().last(), int(EntryState::QueueDone));
  QVERIFY(fs::is_symlink(rig.PcPath(Name)));
  QCOMPARE(fs::read_symlink(rig.PcPath(Name)), real);
  QCOMPARE(FileBytes(real), contents);
  QCOMPARE(FolderContents(rig.PcFolder()), std::vector<std::string>({Name}));
}

// A read-only file is not replaced. Access checks always pass for root, so the
// download target is made by an unprivileged user when the suite runs as root.
void TestTransferDownload::readOnlyFileIsLeftAlone() {
  QTemporaryDir folder;
  fs::permissions(folder.path().toStdString(),
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_all);
  const std::string path = folder.path().toStdString() + "/" + Name;
  const std::vector<char> earlier = {'r', 'o'};
  WriteFileBytes(path, earlier);
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const std::optional<bool> refused = HoldsAsUnprivileged([&] { return DownloadTarget::Create(path) == nullptr; });
  if (!refused) QSKIP("no unprivileged user to run the case as");
  QVERIFY(*refused);
  QCOMPARE(FileBytes(path), earlier);
  QCOMPARE(FolderContents(folder.path().toStdString()), std::vector<std::string>({Name}));
}

// A PC folder the user may not write to, or a file they may not read, is refused at the
// start with nothing left behind.
void TestTransferDownload::unwritableFolderAndUnreadableFileAreRefused() {
  QTemporaryDir folder;
  const std::string path = folder.path().toStdString() + "/" + Name;
  WriteFileBytes(path, {'s', 'e', 'c', 'r', 'e', 't'});
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(folder.path().toStdString(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);

  const std::string elsewhere = folder.path().toStdString() + "/NEW.BIN";
  const std::optional<bool> refused = HoldsAsUnprivileged(
      [&] { return DownloadTarget::Create(elsewhere) == nullptr && UploadSource::Open(path) == nullptr; });
  if (!refused) QSKIP("no unprivileged user to run the case as");
  QVERIFY(*refused);
  QCOMPARE(FolderContents(folder.path().toStdString()), std::vector<std::string>({Name}));
}

// The PC's disk fills up during the download: the entry fails, the earlier file stays
// whole and nothing else is left. The test mounts a small tmpfs where it may.
void TestTransferDownload::fullDiskKeepsEarlierFile() {
  QTemporaryDir mountPoint;
  if (::mount("tmpfs", mountPoint.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
    QSKIP("cannot mount a tmpfs here (needs root and mount rights)");
  TransferRig rig;
  const std::string folder = mountPoint.path().toStdString() + "/";
  const std::vector<char> earlier = SampleBytes(20000);
  WriteFileBytes(folder + Name, earlier);
  WriteFileBytes(rig.CardPath(Name), SampleBytes(200000));

  rig.Engine.AddTransfer("gp:\\", folder, Name, EntryKind::Download, 200000);
  const bool ended = rig.RunUntilIdle();
  const QList<int> codes = rig.TakeCodes();
  const std::vector<char> after = FileBytes(folder + Name);
  const std::vector<std::string> contents = FolderContents(folder);
  ::umount(mountPoint.path().toLocal8Bit().constData());
  QVERIFY(ended);
  QVERIFY2(codes.contains(int(EntryState::FileIoFailed)), qPrintable(QString::number(codes.size())));
  QCOMPARE(after, earlier);
  QCOMPARE(contents, std::vector<std::string>({Name}));
}

void TestTransferDownload::killedDownloadLeavesNothing_data() {
  QTest::addColumn<bool>("replaces");
  QTest::newRow("new file") << false;
  QTest::newRow("over an earlier file") << true;
}

// A program killed half-way through a download leaves nothing in the folder, not even
// a hidden file: the data went into a file that has no name until it is complete.
void TestTransferDownload::killedDownloadLeavesNothing() {
  QFETCH(bool, replaces);
  QTemporaryDir folder;
  const std::string path = folder.path().toStdString() + "/" + Name;
  const int probe = open(folder.path().toLocal8Bit().constData(), O_TMPFILE | O_WRONLY, 0600);
  if (probe < 0) QSKIP("the file system of the temporary folder has no unnamed files");
  close(probe);
  const std::vector<char> earlier = {'o', 'l', 'd'};
  if (replaces) WriteFileBytes(path, earlier);

  const pid_t child = fork();
  if (child == 0) {
    std::unique_ptr<DownloadTarget> target = DownloadTarget::Create(path);
    const std::vector<char> bytes = SampleBytes(200000);
    const bool written = target && target->Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // Killed: no destructor runs.
    _exit(written ? 0 : 1);
  }
  int status = 0;
  QCOMPARE(waitpid(child, &status, 0), child);
  QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  if (replaces) {
    QCOMPARE(FolderContents(folder.path().toStdString()), std::vector<std::string>({Name}));
    QCOMPARE(FileBytes(path), earlier);
  } else {
    QVERIFY(FolderContents(folder.path().toStdString()).empty());
  }
}

// Hidden files of the program's own pattern that a killed download left behind go with
// the next download into the folder; anything else, a link, and a download's file
// that is still being written stay.
void TestTransferDownload::leftoversOfKilledDownloadsAreRemoved() {
  TransferRig rig;
  WriteFileBytes(rig.CardPath(Name), SampleBytes(3000));
  QTemporaryDir outside;
  const std::string outsideFile = outside.path().toStdString() + "/kept";
  WriteFileBytes(outsideFile, {'k'});
  const std::vector<std::string> leftovers = {".quillmere-1f2e3d", ".quillmere-0"};
  for (const std::string& name : leftovers) WriteFileBytes(rig.PcPath(name), SampleBytes(500));
  WriteFileBytes(rig.PcPath(".quillmere-notes"), {'n'});
  WriteFileBytes(rig.PcPath(".quillmere-123456789"), {'l'});
  fs::create_symlink(outsideFile, rig.PcPath(".quillmere-abc"));
  WriteFileBytes(rig.PcPath(".quillmere-beef"), {'b'});
  const int running = open(rig.PcPath(".quillmere-beef").c_str(), O_RDONLY);
  QVERIFY(flock(running, LOCK_EX) == 0);

  rig.Engine.AddTransfer("gp:\\", rig.PcFolder(), Name, EntryKind::Download, 3000);
  QVERIFY(rig.RunUntilIdle());
  close(running);
  std::vector<std::string> contents = FolderContents(rig.PcFolder());
  std::sort(contents.begin(), contents.end());
  QCOMPARE(contents, std::vector<std::string>(
                         {".quillmere-123456789", ".quillmere-abc", ".quillmere-beef", ".quillmere-notes", Name}));
  QCOMPARE(FileBytes(outsideFile), std::vector<char>({'k'}));
  QCOMPARE(FileBytes(rig.PcPath(Name)), FileBytes(rig.CardPath(Name)));
}

#endif

#ifdef _WIN32
namespace {
DWORD Attributes(const fs::path& path) { return GetFileAttributesW(path.wstring().c_str()); }

// The hidden files beside the target: a download's own while it runs.
std::vector<std::string> HiddenFiles(const std::string& folder) {
  std::vector<std::string> hidden;
  for (const auto& entry : fs::directory_iterator(folder))
    if (Attributes(entry.path()) & FILE_ATTRIBUTE_HIDDEN) hidden.push_back(entry.path().filename().string());
  return hidden;
}
}  // namespace

// Windows: while the download runs the earlier file is untouched and the data goes
// into a hidden file beside it, which takes the earlier file's place in one step at the
// end, no longer hidden.
void TestTransferDownload::earlierFileStaysWholeUntilReplacedAtTheEnd() {
  TransferRig rig;
  const std::vector<char> earlier = SampleBytes(9000);
  const std::vector<char> contents = SampleBytes(40000);
  WriteFileBytes(rig.CardPath(Name), contents);
  WriteFileBytes(rig.PcPath(Name), earlier);

  rig.Engine.AddTransfer("gp:\\", rig.PcFolder(), Name, EntryKind::Download, 40000);
  QVERIFY(rig.RunUntil([&] { return rig.Handheld().PacketsSent() > 40; }));
  QCOMPARE(FileBytes(rig.PcPath(Name)), earlier);
  QCOMPARE(HiddenFiles(rig.PcFolder()).size(), std::size_t{1});
  QVERIFY(rig.RunUntilIdle());
  QCOMPARE(rig.TakeCodes().last(), int(EntryState::QueueDone));
  QCOMPARE(FileBytes(rig.PcPath(Name)), contents);
  QCOMPARE(Attributes(rig.PcPath(Name)) & FILE_ATTRIBUTE_HIDDEN, DWORD{0});
  QCOMPARE(FolderContents(rig.PcFolder()), std::vector<std::string>({Name}));
}

// A read-only file is not replaced, and nothing is left beside it.
void TestTransferDownload::readOnlyFileIsLeftAlone() {
  QTemporaryDir folder;
  const fs::path path = fs::path(folder.path().toStdWString()) / Name;
  const std::vector<char> earlier = {'r', 'o'};
  WriteFileBytes(path, earlier);
  QVERIFY(SetFileAttributesW(path.wstring().c_str(), FILE_ATTRIBUTE_READONLY));
  QVERIFY(DownloadTarget::Create(path.string()) == nullptr);
  QCOMPARE(FileBytes(path), earlier);
  QCOMPARE(FolderContents(folder.path().toStdString()), std::vector<std::string>({Name}));
  SetFileAttributesW(path.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
}

// Hidden files of the program's own pattern that a killed download left behind go with
// the next download into the folder; anything else, and a download's file that is still
// being written (open for that download alone), stay.
void TestTransferDownload::leftoversOfKilledDownloadsAreRemoved() {
  TransferRig rig;
  WriteFileBytes(rig.CardPath(Name), SampleBytes(3000));
  for (const std::string name : {".quillmere-1f2e3d", ".quillmere-0"})
    WriteFileBytes(rig.PcPath(name), SampleBytes(500));
  WriteFileBytes(rig.PcPath(".quillmere-notes"), {'n'});
  WriteFileBytes(rig.PcPath(".quillmere-123456789"), {'l'});
  WriteFileBytes(rig.PcPath(".quillmere-beef"), {'b'});
  const HANDLE running = CreateFileW(rig.PcPath(".quillmere-beef").wstring().c_str(), GENERIC_WRITE, 0, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  QVERIFY(running != INVALID_HANDLE_VALUE);

  rig.Engine.AddTransfer("gp:\\", rig.PcFolder(), Name, EntryKind::Download, 3000);
  QVERIFY(rig.RunUntilIdle());
  CloseHandle(running);
  std::vector<std::string> contents = FolderContents(rig.PcFolder());
  std::sort(contents.begin(), contents.end());
  QCOMPARE(contents, std::vector<std::string>({".quillmere-123456789", ".quillmere-beef", ".quillmere-notes", Name}));
  QCOMPARE(FileBytes(rig.PcPath(Name)), FileBytes(rig.CardPath(Name)));
}

void TestTransferDownload::namesWindowsCannotHoldAreRefused_data() {
  QTest::addColumn<QString>("name");
  for (const char* name :
       {"CON", "prn", "AUX.TXT", "NUL.GXB", "COM1", "com9.sav", "LPT1", "LPT9.X", "CON .TXT", "GAME.", "GAME "})
    QTest::newRow(name) << name;
}

// A card file Windows cannot hold is refused with its reason, nothing asked of the
// handheld and nothing written on the PC under this name or another.
void TestTransferDownload::namesWindowsCannotHoldAreRefused() {
  QFETCH(QString, name);
  TransferRig rig;
  rig.Handheld().RecordPackets(true);
  rig.Engine.AddTransfer("gp:\\", rig.PcFolder(), name.toStdString(), EntryKind::Download, 10);
  QVERIFY(rig.RunUntilIdle());
  QVERIFY(rig.TakeCodes().contains(int(EntryState::NameRefusedByPc)));
  QVERIFY(rig.Handheld().RecordedPackets().empty());
  QVERIFY(FolderContents(rig.PcFolder()).empty());
}
#endif

QTEST_GUILESS_MAIN(TestTransferDownload)
#include "EntryStates.h"
#include "test_xfer_download.moc"
