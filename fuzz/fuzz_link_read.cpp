// The link's read path over a backend whose reads end any way: a good read is handed
// on as exactly its bytes with the rest of the packet zero (never bytes left from an
// earlier read); a failed one is never handed on, takes the link down with one error
// line, and the link connects again afterwards.

#include "FuzzLink.h"

namespace {
// One read as the input gives it: a flags byte, a length byte, then the bytes.
struct ReadRecord {
  bool Ok = false;
  std::vector<std::uint8_t> Bytes;
};

std::vector<ReadRecord> SplitReads(const std::uint8_t* data, std::size_t size) {
  std::vector<ReadRecord> reads;
  std::size_t at = 0;
  while (at + 2 <= size) {
    const std::uint8_t flags = data[at];
    const std::size_t length = (flags & 2) != 0 ? PacketSize : data[at + 1];
    at += 2;
    const std::size_t available = std::min(length, size - at);
    reads.push_back({(flags & 1) != 0, std::vector<std::uint8_t>(data + at, data + at + available)});
    at += available;
  }
  return reads;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RecordedLink link;
  for (const ReadRecord& read : SplitReads(data, size)) {
    Require(link.Platform->ReadPending(), "no read pending on a link that is up");
    const int errorsBefore = link.Errors;
    link.Platform->CompleteRead(read.Bytes, read.Ok);
    ReceivedPacketSlot& slot = link.Comm->Poll();
    if (!read.Ok) {
      Require(slot.Packet == nullptr, "a failed read was handed on");
      Require(!link.Comm->Connected() && link.Errors == errorsBefore + 1,
              "a failed read did not take the link down once");
      Require(link.Comm->Connect(), "the link did not connect again");
      continue;
    }
    Require(slot.Packet != nullptr, "a good read was not handed on");
    Packet expected{};
    std::copy(read.Bytes.begin(), read.Bytes.end(), expected.begin());
    Require(std::equal(expected.begin(), expected.end(), slot.Packet), "the packet handed on is not the bytes read");
    slot.Packet = nullptr;
  }
  return 0;
}
