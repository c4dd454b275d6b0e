// The main window on the libusb backend in a umockdev test bed: the handheld is
// plugged in and pulled out while the program runs, as the system reports it.

// GLib first: it names members "signals", which Qt makes a keyword.
#include "FakeUsbHandheld.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <memory>
#include <optional>

#include "MainWindow.h"
#include "Session.h"
#include "UsbPlatform.h"

namespace {
// The libusb backend as the window drives it, counting the searches for a handheld:
// each is a walk over the USB devices that a program left idle must not make.
class CountingUsb : public Gp32Platform {
 public:
  PlatformHandle OpenDevice(std::string& devicePath) override {
    ++Searches;
    return Usb.OpenDevice(devicePath);
  }
  PlatformHandle OpenPipe(const std::string& pipePath) override { return Usb.OpenPipe(pipePath); }
  TransferStart StartRead(PlatformHandle pipe, std::uint8_t* buffer) override { return Usb.StartRead(pipe, buffer); }
  TransferStart StartWrite(PlatformHandle pipe, const std::uint8_t* buffer) override {
    return Usb.StartWrite(pipe, buffer);
  }
  void CollectCompletions(std::optional<TransferOutcome>& read, std::optional<TransferOutcome>& write) override {
    Usb.CollectCompletions(read, write);
  }
  void Close(PlatformHandle handle) override { Usb.Close(handle); }
  bool ReportsPresence() const override { return Usb.ReportsPresence(); }
  PresenceNews TakePresenceNews() override { return Usb.TakePresenceNews(); }
  std::vector<WakeDescriptor> WakeDescriptors() const override { return Usb.WakeDescriptors(); }
  void SetWakeDescriptorsChanged(std::function<void()> changed) override {
    Usb.SetWakeDescriptorsChanged(std::move(changed));
  }

  UsbPlatform Usb;
  int Searches = 0;
};

std::vector<std::uint8_t> Opcodes(const std::vector<Packet>& packets) {
  std::vector<std::uint8_t> opcodes;
  for (const Packet& packet : packets) opcodes.push_back(ReadOpcode(packet.data()));
  return opcodes;
}

// The free-space answer: 1 MiB free of 16 MiB.
std::vector<std::uint8_t> FreeSpaceAnswer() {
  const Packet packet = MakeFreeSpacePacket({16 * 1024 * 1024, 1024 * 1024});
  return {packet.begin(), packet.end()};
}
}  // namespace

class TestMainWindowHotplug : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void init();
  void cleanup();
  void handheldFollowsThePlug();

 private:
  std::optional<UsbTestbed> Testbed;  // a fresh one for each test function
};

void TestMainWindowHotplug::initTestCase() { QUILLMERE_REQUIRE_UMOCKDEV(); }

void TestMainWindowHotplug::init() { Testbed.emplace(); }

void TestMainWindowHotplug::cleanup() { Testbed.reset(); }

// Found when plugged in, its card listed at once; down when pulled out; no search
// for it in between, however long the program runs.
void TestMainWindowHotplug::handheldFollowsThePlug() {
  // Declared before the window, which must let go of a device before it vanishes.
  std::optional<FakeUsbHandheld> handheld;
  std::optional<FakeUsbHandheld> replugged;
  auto usb = std::make_unique<CountingUsb>();
  CountingUsb& platform = *usb;
  QVERIFY(platform.ReportsPresence());
  MainWindow window(std::move(usb));
  window.show();
  auto* timer = window.findChild<QTimer*>(QStringLiteral("TickTimer"));
  QVERIFY(timer != nullptr);
  const auto panel = [&](int index) { return window.StatusPanel(index)->text(); };

  // One look at start; then the tick sleeps, nothing being plugged in.
  QTRY_VERIFY(!timer->isActive());
  QCOMPARE(panel(1), QStringLiteral("Disconnected"));
  QCOMPARE(platform.Searches, 1);

  handheld.emplace(*Testbed, 5);
  QTRY_COMPARE(panel(1), QStringLiteral("Connected"));
  QCOMPARE(platform.Searches, 2);
  // The card pane showed nothing yet: its folder is listed at once.
  QTRY_COMPARE(Opcodes(handheld->Received()), (std::vector<std::uint8_t>{gpListFolder, 4}));
  QCOMPARE(handheld->Received()[1], *MakeStringPacket("gp:\\"));
  QVERIFY(handheld->Answer({gpFolderEnd}));
  QTRY_COMPARE(handheld->Received().size(), std::size_t{3});
  QCOMPARE(handheld->Received()[2][0], gpGetFreeSpace);
  QVERIFY(handheld->Answer(FreeSpaceAnswer()));
  QTRY_VERIFY(!window.LinkSession().Listing().Busy());
  QCOMPARE(window.findChild<QLabel*>(QStringLiteral("CardFreeSpace"))->text(),
           QStringLiteral("1,024 k of 16,384 k free"));

  handheld->Unplug();
  QTRY_COMPARE(panel(1), QStringLiteral("Disconnected"));
  // A failed link is tried once more, in case the handheld is still there; then the
  // tick sleeps again.
  QTRY_VERIFY(!timer->isActive());
  QVERIFY2(platform.Searches <= 3, qPrintable(QString::number(platform.Searches)));

  // Back at a new address: found again; the pane keeps its listing until asked.
  replugged.emplace(*Testbed, 6);
  QTRY_COMPARE(panel(1), QStringLiteral("Connected"));
  QSignalSpy ticks(timer, &QTimer::timeout);
  QTRY_VERIFY(ticks.size() >= 3);
  QVERIFY(replugged->Received().empty());
}

QTEST_MAIN(TestMainWindowHotplug)
#include "test_mainwindow_hotplug.moc"
