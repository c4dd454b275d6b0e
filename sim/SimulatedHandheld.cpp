#include "SimulatedHandheld.h"

#include <algorithm>
#include <utility>

namespace {
constexpr std::string_view InboundPipeName = "0";
constexpr std::string_view OutboundPipeName = "2";
}  // namespace

SimulatedHandheld::SimulatedHandheld(std::filesystem::path cardFolder, SimulatedHandheldOptions options)
    : Card(std::move(cardFolder), options.CardSize, options.UsedSummedOnce),
      Session(Card, options.DownloadBlock),
      TransferTime(options.Paced ? PacedTransferTime : Clock::duration::zero()) {}

SimulatedHandheld::~SimulatedHandheld() = default;

PlatformHandle SimulatedHandheld::OpenDevice(std::string& devicePath) {
  if (!Plugged || !Timer.Usable()) return InvalidPlatformHandle;
  devicePath = DevicePath;
  EndSession();
  DeviceOpen = true;
  return DeviceHandle;
}

// The pipe is the one the last number of the path names, as on the real bus.
PlatformHandle SimulatedHandheld::OpenPipe(const std::string& pipePath) {
  const std::string_view path = pipePath;
  if (!Plugged || !DeviceOpen || !path.starts_with(DevicePath)) return InvalidPlatformHandle;
  const std::string_view pipeName = path.substr(path.rfind('\\') + 1);
  if (path.size() == DevicePath.size() || path[DevicePath.size()] != '\\') return InvalidPlatformHandle;
  if (pipeName == InboundPipeName) {
    InboundOpen = true;
    return InboundPipe;
  }
  if (pipeName == OutboundPipeName) {
    OutboundOpen = true;
    return OutboundPipe;
  }
  return InvalidPlatformHandle;
}

bool SimulatedHandheld::PipeUsable(PlatformHandle pipe, PlatformHandle expected) const {
  const bool open = expected == InboundPipe ? InboundOpen : OutboundOpen;
  return Plugged && pipe == expected && open;
}

TransferStart SimulatedHandheld::StartRead(PlatformHandle pipe, std::uint8_t* buffer) {
  if (!PipeUsable(pipe, InboundPipe) || Read) return {};
  Read = PendingRead{buffer, std::nullopt, false};
  ScheduleRead(Clock::now());
  return {TransferState::Pending, {}};
}

TransferStart SimulatedHandheld::StartWrite(PlatformHandle pipe, const std::uint8_t* buffer) {
  if (!PipeUsable(pipe, OutboundPipe) || Write) return {};
  const Clock::time_point arrival = ReserveBus(Clock::now());
  Write = PendingWrite{arrival};
  ArmWake(arrival);
  TakePacket(buffer, arrival);
  return {TransferState::Pending, {}};
}

// The handheld takes the packet as the write starts; its answer waits for its own
// turn on the bus and for any delay it was told to add.
void SimulatedHandheld::TakePacket(const std::uint8_t* packet, Clock::time_point arrival) {
  ++Received;
  if (Recording) std::copy_n(packet, PacketSize, Traffic.emplace_back(CrossedPacket{true}).Bytes.begin());
  std::optional<Packet> answer = Session.Receive(packet);
  if (Planted && Planted->AtPacket == Received) answer = std::exchange(Planted, std::nullopt)->Bytes;
  if (Stray && Stray->AtPacket == Received && !Silenced()) {
    Outbox.push_back({std::exchange(Stray, std::nullopt)->Bytes, arrival + AnswerDelay});
    ScheduleRead(Clock::now());
  }
  if (answer && !Silenced()) {
    if (NextAnswer) answer = *std::exchange(NextAnswer, std::nullopt);
    Outbox.push_back({*answer, arrival + AnswerDelay});
    ScheduleRead(Clock::now());
  }
  if (DropAfter && Received >= *DropAfter) {
    DropAfter.reset();
    Unplug();
  }
}

bool SimulatedHandheld::Silenced() const { return SilentFrom && Received >= *SilentFrom; }

void SimulatedHandheld::ScheduleRead(Clock::time_point now) {
  if (!Read || Read->Due || Outbox.empty()) return;
  Read->Due = ReserveBus(std::max(now, Outbox.front().ReadyAt));
  ArmWake(*Read->Due);
}

// One transfer at a time on the bus; unpaced, transfers take no time at all.
SimulatedHandheld::Clock::time_point SimulatedHandheld::ReserveBus(Clock::time_point earliest) {
  BusFreeAt = std::max(earliest, BusFreeAt) + TransferTime;
  return BusFreeAt;
}

void SimulatedHandheld::CollectCompletions(std::optional<TransferOutcome>& read,
                                           std::optional<TransferOutcome>& write) {
  const Clock::time_point now = Clock::now();
  bool handedOver = false;
  if (Write && Write->Due <= now) {
    write = TransferOutcome{true, PacketSize};
    Write.reset();
    handedOver = true;
  }
  if (Read && Read->Due && *Read->Due <= now) {
    if (Read->Fails) {
      read = TransferOutcome{false, 0};
    } else {
      std::copy(Outbox.front().Bytes.begin(), Outbox.front().Bytes.end(), Read->Buffer);
      if (Recording) Traffic.push_back({false, Outbox.front().Bytes});
      Outbox.pop_front();
      ++Sent;
      read = TransferOutcome{true, PacketSize};
    }
    Read.reset();
    handedOver = true;
  }
  RearmWake(now, handedOver);
}

std::vector<Packet> SimulatedHandheld::RecordedPackets() const {
  std::vector<Packet> sent;
  for (const CrossedPacket& crossed : Traffic)
    if (crossed.FromPc) sent.push_back(crossed.Bytes);
  return sent;
}

void SimulatedHandheld::Close(PlatformHandle handle) {
  switch (handle) {
    case DeviceHandle:
      DeviceOpen = false;
      EndSession();
      break;
    case InboundPipe:
      InboundOpen = false;
      Read.reset();
      break;
    case OutboundPipe:
      OutboundOpen = false;
      Write.reset();
      break;
    default:
      break;
  }
}

// Whatever was under way ends with the connection: a new one starts afresh.
void SimulatedHandheld::EndSession() {
  Session.Reset();
  Outbox.clear();
}

std::vector<WakeDescriptor> SimulatedHandheld::WakeDescriptors() const { return {Timer.Descriptor()}; }

// The one descriptor lives as long as the handheld, so the set never changes.
void SimulatedHandheld::SetWakeDescriptorsChanged(std::function<void()>) {}

void SimulatedHandheld::Unplug() {
  Plugged = false;
  Outbox.clear();
  FailPendingRead(Clock::now());
}

void SimulatedHandheld::FailPendingRead(Clock::time_point now) {
  if (!Read) return;
  Read->Due = now;
  Read->Fails = true;
  ArmWake(now);
}

void SimulatedHandheld::StaySilentFromPacket(std::size_t count) { SilentFrom = Received + count; }

void SimulatedHandheld::DropOffBusAfterPacket(std::size_t count) { DropAfter = Received + count; }

void SimulatedHandheld::ClearFaults() {
  SilentFrom.reset();
  DropAfter.reset();
  NextAnswer.reset();
  Planted.reset();
  Stray.reset();
  AnswerDelay = Clock::duration::zero();
}

std::optional<SimulatedHandheld::Clock::time_point> SimulatedHandheld::NextDue() const {
  std::optional<Clock::time_point> next;
  if (Write) next = Write->Due;
  if (Read && Read->Due && (!next || *Read->Due < *next)) next = Read->Due;
  return next;
}

// Touches the timer only when it would not turn readable by the time given: while
// packets stream unpaced it has fired already and stays readable, so no system call
// is made per packet.
void SimulatedHandheld::ArmWake(Clock::time_point due) {
  if (WakeAt && *WakeAt <= due) return;
  SetTimer(due);
}

void SimulatedHandheld::RearmWake(Clock::time_point now, bool handedOver) {
  EmptyCollections = handedOver ? 0 : EmptyCollections + 1;
  if (!WakeAt || *WakeAt > now) return;
  if (const std::optional<Clock::time_point> next = NextDue()) {
    // A timer that has gone off stays readable, which is right while something is due.
    if (*next > now) SetTimer(*next);
  } else if (EmptyCollections >= IdleCollections) {
    // Idle: stop waking the event loop. A single empty collection is usually the link
    // servicing what it was handed, about to start the next transfer, and re-arming
    // the timer for that would cost a system call and the timer's slack per packet.
    SetTimer(std::nullopt);
  }
}

void SimulatedHandheld::SetTimer(std::optional<Clock::time_point> due) {
  Timer.Set(due);
  WakeAt = due;
}
