#include "Gp32Comm.h"

#include <algorithm>

namespace {
constexpr std::string_view InboundPipeName = "0";
constexpr std::string_view OutboundPipeName = "2";
constexpr std::size_t MaxDevicePathLength = 255;

// The link log's words for a failure; the user's are chosen by the program.
const char* FailureName(LinkFailureKind kind) {
  switch (kind) {
    case LinkFailureKind::Unplugged:
      return "not connected";
    case LinkFailureKind::NoPermission:
      return "no permission";
    case LinkFailureKind::NoDriver:
      return "no WinUSB driver";
    case LinkFailureKind::ReadPipeNotOpened:
      return "read pipe not opened";
    case LinkFailureKind::WritePipeNotOpened:
      return "write pipe not opened";
    case LinkFailureKind::ReadFailed:
      return "read failed";
    case LinkFailureKind::WriteFailed:
      return "write failed";
  }
  return "unknown";
}
}  // namespace

Gp32Comm::Gp32Comm(std::unique_ptr<Gp32Platform> platform) : Backend(std::move(platform)) {}

Gp32Comm::~Gp32Comm() {
  if (IsConnected) Disconnect();
}

bool Gp32Comm::Connect() {
  if (IsConnected) return true;
  ReadCompletion.reset();
  WriteCompletion.reset();

  DevicePath.clear();
  // Found or not, the next try waits for news of the handheld.
  HandheldMayBeThere = false;
  DeviceHandle = Backend->OpenDevice(DevicePath);
  if (DeviceHandle == InvalidPlatformHandle) {
    Disconnect();
    return false;
  }
  ReadPipe = OpenPipe(InboundPipeName);
  if (ReadPipe == InvalidPlatformHandle) {
    Fail(LinkFailureKind::ReadPipeNotOpened);
    return false;
  }
  // The path already ends in the inbound pipe's name, so this opens P\0\2.
  WritePipe = OpenPipe(OutboundPipeName);
  if (WritePipe == InvalidPlatformHandle) {
    Fail(LinkFailureKind::WritePipeNotOpened);
    return false;
  }
  if (!ArmRead()) {
    Fail(LinkFailureKind::ReadFailed);
    return false;
  }
  ReceivedPacket.ReadArmed = true;
  IsConnected = true;
  if (Log) Log->Event("connected " + DevicePath.substr(0, DevicePath.find('\\')));
  return true;
}

PlatformHandle Gp32Comm::OpenPipe(std::string_view name) {
  if (DevicePath.size() + name.size() > MaxDevicePathLength) return InvalidPlatformHandle;
  DevicePath += '\\';
  DevicePath += name;
  return Backend->OpenPipe(DevicePath);
}

bool Gp32Comm::ArmRead() {
  const TransferStart start = Backend->StartRead(ReadPipe, ReadBuffer.data());
  switch (start.State) {
    case TransferState::Completed:
      ReadCompletion = start.Outcome;
      SignalSelf();
      return true;
    case TransferState::Pending:
      return true;
    case TransferState::Failed:
      break;
  }
  return false;
}

void Gp32Comm::Disconnect() {
  if (IsConnected) LogEvent("disconnect");
  for (PlatformHandle* handle : {&DeviceHandle, &ReadPipe, &WritePipe}) {
    if (*handle != InvalidPlatformHandle) Backend->Close(*handle);
    *handle = InvalidPlatformHandle;
  }
  ReadCompletion.reset();
  WriteCompletion.reset();
  IsConnected = false;
  ReceivedPacket.Packet = nullptr;
  ReceivedPacket.ReadArmed = false;
  WriteBusy = false;
  // Nothing queued before a failure may reach the handheld over a later connection.
  ClearSendQueue();
}

ReceivedPacketSlot& Gp32Comm::Poll() {
  if (ReadPipe == InvalidPlatformHandle || WritePipe == InvalidPlatformHandle) return ReceivedPacket;
  Backend->CollectCompletions(ReadCompletion, WriteCompletion);
  // One completion per call, the read first; a completed read waits while the slot is full.
  if (ReadCompletion) {
    if (ReceivedPacket.Packet == nullptr) ServiceRead(*ReadCompletion);
  } else if (WriteCompletion) {
    ServiceWrite(*WriteCompletion);
  }
  return ReceivedPacket;
}

bool Gp32Comm::CompletionPending() {
  if (ReadPipe != InvalidPlatformHandle && WritePipe != InvalidPlatformHandle)
    Backend->CollectCompletions(ReadCompletion, WriteCompletion);
  return (ReadCompletion && ReceivedPacket.Packet == nullptr) || WriteCompletion;
}

void Gp32Comm::ServiceRead(const TransferOutcome& outcome) {
  ReadCompletion.reset();
  // A failed read leaves a stale buffer: handing it on would put old bytes into a file.
  if (!outcome.Ok) {
    Fail(LinkFailureKind::ReadFailed);
    return;
  }
  const std::size_t length = std::min(outcome.Length, PacketSize);
  if (Log) {
    const PacketContent content = InboundContent ? InboundContent() : PacketContent::Protocol;
    Log->PacketCrossed(LinkDirection::In, ReadBuffer.data(), length, content);
  }
  std::copy_n(ReadBuffer.begin(), length, DeliveredPacket.begin());
  std::fill(DeliveredPacket.begin() + length, DeliveredPacket.end(), 0);
  ReceivedPacket.Packet = DeliveredPacket.data();
  if (!ArmRead()) Fail(LinkFailureKind::ReadFailed);
}

void Gp32Comm::ServiceWrite(const TransferOutcome& outcome) {
  WriteCompletion.reset();
  WriteBusy = false;
  // Letting the next packet go after a lost one would shift the rest of an upload.
  if (!outcome.Ok) {
    Fail(LinkFailureKind::WriteFailed);
    return;
  }
  if (SendQueue.empty()) return;
  const QueuedPacket next = SendQueue.front();
  SendQueue.pop_front();
  SendData(next.Bytes, next.Content);
}

bool Gp32Comm::QueuePacket(const Packet& packet, PacketContent content) {
  // A write that completed at once but is not serviced yet still goes first.
  if (!WriteBusy && !WriteCompletion) return SendData(packet, content);
  SendQueue.push_back({packet, content});
  return true;
}

bool Gp32Comm::SendData(const Packet& packet, PacketContent content) {
  if (!IsConnected) {
    if (ReportFailure) ReportFailure({LinkFailureKind::Unplugged, {}});
    ClearSendQueue();
    return false;
  }
  WriteBuffer = packet;
  const TransferStart start = Backend->StartWrite(WritePipe, WriteBuffer.data());
  // Logged once it is on its way, so that it comes before the answer to it.
  if (Log && start.State != TransferState::Failed)
    Log->PacketCrossed(LinkDirection::Out, WriteBuffer.data(), PacketSize, content);
  switch (start.State) {
    case TransferState::Completed:
      WriteCompletion = start.Outcome;
      SignalSelf();
      return true;
    case TransferState::Pending:
      WriteBusy = true;
      return true;
    case TransferState::Failed:
      break;
  }
  Fail(LinkFailureKind::WriteFailed);
  return false;
}

void Gp32Comm::ClearSendQueue() { SendQueue.clear(); }

void Gp32Comm::Fail(LinkFailureKind kind) {
  LogEvent(std::string("link failed: ") + FailureName(kind));
  if (ReportFailure) ReportFailure({kind, {}});
  // A link that was up may fail with the handheld still plugged in: try it again.
  if (IsConnected) HandheldMayBeThere = true;
  Disconnect();
}

void Gp32Comm::ServicePresence() {
  const PresenceNews news = Backend->TakePresenceNews();
  if (news.OpenDeviceLeft && IsConnected) Disconnect();
  if (news.Arrived) HandheldMayBeThere = true;
  if (!IsConnected && ConnectionDue()) Connect();
}

void Gp32Comm::SetLog(LinkLog* log) {
  Log = log;
  Backend->SetLog(log);
}

void Gp32Comm::LogEvent(std::string_view what) {
  if (Log) Log->Event(what);
}

void Gp32Comm::SignalSelf() {
  if (SelfWake) SelfWake();
}

void Gp32Comm::SendCommand(std::uint8_t opcode) { QueuePacket(MakeCommandPacket(opcode)); }

bool Gp32Comm::SendString(std::string_view text) {
  const std::optional<Packet> packet = MakeStringPacket(text);
  if (!packet) return false;
  QueuePacket(*packet);
  return true;
}

void Gp32Comm::SendValue(std::uint32_t value) { QueuePacket(MakeValuePacket(value)); }
