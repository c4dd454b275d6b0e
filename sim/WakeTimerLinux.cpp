#include "WakeTimer.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace {
timespec ToTimespec(WakeTimer::Clock::time_point when) {
  const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch());
  // An all-zero time would disarm the timer instead of firing it.
  const std::int64_t nanoseconds = std::max<std::int64_t>(since.count(), 1);
  return timespec{static_cast<time_t>(nanoseconds / 1'000'000'000), static_cast<long>(nanoseconds % 1'000'000'000)};
}
}  // namespace

// steady_clock is CLOCK_MONOTONIC, so due times can be given to the timer as they are.
WakeTimer::WakeTimer() { Timer.Fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC); }

WakeTimer::~WakeTimer() {
  if (Timer.Fd >= 0) ::close(Timer.Fd);
}

bool WakeTimer::Usable() const { return Timer.Fd >= 0; }

// Setting the timer also clears its readability.
void WakeTimer::Set(std::optional<Clock::time_point> due) {
  itimerspec setting{};
  if (due) setting.it_value = ToTimespec(*due);
  timerfd_settime(Timer.Fd, TFD_TIMER_ABSTIME, &setting, nullptr);
}

WakeDescriptor WakeTimer::Descriptor() const { return Timer; }
