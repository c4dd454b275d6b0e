/*
 * Finds the handheld by its interface, opens it and moves fixed-size packets over its bulk
 * endpoints with asynchronous libusb transfers. OpenDevice yields a path from which OpenPipe makes
 * pipes; StartRead and StartWrite submit a pipe's transfer, Finish notes its outcome in the pipe,
 * and CollectCompletions hands that to the caller. Devices owns the opened devices and they own
 * their pipes, while Pipes maps handles to pipes without owning them. Without a libusb context
 * nothing opens. Refusals, sightings and hotplug news are remembered between calls, so that
 * repeated attempts report only changes.
 */
#include "UsbPlatform.h"

#include <libusb.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <utility>

#include "LinkLog.h"
#include "Packet.h"
#include "UsbHandheld.h"
#include "UsbPlatformPipe.h"

namespace {
// The format must take two unsigned numbers, the bus first; the text is cut at 63 characters. Bus
// 1 and address 5 with "usb:%03u:%03u" give "usb:001:005", the form used as a device path.
std::string BusAndAddress(libusb_device* device, const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, libusb_get_bus_number(device), libusb_get_device_address(device));
  return text;
}

LinkFailure RefusalNotice(libusb_device* device, const UsbPlatform::Sighting& seen, bool needsDriver) {
  return {needsDriver ? LinkFailureKind::NoDriver : LinkFailureKind::NoPermission,
          {seen.Vendor, seen.Product, libusb_get_bus_number(device), libusb_get_device_address(device)}};
}

// Takes the whole text as a decimal number or nothing: "2" gives 2, while "", "2x", "-1" and a
// number too large for size_t give nothing.
std::optional<std::size_t> ParsePipeNumber(std::string_view text) {
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// The direction is the top bit of the endpoint address: 0x81 is inbound, 0x01 outbound.
bool IsInbound(std::uint8_t endpoint) { return (endpoint & LIBUSB_ENDPOINT_DIR_MASK) == LIBUSB_ENDPOINT_IN; }

// Gives the same line for the same device on every attempt, which LogRefusal needs to recognise a
// repeat. An example: "found 1234:abcd bus 001 address 005 interface 0 endpoints 81 82 03".
std::string FoundEvent(libusb_device* device, const UsbPlatform::Sighting& ids, const HandheldInterface& handheld) {
  char text[96];
  std::snprintf(text, sizeof text, "found %04x:%04x ", ids.Vendor, ids.Product);
  std::string line = text + BusAndAddress(device, "bus %03u address %03u");
  line += " interface " + std::to_string(handheld.Number) + " endpoints";
  for (const std::uint8_t endpoint : handheld.Endpoints) {
    std::snprintf(text, sizeof text, " %02x", endpoint);
    line += text;
  }
  return line;
}

// libusb names its error codes but not the states a transfer ends in.
std::string TransferStatusName(int status) {
  switch (status) {
    case LIBUSB_TRANSFER_COMPLETED:
      return "LIBUSB_TRANSFER_COMPLETED";
    case LIBUSB_TRANSFER_ERROR:
      return "LIBUSB_TRANSFER_ERROR";
    case LIBUSB_TRANSFER_TIMED_OUT:
      return "LIBUSB_TRANSFER_TIMED_OUT";
    case LIBUSB_TRANSFER_CANCELLED:
      return "LIBUSB_TRANSFER_CANCELLED";
    case LIBUSB_TRANSFER_STALL:
      return "LIBUSB_TRANSFER_STALL";
    case LIBUSB_TRANSFER_NO_DEVICE:
      return "LIBUSB_TRANSFER_NO_DEVICE";
    case LIBUSB_TRANSFER_OVERFLOW:
      return "LIBUSB_TRANSFER_OVERFLOW";
  }
  // A state not listed above still shows in the log by its number: 42 gives "transfer status 42".
  return "transfer status " + std::to_string(status);
}
}  // namespace

// An opened handheld with its interface claimed. Closing it ends in the kernel any
// transfer still in flight, so its pipes are freed only after that.
struct UsbPlatform::Device {
  // Takes over the handle, whose interface must already be claimed: the destructor releases and
  // closes it unconditionally.
  Device(libusb_device_handle* handle, HandheldInterface handheld, std::string path)
      : Handle(handle), UsbDevice(libusb_get_device(handle)), Interface(std::move(handheld)), Path(std::move(path)) {}
  // This body runs before the members are destroyed, so the handle is closed while the transfers
  // and buffers in Pipes still exist.
  ~Device() {
    libusb_release_interface(Handle, Interface.Number);
    libusb_close(Handle);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  libusb_device_handle* const Handle;
  libusb_device* const UsbDevice;  // held by the open handle
  const HandheldInterface Interface;
  const std::string Path;
  // Held by pointer so that a pipe keeps its address as the vector grows: the platform's Pipes map
  // and the user data of a submitted transfer both point at it.
  std::vector<std::unique_ptr<Pipe>> Pipes;
};

void UsbPlatform::TransferDeleter::operator()(libusb_transfer* transfer) const { libusb_free_transfer(transfer); }

// Each step depends on the one before: no context, no completions or notifiers; no hotplug
// support, no callback.
UsbPlatform::UsbPlatform() {
  if (libusb_init(&Context) != LIBUSB_SUCCESS) {
    // A null context is the mark that initialisation failed; the methods that need libusb test for
    // it.
    Context = nullptr;
    return;
  }
  PrepareCompletions();
  // The notifiers tell only of later changes; the descriptors that exist already come from
  // WakeDescriptors.
  libusb_set_pollfd_notifiers(Context, &DescriptorAdded, &DescriptorRemoved, this);
  if (libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG) == 0) return;
  const auto events =
      static_cast<libusb_hotplug_event>(LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT);
  // With no flags set, devices already present raise no event. Every arriving device does,
  // whatever its ids, so an arrival means only that looking for the handheld is worthwhile again.
  Hotplug = libusb_hotplug_register_callback(
                Context, events, static_cast<libusb_hotplug_flag>(0), LIBUSB_HOTPLUG_MATCH_ANY,
                LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY,
                [](libusb_context* context, libusb_device* device, libusb_hotplug_event event, void* self) {
                  return HotplugEvent(context, device, event, self);
                },
                this, &HotplugHandle) == LIBUSB_SUCCESS;
}

// The order matters: the wake callback goes first so that teardown does not call into its owner,
// and the devices close before the context they belong to is let go.
UsbPlatform::~UsbPlatform() {
  WakeDescriptorsChanged = nullptr;
  while (!Devices.empty()) CloseDevice(Devices.begin()->first);
  if (Context == nullptr) return;
  if (Hotplug) libusb_hotplug_deregister_callback(Context, HotplugHandle);
  libusb_set_pollfd_notifiers(Context, nullptr, nullptr, nullptr);
  libusb_exit(Context);
}

// Opens the first handheld that can be opened and claimed. devicePath is written only on success.
PlatformHandle UsbPlatform::OpenDevice(std::string& devicePath) {
  if (Context == nullptr) return InvalidPlatformHandle;
  libusb_device** devices = nullptr;
  const ssize_t count = libusb_get_device_list(Context, &devices);
  std::unique_ptr<Device> opened;
  std::optional<LinkFailure> denied;
  std::optional<Sighting> seen;
  // A negative count is an error: the loop then does not run, and there is no list to free.
  for (ssize_t i = 0; i < count && !opened; ++i) opened = OpenHandheld(devices[i], denied, seen);
  // The 1 also drops the list's reference to each device; an opened one lives on through its
  // handle.
  if (count >= 0) libusb_free_device_list(devices, 1);

  // Once a handheld is open, the refusal of another is not worth a notice. Passing nothing also
  // clears LastNotice, so a later refusal is told again.
  Report(opened ? std::nullopt : denied, seen);
  // A handheld that comes back after it was refused is worth logging again.
  if (!seen) LastRefusal.clear();
  if (!opened) return InvalidPlatformHandle;
  devicePath = opened->Path;
  // Devices and pipes draw on one counter, so no number names both and Close can tell which it was
  // given.
  const PlatformHandle handle = NextHandle++;
  Devices.emplace(handle, std::move(opened));
  HandheldOpened();
  return handle;
}

// denied and seen carry over from one device to the next within a search. If the first handheld is
// refused and the second opens, seen ends as the second while denied still holds the first.
std::unique_ptr<UsbPlatform::Device> UsbPlatform::OpenHandheld(libusb_device* device,
                                                               std::optional<LinkFailure>& denied,
                                                               std::optional<Sighting>& seen) {
  // Matching needs no open handle, so devices that are not the handheld are never opened here.
  std::optional<HandheldInterface> handheld = FindHandheldInterface(device);
  libusb_device_descriptor descriptor{};
  if (!handheld || libusb_get_device_descriptor(device, &descriptor) != LIBUSB_SUCCESS) return nullptr;
  libusb_device_handle* handle = nullptr;
  const int opened = libusb_open(device, &handle);
  // The handheld reported is the one opened, else the first found.
  const Sighting sighting{descriptor.idVendor, descriptor.idProduct,
                          opened == LIBUSB_ERROR_ACCESS || NeedsDriver(opened)};
  if (!seen || opened == LIBUSB_SUCCESS) {
    seen = sighting;
    SightingDescriptors = DescribeHandheld(device);
    // Only the result of libusb_open counts here; a failure to get the interface afterwards goes
    // to the log.
    SightingRefusal = opened == LIBUSB_SUCCESS ? std::string() : libusb_error_name(opened);
  }
  const std::string found = FoundEvent(device, sighting, *handheld);
  // Without access the handheld looks absent; that is the most common trouble on Linux.
  if (sighting.Denied && !denied) denied = RefusalNotice(device, sighting, NeedsDriver(opened));
  if (opened != LIBUSB_SUCCESS) {
    const char* why = NeedsDriver(opened) ? "no WinUSB driver: "
                      : sighting.Denied   ? "permission refused: "
                                          : "not opened: ";
    LogRefusal(found, why + std::string(libusb_error_name(opened)));
    return nullptr;
  }
  // An interface that a kernel driver holds belongs to that driver: never detach it.
  if (libusb_kernel_driver_active(handle, handheld->Number) == 1) {
    LogRefusal(found, "not opened: a kernel driver holds interface " + std::to_string(handheld->Number));
    libusb_close(handle);
    return nullptr;
  }
  // No Device owns the handle yet, so every failing way out from the open to the end must close
  // it.
  if (const int claimed = libusb_claim_interface(handle, handheld->Number); claimed != LIBUSB_SUCCESS) {
    LogRefusal(found, std::string("not opened: claiming its interface failed: ") + libusb_error_name(claimed));
    libusb_close(handle);
    return nullptr;
  }
  const std::string path = BusAndAddress(device, "usb:%03u:%03u");
  // After a success the same refusal counts as new and is logged again.
  LastRefusal.clear();
  LogEvent(found);
  LogEvent("opened " + path);
  return std::make_unique<Device>(handle, std::move(*handheld), path);
}

void UsbPlatform::LogEvent(const std::string& what) {
  if (Log) Log->Event(what);
}

// The text compared holds bus, address and reason, so a handheld that moves to another address or
// fails for another reason is logged anew.
void UsbPlatform::LogRefusal(const std::string& found, const std::string& why) {
  if (found + why == LastRefusal) return;
  LastRefusal = found + why;
  LogEvent(found);
  LogEvent(why);
}

// A stalled read on endpoint 0x81 gives "transfer error: read on endpoint 81:
// LIBUSB_TRANSFER_STALL".
void UsbPlatform::LogTransferError(const Pipe& pipe, const std::string& error) {
  char endpoint[8];
  std::snprintf(endpoint, sizeof endpoint, "%02x", pipe.Endpoint);
  LogEvent(std::string("transfer error: ") + (IsInbound(pipe.Endpoint) ? "read" : "write") + " on endpoint " +
           endpoint + ": " + error);
}

// The device must be open already. In "usb:001:005\1\2" the text before the first backslash names
// the device and the text after the last picks entry 2 of its endpoints; what lies between is not
// looked at.
PlatformHandle UsbPlatform::OpenPipe(const std::string& pipePath) {
  const std::size_t first = pipePath.find('\\');
  if (first == std::string::npos) return InvalidPlatformHandle;
  Device* device = FindOpenDevice(pipePath.substr(0, first));
  const std::optional<std::size_t> number = ParsePipeNumber(pipePath.substr(pipePath.rfind('\\') + 1));
  if (device == nullptr || !number || *number >= device->Interface.Endpoints.size()) return InvalidPlatformHandle;

  auto pipe = std::make_unique<Pipe>();
  pipe->Owner = device;
  pipe->Endpoint = device->Interface.Endpoints[*number];
  // Zero is the number of isochronous packets: bulk transfers have none.
  pipe->Transfer.reset(libusb_alloc_transfer(0));
  if (!pipe->Transfer) return InvalidPlatformHandle;
  // Must come before the first submit: on Windows it sets where the event thread posts this pipe's
  // completions.
  PipeOpened(*pipe);
  const PlatformHandle handle = NextHandle++;
  Pipes.emplace(handle, pipe.get());
  // Ownership goes to the device; the map entry above stays valid because the pipe itself does not
  // move.
  device->Pipes.push_back(std::move(pipe));
  return handle;
}

UsbPlatform::Device* UsbPlatform::FindOpenDevice(const std::string& path) {
  for (const auto& [handle, device] : Devices)
    if (device->Path == path) return device.get();
  return nullptr;
}

// Nothing for an unknown handle, the wrong direction, or a pipe whose transfer is in flight or
// whose outcome is not yet collected: a new transfer would overwrite the buffer and the outcome.
UsbPlatform::Pipe* UsbPlatform::IdlePipe(PlatformHandle handle, bool inbound) {
  const auto found = Pipes.find(handle);
  if (found == Pipes.end()) return nullptr;
  Pipe& pipe = *found->second;
  if (pipe.InFlight || pipe.Done || IsInbound(pipe.Endpoint) != inbound) return nullptr;
  return &pipe;
}

TransferStart UsbPlatform::StartRead(PlatformHandle handle, std::uint8_t* buffer) {
  Pipe* pipe = IdlePipe(handle, true);
  if (pipe == nullptr) return {};
  // Only the pointer is kept, so the buffer must stay valid until the read is collected or the
  // pipe closed.
  pipe->Reader = buffer;
  return Submit(*pipe);
}

TransferStart UsbPlatform::StartWrite(PlatformHandle handle, const std::uint8_t* buffer) {
  Pipe* pipe = IdlePipe(handle, false);
  if (pipe == nullptr) return {};
  // Reads a full PacketSize bytes at once; the caller may reuse its buffer as soon as this
  // returns.
  std::copy_n(buffer, PacketSize, pipe->Buffer.begin());
  return Submit(*pipe);
}

TransferStart UsbPlatform::Submit(Pipe& pipe) {
  // A timeout of 0 means no limit: a read waits until data comes, an error occurs or it is
  // cancelled. The pipe travels as user data, by which TransferDone finds it again.
  libusb_fill_bulk_transfer(pipe.Transfer.get(), pipe.Owner->Handle, pipe.Endpoint, pipe.Buffer.data(),
                            static_cast<int>(PacketSize), &TransferDone, &pipe, 0);
  if (const int submitted = libusb_submit_transfer(pipe.Transfer.get()); submitted != LIBUSB_SUCCESS) {
    LogTransferError(pipe, libusb_error_name(submitted));
    return {};
  }
  // Setting this after the submit is in time, because Finish, which clears it, runs on this same
  // thread when completions are taken.
  pipe.InFlight = true;
  return {TransferState::Pending, {}};
}

// Runs on the calling thread and leaves the outcome in Done until it is collected or the pipe
// closes. A completed read is good at any length; a completed write only at exactly PacketSize.
void UsbPlatform::Finish(Pipe& pipe, int status, int actualLength) {
  pipe.InFlight = false;
  const auto length = static_cast<std::size_t>(std::max(actualLength, 0));
  // A packet written in part is as lost as one not written at all.
  const bool completed = status == LIBUSB_TRANSFER_COMPLETED;
  const bool ok = completed && (IsInbound(pipe.Endpoint) || length == PacketSize);
  pipe.Done = TransferOutcome{ok, std::min(length, PacketSize)};
  if (!completed)
    pipe.Failure = TransferStatusName(status);
  else if (!ok)
    pipe.Failure = "short write of " + std::to_string(length) + " bytes";
}

// read and write are set only when a pipe of that direction has finished, and are otherwise left
// as they were.
void UsbPlatform::CollectCompletions(std::optional<TransferOutcome>& read, std::optional<TransferOutcome>& write) {
  if (Context == nullptr) return;
  TakeCompletions();
  for (const auto& [handle, pipe] : Pipes) {
    if (!pipe->Done) continue;
    if (!pipe->Done->Ok) LogTransferError(*pipe, pipe->Failure);
    if (IsInbound(pipe->Endpoint)) {
      // The bytes that arrived are handed over even when the read failed; Finish has capped the
      // length at PacketSize, so the reader's buffer must hold that many.
      std::copy_n(pipe->Buffer.begin(), pipe->Done->Length, pipe->Reader);
      read = pipe->Done;
    } else {
      write = pipe->Done;
    }
    // Makes the pipe idle again, so the next transfer can start.
    pipe->Done.reset();
  }
}

void UsbPlatform::Close(PlatformHandle handle) {
  if (Pipes.count(handle) != 0)
    ClosePipe(handle);
  else
    CloseDevice(handle);
}

// The handle is gone at once, even if the transfer does not come back.
void UsbPlatform::ClosePipe(PlatformHandle handle) {
  Pipe* pipe = Pipes.at(handle);
  Pipes.erase(handle);
  // A transfer that did not come back stays with its device until that closes.
  if (!CancelAndWait(*pipe)) return;
  // Any completion still posted for this pipe must be dropped before the pipe is freed, or it
  // would point at freed memory.
  PipeClosed(*pipe);
  auto& owned = pipe->Owner->Pipes;
  owned.erase(std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == pipe; }));
}

// No callback ever sees a freed transfer, and no completion of a closed handle is
// reported: the device's pipes lose their handles before it closes.
void UsbPlatform::CloseDevice(PlatformHandle handle) {
  const auto device = Devices.find(handle);
  if (device == Devices.end()) return;
  for (auto pipe = Pipes.begin(); pipe != Pipes.end();) {
    if (pipe->second->Owner != device->second.get()) {
      ++pipe;
      continue;
    }
    // The result does not matter here: a transfer that did not come back ends when the device
    // closes below.
    CancelAndWait(*pipe->second);
    pipe = Pipes.erase(pipe);
  }
  // Destroys the Device, which closes the handle and then frees its pipes.
  Devices.erase(device);
  if (Devices.empty()) LastHandheldClosed();
}

// Cancelling only asks; InFlight falls when the completion has been taken. True means that the
// pipe may be freed. An outcome not yet collected is dropped.
bool UsbPlatform::CancelAndWait(Pipe& pipe) {
  if (pipe.InFlight) {
    libusb_cancel_transfer(pipe.Transfer.get());
    AwaitCancelled(pipe);
  }
  pipe.Done.reset();
  return !pipe.InFlight;
}

// Sighting and notice are compared separately. Denied is part of a sighting, so a handheld first
// refused and then opened is reported again though its ids are the same.
void UsbPlatform::Report(const std::optional<LinkFailure>& notice, const std::optional<Sighting>& seen) {
  // Connect retries every 100 ms: say it once, not ten times a second.
  if (seen != LastSighting) {
    LastSighting = seen;
    if (SightingReport) SightingReport(seen);
  }
  if (notice == LastNotice) return;
  LastNotice = notice;
  if (notice && Notice) Notice(*notice);
}

// Runs inside libusb's event handling: it only notes what happened, the link acts
// on it afterwards (a device may not be opened from in here).
int UsbPlatform::HotplugEvent(libusb_context*, libusb_device* device, int event, void* self) {
  auto& platform = *static_cast<UsbPlatform*>(self);
  if (event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED) platform.News.Arrived = true;
  if (event == LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT) {
    for (const auto& [handle, open] : platform.Devices) {
      // libusb keeps one device object for a connected device, so comparing pointers is enough.
      // The entry stays in Devices until the caller closes it.
      if (open->UsbDevice != device) continue;
      platform.News.OpenDeviceLeft = true;
      platform.LogEvent("the handheld left the bus: " + open->Path);
    }
  }
  return 0;  // stay registered
}

std::string UsbPlatform::BackendName() const {
  const libusb_version* version = libusb_get_version();
  return "libusb " + std::to_string(version->major) + '.' + std::to_string(version->minor) + '.' +
         std::to_string(version->micro) + '.' + std::to_string(version->nano) + version->rc;
}

// Tells of the last search by OpenDevice, not of the bus as it is now.
std::optional<HandheldSighting> UsbPlatform::HandheldFound() const {
  if (!LastSighting) return std::nullopt;
  return HandheldSighting{LastSighting->Vendor, LastSighting->Product, LastSighting->Denied, SightingDescriptors,
                          SightingRefusal};
}

// Gives each piece of news once. Handling events without waiting lets the hotplug callback fill
// News; it may also finish transfers, whose outcomes then wait in their pipes for
// CollectCompletions.
PresenceNews UsbPlatform::TakePresenceNews() {
  if (Context != nullptr && Hotplug) {
    timeval immediately{0, 0};
    libusb_handle_events_timeout_completed(Context, &immediately, nullptr);
  }
  return std::exchange(News, {});
}

void UsbPlatform::SetWakeDescriptorsChanged(std::function<void()> changed) {
  WakeDescriptorsChanged = std::move(changed);
}

void UsbPlatform::DescriptorAdded(int, short, void* self) {
  auto& platform = *static_cast<UsbPlatform*>(self);
  if (platform.WakeDescriptorsChanged) platform.WakeDescriptorsChanged();
}

// Both changes mean the same to the listener, that the set of descriptors is to be asked for
// again, so the descriptor itself is not passed on.
void UsbPlatform::DescriptorRemoved(int, void* self) { DescriptorAdded(0, 0, self); }
