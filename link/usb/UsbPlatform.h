#pragma once
// The handheld over libusb. The device path names one USB device ("usb:BBB:DDD", bus
// and address); a pipe path is that path, "\" and pipe numbers, and the last number
// picks the endpoint descriptor of the handheld's interface. Transfers are libusb's
// asynchronous ones, completed on the calling thread from libusb's poll descriptors;
// on Windows, which has none, libusb's event thread posts them to the calling thread.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gp32Platform.h"
#include "LinkFailure.h"

struct libusb_context;
struct libusb_device;
struct libusb_device_handle;
struct libusb_transfer;

class UsbPlatform : public Gp32Platform {
 public:
  // Hears of what is worth telling the user that does not take a link down: a
  // handheld that this user has no permission to open.
  using NoticeSink = std::function<void(const LinkFailure&)>;

  // A handheld found on the bus: its USB ids, and whether this user lacks the permission
  // to open it.
  struct Sighting {
    std::uint16_t Vendor = 0;
    std::uint16_t Product = 0;
    bool Denied = false;
    bool operator==(const Sighting&) const = default;
  };
  // Takes the handheld found, or nothing once none is; called when that changes.
  using SightingSink = std::function<void(const std::optional<Sighting>&)>;

  UsbPlatform();
  ~UsbPlatform() override;
  UsbPlatform(const UsbPlatform&) = delete;
  UsbPlatform& operator=(const UsbPlatform&) = delete;

  void SetNoticeSink(NoticeSink notice) { Notice = std::move(notice); }
  void SetSightingSink(SightingSink sighting) { SightingReport = std::move(sighting); }

  PlatformHandle OpenDevice(std::string& devicePath) override;
  PlatformHandle OpenPipe(const std::string& pipePath) override;
  TransferStart StartRead(PlatformHandle pipe, std::uint8_t* buffer) override;
  TransferStart StartWrite(PlatformHandle pipe, const std::uint8_t* buffer) override;
  void CollectCompletions(std::optional<TransferOutcome>& read, std::optional<TransferOutcome>& write) override;
  void Close(PlatformHandle handle) override;

  std::string BackendName() const override;
  std::optional<HandheldSighting> HandheldFound() const override;
  void SetLog(LinkLog* log) override { Log = log; }

  bool ReportsPresence() const override;
  PresenceNews TakePresenceNews() override;

  std::vector<WakeDescriptor> WakeDescriptors() const override;
  void SetWakeDescriptorsChanged(std::function<void()> changed) override;

 private:
  struct Device;
  struct Pipe;
  struct TransferDeleter {
    void operator()(libusb_transfer* transfer) const;
  };

  std::unique_ptr<Device> OpenHandheld(libusb_device* device, std::optional<LinkFailure>& denied,
                                       std::optional<Sighting>& seen);
  Device* FindOpenDevice(const std::string& path);
  Pipe* IdlePipe(PlatformHandle handle, bool inbound);
  TransferStart Submit(Pipe& pipe);
  void LogEvent(const std::string& what);
  void LogRefusal(const std::string& found, const std::string& why);
  void LogTransferError(const Pipe& pipe, const std::string& error);
  bool CancelAndWait(Pipe& pipe);
  void ClosePipe(PlatformHandle handle);
  void CloseDevice(PlatformHandle handle);
  void Report(const std::optional<LinkFailure>& notice, const std::optional<Sighting>& seen);
  static void TransferDone(libusb_transfer* transfer);
  static void Finish(Pipe& pipe, int status, int length);
  static void DescriptorAdded(int fd, short events, void* self);
  static void DescriptorRemoved(int fd, void* self);
  static int HotplugEvent(libusb_context* context, libusb_device* device, int event, void* self);

  // What each system does its own way (UsbPlatformPosix.cpp, UsbPlatformWindows.cpp):
  // how the completions of transfers reach this thread, and whether a handheld that
  // does not open needs a driver.
  struct SystemPart;
  struct SystemPartDeleter {
    void operator()(SystemPart* part) const;
  };
  static bool NeedsDriver(int opened);
  void PrepareCompletions();
  void HandheldOpened();
  void PipeOpened(Pipe& pipe);
  void TakeCompletions();
  void AwaitCancelled(Pipe& pipe);
  void PipeClosed(const Pipe& pipe);
  void LastHandheldClosed();

  libusb_context* Context = nullptr;
  std::map<PlatformHandle, std::unique_ptr<Device>> Devices;
  // Each pipe belongs to its device, which outlives every transfer on it.
  std::map<PlatformHandle, Pipe*> Pipes;
  PlatformHandle NextHandle = 0;
  NoticeSink Notice;
  std::optional<LinkFailure> LastNotice;
  SightingSink SightingReport;
  std::optional<Sighting> LastSighting;
  // The descriptors of the handheld last sighted, for a problem report.
  std::vector<std::string> SightingDescriptors;
  std::string SightingRefusal;
  LinkLog* Log = nullptr;
  // The last refusal logged: a connect retried every 100 ms logs it once.
  std::string LastRefusal;
  std::function<void()> WakeDescriptorsChanged;
  // libusb's hotplug, where the system has it (Linux does): news comes through
  // libusb's own event descriptor, which is among the wake descriptors.
  bool Hotplug = false;
  int HotplugHandle = 0;
  PresenceNews News;
  // Windows' event thread and the completions it posts; nothing elsewhere.
  std::unique_ptr<SystemPart, SystemPartDeleter> System;
};
