// The link over a scripted backend: pipe paths, queue order, completion order,
// failures, and the packets the send operations build.

#include <malloc.h>

#include <QByteArray>
#include <QtTest>
#include <string>
#include <vector>

#include "Gp32Comm.h"
#include "ScriptedPlatform.h"

namespace {

using enum LinkFailureKind;
// The failure a case expects, if any.
using ExpectedFailure = std::optional<LinkFailureKind>;

// A link with its scripted backend and a record of the failures it reports. The failure sink
// captures this, so the object must stay where it was built.
struct ScriptedLink {
  ScriptedLink()
      : Comm(std::make_unique<ScriptedPlatform>()), Backend(static_cast<ScriptedPlatform&>(Comm.Platform())) {
    Comm.SetFailureSink([this](const LinkFailure& failure) { Failures.push_back(failure.Kind); });
  }

  // Wakes as the window does and dispatches whatever Poll publishes, for as long
  // as a completion is waiting.
  std::vector<Packet> PollAll() {
    std::vector<Packet> received;
    do {
      ReceivedPacketSlot& slot = Comm.Poll();
      // In a do-while loop, continue jumps to the condition, so an empty slot still leads to
      // another Poll when a completion is waiting.
      if (slot.Packet == nullptr) continue;
      Packet packet;
      // The bytes are copied out before the slot is cleared, since clearing the pointer gives the
      // slot back to the link for its next packet.
      std::copy_n(slot.Packet, PacketSize, packet.begin());
      received.push_back(packet);
      slot.Packet = nullptr;
    } while (Comm.CompletionPending());
    return received;
  }

  // Has to be declared before Backend, which is initialised from the platform that Comm owns.
  Gp32Comm Comm;
  ScriptedPlatform& Backend;
  std::vector<LinkFailureKind> Failures;
};

Packet Filled(std::uint8_t byte) {
  Packet packet;
  packet.fill(byte);
  return packet;
}

QByteArray ToBytes(const Packet& packet) {
  return QByteArray(reinterpret_cast<const char*>(packet.data()), PacketSize);
}

#ifdef _WIN32
// Windows has no mallinfo: the C library's heap is summed block by block.
std::size_t HeapInUse() {
  std::size_t used = 0;
  _HEAPINFO block{};
  // The zeroed block starts the walk at the first heap entry, and the loop ends at the first
  // result other than _HEAPOK, the normal end of the heap included.
  while (_heapwalk(&block) == _HEAPOK)
    if (block._useflag == _USEDENTRY) used += block._size;
  return used;
}
#else
std::size_t HeapInUse() { return mallinfo2().uordblks; }
#endif

}  // namespace

// Both types appear as test columns, and QFETCH needs them known to Qt's metatype system.
Q_DECLARE_METATYPE(TransferState)
Q_DECLARE_METATYPE(ExpectedFailure)

class TestLink : public QObject {
  Q_OBJECT

 private slots:
  void connectOpensPipesOnDevicePath();
  void connectOnConnectedLinkChangesNothing();
  void devicePathLength_data();
  void devicePathLength();
  void failedConnectsLeaveNothingBehind_data();
  void failedConnectsLeaveNothingBehind();
  void pollOnDisconnectedLinkReturnsEmptySlot();
  void sendWhileDisconnectedReportsAndReturnsFalse();
  void packetsLeaveInOrderOfCalls_data();
  void packetsLeaveInOrderOfCalls();
  void readIsServicedBeforeWrite();
  void fullSlotLeavesCompletedReadWaiting();
  void readCompletedAtOnceWakesTheLoop();
  void failedReadIsNeverDispatched();
  void shortReadIsZeroFilled_data();
  void shortReadIsZeroFilled();
  void failedWriteStopsTheQueue();
  void failureEmptiesSendQueue();
  void tooLongStringSendsNothing();
  void sendOperationsBuildPackets_data();
  void sendOperationsBuildPackets();
  void hotplugConnectsOnlyWhenTheHandheldMayBeThere();
};

void TestLink::connectOpensPipesOnDevicePath() {
  ScriptedLink link;
  QVERIFY(link.Comm.Connect());
  QVERIFY(link.Comm.Connected());
  // Connect has already started the first read, so an answer can arrive before anything is sent.
  QVERIFY(link.Comm.Poll().ReadArmed);
  QVERIFY(link.Backend.ReadPending());
  // The device comes first, then the inbound pipe \0, then the outbound pipe, whose path adds \2
  // to the inbound one.
  const std::vector<std::string> expected{"P", "P\\0", "P\\0\\2"};
  QCOMPARE(link.Backend.OpenedPaths, expected);
  QVERIFY(link.Failures.empty());
}

void TestLink::connectOnConnectedLinkChangesNothing() {
  ScriptedLink link;
  QVERIFY(link.Comm.Connect());
  QVERIFY(link.Comm.Connect());
  // The second call returns true without searching again, and the three handles are still the
  // device and its two pipes.
  QCOMPARE(link.Backend.DeviceSearches, 1);
  QCOMPARE(link.Backend.OpenHandleCount(), std::size_t{3});
  QVERIFY(link.Backend.ReadPending());
}

void TestLink::devicePathLength_data() {
  QTest::addColumn<int>("length");
  QTest::addColumn<ExpectedFailure>("failure");
  // The outbound pipe's path carries both pipe names, so it overflows first.
  QTest::newRow("both pipe paths fit") << 252 << ExpectedFailure();
  // The longest path that opens has 256 characters. Inbound adds two and outbound four, so 252
  // gives 254 and 256, while 253 gives 255 and 257 and only the outbound pipe fails. At 255 the
  // inbound path is already 257.
  QTest::newRow("outbound path too long") << 253 << ExpectedFailure(WritePipeNotOpened);
  QTest::newRow("inbound path too long") << 255 << ExpectedFailure(ReadPipeNotOpened);
  QTest::newRow("far too long") << 400 << ExpectedFailure(ReadPipeNotOpened);
}

void TestLink::devicePathLength() {
  QFETCH(int, length);
  QFETCH(ExpectedFailure, failure);
  ScriptedLink link;
  link.Backend.Device = std::string(static_cast<std::size_t>(length), 'p');
  QCOMPARE(link.Comm.Connect(), !failure);
  if (!failure) {
    QVERIFY(link.Failures.empty());
    return;
  }
  QCOMPARE(link.Failures, std::vector{*failure});
  // At 253 the device and the inbound pipe were open before the failure, so this also checks that
  // they are closed again.
  QCOMPARE(link.Backend.OpenHandleCount(), std::size_t{0});
}

void TestLink::failedConnectsLeaveNothingBehind_data() {
  QTest::addColumn<bool>("attached");
  QTest::addColumn<QString>("refusedPipe");
  QTest::addColumn<bool>("readFails");
  QTest::addColumn<ExpectedFailure>("failure");
  // A missing handheld is no error: Connect returns false and nothing is reported, since the
  // window would otherwise repeat the line at every try.
  QTest::newRow("no handheld") << false << QString() << false << ExpectedFailure();
  QTest::newRow("inbound pipe refused") << true << "P\\0" << false << ExpectedFailure(ReadPipeNotOpened);
  QTest::newRow("outbound pipe refused") << true << "P\\0\\2" << false << ExpectedFailure(WritePipeNotOpened);
  QTest::newRow("first read fails") << true << QString() << true << ExpectedFailure(ReadFailed);
}

// The window calls Connect every 100 ms for as long as the link is down.
void TestLink::failedConnectsLeaveNothingBehind() {
  QFETCH(bool, attached);
  QFETCH(QString, refusedPipe);
  QFETCH(bool, readFails);
  QFETCH(ExpectedFailure, failure);
  constexpr int Attempts = 5000;

  ScriptedLink link;
  if (!attached) link.Backend.Device.reset();
  if (!refusedPipe.isEmpty()) link.Backend.RefusedPipes.push_back(refusedPipe.toStdString());
  int failures = 0;
  // Replaces the sink that ScriptedLink set. That one adds to Failures at each report, and its
  // growth would count as heap growth below.
  link.Comm.SetFailureSink([&](const LinkFailure& reported) {
    QCOMPARE(ExpectedFailure(reported.Kind), failure);
    ++failures;
  });
  auto attempt = [&] {
    // The log of opened paths is emptied before each try for the same reason: its growth would
    // look like a leak.
    link.Backend.OpenedPaths.clear();
    // Each try starts one read, so one failing start is scripted per try.
    if (readFails) link.Backend.ReadStarts.push_back({TransferState::Failed, false, {}});
    QVERIFY(!link.Comm.Connect());
  };

  // The first try runs before the heap is measured, so that allocations made once are not counted.
  // The loop starts at 1 to keep the total at Attempts.
  attempt();
  const std::size_t heapBefore = HeapInUse();
  for (int i = 1; i < Attempts; ++i) attempt();

  QCOMPARE(link.Backend.DeviceSearches, Attempts);
  QCOMPARE(link.Backend.OpenHandleCount(), std::size_t{0});
  QCOMPARE(failures, failure ? Attempts : 0);
  QVERIFY(!link.Comm.Connected());
  // 1024 bytes of slack over 4999 tries: a leak of a single byte per try would already exceed it.
  QVERIFY(HeapInUse() <= heapBefore + 1024);
}

void TestLink::pollOnDisconnectedLinkReturnsEmptySlot() {
  ScriptedLink link;
  const ReceivedPacketSlot& slot = link.Comm.Poll();
  QVERIFY(slot.Packet == nullptr);
  QVERIFY(!slot.ReadArmed);
}

void TestLink::sendWhileDisconnectedReportsAndReturnsFalse() {
  ScriptedLink link;
  QVERIFY(!link.Comm.QueuePacket(Filled(1)));
  link.Comm.SendCommand(gpGetFreeSpace);
  // Both ways of sending report the missing link, hence two entries, and neither leaves a packet
  // behind.
  QCOMPARE(link.Failures, std::vector<LinkFailureKind>(2, Unplugged));
  QVERIFY(link.Backend.Written.empty());
}

void TestLink::packetsLeaveInOrderOfCalls_data() {
  QTest::addColumn<TransferState>("writeGoes");
  QTest::newRow("writes go pending") << TransferState::Pending;
  QTest::newRow("writes complete at once") << TransferState::Completed;
}

// A command and its parameter: the second leaves only once the first is written.
void TestLink::packetsLeaveInOrderOfCalls() {
  QFETCH(TransferState, writeGoes);
  ScriptedLink link;
  // One scripted start for each of the three packets sent below, so that all of them take the path
  // the row names.
  for (int i = 0; i < 3; ++i) link.Backend.WriteStarts.push_back({writeGoes, true, {}});
  QVERIFY(link.Comm.Connect());

  link.Comm.SendCommand(gpListFolder);
  QVERIFY(link.Comm.SendString("gp:\\"));
  link.Comm.SendValue(7);
  // Only the command is out, even if its write completed at once: the next packet waits until Poll
  // has serviced that completion.
  QCOMPARE(link.Backend.Written.size(), std::size_t{1});

  const std::vector<Packet> expected{MakeCommandPacket(gpListFolder), *MakeStringPacket("gp:\\"), MakeValuePacket(7)};
  // Starts at 1 because the first packet has already left. Two completions release the string and
  // then the value.
  for (std::size_t i = 1; i < expected.size(); ++i) {
    link.Backend.CompleteWrite();
    link.PollAll();
  }
  QCOMPARE(link.Backend.Written, expected);
  QVERIFY(link.Failures.empty());
}

void TestLink::readIsServicedBeforeWrite() {
  ScriptedLink link;
  QVERIFY(link.Comm.Connect());
  // This command goes straight to the pipe; the next one waits in the queue behind it.
  link.Comm.SendCommand(gpNext);
  link.Comm.SendCommand(gpGetFreeSpace);
  link.Backend.CompleteRead(Filled(0x21));
  link.Backend.CompleteWrite();

  ReceivedPacketSlot& slot = link.Comm.Poll();
  QVERIFY(slot.Packet != nullptr);
  QCOMPARE(slot.Packet[0], std::uint8_t{0x21});
  // One Poll services one completion. The read came first, so the finished write has not yet
  // released the second command.
  QCOMPARE(link.Backend.Written.size(), std::size_t{1});
  slot.Packet = nullptr;

  // The write's completion is still waiting and was not lost when the read was taken; the next
  // Poll handles it and sends the second command.
  QVERIFY(link.Comm.CompletionPending());
  QVERIFY(link.Comm.Poll().Packet == nullptr);
  QCOMPARE(link.Backend.Written.size(), std::size_t{2});
}

void TestLink::fullSlotLeavesCompletedReadWaiting() {
  ScriptedLink link;
  QVERIFY(link.Comm.Connect());
  link.Backend.CompleteRead(Filled(0xA1));
  ReceivedPacketSlot& slot = link.Comm.Poll();
  QVERIFY(slot.Packet != nullptr);
  const std::uint8_t* first = slot.Packet;
  // The first Poll armed a new read, so a second packet can complete while the first is still in
  // the slot.
  link.Backend.CompleteRead(Filled(0xB1));

  // With the slot full, Poll hands out the same packet again. The last byte is checked too,
  // because the second packet must not overwrite the first.
  QCOMPARE(link.Comm.Poll().Packet, first);
  QCOMPARE(first[255], std::uint8_t{0xA1});
  // No third read starts while the second packet waits for the slot.
  QVERIFY(!link.Backend.ReadPending());

  slot.Packet = nullptr;
  QVERIFY(link.Comm.CompletionPending());
  QVERIFY(link.Comm.Poll().Packet != nullptr);
  // slot refers to the link's own slot, so it shows the second packet after the Poll above.
  QCOMPARE(slot.Packet[255], std::uint8_t{0xB1});
  QVERIFY(link.Backend.ReadPending());
}

void TestLink::readCompletedAtOnceWakesTheLoop() {
  ScriptedLink link;
  int wakes = 0;
  link.Comm.SetSelfWake([&] { ++wakes; });
  const Packet answer = Filled(0x96);
  link.Backend.ReadStarts.push_back({TransferState::Completed, true, {answer.begin(), answer.end()}});
  QVERIFY(link.Comm.Connect());
  // The read finished inside Connect, so no later event would prompt a Poll; the link has to wake
  // the loop itself, and exactly once.
  QCOMPARE(wakes, 1);
  QCOMPARE(link.PollAll(), std::vector<Packet>{answer});
}

void TestLink::failedReadIsNeverDispatched() {
  ScriptedLink link;
  QVERIFY(link.Comm.Connect());
  // A good packet goes through first, so the failure below hits a link that was working.
  link.Backend.CompleteRead(Filled(0x72));
  QCOMPARE(link.PollAll().size(), std::size_t{1});

  // The failed read carries bytes, so the test would notice if they were handed out as a packet.
  link.Backend.CompleteRead(Filled(0x55), false);
  QVERIFY(link.PollAll().empty());
  QCOMPARE(link.Failures, std::vector{ReadFailed});
  QVERIFY(!link.Comm.Connected());
  QCOMPARE(link.Backend.OpenHandleCount(), std::size_t{0});
}

void TestLink::shortReadIsZeroFilled_data() {
  QTest::addColumn<int>("length");
  QTest::newRow("empty") << 0;
  QTest::newRow("three bytes") << 3;
  QTest::newRow("one byte short") << 255;
}

void TestLink::shortReadIsZeroFilled() {
  QFETCH(int, length);
  ScriptedLink link;
  QVERIFY(link.Comm.Connect());
  // Sends a full packet of 0xEE first, so that bytes left over from it would show up behind the
  // short one.
  link.Backend.CompleteRead(Filled(0xEE));
  link.PollAll();

  const std::vector<std::uint8_t> data(static_cast<std::size_t>(length), 0x11);
  link.Backend.CompleteRead(data);
  const std::vector<Packet> received = link.PollAll();
  QCOMPARE(received.size(), std::size_t{1});
  // For length 3 this is three bytes of 0x11 followed by 253 zeros. An empty read still counts as
  // a packet, made of zeros.
  Packet expected{};
  std::fill_n(expected.begin(), length, 0x11);
  QCOMPARE(received[0], expected);
}

void TestLink::failedWriteStopsTheQueue() {
  ScriptedLink link;
  QVERIFY(link.Comm.Connect());
  link.Comm.QueuePacket(Filled(1));
  // Waits behind the first packet, whose write is still pending, and must not follow once that
  // write fails.
  link.Comm.QueuePacket(Filled(2));
  link.Backend.CompleteWrite(false);
  link.PollAll();

  QCOMPARE(link.Failures, std::vector{WriteFailed});
  QVERIFY(!link.Comm.Connected());
  QCOMPARE(link.Backend.Written, std::vector<Packet>{Filled(1)});
  QCOMPARE(link.Backend.OpenHandleCount(), std::size_t{0});
}

// Packets queued before a failure must not reach the handheld on the next connection.
void TestLink::failureEmptiesSendQueue() {
  ScriptedLink link;
  QVERIFY(link.Comm.Connect());
  link.Comm.QueuePacket(Filled(1));
  link.Comm.QueuePacket(Filled(2));
  link.Comm.QueuePacket(Filled(3));
  // The read fails while the first write is in flight and packets 2 and 3 are queued.
  link.Backend.CompleteRead(std::vector<std::uint8_t>{}, false);
  link.PollAll();
  QVERIFY(!link.Comm.Connected());

  QVERIFY(link.Comm.Connect());
  link.Comm.QueuePacket(Filled(4));
  // Completing the write of packet 4 gives a leftover 2 or 3 its chance to leave, so the check
  // below would catch it.
  link.Backend.CompleteWrite();
  link.PollAll();
  // Written covers both connections: 1 left on the first and 4 on the second.
  QCOMPARE(link.Backend.Written, (std::vector<Packet>{Filled(1), Filled(4)}));
  QVERIFY(!link.Comm.CompletionPending());
}

void TestLink::tooLongStringSendsNothing() {
  ScriptedLink link;
  QVERIFY(link.Comm.Connect());
  // 255 is one more than the longest string. The refusal is told by the return value alone: no
  // failure is reported and the link stays up.
  QVERIFY(!link.Comm.SendString(std::string(255, 'x')));
  QVERIFY(!link.Comm.SendString(std::string(1000, 'x')));
  QVERIFY(link.Backend.Written.empty());
  QVERIFY(link.Failures.empty());
  QVERIFY(link.Comm.Connected());
}

// Picks the send operation a row goes through.
enum class SendKind { Command, String, Value, KeyedCommand };
Q_DECLARE_METATYPE(SendKind)

void TestLink::sendOperationsBuildPackets_data() {
  QTest::addColumn<SendKind>("kind");
  QTest::addColumn<quint32>("number");
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QByteArray>("expected");

  const QByteArray longText(254, 'n');
  const QByteArray key("0123456789abcdef");
  QTest::newRow("command") << SendKind::Command << 0x95u << QByteArray() << QByteArray("\x95");
  // The literal is split because \x takes as many hex digits as follow, and a, b and c are hex
  // digits too. The first byte is the length, 3.
  QTest::newRow("string") << SendKind::String << 0u << QByteArray("abc")
                          << QByteArray(
                                 "\x03"
                                 "abc");
  // Length 0 with nothing behind it, so the whole packet is zeros.
  QTest::newRow("empty string") << SendKind::String << 0u << QByteArray() << QByteArray();
  // The terminating zero is the packet's last byte.
  QTest::newRow("254 characters") << SendKind::String << 0u << longText << QByteArray(1, char(254)) + longText;
  // Numbers go low byte first: 258 is 0x102, sent as 02 01 00 00.
  QTest::newRow("value") << SendKind::Value << 258u << QByteArray() << QByteArray::fromHex("02010000");
  QTest::newRow("keyed command") << SendKind::KeyedCommand << quint32{gpGetPduId} << key << QByteArray("\xE1") + key;
}

// Each form is checked as it reaches the pipe; the rest of the packet must be zero.
void TestLink::sendOperationsBuildPackets() {
  QFETCH(SendKind, kind);
  QFETCH(quint32, number);
  QFETCH(QByteArray, text);
  QFETCH(QByteArray, expected);
  ScriptedLink link;
  QVERIFY(link.Comm.Connect());

  // The view takes its length from the array and does not search for a terminating zero.
  const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
  switch (kind) {
    case SendKind::Command:
      link.Comm.SendCommand(static_cast<std::uint8_t>(number));
      break;
    case SendKind::String:
      QVERIFY(link.Comm.SendString(view));
      break;
    case SendKind::Value:
      link.Comm.SendValue(number);
      break;
    case SendKind::KeyedCommand: {
      RequestKey key{};
      // Copies KeyLength bytes whatever the text holds, so a keyed row must supply at least that
      // many.
      std::copy_n(text.constData(), KeyLength, key.begin());
      link.Comm.QueuePacket(MakeKeyedRequestPacket({static_cast<std::uint8_t>(number), key}));
      break;
    }
  }
  QCOMPARE(link.Backend.Written.size(), std::size_t{1});
  // The rows list only the leading bytes, and the zeros are added here. For 254 characters that is
  // 1 + 254 bytes and a single zero.
  QCOMPARE(ToBytes(link.Backend.Written[0]), expected.leftJustified(PacketSize, '\0'));
}

// With hotplug a Connect is due at start, after an arrival, and after a failure of a
// link that was up; never after a search that found nothing or a departure.
void TestLink::hotplugConnectsOnlyWhenTheHandheldMayBeThere() {
  ScriptedLink link;
  link.Backend.Hotplug = true;
  link.Backend.Device.reset();
  QVERIFY(link.Comm.ConnectionDue());
  QVERIFY(!link.Comm.Connect());
  QVERIFY(!link.Comm.ConnectionDue());
  // With nothing due this must not search, so the count stays at the one search made by Connect.
  link.Comm.ServicePresence();
  QCOMPARE(link.Backend.DeviceSearches, 1);

  link.Backend.Device.emplace(1, 'P');
  link.Backend.News.Arrived = true;
  link.Comm.ServicePresence();
  QVERIFY(link.Comm.Connected());
  QCOMPARE(link.Backend.DeviceSearches, 2);

  // A failure with the handheld still plugged in: worth one more try.
  link.Backend.CompleteRead(Filled(0), false);
  // Takes the link down with ReadFailed, the one failure this test expects in its record.
  link.PollAll();
  QVERIFY(!link.Comm.Connected());
  QVERIFY(link.Comm.ConnectionDue());
  link.Comm.ServicePresence();
  QVERIFY(link.Comm.Connected());

  // Leaving takes the link down at once, without an error line, and nothing is due.
  link.Backend.News.OpenDeviceLeft = true;
  link.Comm.ServicePresence();
  QVERIFY(!link.Comm.Connected());
  QCOMPARE(link.Backend.OpenHandleCount(), std::size_t{0});
  QVERIFY(!link.Comm.ConnectionDue());
  QCOMPARE(link.Failures, std::vector{ReadFailed});
  // One search at the start, one after the arrival and one after the failed read; the departure
  // added none.
  QCOMPARE(link.Backend.DeviceSearches, 3);

  // Without hotplug the tick always tries.
  link.Backend.Hotplug = false;
  // This is the same disconnected link that was not due a moment ago; without hotplug no arrival
  // would be announced, so trying is the only way to find the handheld.
  QVERIFY(link.Comm.ConnectionDue());
}

QTEST_GUILESS_MAIN(TestLink)
#include "test_link.moc"
