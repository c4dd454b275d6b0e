#include "CardListing.h"

#include <utility>

#include "Gp32Comm.h"
#include "Packet.h"

namespace {
// The link is looked at as often as the main window looks at it.
constexpr std::chrono::milliseconds WatchInterval{100};
}  // namespace

TCardListing::TCardListing(Gp32Comm& comm, std::chrono::milliseconds silenceLimit)
    : Comm(comm), SilenceLimit(silenceLimit) {
  ListingWatch.setInterval(WatchInterval);
  connect(&ListingWatch, &QTimer::timeout, this, &TCardListing::WatchListing);
}

bool TCardListing::List(const std::string& path) {
  Entries.clear();
  if (path.size() >= MaxPathLength) return false;
  Comm.SendCommand(gpListFolder);
  Comm.SendString(path);
  ListState = lsListing;
  IsBusy = true;
  SinceLastPacket.start();
  ListingWatch.start();
  return true;
}

TDirEntries TCardListing::TakeEntries() { return std::exchange(Entries, {}); }

bool TCardListing::HandlePacket(const std::uint8_t* packet) {
  if (ListState == lsIdle) return false;
  SinceLastPacket.start();
  switch (ReadOpcode(packet)) {
    case gpFolderEntry:
      AddReceivedEntry(packet);
      break;
    case gpFolderEnd:
      EndEntries();
      break;
    case gpFreeSpace: {
      const FreeSpace space = ReadFreeSpacePacket(packet);
      emit SpaceReceived(space.Total, space.Free);
      FinishListing();
      break;
    }
    default:
      break;
  }
  return true;
}

void TCardListing::AddReceivedEntry(const std::uint8_t* packet) {
  ListingEntry entry = ReadListingEntryPacket(packet);
  AddFolderEntry(Entries, std::make_unique<TDirEntry>(std::move(entry.Name), entry.Size, entry.IsFolder ? 1 : 0));
  Comm.SendCommand(gpNext);
}

void TCardListing::EndEntries() {
  SortFolderEntries(Entries);
  emit EntriesReceived();
  ListState = lsAwaitFree;
  Comm.SendCommand(gpGetFreeSpace);
}

void TCardListing::FinishListing() {
  ListState = lsIdle;
  IsBusy = false;
  ListingWatch.stop();
  emit Ended();
}

// A listing the handheld will not complete, because the link went down or it fell
// silent, ends with the entries received so far, so that the user is not locked out.
void TCardListing::WatchListing() {
  if (Comm.Connected() && !SinceLastPacket.hasExpired(SilenceLimit.count())) return;
  // Entries already delivered stay as they were shown.
  if (ListState == lsListing) {
    SortFolderEntries(Entries);
    emit EntriesReceived();
  }
  FinishListing();
}
