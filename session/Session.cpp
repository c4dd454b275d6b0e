#include "Session.h"

namespace {
constexpr int TimerIntervalMs = 100;
}  // namespace

Session::Session(std::unique_ptr<Gp32Platform> platform, QObject* parent)
    : QObject(parent),
      Comm(std::move(platform)),
      Transfers(&Comm),
      FolderListing(Comm),
      HandheldInfo(Comm),
      Waker(
          Comm, [this] { Dispatch(); }, [this] { HandheldCameOrWent(); }),
      TickTimer(new QTimer(this)) {
  // The engine hears of the loss after the observers, which may want to know what
  // was queued before it.
  Comm.SetFailureSink([this](const LinkFailure& failure) {
    emit LinkFailed(failure);
    Transfers.LinkLost();
    // The tick reports the link down and, without hotplug, reconnects.
    WakeTick();
  });
  Comm.SetInboundContent([this] { return Transfers.ExpectedContent(); });
  // A run failed by the watchdog, or ended by a command's planner, queues its last
  // snapshots with no packet to wake the tick.
  Transfers.SetSnapshotQueued([this] { WakeTick(); });
  TickTimer->setObjectName(QStringLiteral("TickTimer"));
  TickTimer->setInterval(TimerIntervalMs);
  connect(TickTimer, &QTimer::timeout, this, [this] { PostedTick.Post(); });
}

Session::~Session() { Comm.SetFailureSink({}); }

void Session::Start() { TickTimer->start(); }

int Session::StartLinkLog(const std::string& path, LinkLogOptions options) {
  LinkLog::Opened opened = LinkLog::Open(path, options);
  if (!opened.Log) return opened.Error;
  Comm.SetLog(opened.Log.get());
  LinkRecord = std::move(opened.Log);
  emit LinkLogChanged(true);
  return 0;
}

void Session::StopLinkLog() {
  Comm.SetLog(nullptr);
  LinkRecord.reset();
  emit LinkLogChanged(false);
}

void Session::ServiceLink() {
  // Every exchange, and so every run of the engine, goes through here.
  WakeTick();
  ReceivedPacketSlot& slot = Comm.Poll();
  if (const std::uint8_t* packet = slot.Packet) {
    if (!Transfers.HandlePacket(packet) && !FolderListing.HandlePacket(packet)) HandheldInfo.HandlePacket(packet);
  }
  // Poll takes no new packet while the slot is full, taken or not.
  slot.Packet = nullptr;
}

void Session::Dispatch() {
  if (DispatchTotal == nullptr) return ServiceLink();
  const auto start = std::chrono::steady_clock::now();
  ServiceLink();
  *DispatchTotal += std::chrono::steady_clock::now() - start;
}

// With hotplug the tick tries to connect only when the handheld may be there, so
// that a program left open with no handheld does no USB work.
void Session::RunTick() {
  if (!ReportLinkState() && Comm.ConnectionDue()) Comm.Connect();
  DrainStatus();
  if (!TickHasWork()) {
    TickTimer->stop();
    Asleep = true;
  }
}

bool Session::ReportLinkState() {
  const bool connected = Comm.Connected();
  if (ReportedState != connected) {
    ReportedState = connected;
    emit LinkStateChanged(connected);
  }
  Waker.SetEnabled(connected);
  return connected;
}

// Hotplug news: the link follows the handheld the moment it comes or goes.
void Session::DevicesChanged() {
  Comm.DevicesChanged();
  HandheldCameOrWent();
}

void Session::HandheldCameOrWent() {
  Comm.ServicePresence();
  ReportLinkState();
  WakeTick();
}

// Nothing to connect, nothing to drain, no run going: a program left alone sleeps
// until the link, a packet or hotplug news gives the tick work again.
bool Session::TickHasWork() const {
  const bool connected = Comm.Connected();
  const bool linkNeedsLooking = ReportedState != connected || (!connected && Comm.ConnectionDue());
  return linkNeedsLooking || !Transfers.Snapshots().Empty() || Transfers.CurrentState() != TransferEngine::stIdle;
}

// Only a tick that stopped itself is started again.
void Session::WakeTick() {
  if (!Asleep) return;
  Asleep = false;
  TickTimer->start();
}

void Session::DrainStatus() {
  if (!Sink) return Transfers.Snapshots().Clear();
  Transfers.Snapshots().Drain(Sink);
}
