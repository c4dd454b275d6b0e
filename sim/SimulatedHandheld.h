#pragma once
// A GP32 on a simulated USB bus, as a backend of the link's platform layer. Its card
// is a folder of the PC. Every transfer goes pending; completions are announced through
// a timer (WakeTimer) that becomes readable when one is due, the same event-loop wake-up
// the libusb backend gives, and handed over by CollectCompletions.

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "Gp32Platform.h"
#include "HandheldCard.h"
#include "HandheldSession.h"
#include "Packet.h"
#include "WakeTimer.h"

struct SimulatedHandheldOptions {
  std::uint64_t CardSize = 64 * 1024 * 1024;
  // Space the transfers like a USB 1.1 full-speed link to a real handheld.
  bool Paced = false;
  // Bytes in each download block; small ones make a short file take several blocks.
  std::uint32_t DownloadBlock = DownloadBlockLength;
  // The card's used space summed once and kept (see HandheldCard).
  bool UsedSummedOnce = false;
};

class SimulatedHandheld final : public Gp32Platform {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr std::string_view DevicePath = "sim:gp32";
  // Paced, one packet each way, a request and its answer, take about 1 ms.
  static constexpr Clock::duration PacedTransferTime = std::chrono::microseconds(500);

  SimulatedHandheld(std::filesystem::path cardFolder, SimulatedHandheldOptions options = {});
  ~SimulatedHandheld() override;
  SimulatedHandheld(const SimulatedHandheld&) = delete;
  SimulatedHandheld& operator=(const SimulatedHandheld&) = delete;

  PlatformHandle OpenDevice(std::string& devicePath) override;
  PlatformHandle OpenPipe(const std::string& pipePath) override;
  TransferStart StartRead(PlatformHandle pipe, std::uint8_t* buffer) override;
  TransferStart StartWrite(PlatformHandle pipe, const std::uint8_t* buffer) override;
  void CollectCompletions(std::optional<TransferOutcome>& read, std::optional<TransferOutcome>& write) override;
  void Close(PlatformHandle handle) override;
  bool IsSimulated() const override { return true; }
  std::vector<WakeDescriptor> WakeDescriptors() const override;
  void SetWakeDescriptorsChanged(std::function<void()> changed) override;

  const std::filesystem::path& CardFolder() const { return Card.Folder(); }

  // Plugging in and out. Unplugged, the handheld is off the bus: the pending read
  // fails, every new transfer fails and no device is found.
  void PlugIn() { Plugged = true; }
  void Unplug();
  bool PluggedIn() const { return Plugged; }

  // Faults, for tests. Packet counts start at 1 with the next packet the PC sends.
  void StaySilentFromPacket(std::size_t count);
  void DropOffBusAfterPacket(std::size_t count);
  // The handheld's next answer is replaced by this packet; the exchange goes on as if
  // the right one had been sent.
  void AnswerNextWith(const Packet& packet) { NextAnswer = packet; }
  // The count-th packet from now is answered with this packet, also where the exchange
  // calls for no answer; the exchange goes on as if the right answer, or none, had been sent.
  void AnswerPacketWith(std::size_t count, const Packet& packet) { Planted = PlantedAnswer{Received + count, packet}; }
  // The count-th packet from now gets this packet first, then its own answer if it has
  // one, as a late answer to an earlier request would come; the exchange goes on as if
  // it had not been sent.
  void SendStrayPacketAt(std::size_t count, const Packet& packet) { Stray = PlantedAnswer{Received + count, packet}; }
  // Every answer leaves no earlier than this long after the packet it answers.
  void SetAnswerDelay(Clock::duration delay) { AnswerDelay = delay; }
  void RefuseNextUpload() { Session.RefuseNextUpload(); }
  void FailNextUpload() { Session.FailNextUpload(); }
  void SendMoreDataThanAnnounced(std::uint32_t extraBytes) { Session.SendMoreDataThanAnnounced(extraBytes); }
  void AskForMoreDataThanAnnounced() { Session.AskForMoreDataThanAnnounced(); }
  // Silence, bus drop, replaced, planted and stray answers and delay are lifted; upload and download
  // faults already set stay for their transfer.
  void ClearFaults();

  void SetUnitId(const HandheldId& id) { Session.SetUnitId(id); }
  void SetCardId(const HandheldId& id) { Session.SetCardId(id); }
  void SetBiosVersion(const BiosVersion& version) { Session.SetBiosVersion(version); }

  std::size_t PacketsReceived() const { return Received; }
  std::size_t PacketsSent() const { return Sent; }
  // Keeps a copy of every packet that crosses the bus from now on, in the order they
  // cross it (off by default: a benchmark sends gigabytes).
  void RecordPackets(bool on) { Recording = on; }
  struct CrossedPacket {
    bool FromPc = false;
    Packet Bytes{};
  };
  const std::vector<CrossedPacket>& RecordedTraffic() const { return Traffic; }
  // The packets the PC sent, of those recorded.
  std::vector<Packet> RecordedPackets() const;

 private:
  enum : PlatformHandle { DeviceHandle = 1, InboundPipe = 2, OutboundPipe = 3 };

  struct PendingRead {
    std::uint8_t* Buffer = nullptr;
    std::optional<Clock::time_point> Due;  // set once an answer is on its way
    bool Fails = false;
  };
  struct PendingWrite {
    Clock::time_point Due;
  };
  struct Answer {
    Packet Bytes;
    Clock::time_point ReadyAt;
  };
  struct PlantedAnswer {
    std::size_t AtPacket;
    Packet Bytes;
  };

  bool PipeUsable(PlatformHandle pipe, PlatformHandle expected) const;
  void TakePacket(const std::uint8_t* packet, Clock::time_point arrival);
  bool Silenced() const;
  void ScheduleRead(Clock::time_point now);
  Clock::time_point ReserveBus(Clock::time_point earliest);
  void FailPendingRead(Clock::time_point now);
  std::optional<Clock::time_point> NextDue() const;
  void ArmWake(Clock::time_point due);
  void RearmWake(Clock::time_point now, bool handedOver);
  void SetTimer(std::optional<Clock::time_point> due);
  void EndSession();

  HandheldCard Card;
  HandheldSession Session;
  Clock::duration TransferTime;
  WakeTimer Timer;
  std::optional<Clock::time_point> WakeAt;  // when the descriptor is due to turn readable
  // Collections in a row that found nothing due; this many mean the link is idle.
  // While packets stream, the link collects up to three times in a row between two
  // transfers (it holds a completed write while it services a read), and switching
  // the timer off and on again for that costs two system calls a packet.
  static constexpr int IdleCollections = 4;
  int EmptyCollections = 0;

  bool Plugged = true;
  bool DeviceOpen = false;
  bool InboundOpen = false;
  bool OutboundOpen = false;

  std::optional<PendingRead> Read;
  std::optional<PendingWrite> Write;
  std::deque<Answer> Outbox;
  Clock::time_point BusFreeAt;

  std::size_t Received = 0;
  std::size_t Sent = 0;
  std::optional<std::size_t> SilentFrom;
  std::optional<std::size_t> DropAfter;
  std::optional<Packet> NextAnswer;
  std::optional<PlantedAnswer> Planted;
  std::optional<PlantedAnswer> Stray;
  Clock::duration AnswerDelay{};
  bool Recording = false;
  std::vector<CrossedPacket> Traffic;
};
