#pragma once
// The one connection to the handheld: two pipes, 256-byte packets, one read always
// pending, one write in flight and a queue of copies behind it.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Gp32Platform.h"
#include "LinkFailure.h"
#include "LinkLog.h"
#include "Packet.h"

struct ReceivedPacketSlot {
  const std::uint8_t* Packet = nullptr;  // valid only during the dispatch that receives it
  bool ReadArmed = false;
};

class Gp32Comm {
 public:
  // Hears of every failure; the link has already dropped the connection, except when
  // a packet was to go out with none.
  using FailureSink = std::function<void(const LinkFailure&)>;

  explicit Gp32Comm(std::unique_ptr<Gp32Platform> platform);
  ~Gp32Comm();
  Gp32Comm(const Gp32Comm&) = delete;
  Gp32Comm& operator=(const Gp32Comm&) = delete;

  bool Connect();
  void Disconnect();
  ReceivedPacketSlot& Poll();
  // A packet of file data says so, for the link log's sake.
  bool QueuePacket(const Packet& packet, PacketContent content = PacketContent::Protocol);

  void SendCommand(std::uint8_t opcode);
  // False, and nothing sent, when the text does not fit a string packet: a shortened
  // path could name another file.
  bool SendString(std::string_view text);
  void SendValue(std::uint32_t value);

  bool Connected() const { return IsConnected; }
  // Whether a Connect is worth trying while the link is down. Without hotplug always;
  // with it only when the handheld may be there: at start, after a device arrived,
  // and after a failure took the link down with the handheld still plugged in.
  bool ConnectionDue() const { return !Backend->ReportsPresence() || HandheldMayBeThere; }
  bool WatchesPresence() const { return Backend->ReportsPresence(); }
  // Acts on the backend's hotplug news: the handheld the link holds leaving takes the
  // link down at once, and an arrival connects.
  void ServicePresence();
  // The system says a USB device came or went (Windows' WM_DEVICECHANGE, where libusb
  // has no hotplug): the handheld may be there now.
  void DevicesChanged() { HandheldMayBeThere = true; }
  // A completion is waiting that the next Poll will service. It asks the backend
  // too, without waiting, so a caller can go on dispatching while transfers keep
  // completing instead of going back to the event loop for each one.
  bool CompletionPending();

  void SetFailureSink(FailureSink sink) { ReportFailure = std::move(sink); }
  // Called when the link signals a completion itself (a transfer that finished at
  // once), so that the event loop polls again without waiting on a descriptor.
  void SetSelfWake(std::function<void()> wake) { SelfWake = std::move(wake); }
  Gp32Platform& Platform() { return *Backend; }

  // Every packet and link event goes to the log while one is set (nullptr: none, and
  // no logging work at all). The log must outlive its use here.
  void SetLog(LinkLog* log);
  // Tells, only while a log is set, whether the packet being received carries file
  // data: the receiver waiting for it knows, the link does not.
  void SetInboundContent(std::function<PacketContent()> content) { InboundContent = std::move(content); }

 private:
  PlatformHandle OpenPipe(std::string_view name);
  bool ArmRead();
  bool SendData(const Packet& packet, PacketContent content);
  void ClearSendQueue();
  void ServiceRead(const TransferOutcome& outcome);
  void ServiceWrite(const TransferOutcome& outcome);
  void Fail(LinkFailureKind kind);
  void SignalSelf();
  void LogEvent(std::string_view what);

  std::unique_ptr<Gp32Platform> Backend;
  PlatformHandle DeviceHandle = InvalidPlatformHandle;
  PlatformHandle ReadPipe = InvalidPlatformHandle;
  PlatformHandle WritePipe = InvalidPlatformHandle;
  bool IsConnected = false;
  std::string DevicePath;
  // The completed transfers not yet serviced: they stand for the two events.
  std::optional<TransferOutcome> ReadCompletion;
  std::optional<TransferOutcome> WriteCompletion;
  Packet ReadBuffer{};
  Packet WriteBuffer{};
  Packet DeliveredPacket{};
  struct QueuedPacket {
    Packet Bytes;
    PacketContent Content;
  };
  std::deque<QueuedPacket> SendQueue;
  ReceivedPacketSlot ReceivedPacket;
  bool WriteBusy = false;
  FailureSink ReportFailure;
  std::function<void()> SelfWake;
  // Whatever is plugged in at start counts as arrived.
  bool HandheldMayBeThere = true;
  LinkLog* Log = nullptr;
  std::function<PacketContent()> InboundContent;
};
