#include <QTest>

#include "SimulatedLink.h"

class TestSimulatedHandheld : public QObject {
  Q_OBJECT
 private slots:
  void smoke() {
    SimulatedLink link;
    QVERIFY(link.Connect());
    link.Comm.SendCommand(gpListFolder);
    link.Comm.SendString("gp:\\");
    std::vector<Packet> answers;
    QVERIFY(link.PumpUntil([&](const std::uint8_t* p) { answers.emplace_back(); std::copy_n(p, 256, answers.back().begin()); return true; },
                           [&] { return !answers.empty(); }));
    QCOMPARE(answers.front()[0], std::uint8_t{gpFolderEnd});
  }
};

QTEST_GUILESS_MAIN(TestSimulatedHandheld)
#include "test_sim.moc"
