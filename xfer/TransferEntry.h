#pragma once
// What the transfer engine queues and what it reports: the entries, their kinds, the
// status codes and snapshots of a run, and what an entry came to.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Packet.h"

// What a queued entry does.
enum TransferKind : std::uint8_t {
  xkDownload = 2,
  xkUpload = 3,
  xkMakeFolder = 7,
  xkDeleteFolder = 8,
  xkDeleteFile = 9,
  // Lists the card folder SourceDir; the entry's Ended callback gets what it holds.
  xkListFolder = 10,
};

// Status codes of a snapshot; those with xsFinishedBit end a run.
enum TransferStatusCode : std::uint8_t {
  xsUnexpectedReply = 0,
  xsStarted = 1,
  xsDeviceFailed = 16,
  xsSizeReceived = 17,
  xsTimedOut = 32,
  xsDisconnected = 33,
  xsOpenFailed = 64,
  xsQueueDone = 65,
  xsFileIoFailed = 80,
  xsSourceChanged = 81,
  xsCannotStart = 96,
  xsRefused = 112,
  // Failures the planner of a copy finds before anything is sent; the entry carries
  // one and ends with it in its turn, so that it is reported in the run's order.
  xsFolderInTheWay = 82,
  xsFileInTheWay = 83,
  xsFolderNotMade = 84,
  xsFolderUnreadable = 85,
  xsFolderNotListed = 86,
  // A card name this PC cannot hold as it is (Windows' device names, a dot or space at
  // the end): refused by the planner and by the engine, never written under another name.
  xsNameRefusedByPc = 87,
};

inline constexpr std::uint8_t xsFinishedBit = 0x40;

// Room of a snapshot's text fields, terminator included.
inline constexpr std::size_t StatusTextSize = 256;

// One snapshot of the engine's progress; a plain record that copies byte for byte.
struct TransferStatus {
  char SourceDir[StatusTextSize]{};
  char DestDir[StatusTextSize]{};
  char FileName[StatusTextSize]{};
  std::uint32_t TotalSize = 0;
  std::uint32_t BytesLeft = 0;
  std::int32_t QueueCount = 0;
  std::uint8_t Status = 0;
  std::uint8_t Kind = 0;
  std::uint32_t BlockSize = 0;
  // The run the snapshot belongs to, from the first entry queued on an idle engine to
  // the end of the queue; its figures grow as entries join it. Files are the copies
  // (downloads and uploads, known failures included); FileNumber is the one in
  // flight, or the last one once every copy has ended, and never exceeds FileCount.
  std::uint32_t Run = 0;
  std::uint32_t FileNumber = 0;
  std::uint32_t FileCount = 0;
  std::uint64_t RunBytesDone = 0;
  std::uint64_t RunBytesTotal = 0;
  // Every entry of the run, listings and deletes included, for a run that moves no bytes.
  std::uint32_t RunEntriesEnded = 0;
  std::uint32_t RunEntries = 0;
  // The command that began the run still lists the card to learn what it will do (a
  // card folder's copy or delete): nothing but listings is queued yet. The files and
  // bytes it has found so far.
  bool RunWalking = false;
  std::uint32_t RunFilesFound = 0;
  std::uint64_t RunBytesFound = 0;
  // Set on the snapshot of an upload that failed after its size went out and before
  // the handheld ended the exchange itself: the handheld may still wait for the file's
  // bytes and take whatever the PC sends next as them, so the card may keep an
  // incomplete file under the entry's name.
  bool CardFileInDoubt = false;
};

inline bool IsFinished(const TransferStatus& status) { return (status.Status & xsFinishedBit) != 0; }

// What an entry came to, told to whoever queued it the moment it ends.
struct EntryOutcome {
  enum ResultKind : std::uint8_t {
    // Safely done: an upload answered with its done reply, a download under its real
    // name on the PC, a request acknowledged, a listing complete with the card's space.
    Done,
    Failed,
    // Dropped from the queue by an abort before it started.
    Dropped,
  };
  ResultKind Result = Failed;
  // The failure's status code, for Failed.
  std::uint8_t Status = 0;
  // A listing's entries, "." and ".." included, in the order they came, and the card's space.
  std::vector<ListingEntry> Listed;
  FreeSpace Space;
};

// Called from inside the engine: it may queue further entries, but must not wait on
// the user or the link.
using EntryEnded = std::function<void(const EntryOutcome&)>;

// One queued request; a text that was not given stays absent, which is not the
// same as empty.
struct TransferEntry {
  TransferEntry(std::optional<std::string> sourceDir, std::optional<std::string> destDir,
                std::optional<std::string> fileName, std::uint8_t kind, std::uint32_t size);

  std::optional<std::string> SourceDir;
  std::optional<std::string> DestDir;
  std::optional<std::string> FileName;
  std::uint8_t Kind;
  std::uint32_t Size;
  EntryEnded Ended;
  // Set for an entry known to fail: it sends nothing and ends with this status.
  std::optional<std::uint8_t> KnownFailure;
};
