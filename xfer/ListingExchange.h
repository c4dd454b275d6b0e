#pragma once
// Listing one folder of the card: the request, each entry acknowledged as it comes,
// the end of the entries answered with a request for the card's space, whose answer
// ends the listing. The transfer queue lists through it, and so does the card pane.

#include <cstdint>
#include <string>
#include <vector>

#include "CardExchange.h"

class Gp32Comm;

class ListingExchange final : public CardExchange {
 public:
  // What a packet from the handheld was to the listing.
  enum Heard : std::uint8_t { HeardEntry, HeardEntriesEnd, HeardSpace, HeardOther };

  ListingExchange(Gp32Comm& comm, std::string folder);

  // Fails, with nothing sent, when the path does not fit a string packet.
  ExchangeStep Start() override;
  ExchangeStep HandlePacket(const std::uint8_t* packet) override;
  void TakeResults(EntryOutcome& outcome) override;

  // Acts on one packet and tells what it was; a packet the listing does not wait for
  // is passed over.
  Heard Hear(const std::uint8_t* packet);
  // The entries received since they were last taken, in the order they came, "." and
  // ".." included.
  std::vector<ListingEntry> TakeEntries();
  // The handheld has ended the entries; the card's space is awaited.
  bool EntriesComplete() const { return EntriesEnded; }
  const FreeSpace& Space() const { return CardSpace; }

 private:
  Gp32Comm& Comm;
  std::string Folder;
  std::vector<ListingEntry> Entries;
  bool EntriesEnded = false;
  FreeSpace CardSpace;
};
