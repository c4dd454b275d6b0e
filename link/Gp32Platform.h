#pragma once
// The operations the link needs of the machine it runs on. Gp32Comm follows its
// algorithms over this layer; each backend (libusb, the simulated handheld, a
// scripted one in the tests) supplies them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class LinkLog;

using PlatformHandle = int;
inline constexpr PlatformHandle InvalidPlatformHandle = -1;

enum class TransferState { Completed, Pending, Failed };

// How a 256-byte transfer went: Ok false means it ended with an error.
struct TransferOutcome {
  bool Ok = false;
  std::size_t Length = 0;
};

struct TransferStart {
  TransferState State = TransferState::Failed;
  TransferOutcome Outcome;  // meaningful when State is Completed
};

// A descriptor the event loop watches so that it wakes when a transfer completes.
// Windows has no descriptors to watch: there a backend gives a waitable object (an
// event or a manual-reset timer) that stays signalled while a completion waits.
struct WakeDescriptor {
  int Fd = -1;
  bool ForWrite = false;          // watch for writability rather than readability
  void* WindowsHandle = nullptr;  // the waitable object's HANDLE, in place of Fd
};

// What a backend with hotplug heard since it was last asked.
struct PresenceNews {
  bool Arrived = false;         // a device came onto the bus: it may be the handheld
  bool OpenDeviceLeft = false;  // the device the link holds left the bus
};

// What a backend found of the handheld on the bus, for a problem report.
struct HandheldSighting {
  std::uint16_t Vendor = 0;
  std::uint16_t Product = 0;
  bool Denied = false;  // this user may not open it
  // Its USB descriptors as the backend read them, one line each.
  std::vector<std::string> Descriptors;
  // Why it could not be opened, in the backend's words (libusb's error name); empty when
  // it could.
  std::string Refusal;
};

class Gp32Platform {
 public:
  virtual ~Gp32Platform() = default;

  // Opens the first handheld present and gives its device path; invalid when none.
  virtual PlatformHandle OpenDevice(std::string& devicePath) = 0;
  // Opens the pipe that the last number of the path names.
  virtual PlatformHandle OpenPipe(const std::string& pipePath) = 0;
  // Both buffers hold 256 bytes and must stay put until the transfer completes.
  virtual TransferStart StartRead(PlatformHandle pipe, std::uint8_t* buffer) = 0;
  virtual TransferStart StartWrite(PlatformHandle pipe, const std::uint8_t* buffer) = 0;
  // Hands over, without waiting, the pending read and write that have completed.
  virtual void CollectCompletions(std::optional<TransferOutcome>& read, std::optional<TransferOutcome>& write) = 0;
  // Ends whatever transfer is pending on the handle and closes it; no completion
  // of it is reported afterwards.
  virtual void Close(PlatformHandle handle) = 0;

  // Backends told of devices arriving and leaving (hotplug) say so: the link then looks
  // for the handheld when one arrives instead of on every tick.
  virtual bool ReportsPresence() const { return false; }
  // Takes, without waiting, what was heard since the last call. The news wakes the
  // event loop through the wake descriptors, as completions do.
  virtual PresenceNews TakePresenceNews() { return {}; }

  // For a problem report: the backend and its library's version, and the handheld it
  // found last (nothing while none is on the bus).
  virtual std::string BackendName() const { return "unnamed backend"; }
  // The simulated handheld has no library to name: the report says so in words.
  virtual bool IsSimulated() const { return false; }
  virtual std::optional<HandheldSighting> HandheldFound() const { return std::nullopt; }
  // Where the backend writes what it sees of the handheld on the bus (found, opened,
  // refused, transfer errors, gone); nullptr: nowhere.
  virtual void SetLog(LinkLog*) {}

  virtual std::vector<WakeDescriptor> WakeDescriptors() const = 0;
  // Called whenever the set of wake descriptors changes.
  virtual void SetWakeDescriptorsChanged(std::function<void()> changed) = 0;
};
