#pragma once
// The simulated handheld's one wake-up: a timer that turns readable (signalled) at a
// due time and stays so until it is set again, as a USB backend's descriptor stays
// readable while a completion waits. Linux has timerfd; Windows a manual-reset
// waitable timer that the event loop waits on in place of a descriptor.

#include <chrono>
#include <optional>

#include "Gp32Platform.h"

class WakeTimer {
 public:
  using Clock = std::chrono::steady_clock;

  WakeTimer();
  ~WakeTimer();
  WakeTimer(const WakeTimer&) = delete;
  WakeTimer& operator=(const WakeTimer&) = delete;

  bool Usable() const;
  // Due at the time given, or never; either way no longer readable until then.
  void Set(std::optional<Clock::time_point> due);
  WakeDescriptor Descriptor() const;

 private:
  // The timerfd on Linux (Fd), the waitable timer's HANDLE on Windows (WindowsHandle).
  WakeDescriptor Timer;
};
