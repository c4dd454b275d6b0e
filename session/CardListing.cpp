#include "CardListing.h"

#include <utility>

#include "ListingExchange.h"

CardListing::CardListing(Gp32Comm& comm, std::chrono::milliseconds silenceLimit)
    : Comm(comm), Watch(comm, silenceLimit, [this](bool linkDown) { CutShort(linkDown); }) {}

CardListing::~CardListing() = default;

// A path too long to send leaves a listing in progress running.
bool CardListing::List(const std::string& path) {
  Entries.clear();
  auto exchange = std::make_unique<ListingExchange>(Comm, path);
  if (exchange->Start().Result == ExchangeStep::Failed) return false;
  Exchange = std::move(exchange);
  Watch.Start();
  return true;
}

FolderEntries CardListing::TakeEntries() { return std::exchange(Entries, {}); }

bool CardListing::HandlePacket(const std::uint8_t* packet) {
  if (!Exchange) return false;
  Watch.Heard();
  switch (Exchange->Hear(packet)) {
    case ListingExchange::HeardEntry:
      AddReceivedEntries();
      break;
    case ListingExchange::HeardEntriesEnd:
      EndEntries();
      break;
    case ListingExchange::HeardSpace: {
      const FreeSpace space = Exchange->Space();
      emit SpaceReceived(space.Total, space.Free);
      FinishListing();
      break;
    }
    case ListingExchange::HeardOther:
      break;
  }
  return true;
}

void CardListing::AddReceivedEntries() {
  for (ListingEntry& entry : Exchange->TakeEntries())
    AddFolderEntry(Entries, std::make_unique<FolderEntry>(std::move(entry.Name), entry.Size, entry.IsFolder ? 1 : 0));
}

void CardListing::EndEntries() {
  SortFolderEntries(Entries);
  emit EntriesReceived();
}

void CardListing::FinishListing() {
  Exchange.reset();
  Watch.Stop();
  emit Ended();
}

// A listing the handheld will not complete, because the link went down or it fell
// silent, ends with the entries received so far, so that the user is not locked out.
// The link's own failure line tells of a link gone down; silence is told here.
void CardListing::CutShort(bool linkDown) {
  const bool entriesComplete = Exchange->EntriesComplete();
  // Entries already delivered stay as they were shown.
  if (!entriesComplete) {
    SortFolderEntries(Entries);
    emit EntriesReceived();
  }
  if (!linkDown) emit Unanswered(entriesComplete);
  FinishListing();
}
