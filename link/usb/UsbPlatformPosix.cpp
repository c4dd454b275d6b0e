// Linux, and any system where libusb gives descriptors to watch: the event loop wakes
// on them, libusb's events are handled on the calling thread, and hotplug, where the
// system has it, tells of devices arriving and leaving.

#include <libusb.h>
#include <poll.h>

#include "UsbPlatform.h"
#include "UsbPlatformPipe.h"

namespace {
constexpr timeval CancelWaitSlice{0, 50 * 1000};
}  // namespace

// Nothing of its own: libusb's descriptors and callbacks are all it takes.
struct UsbPlatform::SystemPart {};

void UsbPlatform::SystemPartDeleter::operator()(SystemPart* part) const { delete part; }

// A device opens unless its permissions refuse it: no driver to install.
bool UsbPlatform::NeedsDriver(int) { return false; }

// Windows' event thread and the completions it posts have no counterpart here.
void UsbPlatform::PrepareCompletions() {}

void UsbPlatform::HandheldOpened() {}

void UsbPlatform::PipeOpened(Pipe&) {}

void UsbPlatform::PipeClosed(const Pipe&) {}

void UsbPlatform::LastHandheldClosed() {}

void UsbPlatform::TransferDone(libusb_transfer* transfer) {
  Finish(*static_cast<Pipe*>(transfer->user_data), transfer->status, transfer->actual_length);
}

void UsbPlatform::TakeCompletions() {
  timeval immediately{0, 0};
  libusb_handle_events_timeout_completed(Context, &immediately, nullptr);
}

void UsbPlatform::AwaitCancelled(Pipe& pipe) {
  const auto deadline = std::chrono::steady_clock::now() + CancelWaitLimit;
  while (pipe.InFlight && std::chrono::steady_clock::now() < deadline) {
    timeval slice = CancelWaitSlice;
    libusb_handle_events_timeout_completed(Context, &slice, nullptr);
  }
}

bool UsbPlatform::ReportsPresence() const { return Hotplug; }

std::vector<WakeDescriptor> UsbPlatform::WakeDescriptors() const {
  std::vector<WakeDescriptor> descriptors;
  if (Context == nullptr) return descriptors;
  const libusb_pollfd** polled = libusb_get_pollfds(Context);
  if (polled == nullptr) return descriptors;
  for (const libusb_pollfd** entry = polled; *entry != nullptr; ++entry) {
    if ((*entry)->events & POLLIN) descriptors.push_back({(*entry)->fd, false});
    if ((*entry)->events & POLLOUT) descriptors.push_back({(*entry)->fd, true});
  }
  libusb_free_pollfds(polled);
  return descriptors;
}
