#pragma once
// What the transfer engine queues and what it reports: the entries, their kinds, the
// states and snapshots of a run, and what an entry came to.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Packet.h"

// What a queued entry does.
enum class EntryKind : std::uint8_t {
  Download,
  Upload,
  MakeFolder,
  // Remove, not Delete: <windows.h> makes DeleteFile a macro.
  RemoveFolder,
  RemoveFile,
  // Lists the card folder SourceDir; the entry's Ended callback gets what it holds.
  ListFolder,
};

// Downloads and uploads: a run's files.
inline bool IsCopyKind(EntryKind kind) { return kind == EntryKind::Download || kind == EntryKind::Upload; }

// What a snapshot reports of its entry, or of the run for QueueDone.
enum class EntryState : std::uint8_t {
  Started,
  // An upload's size went out; the handheld answered with its block size.
  SizeReceived,
  UnexpectedReply,
  DeviceFailed,
  TimedOut,
  Disconnected,
  OpenFailed,
  FileIoFailed,
  SourceChanged,
  CannotStart,
  Refused,
  // Failures the planner of a copy finds before anything is sent; the entry carries
  // one and ends with it in its turn, so that it is reported in the run's order.
  FolderInTheWay,
  FileInTheWay,
  FolderNotMade,
  FolderUnreadable,
  FolderNotListed,
  // A card name this PC cannot hold as it is (Windows' device names, a dot or space at
  // the end): refused by the planner and by the engine, never written under another name.
  NameRefusedByPc,
  // The queue ran empty: the run is over.
  QueueDone,
};

// The longest folder or name a snapshot shows: a packet's longest string.
inline constexpr std::size_t LongestShownStatusText = MaxStringLength;

// One snapshot of the engine's progress, with the questions its readers ask.
struct TransferStatus {
  // What tells one entry's snapshots from the next entry's: its folders, name and kind.
  using EntryKey = std::tuple<std::string, std::string, std::string, EntryKind>;

  std::string SourceDir;
  std::string DestDir;
  std::string FileName;
  std::uint32_t TotalSize = 0;
  std::uint32_t BytesLeft = 0;
  std::int32_t QueueCount = 0;
  EntryState State = EntryState::Started;
  EntryKind Kind = EntryKind::Download;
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
  bool UploadCutShort = false;

  // The entry ended on the PC's side (a PC file, a refusal, a planner's failure) or the
  // queue ran empty: the progress dialog closes and the status line shows the run's
  // closing text. A failure of the link or the handheld is followed by the queue's end.
  bool Finished() const;
  // The snapshot reports the end of an entry that failed. A wrong acknowledgement of a
  // folder or delete request is not one: the engine keeps waiting for the right one.
  bool EndsEntryInFailure() const;
  // Downloads and uploads: the run's files.
  bool IsCopy() const { return IsCopyKind(Kind); }
  // Downloads and listings read the card: their source is the handheld's.
  bool ReadsCard() const { return Kind == EntryKind::Download || Kind == EntryKind::ListFolder; }
  // The card may keep an incomplete file under the entry's name.
  bool CardFileInDoubt() const { return UploadCutShort && Kind == EntryKind::Upload; }
  EntryKey Entry() const { return {SourceDir, DestDir, FileName, Kind}; }
};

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
  // Why it failed, for Failed.
  std::optional<EntryState> Failure;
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
                std::optional<std::string> fileName, EntryKind kind, std::uint32_t size);

  std::optional<std::string> SourceDir;
  std::optional<std::string> DestDir;
  std::optional<std::string> FileName;
  EntryKind Kind;
  std::uint32_t Size;
  EntryEnded Ended;
  // Set for an entry known to fail: it sends nothing and ends with this status.
  std::optional<EntryState> KnownFailure;
};
