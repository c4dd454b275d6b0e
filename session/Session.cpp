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
      Waker(Comm, [this] { Dispatch(); }),
      Timer1(new QTimer(this)) {
  // The engine hears of the loss after the observers, which may want to know what
  // was queued before it.
  Comm.SetErrorSink([this](const std::string& line) {
    emit LinkError(QString::fromStdString(line));
    XFer.LinkLost();
  });
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(TimerIntervalMs);
  connect(Timer1, &QTimer::timeout, this, [this] { Tick.Post(); });
}

TSession::~TSession() { Comm.SetErrorSink({}); }

void TSession::Start() { Timer1->start(); }

void TSession::ApplicationIdle() {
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

void TSession::Timer1Timer() {
  const bool connected = Comm.Connected();
  if (ReportedState != connected) {
    ReportedState = connected;
    emit LinkStateChanged(connected);
  }
  Waker.SetEnabled(connected);
  if (!connected) Comm.Connect();
  DrainStatus();
}

void TSession::DrainStatus() {
  while (!XFer.StatusQueue.empty()) {
    if (Sink && !Sink(*XFer.StatusQueue.front())) return;
    XFer.StatusQueue.pop_front();
  }
}
