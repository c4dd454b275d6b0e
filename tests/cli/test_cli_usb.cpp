// quillmere-cli on the libusb backend, against a handheld faked with umockdev whose
// answers come from the simulated handheld's protocol on a card folder: the handheld is
// found, a folder is listed and a file fetched byte for byte.

// GLib's headers name members "signals": they come before Qt's.
#include "FakeUsbHandheld.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "CliRig.h"
#include "DemoCard.h"
#include "HandheldCard.h"
#include "HandheldSession.h"
#include "UsbPlatform.h"

namespace fs = std::filesystem;

namespace {
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Answers every packet the fake takes, as the handheld would, from the event loop.
class UsbBridge {
 public:
  UsbBridge(FakeUsbHandheld& fake, const fs::path& card) : Fake(fake), Card(card, 64 * 1024 * 1024), Session(Card) {
    QObject::connect(&Timer, &QTimer::timeout, [this] { Serve(); });
    Timer.start(1);
  }

 private:
  void Serve() {
    const std::vector<Packet> received = Fake.Received();
    for (; Taken < received.size(); ++Taken) {
      if (std::optional<Packet> answer = Session.Receive(received[Taken].data())) Answers.push_back(*answer);
    }
    while (!Answers.empty() && Fake.Answer({Answers.front().begin(), Answers.front().end()})) Answers.pop_front();
  }

  FakeUsbHandheld& Fake;
  HandheldCard Card;
  HandheldSession Session;
  std::size_t Taken = 0;
  std::deque<Packet> Answers;
  QTimer Timer;
};
}  // namespace

class TestCliUsb : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void listsAndFetchesOverLibusb();
};

void TestCliUsb::initTestCase() { QUILLMERE_REQUIRE_UMOCKDEV(); }

void TestCliUsb::listsAndFetchesOverLibusb() {
  QTemporaryDir scratch;
  const fs::path card = fs::path(scratch.path().toStdString()) / "card";
  const fs::path pc = fs::path(scratch.path().toStdString()) / "pc";
  QVERIFY(SeedDemoCard(card));
  fs::create_directories(pc);
  const UsbTestbed testbed;
  {
    FakeUsbHandheld fake(testbed, 7);
    UsbBridge bridge(fake, card);

    CliResult result = RunCli(std::make_unique<UsbPlatform>(), {"--wait", "2", "ls", "-l", "gp:\\GPGAME\\SAVES"});
    QCOMPARE(result.Status, 0);
    QCOMPARE(result.Out, QByteArray("         1,000  PUZZLE.SAV\n         8,192  QUEST.SAV\n"));
  }
  {
    FakeUsbHandheld fake(testbed, 8);
    UsbBridge bridge(fake, card);
    CliResult result = RunCli(std::make_unique<UsbPlatform>(),
                              {"--wait", "2", "get", "gp:/GPGAME/SAVES/QUEST.SAV", QString::fromStdString(pc)});
    QCOMPARE(result.Status, 0);
    QVERIFY(result.Err.isEmpty());
    QVERIFY(Contents(pc / "QUEST.SAV") == Contents(card / "GPGAME" / "SAVES" / "QUEST.SAV"));
  }
}

QTEST_GUILESS_MAIN(TestCliUsb)
#include "test_cli_usb.moc"
