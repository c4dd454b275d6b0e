#include "Session.h"

namespace {
constexpr int TimerIntervalMs = 100;
}  // namespace

TSession::TSession(std::unique_ptr<Gp32Platform> platform, QObject* parent)
    : QObject(parent),
      Comm(std::move(platform)),
      XFer(&Comm),
      CardListing(Comm),
      InfoExchange(Comm),
      Waker(Comm, [this] { Dispatch(); }, [this] { HandheldCameOrWent(); }),
      Timer1(new QTimer(this)) {
  // The engine hears of the loss after the observers, which may want to know what
  // was queued before it.
  Comm.SetFailureSink([this](const LinkFailure& failure) {
    emit LinkFailed(failure);
    XFer.LinkLost();
    // The tick reports the link down and, without hotplug, reconnects.
    WakeTick();
  });
  Comm.SetInboundContent([this] { return XFer.ExpectedContent(); });
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(TimerIntervalMs);
  connect(Timer1, &QTimer::timeout, this, [this] { Tick.Post(); });
}

TSession::~TSession() { Comm.SetFailureSink({}); }

void TSession::Start() { Timer1->start(); }

int TSession::StartLinkLog(const std::string& path, LinkLogOptions options) {
  LinkLog::Opened opened = LinkLog::Open(path, options);
  if (!opened.Log) return opened.Error;
  Comm.SetLog(opened.Log.get());
  LinkRecord = std::move(opened.Log);
  emit LinkLogChanged(true);
  return 0;
}

void TSession::StopLinkLog() {
  Comm.SetLog(nullptr);
  LinkRecord.reset();
  emit LinkLogChanged(false);
}

void TSession::ApplicationIdle() {
  // Every exchange, and so every run of the engine, goes through here.
  WakeTick();
  ReceivedPacketSlot& slot = Comm.Poll();
  if (const std::uint8_t* packet = slot.Packet) {
    if (!XFer.HandlePacket(packet) && !CardListing.HandlePacket(packet)) InfoExchange.HandlePacket(packet);
  }
  // Poll takes no new packet while the slot is full, taken or not.
  slot.Packet = nullptr;
}

void TSession::Dispatch() {
  if (DispatchTotal == nullptr) return ApplicationIdle();
  const auto start = std::chrono::steady_clock::now();
  ApplicationIdle();
  *DispatchTotal += std::chrono::steady_clock::now() - start;
}

// With hotplug the tick tries to connect only when the handheld may be there, so
// that a program left open with no handheld does no USB work.
void TSession::Timer1Timer() {
  if (!ReportLinkState() && Comm.ConnectionDue()) Comm.Connect();
  DrainStatus();
  if (!TickHasWork()) {
    Timer1->stop();
    Asleep = true;
  }
}

bool TSession::ReportLinkState() {
  const bool connected = Comm.Connected();
  if (ReportedState != connected) {
    ReportedState = connected;
    emit LinkStateChanged(connected);
  }
  Waker.SetEnabled(connected);
  return connected;
}

// Hotplug news: the link follows the handheld the moment it comes or goes.
void TSession::HandheldCameOrWent() {
  Comm.ServicePresence();
  ReportLinkState();
  WakeTick();
}

// Nothing to connect, nothing to drain, no run going: a program left alone sleeps
// until the link, a packet or hotplug news gives the tick work again.
bool TSession::TickHasWork() const {
  const bool connected = Comm.Connected();
  const bool linkNeedsLooking = ReportedState != connected || (!connected && Comm.ConnectionDue());
  return linkNeedsLooking || !XFer.StatusQueue.empty() || XFer.EngineState() != TGPXFer::stIdle;
}

// Only a tick that stopped itself is started again.
void TSession::WakeTick() {
  if (!Asleep) return;
  Asleep = false;
  Timer1->start();
}

void TSession::DrainStatus() {
  while (!XFer.StatusQueue.empty()) {
    if (Sink && !Sink(*XFer.StatusQueue.front())) return;
    XFer.StatusQueue.pop_front();
  }
}
