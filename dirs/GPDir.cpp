#include "GPDir.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "Gp32Comm.h"
#include "Packet.h"

namespace {
constexpr std::size_t MaxNameLength = 12;
constexpr std::size_t NameLengthOffset = 2;
constexpr std::size_t NameOffset = 3;
constexpr std::size_t TotalSpaceOffset = 1;
constexpr std::size_t FreeSpaceOffset = 9;
constexpr int KibibyteShift = 10;
// The link is looked at as often as the main window looks at it.
constexpr std::chrono::milliseconds WatchInterval{100};
constexpr const char* HandheldRoot = "gp:\\";

// The name stops at its counted length or at a zero byte, whichever comes first.
std::string ReceivedName(const std::uint8_t* packet, std::size_t length) {
  const auto* first = reinterpret_cast<const char*>(packet + NameOffset);
  return std::string(first, std::find(first, first + length, '\0'));
}

std::string Kibibytes(std::uint32_t bytes) { return FormatThousands(bytes >> KibibyteShift); }
}  // namespace

TGPDir::TGPDir(QTreeView* listView, QLineEdit* pathEdit, QLabel* freeLabel, Gp32Comm* comm,
               std::chrono::milliseconds silenceLimit)
    : TCommonDirectory(listView, pathEdit, freeLabel, HandheldPaths, HandheldRoot),
      Comm(comm),
      SilenceLimit(silenceLimit) {
  ListingWatch.setInterval(WatchInterval);
  QObject::connect(&ListingWatch, &QTimer::timeout, [this] { WatchListing(); });
}

bool TGPDir::Refresh() {
  ClearEntries();
  if (Path.size() >= MaxPathLength) return false;
  PathEdit->setText(DisplayText(Path));
  Comm->SendCommand(gpListFolder);
  Comm->SendString(Path);
  ListState = lsListing;
  IsBusy = true;
  SinceLastPacket.start();
  ListingWatch.start();
  return true;
}

bool TGPDir::HandlePacket(const std::uint8_t* packet) {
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
      ShowFreeSpace(packet);
      break;
    default:
      break;
  }
  return true;
}

// A length above 12 counts as 12, and the size follows the counted length.
void TGPDir::AddReceivedEntry(const std::uint8_t* packet) {
  const std::size_t length = std::min<std::size_t>(packet[NameLengthOffset], MaxNameLength);
  const std::uint32_t size = ReadValue(packet + NameOffset + length);
  const std::uint32_t attributes = packet[1] & 1;
  AddEntry(std::make_unique<TDirEntry>(ReceivedName(packet, length), size, attributes));
  Comm->SendCommand(gpNext);
}

void TGPDir::EndEntries() {
  SortEntries();
  ShowEntryCount();
  ListState = lsAwaitFree;
  Comm->SendCommand(gpGetFreeSpace);
}

void TGPDir::ShowFreeSpace(const std::uint8_t* packet) {
  const std::string total = Kibibytes(ReadValue(packet + TotalSpaceOffset));
  const std::string free = Kibibytes(ReadValue(packet + FreeSpaceOffset));
  FreeLabel->setText(QString::fromStdString(free + " k of " + total + " k free"));
  FinishListing();
}

void TGPDir::FinishListing() {
  ListState = lsIdle;
  IsBusy = false;
  ListingWatch.stop();
}

// A listing the handheld will not complete, because the link went down or it fell
// silent, ends with the entries received so far, so that the user is not locked out.
void TGPDir::WatchListing() {
  if (Comm->Connected() && !SinceLastPacket.hasExpired(SilenceLimit.count())) return;
  SortEntries();
  ShowEntryCount();
  FinishListing();
}
