#include "CardListing.h"

#include <algorithm>
#include <utility>

#include "Gp32Comm.h"
#include "Packet.h"

namespace {
constexpr std::size_t MaxNameLength = 12;
constexpr std::size_t NameLengthOffset = 2;
constexpr std::size_t NameOffset = 3;
constexpr std::size_t TotalSpaceOffset = 1;
constexpr std::size_t FreeSpaceOffset = 9;
// The link is looked at as often as the main window looks at it.
constexpr std::chrono::milliseconds WatchInterval{100};

// The name stops at its counted length or at a zero byte, whichever comes first.
std::string ReceivedName(const std::uint8_t* packet, std::size_t length) {
  const auto* first = reinterpret_cast<const char*>(packet + NameOffset);
  return std::string(first, std::find(first, first + length, '\0'));
}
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
  switch (packet[0]) {
    case gpFolderEntry:
      AddReceivedEntry(packet);
      break;
    case gpFolderEnd:
      EndEntries();
      break;
    case gpFreeSpace:
      emit SpaceReceived(ReadValue(packet + TotalSpaceOffset), ReadValue(packet + FreeSpaceOffset));
      FinishListing();
      break;
    default:
      break;
  }
  return true;
}

// A length above 12 counts as 12, and the size follows the counted length.
void TCardListing::AddReceivedEntry(const std::uint8_t* packet) {
  const std::size_t length = std::min<std::size_t>(packet[NameLengthOffset], MaxNameLength);
  const std::uint32_t size = ReadValue(packet + NameOffset + length);
  const std::uint32_t attributes = packet[1] & 1;
  AddFolderEntry(Entries, std::make_unique<TDirEntry>(ReceivedName(packet, length), size, attributes));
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
