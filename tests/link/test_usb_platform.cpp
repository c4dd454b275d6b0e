// The libusb backend under the real link, against a handheld faked with umockdev:
// recognition, one packet each way, failure and replug, cancellation at close,
// the line shown when the user may not open the device, and the link log's events.

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EntryStates.h"
#include "FakeUsbHandheld.h"
#include "Gp32Comm.h"
#include "LinkFailureText.h"
#include "LinkLog.h"
#include "TransferEngine.h"
#include "UsbPlatform.h"

Q_DECLARE_METATYPE(FakeInterface)

namespace {

const std::string ReadError = "GP32: ERROR: ASync Read Error";

std::string Words(const LinkFailure& failure) { return LinkFailureText(failure).toStdString(); }

// The link on the libusb backend, collecting its lines as the status bar would.
struct UsbLink {
  UsbLink() : Comm(std::make_unique<UsbPlatform>()) {
    Comm.SetFailureSink([this](const LinkFailure& failure) { Lines.push_back(Words(failure)); });
    Usb().SetNoticeSink([this](const LinkFailure& notice) { Lines.push_back(Words(notice)); });
    Usb().SetSightingSink([this](const std::optional<UsbPlatform::Sighting>& seen) { Sightings.push_back(seen); });
  }

  UsbPlatform& Usb() { return static_cast<UsbPlatform&>(Comm.Platform()); }

  // Polls until a packet arrives or the link goes down; the fake answers on its own
  // thread, so a completion may take a moment to be reaped.
  std::optional<Packet> Receive() {
    for (int round = 0; round < 200 && Comm.Connected(); ++round) {
      ReceivedPacketSlot& slot = Comm.Poll();
      if (slot.Packet != nullptr) {
        Packet packet;
        std::copy_n(slot.Packet, PacketSize, packet.begin());
        slot.Packet = nullptr;
        return packet;
      }
      QTest::qWait(5);
    }
    return std::nullopt;
  }

  // Polls until the queued writes have all been serviced.
  void Flush() {
    for (int round = 0; round < 200 && Comm.Connected(); ++round) {
      Comm.Poll();
      if (!Comm.CompletionPending()) QTest::qWait(1);
    }
  }

  Gp32Comm Comm;
  std::vector<std::string> Lines;
  std::vector<std::optional<UsbPlatform::Sighting>> Sightings;
};

Packet Filled(std::uint8_t byte) {
  Packet packet;
  packet.fill(byte);
  return packet;
}

std::vector<std::uint8_t> Bytes(const Packet& packet) { return {packet.begin(), packet.end()}; }

int OpenDescriptorCount() {
  return static_cast<int>(QDir("/proc/self/fd").entryList(QDir::Files | QDir::System).size());
}

// Root opens anything; to see the permission failure that a normal user sees, the
// test thread gives up its override of file permissions for a while.
class WithoutFileOverride {
 public:
  WithoutFileOverride() { Set(false); }
  ~WithoutFileOverride() { Set(true); }

 private:
  static void Set(bool allowed) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return;
    constexpr std::uint32_t Override = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    data[0].effective = allowed ? data[0].effective | (data[0].permitted & Override) : data[0].effective & ~Override;
    syscall(SYS_capset, &header, data);
  }
};

// A link log in a temporary folder; its event lines are what follows "event ".
struct RecordedLog {
  RecordedLog() : Log(LinkLog::Open(Folder.filePath("link.log").toStdString(), {}).Log) {}

  QStringList Events() const {
    QFile file(Folder.filePath("link.log"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList events;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
      if (line.section(' ', 1, 1) == "event") events << line.section(' ', 2);
    return events;
  }

  QTemporaryDir Folder;
  std::unique_ptr<LinkLog> Log;
};

}  // namespace

class TestUsbPlatform : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void init();
  void cleanup();
  void recognisesHandheldByInterface_data();
  void recognisesHandheldByInterface();
  void movesPacketsBothWays();
  void failureTakesLinkDownAndReplugIsFound();
  void disconnectCancelsTransfersInFlight();
  void missingPermissionIsReportedOnce();
  void pulledLeadFailsTheRunAtOnce();
  void failedConnectsLeaveNoDescriptor_data();
  void failedConnectsLeaveNoDescriptor();
  void logTellsWhatHappenedOnTheBus();
  void logNamesAKernelDriverOnce();

 private:
  std::string DevicePath(int address) const;

  std::optional<UsbTestbed> Testbed;  // a fresh one for each test function
};

void TestUsbPlatform::initTestCase() { QUILLMERE_REQUIRE_UMOCKDEV(); }

void TestUsbPlatform::init() { Testbed.emplace(); }

void TestUsbPlatform::cleanup() { Testbed.reset(); }

void TestUsbPlatform::recognisesHandheldByInterface_data() {
  QTest::addColumn<FakeInterface>("interface");
  QTest::addColumn<QString>("kernelDriver");
  QTest::addColumn<bool>("opened");
  QTest::addColumn<bool>("present");

  QTest::newRow("handheld") << FakeInterface{} << QString() << true << true;
  QTest::newRow("class not vendor-specific")
      << FakeInterface{0x08, {{0x81, 2}, {0x82, 2}, {0x03, 2}}} << QString() << false << false;
  QTest::newRow("two endpoints") << FakeInterface{0xFF, {{0x81, 2}, {0x02, 2}}} << QString() << false << false;
  QTest::newRow("endpoint 0 is OUT") << FakeInterface{0xFF, {{0x01, 2}, {0x82, 2}, {0x03, 2}}} << QString() << false
                                     << false;
  QTest::newRow("endpoint 2 is interrupt")
      << FakeInterface{0xFF, {{0x81, 2}, {0x82, 2}, {0x03, 3}}} << QString() << false << false;
  // Attached, but a kernel driver holds it: left alone, never detached.
  QTest::newRow("kernel driver holds it") << FakeInterface{} << "usbserial" << false << true;
}

void TestUsbPlatform::recognisesHandheldByInterface() {
  QFETCH(FakeInterface, interface);
  QFETCH(QString, kernelDriver);
  QFETCH(bool, opened);
  QFETCH(bool, present);
  FakeUsbHandheld handheld(*Testbed, 5, interface, kernelDriver.toStdString());

  UsbLink link;
  QCOMPARE(link.Comm.Connect(), opened);
  QVERIFY(link.Lines.empty());
  QVERIFY(!handheld.DriverDetached());
  QCOMPARE(handheld.Claims(), opened ? 1 : 0);
  QCOMPARE(QProcess::execute(QStringLiteral(GP32_PRESENT), {}), present ? 0 : 1);
}

void TestUsbPlatform::movesPacketsBothWays() {
  FakeUsbHandheld handheld(*Testbed, 5);
  UsbLink link;
  int descriptorChanges = 0;
  link.Usb().SetWakeDescriptorsChanged([&] { ++descriptorChanges; });
  QVERIFY(link.Comm.Connect());
  // The device node joins libusb's descriptors, watched for writability.
  QVERIFY(descriptorChanges > 0);
  const std::vector<WakeDescriptor> watched = link.Usb().WakeDescriptors();
  QVERIFY(std::any_of(watched.begin(), watched.end(), [](auto d) { return d.ForWrite; }));
  QCOMPARE(handheld.ReadEndpoints(), std::vector<std::uint8_t>{0x81});

  link.Comm.SendCommand(gpListFolder);
  QVERIFY(link.Comm.SendString("gp:\\"));
  link.Flush();
  QCOMPARE(handheld.Received(), (std::vector<Packet>{MakeCommandPacket(gpListFolder), *MakeStringPacket("gp:\\")}));

  QVERIFY(handheld.Answer(Bytes(Filled(0x96))));
  QCOMPARE(link.Receive(), std::optional<Packet>(Filled(0x96)));
  // A short answer arrives with the rest zeroed, not with the previous packet's bytes.
  QVERIFY(handheld.Answer({0x97, 1, 2}));
  Packet shortAnswer{};
  std::copy_n(std::vector<std::uint8_t>{0x97, 1, 2}.begin(), 3, shortAnswer.begin());
  QCOMPARE(link.Receive(), std::optional<Packet>(shortAnswer));
  QVERIFY(link.Lines.empty());

  const int changesBefore = descriptorChanges;
  link.Comm.Disconnect();
  QVERIFY(descriptorChanges > changesBefore);
  const std::vector<WakeDescriptor> left = link.Usb().WakeDescriptors();
  QVERIFY(std::none_of(left.begin(), left.end(), [](auto d) { return d.ForWrite; }));
}

void TestUsbPlatform::failureTakesLinkDownAndReplugIsFound() {
  // Declared before the link, which must let go of a device before it vanishes.
  std::optional<FakeUsbHandheld> handheld;
  std::optional<FakeUsbHandheld> replugged;
  handheld.emplace(*Testbed, 5);
  UsbLink link;
  QVERIFY(link.Comm.Connect());

  handheld->Fail();
  QCOMPARE(link.Receive(), std::nullopt);
  QVERIFY(!link.Comm.Connected());
  QCOMPARE(link.Lines, std::vector<std::string>{ReadError});

  handheld.reset();
  QVERIFY(!link.Comm.Connect());

  // Plugged in again, the handheld comes back at a new address.
  replugged.emplace(*Testbed, 6);
  QVERIFY(link.Comm.Connect());
  link.Comm.SendCommand(gpGetFreeSpace);
  link.Flush();
  QCOMPARE(replugged->Received(), std::vector<Packet>{MakeCommandPacket(gpGetFreeSpace)});
  QVERIFY(replugged->Answer(Bytes(Filled(0x21))));
  QCOMPARE(link.Receive(), std::optional<Packet>(Filled(0x21)));
  QCOMPARE(link.Lines.size(), std::size_t{1});
}

// Closing waits for every cancelled transfer to come back; none is reported later.
void TestUsbPlatform::disconnectCancelsTransfersInFlight() {
  FakeUsbHandheld handheld(*Testbed, 5);
  UsbLink link;
  QVERIFY(link.Comm.Connect());
  handheld.HoldWrites(true);
  link.Comm.SendCommand(gpGetBiosVersion);
  QCOMPARE(handheld.InFlight(), std::size_t{2});

  link.Comm.Disconnect();
  QCOMPARE(handheld.Discarded(), 2);
  QCOMPARE(handheld.InFlight(), std::size_t{0});

  handheld.HoldWrites(false);
  QVERIFY(link.Comm.Connect());
  QVERIFY(link.Comm.Poll().Packet == nullptr);
  QVERIFY(!link.Comm.CompletionPending());
  QVERIFY(link.Lines.empty());
}

void TestUsbPlatform::missingPermissionIsReportedOnce() {
  FakeUsbHandheld handheld(*Testbed, 5);
  const std::string node = Testbed->RootDir() + handheld.DeviceNode();
  QCOMPARE(chmod(node.c_str(), 0), 0);
  UsbLink link;
  {
    WithoutFileOverride asNormalUser;
    for (int tick = 0; tick < 20; ++tick) QVERIFY(!link.Comm.Connect());
  }
  // The line and the sighting name the handheld's ids, for the rule that gives it to the user.
  QCOMPARE(link.Lines.size(), std::size_t{1});
  const QString line = QString::fromStdString(link.Lines[0]);
  QVERIFY2(
      line.contains("no permission to open the handheld 1234:5678") && line.contains("Allow access to this handheld"),
      qPrintable(line));
  using Sighting = UsbPlatform::Sighting;
  QVERIFY(link.Sightings == (std::vector<std::optional<Sighting>>{Sighting{0x1234, 0x5678, true}}));

  QCOMPARE(chmod(node.c_str(), 0644), 0);
  QVERIFY(link.Comm.Connect());
  QCOMPARE(link.Lines.size(), std::size_t{1});
  // Gone from the bus: nothing is seen any more.
  link.Comm.Disconnect();
  handheld.Unplug();
  QVERIFY(!link.Comm.Connect());
  QVERIFY(link.Sightings == (std::vector<std::optional<Sighting>>{Sighting{0x1234, 0x5678, true},
                                                                  Sighting{0x1234, 0x5678, false}, std::nullopt}));
}

void TestUsbPlatform::failedConnectsLeaveNoDescriptor_data() {
  QTest::addColumn<bool>("attached");
  QTest::addColumn<QString>("kernelDriver");
  QTest::newRow("no handheld") << false << QString();
  QTest::newRow("kernel driver holds it") << true << "usbserial";
}

// The window retries every 100 ms for as long as no handheld answers.
void TestUsbPlatform::failedConnectsLeaveNoDescriptor() {
  QFETCH(bool, attached);
  QFETCH(QString, kernelDriver);
  std::optional<FakeUsbHandheld> handheld;
  if (attached) handheld.emplace(*Testbed, 5, FakeInterface{}, kernelDriver.toStdString());
  UsbLink link;
  QVERIFY(!link.Comm.Connect());
  const int descriptors = OpenDescriptorCount();
  for (int tick = 0; tick < 500; ++tick) QVERIFY(!link.Comm.Connect());
  // The test bed's own sockets come and go; a leak would show once per attempt.
  QVERIFY(OpenDescriptorCount() <= descriptors + 2);
  QVERIFY(link.Lines.empty());
  // One that a kernel driver holds is seen, once, but not as denied: no rule would help.
  using Sighting = UsbPlatform::Sighting;
  QVERIFY(link.Sightings == (attached ? std::vector<std::optional<Sighting>>{Sighting{0x1234, 0x5678, false}}
                                      : std::vector<std::optional<Sighting>>{}));
}

// A download in flight when the lead is pulled: the engine hears of it from the link
// at once, the entry and the one behind it fail as disconnected, and the earlier PC
// file stays as it was.
void TestUsbPlatform::pulledLeadFailsTheRunAtOnce() {
  std::optional<FakeUsbHandheld> handheld;
  handheld.emplace(*Testbed, 5);
  UsbLink link;
  TransferEngine engine(&link.Comm);
  link.Comm.SetFailureSink([&](const LinkFailure& failure) {
    link.Lines.push_back(Words(failure));
    engine.LinkLost();
  });
  QVERIFY(link.Comm.Connect());
  QTemporaryDir pc;
  const std::string folder = pc.path().toStdString() + "/";
  {
    QFile earlier(QString::fromStdString(folder + "GAME.GXB"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("old");
  }
  engine.AddTransfer("gp:\\", folder, std::string("GAME.GXB"), EntryKind::Download, 5000);
  engine.AddTransfer("gp:\\", folder, std::string("SAVE.DAT"), EntryKind::Download, 100);
  link.Flush();
  QVERIFY(handheld->Answer(Bytes(MakeValuePacket(5000))));
  const std::optional<Packet> size = link.Receive();
  QVERIFY(size);
  QVERIFY(engine.HandlePacket(size->data()));

  handheld->Fail();
  QCOMPARE(link.Receive(), std::nullopt);
  QCOMPARE(link.Lines, std::vector<std::string>{ReadError});
  QList<int> codes;
  engine.Snapshots().Drain([&codes](const TransferStatus& status) {
    if (status.State != EntryState::Started && status.State != EntryState::SizeReceived) codes << int(status.State);
    return true;
  });
  QCOMPARE(codes, States({EntryState::Disconnected, EntryState::Disconnected, EntryState::QueueDone}));
  QCOMPARE(engine.QueueLength(), std::size_t{0});
  QVERIFY(!engine.WatchdogRunning());
  QCOMPARE(QDir(pc.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("GAME.GXB")});
  link.Comm.Disconnect();
}

// The log's events through a handheld's life: refused for want of permission (said once
// however often the link retries), opened, a failed transfer by libusb's name, closed.
void TestUsbPlatform::logTellsWhatHappenedOnTheBus() {
  RecordedLog recorded;
  std::optional<FakeUsbHandheld> handheld;
  handheld.emplace(*Testbed, 5);
  const std::string node = Testbed->RootDir() + handheld->DeviceNode();
  UsbLink link;
  link.Comm.SetLog(recorded.Log.get());
  QCOMPARE(chmod(node.c_str(), 0), 0);
  {
    WithoutFileOverride asNormalUser;
    for (int tick = 0; tick < 5; ++tick) QVERIFY(!link.Comm.Connect());
  }
  QCOMPARE(chmod(node.c_str(), 0644), 0);
  QVERIFY(link.Comm.Connect());
  handheld->Fail();
  QCOMPARE(link.Receive(), std::nullopt);
  link.Comm.SetLog(nullptr);

  const QString found = "found 1234:5678 bus 001 address 005 interface 0 endpoints 81 82 03";
  QCOMPARE(recorded.Events(),
           QStringList({found, "permission refused: LIBUSB_ERROR_ACCESS", found, "opened usb:001:005",
                        "connected usb:001:005", "transfer error: read on endpoint 81: LIBUSB_TRANSFER_NO_DEVICE",
                        "link failed: read failed", "disconnect"}));
}

// A kernel driver's hold is named once, not at every retry, and nothing is opened.
void TestUsbPlatform::logNamesAKernelDriverOnce() {
  RecordedLog recorded;
  FakeUsbHandheld handheld(*Testbed, 7, {}, "usbserial");
  UsbLink link;
  link.Comm.SetLog(recorded.Log.get());
  for (int tick = 0; tick < 5; ++tick) QVERIFY(!link.Comm.Connect());
  link.Comm.SetLog(nullptr);
  QCOMPARE(recorded.Events(), QStringList({"found 1234:5678 bus 001 address 007 interface 0 endpoints 81 82 03",
                                           "not opened: a kernel driver holds interface 0"}));
}

QTEST_GUILESS_MAIN(TestUsbPlatform)
#include "test_usb_platform.moc"
