// Windows: libusb gives no descriptors to watch and has no hotplug there. Completions
// come from an event thread that runs while a handheld is open and posts them to the
// calling thread, and the program hears of devices from the system.

#include <libusb.h>

#include "UsbEventThreadWindows.h"
#include "UsbPlatform.h"
#include "UsbPlatformPipe.h"

struct UsbPlatform::SystemPart {
  CompletionPost Posted;
  std::unique_ptr<UsbEventThread> EventThread;
};

void UsbPlatform::SystemPartDeleter::operator()(SystemPart* part) const { delete part; }

// libusb opens a device only through a driver it can use (WinUSB); without one the
// handheld is there but needs its driver installed, not a permission.
bool UsbPlatform::NeedsDriver(int opened) { return opened == LIBUSB_ERROR_NOT_SUPPORTED; }

void UsbPlatform::PrepareCompletions() { System.reset(new SystemPart); }

void UsbPlatform::HandheldOpened() {
  if (!System->EventThread) System->EventThread = std::make_unique<UsbEventThread>(Context);
}

void UsbPlatform::PipeOpened(Pipe& pipe) { pipe.Posted = &System->Posted; }

void UsbPlatform::PipeClosed(const Pipe& pipe) { System->Posted.Forget(&pipe); }

// With the last handheld closed no transfer is left: the thread goes, and with it any
// completion of a pipe that never came back.
void UsbPlatform::LastHandheldClosed() {
  System->EventThread.reset();
  System->Posted.TakeAll();
}

void UsbPlatform::TransferDone(libusb_transfer* transfer) {
  Pipe& pipe = *static_cast<Pipe*>(transfer->user_data);
  // On the event thread: the pipe is the UI thread's, which takes the completion over.
  if (pipe.Posted) return pipe.Posted->Post({&pipe, transfer->status, transfer->actual_length});
  Finish(pipe, transfer->status, transfer->actual_length);
}

void UsbPlatform::TakeCompletions() {
  for (const CompletionPost::Completion& posted : System->Posted.TakeAll())
    Finish(*static_cast<Pipe*>(const_cast<void*>(posted.From)), posted.Status, posted.Length);
}

void UsbPlatform::AwaitCancelled(Pipe& pipe) {
  if (const auto posted = System->Posted.TakeFrom(&pipe, CancelWaitLimit)) Finish(pipe, posted->Status, posted->Length);
}

// Windows tells the window of devices arriving (WM_DEVICECHANGE), and the command-line
// program looks again now and then: neither needs libusb to scan on every tick.
bool UsbPlatform::ReportsPresence() const { return true; }

std::vector<WakeDescriptor> UsbPlatform::WakeDescriptors() const {
  if (Context == nullptr) return {};
  WakeDescriptor posted;
  posted.WindowsHandle = System->Posted.Handle();
  return {posted};
}
