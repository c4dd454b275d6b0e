// Uploads to the simulated handheld: the adaptive block size on a clock the test
// sets, the file arriving whole, and the ways an upload ends early.

#include <QtTest>

#include <filesystem>
#include <string>

#include "TransferRig.h"

namespace {
const std::string Name = "GAME.GXB";

// The block sizes the PC announced, read off the wire: the upload request, the
// folder, the name and the size, then each block size followed by its data packets.
QList<int> AnnouncedBlocks(const std::vector<Packet>& sent) {
  QList<int> blocks;
  for (std::size_t next = 4; next < sent.size();) {
    const std::uint32_t block = ReadValue(sent[next].data());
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

// Hundredths since midnight of a time in the first hour.
int At(int minute, int second, int hundredths) { return (minute * 60 + second) * 100 + hundredths; }
}  // namespace

class TestXferUpload : public QObject {
  Q_OBJECT

 private slots:
  void blockSizes_data();
  void blockSizes();
  void endsEarly_data();
  void endsEarly();
  void unexpectedRequestEndsEntry();
};

void TestXferUpload::blockSizes_data() {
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

void TestXferUpload::blockSizes() {
  QFETCH(int, size);
  QFETCH(QList<int>, readings);
  QFETCH(int, step);
  QFETCH(QList<int>, blocks);

  const ScriptedClock clock(readings, step);
  TransferRig rig;
  const std::vector<char> contents = SampleBytes(size);
  WriteFileBytes(rig.PcPath(Name), contents);
  rig.Handheld().RecordPackets(true);
  rig.Engine.AddTransfer(rig.PcFolder(), "gp:\\", Name, xkUpload, size);
  QVERIFY(rig.RunUntilIdle(20000));

  const std::vector<Packet> sent = rig.Handheld().RecordedPackets();
  QCOMPARE(sent[0], MakeCommandPacket(gpUploadFile));
  QCOMPARE(sent[1], *MakeStringPacket("gp:\\"));
  QCOMPARE(sent[2], *MakeStringPacket(Name));
  QCOMPARE(sent[3], MakeValuePacket(size));
  QCOMPARE(AnnouncedBlocks(sent), blocks);
  QCOMPARE(FileBytes(rig.CardPath(Name)), contents);

  // A snapshot after every block, still marked as started.
  const std::vector<sXFerStatus> snapshots = rig.TakeSnapshots();
  QCOMPARE(int(snapshots.size()), blocks.size() + 2);
  QCOMPARE(int(snapshots[1].Status), int(xsStarted));
  QCOMPARE(snapshots[1].BytesLeft, std::uint32_t(size - blocks.first()));
  QCOMPARE(int(snapshots.back().Status), int(xsQueueDone));
}

void TestXferUpload::endsEarly_data() {
  QTest::addColumn<QString>("fault");
  QTest::addColumn<int>("listedSize");
  QTest::addColumn<QList<int>>("codes");
  QTest::newRow("handheld refuses") << "refuse" << 700 << QList<int>({xsStarted, xsRefused, xsQueueDone});
  QTest::newRow("handheld fails")
      << "fail" << 700 << QList<int>({xsStarted, xsStarted, xsDeviceFailed, xsQueueDone});
  QTest::newRow("file shorter than listed")
      << "none" << 701 << QList<int>({xsStarted, xsFileIoFailed, xsQueueDone});
}

void TestXferUpload::endsEarly() {
  QFETCH(QString, fault);
  QFETCH(int, listedSize);
  QFETCH(QList<int>, codes);

  const ScriptedClock clock({}, 10);
  TransferRig rig;
  WriteFileBytes(rig.PcPath(Name), SampleBytes(700));
  if (fault == "refuse") rig.Handheld().RefuseNextUpload();
  if (fault == "fail") rig.Handheld().FailNextUpload();
  rig.Engine.AddTransfer(rig.PcFolder(), "gp:\\", Name, xkUpload, listedSize);
  QVERIFY(rig.RunUntilIdle());
  QCOMPARE(rig.TakeCodes(), codes);
  QVERIFY(!std::filesystem::exists(rig.CardPath(Name)));
}

// A request that is not part of the exchange ends the entry, and the next one starts.
void TestXferUpload::unexpectedRequestEndsEntry() {
  TransferRig rig;
  WriteFileBytes(rig.PcPath(Name), SampleBytes(700));
  WriteFileBytes(rig.PcPath("OTHER.BIN"), SampleBytes(100));
  rig.Handheld().AnswerNextWith(MakeCommandPacket(0x55));
  rig.Engine.AddTransfer(rig.PcFolder(), "gp:\\", Name, xkUpload, 700);
  rig.Engine.AddTransfer(rig.PcFolder(), "gp:\\", std::string("OTHER.BIN"), xkUpload, 100);
  QVERIFY(rig.RunUntilIdle());

  const std::vector<sXFerStatus> snapshots = rig.TakeSnapshots();
  QVERIFY(snapshots.size() >= 3);
  QCOMPARE(int(snapshots[1].Status), int(xsUnexpectedReply));
  QCOMPARE(std::string(snapshots[1].FileName), Name);
  QCOMPARE(int(snapshots[2].Status), int(xsStarted));
  QCOMPARE(std::string(snapshots[2].FileName), std::string("OTHER.BIN"));
}

QTEST_GUILESS_MAIN(TestXferUpload)
#include "test_xfer_upload.moc"
