#include "CardListing.h"

#include <utility>

#include "CardRules.h"
#include "Gp32Comm.h"
#include "Packet.h"

CardListing::CardListing(Gp32Comm& comm, std::chrono::milliseconds silenceLimit)
    : Comm(comm), Watch(comm, silenceLimit, [this](bool linkDown) { CutShort(linkDown); }) {}

bool CardListing::List(const std::string& path) {
  Entries.clear();
  if (!FitsPath(path)) return false;
  Comm.SendCommand(gpListFolder);
  Comm.SendString(path);
  ListState = lsListing;
  IsBusy = true;
  Watch.Start();
  return true;
}

FolderEntries CardListing::TakeEntries() { return std::exchange(Entries, {}); }

bool CardListing::HandlePacket(const std::uint8_t* packet) {
  if (ListState == lsIdle) return false;
  Watch.Heard();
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

void CardListing::AddReceivedEntry(const std::uint8_t* packet) {
  ListingEntry entry = ReadListingEntryPacket(packet);
  AddFolderEntry(Entries, std::make_unique<FolderEntry>(std::move(entry.Name), entry.Size, entry.IsFolder ? 1 : 0));
  Comm.SendCommand(gpNext);
}

void CardListing::EndEntries() {
  SortFolderEntries(Entries);
  emit EntriesReceived();
  ListState = lsAwaitFree;
  Comm.SendCommand(gpGetFreeSpace);
}

void CardListing::FinishListing() {
  ListState = lsIdle;
  IsBusy = false;
  Watch.Stop();
  emit Ended();
}

// A listing the handheld will not complete, because the link went down or it fell
// silent, ends with the entries received so far, so that the user is not locked out.
// The link's own failure line tells of a link gone down; silence is told here.
void CardListing::CutShort(bool linkDown) {
  const bool entriesComplete = ListState == lsAwaitFree;
  // Entries already delivered stay as they were shown.
  if (!entriesComplete) {
    SortFolderEntries(Entries);
    emit EntriesReceived();
  }
  if (!linkDown) emit Unanswered(entriesComplete);
  FinishListing();
}
