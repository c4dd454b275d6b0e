#include "SilenceWatch.h"

#include "Gp32Comm.h"

namespace {
// The link is looked at as often as the main window looks at it.
constexpr std::chrono::milliseconds LookInterval{100};
}  // namespace

SilenceWatch::SilenceWatch(const Gp32Comm& comm, std::chrono::milliseconds limit, Expired expired)
    : Comm(comm), Limit(limit), OnExpiry(std::move(expired)) {
  Timer.setInterval(LookInterval);
  QObject::connect(&Timer, &QTimer::timeout, [this] { Look(); });
}

void SilenceWatch::Start() {
  SinceLastPacket.start();
  Timer.start();
}

void SilenceWatch::Look() {
  const bool linkDown = !Comm.Connected();
  if (!linkDown && !SinceLastPacket.hasExpired(Limit.count())) return;
  Timer.stop();
  OnExpiry(linkDown);
}
