#include "ListingExchange.h"

#include <utility>

#include "Gp32Comm.h"

ListingExchange::ListingExchange(Gp32Comm& comm, std::string folder) : Comm(comm), Folder(std::move(folder)) {}

ExchangeStep ListingExchange::Start() {
  if (!FitsPath(Folder)) return ExchangeStep::FailWith(EntryState::CannotStart);
  Comm.SendCommand(gpListFolder);
  Comm.SendString(Folder);
  return ExchangeStep::Continue();
}

ExchangeStep ListingExchange::HandlePacket(const std::uint8_t* packet) {
  return Hear(packet) == HeardSpace ? ExchangeStep::Finished() : ExchangeStep::Continue();
}

void ListingExchange::TakeResults(EntryOutcome& outcome) {
  outcome.Listed = TakeEntries();
  outcome.Space = CardSpace;
}

// Each message is acted on whether or not the entries have ended. Every answer of the
// listing names itself by its opcode, so a packet that names none of them (a late
// answer to a request given up on) is passed over: the handheld goes on listing, and
// only its own answers move the listing on.
ListingExchange::Heard ListingExchange::Hear(const std::uint8_t* packet) {
  switch (ReadOpcode(packet)) {
    case gpFolderEntry:
      Entries.push_back(ReadListingEntryPacket(packet));
      Comm.SendCommand(gpNext);
      return HeardEntry;
    case gpFolderEnd:
      EntriesEnded = true;
      Comm.SendCommand(gpGetFreeSpace);
      return HeardEntriesEnd;
    case gpFreeSpace:
      CardSpace = ReadFreeSpacePacket(packet);
      return HeardSpace;
    default:
      return HeardOther;
  }
}

std::vector<ListingEntry> ListingExchange::TakeEntries() { return std::exchange(Entries, {}); }
