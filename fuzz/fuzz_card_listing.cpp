// Whatever the handheld answers to a listing: each entry is acknowledged with one
// "next", the end of the entries with one space request, the space ends the listing,
// and no packet after that is taken. Every name delivered fits the card's 12 bytes.

#include "CardListing.h"
#include "FuzzLink.h"

namespace {
// What a running listing must send in answer to one packet.
std::vector<std::uint8_t> ExpectedAnswer(std::uint8_t opcode) {
  if (opcode == gpFolderEntry) return {gpNext};
  if (opcode == gpFolderEnd) return {gpGetFreeSpace};
  return {};
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  MakeFuzzApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RecordedLink link;
  CardListing listing(*link.Comm);
  std::size_t entriesDelivered = 0;
  bool endedOnce = false;
  QObject::connect(&listing, &CardListing::Ended, [&] {
    Require(!endedOnce, "the listing ended twice");
    endedOnce = true;
  });
  QObject::connect(&listing, &CardListing::EntriesReceived, [&] {
    for (const auto& entry : listing.TakeEntries()) {
      Require(entry->Name.size() <= 12, "an entry name longer than the card holds");
      Require(entry->Name.find('\0') == std::string::npos, "an entry name with a zero byte");
      ++entriesDelivered;
    }
  });

  Require(listing.List("gp:\\GPMM\\"), "the listing was not sent");
  link.Flush();
  Require(link.Sent().size() == 2 && ReadOpcode(link.Sent()[0].data()) == gpListFolder,
          "the request is not the list command and its path");

  std::size_t entriesSent = 0;
  for (const Packet& packet : SplitPackets(data, size)) {
    const std::size_t sentBefore = link.Sent().size();
    const bool wasBusy = listing.Busy();
    const bool taken = listing.HandlePacket(packet.data());
    link.Flush();
    Require(taken == wasBusy, "a packet was taken by a listing that had ended, or refused by one running");
    std::vector<std::uint8_t> answer;
    for (std::size_t i = sentBefore; i < link.Sent().size(); ++i) answer.push_back(ReadOpcode(link.Sent()[i].data()));
    const std::uint8_t opcode = ReadOpcode(packet.data());
    Require(answer == (wasBusy ? ExpectedAnswer(opcode) : std::vector<std::uint8_t>{}),
            "the listing answered a packet with the wrong packets");
    if (!wasBusy) continue;
    if (opcode == gpFolderEntry) ++entriesSent;
    if (opcode == gpFreeSpace) Require(!listing.Busy() && endedOnce, "the space did not end the listing");
  }
  Require(entriesDelivered <= entriesSent, "more entries delivered than the handheld sent");
  return 0;
}
