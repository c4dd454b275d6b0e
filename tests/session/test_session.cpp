// The session without a window, on a core event loop, against the simulated handheld:
// what a program without widgets does with it (wait for the link, list a card folder
// with its space, read the ids and version, run a transfer and follow its snapshots),
// and the status drain's promise to a sink that does not take a snapshot yet.

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "PcPaths.h"
#include "Session.h"
#include "SimulatedHandheld.h"

namespace fs = std::filesystem;

namespace {
void WriteFile(const fs::path& path, std::size_t size) {
  std::ofstream out(path, std::ios::binary);
  for (std::size_t i = 0; i < size; ++i) out.put(static_cast<char>('a' + i % 23));
}

std::string Slashed(const QTemporaryDir& dir) { return PcFolderText(dir.path()); }

struct SessionOnSim {
  SessionOnSim() {
    auto handheld = std::make_unique<SimulatedHandheld>(Card.path().toStdString());
    Handheld = handheld.get();
    Connection = std::make_unique<Session>(std::move(handheld));
  }

  QTemporaryDir Card;
  QTemporaryDir Pc;
  SimulatedHandheld* Handheld = nullptr;  // owned by the session's link
  std::unique_ptr<Session> Connection;
};
}  // namespace

class TestSession : public QObject {
  Q_OBJECT

 private slots:
  void listsReadsAndTransfersWithoutWidgets() {
    SessionOnSim sim;
    fs::create_directory(fs::path(sim.Card.path().toStdString()) / "GPMM");
    WriteFile(fs::path(sim.Card.path().toStdString()) / "GAME.GXB", 70000);
    sim.Handheld->SetBiosVersion({1, 2, 30});
    Session& session = *sim.Connection;
    QSignalSpy linkStates(&session, &Session::LinkStateChanged);
    session.Start();
    QTRY_VERIFY(!linkStates.isEmpty() && linkStates.last().at(0).toBool());
    QCOMPARE(linkStates.first().at(0).toBool(), false);

    QSignalSpy space(&session.Listing(), &CardListing::SpaceReceived);
    QVERIFY(session.Listing().List("gp:\\"));
    QTRY_VERIFY(!session.Listing().Busy());
    QCOMPARE(space.size(), 1);
    QVERIFY(space.first().at(1).value<std::uint32_t>() <= space.first().at(0).value<std::uint32_t>());
    const FolderEntries entries = session.Listing().TakeEntries();
    QCOMPARE(entries.size(), std::size_t{2});
    QCOMPARE(entries[0]->Name, std::string("GPMM"));
    QVERIFY(entries[0]->IsDirectory());
    QCOMPARE(entries[1]->Name, std::string("GAME.GXB"));
    QCOMPARE(entries[1]->Size, 70000);

    QSignalSpy version(&session.Info(), &InfoExchange::BiosVersionRead);
    QSignalSpy unitId(&session.Info(), &InfoExchange::PduIdRead);
    session.Info().Start();
    QTRY_COMPARE(version.size(), 1);
    QCOMPARE(version.first().at(0).toString(), QStringLiteral("1.2.30"));
    QCOMPARE(unitId.first().at(0).toString().size(), 32);

    std::vector<EntryState> statuses;
    session.SetStatusSink([&](const TransferStatus& status) {
      statuses.push_back(status.State);
      return true;
    });
    session.Engine().AddTransfer("gp:\\", Slashed(sim.Pc), std::string("GAME.GXB"), EntryKind::Download, 70000);
    QTRY_VERIFY(!statuses.empty() && statuses.back() == EntryState::QueueDone);
    QCOMPARE(statuses.front(), EntryState::Started);
    QCOMPARE(fs::file_size(fs::path(Slashed(sim.Pc)) / "GAME.GXB"), std::uintmax_t{70000});
  }

  void strayPacketDuringCardListingIsPassedOver_data() {
    QTest::addColumn<int>("step");
    // The PC's packets: the request, the path, "next" for the one file, and the space
    // request.
    for (int step = 1; step <= 4; ++step) QTest::addRow("after packet %d", step) << step;
  }

  // The card pane's listing passes over a packet it does not wait for, as a queued
  // listing does: it takes the answers that follow, and the PC sends exactly what a
  // clean listing sends.
  void strayPacketDuringCardListingIsPassedOver() {
    QFETCH(int, step);
    SessionOnSim sim;
    WriteFile(fs::path(sim.Card.path().toStdString()) / "GAME.GXB", 100);
    Session& session = *sim.Connection;
    QSignalSpy linkStates(&session, &Session::LinkStateChanged);
    session.Start();
    QTRY_VERIFY(!linkStates.isEmpty() && linkStates.last().at(0).toBool());
    sim.Handheld->RecordPackets(true);
    const std::size_t answeredBefore = sim.Handheld->PacketsSent();
    sim.Handheld->SendStrayPacketAt(std::size_t(step), MakeCommandPacket(gpMakeFolderDone));
    QSignalSpy space(&session.Listing(), &CardListing::SpaceReceived);
    QSignalSpy unanswered(&session.Listing(), &CardListing::Unanswered);
    QVERIFY(session.Listing().List("gp:\\"));
    QTRY_VERIFY(!session.Listing().Busy());
    QCOMPARE(space.size(), 1);
    QVERIFY(unanswered.isEmpty());
    const FolderEntries entries = session.Listing().TakeEntries();
    QCOMPARE(entries.size(), std::size_t{1});
    QCOMPARE(entries[0]->Name, std::string("GAME.GXB"));
    QCOMPARE(sim.Handheld->RecordedPackets(),
             (std::vector<Packet>{MakeCommandPacket(gpListFolder), *MakeStringPacket("gp:\\"),
                                  MakeCommandPacket(gpNext), MakeCommandPacket(gpGetFreeSpace)}));
    // The entry, the end, the space, and the stray packet.
    QCOMPARE(sim.Handheld->PacketsSent(), answeredBefore + 4);
  }

  // A sink that does not take a snapshot (the window opening its progress dialog) ends
  // that drain; the next tick offers the same snapshot again, and none is lost or
  // reordered.
  void refusedSnapshotIsOfferedAgain() {
    SessionOnSim sim;
    Session& session = *sim.Connection;
    int refusals = 1;
    std::vector<EntryState> taken;
    std::vector<EntryState> offered;
    session.SetStatusSink([&](const TransferStatus& status) {
      offered.push_back(status.State);
      if (refusals-- > 0) return false;
      taken.push_back(status.State);
      return true;
    });
    // A name the engine refuses: started, failed and the run's end, all queued before
    // any tick.
    session.Engine().AddTransfer("gp:\\", Slashed(sim.Pc), std::string(".."), EntryKind::Download, 1);
    QCOMPARE(session.Engine().Snapshots().Size(), std::size_t{3});
    session.RunTick();
    QCOMPARE(offered, (std::vector<EntryState>{EntryState::Started}));
    QCOMPARE(session.Engine().Snapshots().Size(), std::size_t{3});
    session.RunTick();
    QCOMPARE(taken, (std::vector<EntryState>{EntryState::Started, EntryState::CannotStart, EntryState::QueueDone}));
    QVERIFY(session.Engine().Snapshots().Empty());
  }

  // Snapshots queued with no packet crossing (the watchdog failing a run, a command's
  // planner ending its run, an entry refused before it starts) reach the sink even
  // when the tick has gone to sleep.
  void snapshotsWakeASleepingTick() {
    SessionOnSim sim;
    Session& session = *sim.Connection;
    QSignalSpy linkStates(&session, &Session::LinkStateChanged);
    session.Start();
    QTRY_VERIFY(!linkStates.isEmpty() && linkStates.last().at(0).toBool());
    auto* tick = session.findChild<QTimer*>(QStringLiteral("TickTimer"));
    QTRY_VERIFY(!tick->isActive());
    std::vector<EntryState> statuses;
    session.SetStatusSink([&](const TransferStatus& status) {
      statuses.push_back(status.State);
      return true;
    });
    const std::size_t sent = sim.Handheld->PacketsReceived();
    session.Engine().AddTransfer("gp:\\", Slashed(sim.Pc), std::string(".."), EntryKind::Download, 1);
    QTRY_COMPARE(statuses,
                 (std::vector<EntryState>{EntryState::Started, EntryState::CannotStart, EntryState::QueueDone}));
    QCOMPARE(sim.Handheld->PacketsReceived(), sent);
  }
};

QTEST_GUILESS_MAIN(TestSession)
#include "test_session.moc"
