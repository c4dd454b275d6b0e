// Uploads to the simulated handheld: the adaptive block size on a clock the test
// sets, the file arriving whole, and the ways an upload ends early.

#include <QtTest>

#include <filesystem>
#include <optional>
#include <string>

#include "TransferRig.h"

namespace {
const std::string Name = "GAME.GXB";

// The block sizes the PC announced, read off the wire: the upload request, the
// folder, the name and the size, then each block size followed by its data packets.
QList<int> AnnouncedBlocks(const std::vector<Packet>& sent) {
  QList<int> blocks;
  for (std::size_t next = 4; next < sent.size();) {
    const std::uint32_t block = ReadValuePacket(sent[next].data());
    blocks << int(block);
    next += 1 + (block + PacketSize - 1) / PacketSize;
  }
  return blocks;
}

// Quick requests double the block from 1024 up to 65536; the last block is what remains.
QList<int> QuickBlocks(int size) {
  QList<int> blocks;
  int left = size;
  for (int block = 2048; block <= 65536 && block <= left; block *= 2) {
    blocks << block;
    left -= block;
  }
  for (; left >= 65536; left -= 65536) blocks << 65536;
  if (left > 0) blocks << left;
  return blocks;
}

// The names the card lists in its root, asked for over the link as the card pane does;
// nothing when the listing does not end.
std::optional<QStringList> ListCardRoot(TransferRig& rig) {
  Gp32Comm& comm = rig.Link.Comm;
  comm.SendCommand(gpListFolder);
  comm.SendString("gp:\\");
  QStringList names;
  bool ended = false;
  const auto take = [&](const std::uint8_t* packet) {
    if (ReadOpcode(packet) == gpFolderEnd) ended = true;
    if (ReadOpcode(packet) != gpFolderEntry) return false;
    names << QString::fromStdString(ReadListingEntryPacket(packet).Name);
    comm.SendCommand(gpNext);
    return true;
  };
  if (!rig.Link.PumpUntil(
          take, [&] { return ended; }, 2000))
    return std::nullopt;
  return names;
}

// Hundredths since midnight of a time in the first hour.
int At(int minute, int second, int hundredths) { return (minute * 60 + second) * 100 + hundredths; }
}  // namespace

class TestTransferUpload : public QObject {
  Q_OBJECT

 private slots:
  void blockSizes_data();
  void blockSizes();
  void endsEarly_data();
  void endsEarly();
  void unexpectedRequestEndsEntry();
  void blockSizeAskedTwiceEndsEntry();
  void fileChangesAroundTheUpload_data();
  void fileChangesAroundTheUpload();
  void cardFileInDoubtOnceTheSizeIsOut_data();
  void cardFileInDoubtOnceTheSizeIsOut();
};

void TestTransferUpload::blockSizes_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<QList<int>>("readings");
  QTest::addColumn<int>("step");
  QTest::addColumn<QList<int>>("blocks");

  const int quick = 10;
  const int slow = 150;
  QTest::newRow("700 bytes, quick") << 700 << QList<int>() << quick << QList<int>({700});
  QTest::newRow("10 MB, quick") << 10000000 << QList<int>() << quick << QuickBlocks(10000000);
  QTest::newRow("request after 1.5 s halves")
      << 10000 << QList<int>({0, 150}) << quick << QList<int>({512, 1024, 2048, 4096, 2320});
  QTest::newRow("request after exactly 1 s keeps")
      << 10000 << QList<int>({0, 100}) << quick << QList<int>({1024, 2048, 4096, 2832});
  QTest::newRow("minute wrap, 1.7 s halves")
      << 10000 << QList<int>({At(0, 58, 50), At(1, 0, 20)}) << quick << QList<int>({512, 1024, 2048, 4096, 2320});
  QTest::newRow("minute wrap, 0.7 s doubles")
      << 10000 << QList<int>({At(0, 59, 50), At(1, 0, 20)}) << quick << QList<int>({2048, 4096, 3856});
  QTest::newRow("quick requests across three minute wraps")
      << 10000000 << QList<int>({At(0, 59, 50)}) << 90 << QuickBlocks(10000000);
  QTest::newRow("slow requests never reach 0") << 3 << QList<int>() << slow << QList<int>({1, 1, 1});
}

void TestTransferUpload::blockSizes() {
  QFETCH(int, size);
  QFETCH(QList<int>, readings);
  QFETCH(int, step);
  QFETCH(QList<int>, blocks);

  const ScriptedClock clock(readings, step);
  TransferRig rig;
  const std::vector<char> contents = SampleBytes(size);
  WriteFileBytes(rig.PcPath(Name), contents);
  rig.Handheld().RecordPackets(true);
  rig.Engine.AddTransfer(rig.PcFolder(), "gp:\\", Name, EntryKind::Upload, size);
  QVERIFY(rig.RunUntilIdle(20000));

  const std::vector<Packet> sent = rig.Handheld().RecordedPackets();
  QCOMPARE(sent[0], MakeCommandPacket(gpUploadFile));
  QCOMPARE(sent[1], *MakeStringPacket("gp:\\"));
  QCOMPARE(sent[2], *MakeStringPacket(Name));
  QCOMPARE(sent[3], MakeValuePacket(size));
  QCOMPARE(AnnouncedBlocks(sent), blocks);
  QCOMPARE(FileBytes(rig.CardPath(Name)), contents);

  // A snapshot after every block, still marked as started.
  const std::vector<TransferStatus> snapshots = rig.TakeSnapshots();
  QCOMPARE(int(snapshots.size()), blocks.size() + 2);
  QCOMPARE(int(snapshots[1].State), int(EntryState::Started));
  QCOMPARE(snapshots[1].BytesLeft, std::uint32_t(size - blocks.first()));
  QCOMPARE(int(snapshots.back().State), int(EntryState::QueueDone));
}

void TestTransferUpload::endsEarly_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<int>("listedSize");
  QTest::addColumn<QList<int>>("codes");
  QTest::newRow("handheld refuses") << "refuse" << 700
                                    << States({EntryState::Started, EntryState::Refused, EntryState::QueueDone});
  QTest::newRow("handheld fails") << "fail" << 700
                                  << States({EntryState::Started, EntryState::Started, EntryState::DeviceFailed,
                                             EntryState::QueueDone});
}

void TestTransferUpload::endsEarly() {
  QFETCH(QString, fault);
  QFETCH(int, listedSize);
  QFETCH(QList<int>, codes);

  const ScriptedClock clock({}, 10);
  TransferRig rig;
  WriteFileBytes(rig.PcPath(Name), SampleBytes(700));
  if (fault == "refuse") rig.Handheld().RefuseNextUpload();
  if (fault == "fail") rig.Handheld().FailNextUpload();
  rig.Engine.AddTransfer(rig.PcFolder(), "gp:\\", Name, EntryKind::Upload, listedSize);
  QVERIFY(rig.RunUntilIdle());
  QCOMPARE(rig.TakeCodes(), codes);
  QVERIFY(!std::filesystem::exists(rig.CardPath(Name)));
}

// A request that is not part of the exchange ends the entry, and the next one starts.
void TestTransferUpload::unexpectedRequestEndsEntry() {
  TransferRig rig;
  WriteFileBytes(rig.PcPath(Name), SampleBytes(700));
  WriteFileBytes(rig.PcPath("OTHER.BIN"), SampleBytes(100));
  rig.Handheld().AnswerNextWith(MakeCommandPacket(0x55));
  rig.Engine.AddTransfer(rig.PcFolder(), "gp:\\", Name, EntryKind::Upload, 700);
  rig.Engine.AddTransfer(rig.PcFolder(), "gp:\\", std::string("OTHER.BIN"), EntryKind::Upload, 100);
  QVERIFY(rig.RunUntilIdle());

  const std::vector<TransferStatus> snapshots = rig.TakeSnapshots();
  QVERIFY(snapshots.size() >= 3);
  QCOMPARE(int(snapshots[1].State), int(EntryState::UnexpectedReply));
  QCOMPARE(std::string(snapshots[1].FileName), Name);
  QCOMPARE(int(snapshots[2].State), int(EntryState::Started));
  QCOMPARE(std::string(snapshots[2].FileName), std::string("OTHER.BIN"));
}

// A second request for the block size before the block was sent would have the next
// block read and sent in its place: the handheld would store bytes from further on.
void TestTransferUpload::blockSizeAskedTwiceEndsEntry() {
  TransferRig rig;
  WriteFileBytes(rig.PcPath(Name), SampleBytes(3000));
  rig.Engine.AddTransfer(rig.PcFolder(), "gp:\\", Name, EntryKind::Upload, 3000);
  // The request, the folder, the name and the size have gone out: the handheld's
  // answer to the block size asks for the block size again.
  QVERIFY(rig.RunUntil([&] { return rig.Handheld().PacketsReceived() >= 4; }));
  rig.Handheld().AnswerNextWith(MakeCommandPacket(gpUploadWantBlockSize));
  QVERIFY(rig.RunUntilIdle());

  const std::vector<TransferStatus> snapshots = rig.TakeSnapshots();
  QVERIFY(!snapshots.empty());
  QCOMPARE(int(snapshots.back().State), int(EntryState::QueueDone));
  QCOMPARE(int(snapshots[snapshots.size() - 2].State), int(EntryState::UnexpectedReply));
  // The size request, the folder, the name, the size, one block size: no data.
  QCOMPARE(rig.Handheld().PacketsReceived(), std::size_t{5});
  QVERIFY(!std::filesystem::exists(rig.CardPath(Name)));
}

void TestTransferUpload::fileChangesAroundTheUpload_data() {
  QTest::addColumn<int>("listedSize");
  QTest::addColumn<int>("sizeAtStart");
  QTest::addColumn<QString>("change");  // what happens to the file once the upload runs
  QTest::addColumn<int>("code");        // how the entry ends; EntryState::QueueDone when it went through

  QTest::newRow("grown before the start") << 700 << 100000 << "" << int(EntryState::QueueDone);
  QTest::newRow("shrunk before the start") << 100000 << 700 << "" << int(EntryState::QueueDone);
  QTest::newRow("grows while sent") << 100000 << 100000 << "grow" << int(EntryState::SourceChanged);
  QTest::newRow("shrinks while sent") << 100000 << 100000 << "shrink" << int(EntryState::SourceChanged);
  QTest::newRow("rewritten while sent") << 100000 << 100000 << "rewrite" << int(EntryState::SourceChanged);
#ifndef _WIN32  // Windows refuses to remove a file that is open for sending
  QTest::newRow("removed while sent") << 100000 << 100000 << "remove" << int(EntryState::SourceChanged);
#endif
}

// The size sent is the file's own as its upload starts, a file that changes after
// that fails its entry, and either way the handheld stays in step: the next entry
// and a listing work, and the card holds no cut or wrong file under the name.
void TestTransferUpload::fileChangesAroundTheUpload() {
  QFETCH(int, listedSize);
  QFETCH(int, sizeAtStart);
  QFETCH(QString, change);
  QFETCH(int, code);
  const auto state = EntryState(code);

  const ScriptedClock clock({}, 10);
  TransferRig rig;
  const std::vector<char> contents = SampleBytes(sizeAtStart);
  WriteFileBytes(rig.PcPath(Name), contents);
  // An hour old, so that any change to it shows in its modification time.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(rig.PcPath(Name), old);
  const std::vector<char> other = SampleBytes(3000);
  WriteFileBytes(rig.PcPath("OTHER.BIN"), other);

  rig.Engine.AddTransfer(rig.PcFolder(), "gp:\\", Name, EntryKind::Upload, listedSize);
  rig.Engine.AddTransfer(rig.PcFolder(), "gp:\\", std::string("OTHER.BIN"), EntryKind::Upload, 3000);
  if (!change.isEmpty()) {
    // Into the second block.
    QVERIFY(rig.RunUntil([&] { return rig.Handheld().PacketsReceived() >= 20; }));
    if (change == "grow") std::ofstream(rig.PcPath(Name), std::ios::binary | std::ios::app) << "more";
    if (change == "shrink") std::filesystem::resize_file(rig.PcPath(Name), 50000);
    if (change == "remove") std::filesystem::remove(rig.PcPath(Name));
    if (change == "rewrite") {
      std::fstream file(rig.PcPath(Name), std::ios::binary | std::ios::in | std::ios::out);
      file.seekp(60000);
      file << "rewritten";
    }
  }
  QVERIFY(rig.RunUntilIdle());

  const std::vector<TransferStatus> snapshots = rig.TakeSnapshots();
  QCOMPARE(snapshots.front().TotalSize, std::uint32_t(sizeAtStart));
  QList<int> failures;
  for (const TransferStatus& status : snapshots)
    if (status.State != EntryState::Started && status.State != EntryState::QueueDone) failures << int(status.State);
  QCOMPARE(failures, state == EntryState::QueueDone ? QList<int>() : States({state}));
  if (state == EntryState::QueueDone) {
    QCOMPARE(FileBytes(rig.CardPath(Name)), contents);
  } else {
    QVERIFY(!std::filesystem::exists(rig.CardPath(Name)));
  }
  QCOMPARE(FileBytes(rig.CardPath("OTHER.BIN")), other);
  const std::optional<QStringList> listed = ListCardRoot(rig);
  QVERIFY(listed);
  QStringList expected = {QStringLiteral("OTHER.BIN")};
  if (state == EntryState::QueueDone) expected.prepend(QString::fromStdString(Name));
  QCOMPARE(*listed, expected);
}

void TestTransferUpload::cardFileInDoubtOnceTheSizeIsOut_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<int>("packet");
  QTest::addColumn<bool>("inDoubt");
  // 1,500 bytes: the request, the folder, the name, the size; a block of 1,024 bytes
  // (its size, four packets), then the last of 476 (its size, two packets).
  for (int packet = 1; packet <= 12; ++packet) {
    QTest::addRow("silent from packet %d", packet) << "silent" << packet << (packet >= 4);
    QTest::addRow("packet %d answered out of turn", packet) << "unexpected" << packet << (packet >= 4);
  }
  QTest::newRow("refused") << "refuse" << 0 << false;
  QTest::newRow("failed on the handheld") << "fail" << 0 << false;
}

// Once the size has gone out the handheld makes the file, and only its own answer
// (done, refused, failed) tells that it waits for no more of it: an upload that fails
// before that answer says the card file is in doubt. The PC sends nothing to find out.
void TestTransferUpload::cardFileInDoubtOnceTheSizeIsOut() {
  QFETCH(QString, fault);
  QFETCH(int, packet);
  QFETCH(bool, inDoubt);
  TransferRig rig;
  WriteFileBytes(rig.PcPath(Name), SampleBytes(1500));
  if (fault == "silent") rig.Handheld().StaySilentFromPacket(std::size_t(packet));
  if (fault == "unexpected") rig.Handheld().AnswerPacketWith(std::size_t(packet), MakeCommandPacket(0x55));
  if (fault == "refuse") rig.Handheld().RefuseNextUpload();
  if (fault == "fail") rig.Handheld().FailNextUpload();
  rig.Engine.AddTransfer(rig.PcFolder(), "gp:\\", Name, EntryKind::Upload, 1500);
  if (!rig.RunUntilIdle(300)) {
    const std::size_t sent = rig.Handheld().PacketsReceived();
    for (int tick = 0; tick < 15; ++tick) rig.Engine.WatchdogTimer();
    QCOMPARE(rig.Engine.QueueLength(), std::size_t{0});
    rig.PumpFor(50);
    // Given up: nothing more went out to the handheld.
    QCOMPARE(rig.Handheld().PacketsReceived(), sent);
  }
  const std::vector<TransferStatus> snapshots = rig.TakeSnapshots();
  QVERIFY(snapshots.size() >= 2);
  const TransferStatus& failure = snapshots[snapshots.size() - 2];
  // A handheld silent after the file's last packet may have stored it whole: the
  // upload still failed, and the card file is in doubt all the same.
  QVERIFY2(failure.State != EntryState::Started, qPrintable(QString::number(int(failure.State))));
  QCOMPARE(failure.CardFileInDoubt(), inDoubt);
  QCOMPARE(int(snapshots.back().State), int(EntryState::QueueDone));
  QVERIFY(!snapshots.back().CardFileInDoubt());
}

QTEST_GUILESS_MAIN(TestTransferUpload)
#include "EntryStates.h"
#include "test_xfer_upload.moc"
