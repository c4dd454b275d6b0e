#include "WakeTimer.h"

#include <windows.h>

// Windows 10 1803 on; older systems refuse it, and mingw-w64's headers may not name it.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace {
// Far enough ahead to stand for never; setting it clears the signal, which cancelling
// alone would leave.
constexpr LONGLONG NeverIn100ns = -(1LL << 62);
}  // namespace

WakeTimer::WakeTimer() {
  // A high-resolution timer where the system has one (Windows 10 1803 on): a paced link
  // waits well under the default 15.6 ms tick between packets.
  Timer.WindowsHandle = CreateWaitableTimerExW(
      nullptr, nullptr, CREATE_WAITABLE_TIMER_MANUAL_RESET | CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
  if (Timer.WindowsHandle == nullptr)
    Timer.WindowsHandle =
        CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_MANUAL_RESET, TIMER_ALL_ACCESS);
}

WakeTimer::~WakeTimer() {
  if (Timer.WindowsHandle != nullptr) CloseHandle(Timer.WindowsHandle);
}

bool WakeTimer::Usable() const { return Timer.WindowsHandle != nullptr; }

void WakeTimer::Set(std::optional<Clock::time_point> due) {
  // Relative times in 100 ns steps, negative. One that is due already is given as an
  // absolute time long past, which signals at once rather than at the next clock tick.
  LARGE_INTEGER when;
  if (due) {
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(*due - Clock::now()).count();
    when.QuadPart = left < 100 ? 1 : -(left / 100);
  } else {
    when.QuadPart = NeverIn100ns;
  }
  SetWaitableTimer(Timer.WindowsHandle, &when, 0, nullptr, nullptr, FALSE);
  if (!due) CancelWaitableTimer(Timer.WindowsHandle);
}

WakeDescriptor WakeTimer::Descriptor() const { return Timer; }
