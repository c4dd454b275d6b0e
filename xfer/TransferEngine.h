#pragma once
// The transfer engine: a queue of operations on the handheld, carried out one at a
// time, reporting every step as a status snapshot.

#include <QTimer>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LinkLog.h"
#include "LocalFiles.h"
#include "Packet.h"
#include "TimeOfDay.h"

class Gp32Comm;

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

class TransferEngine {
 public:
  enum EngineState : std::uint8_t {
    stUpload = 0,
    stDownload = 1,
    stMakeFolder = 2,
    stDeleteFile = 3,
    stDeleteFolder = 4,
    stIdle = 5,
    stListFolder = 6,
  };
  enum DownloadStep : std::uint8_t {
    dlAwaitSize = 0,
    dlAwaitBlockLength = 1,
    dlReceiving = 2,
  };

  // The link is the main window's; the engine only sends through it.
  explicit TransferEngine(Gp32Comm* comm);
  ~TransferEngine();
  TransferEngine(const TransferEngine&) = delete;
  TransferEngine& operator=(const TransferEngine&) = delete;

  // Queues one operation; the first one queued on an idle engine starts at once.
  void AddTransfer(std::optional<std::string> sourceFolder, std::optional<std::string> destFolder,
                   std::optional<std::string> fileName, std::uint8_t kind, std::uint32_t size);
  // Queues a prepared entry, with its Ended callback or known failure.
  void AddEntry(TransferEntry entry);
  // Queues entries together: the first starts only once all are queued, so that its
  // snapshot counts the rest behind it.
  void AddEntries(std::vector<TransferEntry> entries);
  // Offers one received 256-byte packet; true when the engine took it.
  bool HandlePacket(const std::uint8_t* packet);
  // Drops the entries waiting behind the running one once it ends.
  void AbortTransfers();
  // A command that lists the card before it knows what it will do (a card folder's copy
  // or delete) holds its run from its first listing to the last entry it queues: the
  // queue running empty in between does not end the run, so that the command is one
  // run, its figures and its time left counted once. While held, the watchdog rests
  // whenever the queue is empty.
  void HoldRun();
  // The hold ends; a run whose queue is empty ends now (one that never queued
  // anything ends without a word).
  void ReleaseRun();
  // Abort was pressed during the current run: a held run's command queues nothing more.
  bool RunAborted() const { return Aborted; }
  // What a walking command has found so far, shown while it walks.
  void AddRunFound(std::uint32_t files, std::uint64_t bytes);
  // One tick of the 1000 ms watchdog; public so that tests can tick it.
  void WatchdogTimer();
  // The link went down: the running entry and every one behind it fail at once
  // rather than wait for the watchdog. Safe to call from inside the engine's own
  // sends, where the link reports a failed write.
  void LinkLost();

  EngineState CurrentState() const { return State; }
  // What the next packet from the handheld carries: a file's bytes while a download
  // waits for a block's data.
  PacketContent ExpectedContent() const {
    return State == stDownload && SubState == dlReceiving ? PacketContent::FileData : PacketContent::Protocol;
  }
  bool WatchdogRunning() const { return Watchdog.isActive(); }
  // Entries in the queue, the running one included.
  std::size_t QueueLength() const { return Queue.size(); }

  // Snapshots not yet taken by the main window, oldest first. Whoever removes one
  // from the front takes it over.
  std::deque<std::unique_ptr<TransferStatus>> StatusQueue;
  // Told of each snapshot queued. Snapshots come from timers and commands as well as
  // from packets, and whoever drains the queue may have gone to sleep.
  void SetSnapshotQueued(std::function<void()> queued) { SnapshotQueued = std::move(queued); }

 private:
  class WorkScope;

  // The entry that runs is always the queue's first.
  TransferEntry& RunningEntry() { return *Queue.front(); }
  bool StartTransfer();
  void FinishTransfer();
  void PushStatus();
  void FillRunFigures();
  void CountIn(const TransferEntry& entry);
  void CountOut(const TransferEntry& entry);
  void ClearQueue();
  void FillStatus(const TransferEntry& entry);
  bool FailWith(std::uint8_t status);
  void EndFailedEntry();
  void EndEntry(EntryOutcome::ResultKind result);
  void TellEnded(TransferEntry& entry, EntryOutcome::ResultKind result);
  void StartWaitingEntries();
  void DropUnstartedHead();
  void DropQueueHead();
  void StartRun();
  void QueueRanEmpty();
  void EndRun();
  void StartWatchdog();
  void FailRun(std::uint8_t status);
  void FailRunIfLinkLost();

  bool StartDownload();
  bool StartUpload();
  bool StartMakeFolder();
  bool StartDelete(std::uint8_t request, EngineState waitState);
  bool StartListFolder();
  bool HandleListingPacket(const std::uint8_t* packet);
  bool HandleDownloadReply(const std::uint8_t* packet);
  bool ReceiveBlockLength(const std::uint8_t* packet);
  bool ReceiveData(const std::uint8_t* packet);
  bool CompleteDownload();
  void OpenUploadSource(TransferEntry& entry);
  bool HandleUploadRequest(const std::uint8_t* packet);
  void AdaptBlockSize();
  void SetBlock(std::uint32_t size);
  void AnnounceBlock();
  bool SendBlock();
  void HandleAcknowledgement(const std::uint8_t* packet);

  std::deque<std::unique_ptr<TransferEntry>> Queue;
  std::uint32_t Remaining = 0;
  std::uint32_t Block = 0;
  // The running upload reads Source; the running download writes Target, a
  // temporary file that takes the real name only once the whole file is in.
  std::unique_ptr<UploadSource> Source;
  // The upload's next block, read before its size is announced.
  std::unique_ptr<std::uint8_t[]> BlockData;
  bool BlockRead = false;
  // Why the upload was stopped with a block of 0 bytes; the handheld's next answer
  // ends the entry with it.
  std::optional<std::uint8_t> SourceFailure;
  std::unique_ptr<DownloadTarget> Target;
  Gp32Comm* Comm;
  EngineState State = stIdle;
  DownloadStep SubState = dlAwaitSize;
  std::int32_t Waiting = 0;
  bool AbortRequested = false;
  TransferStatus CurrentStatus;
  QTimer Watchdog;
  std::int8_t Ticks = 0;
  // Set while the engine runs its own code; a link loss reported then waits for it to
  // return, since the entry it works on would be freed under it.
  bool Working = false;
  bool LinkLostPending = false;
  // When the handheld last asked for a size or a block size.
  TimeOfDay UploadStamp;
  // Bytes of the download's current block still to come.
  std::uint32_t BlockRemaining = 0;
  // What the running listing has received.
  EntryOutcome Listing;
  // The running entry ended well; read as it leaves the queue.
  bool EntrySucceeded = false;
  // The running upload's size has gone out and the handheld has not ended the exchange
  // itself (done, refused or failed): failing now leaves the card's file in doubt.
  bool UploadInDoubt = false;
  std::function<void()> SnapshotQueued;
  // The running upload's name as the card spells it.
  std::string UploadCardName;
  // A run has begun and not ended; a command holds it; Abort was pressed during it.
  bool InRun = false;
  bool Held = false;
  bool Aborted = false;
  // What the run holds so far and what of it has ended, for the run's figures.
  struct RunTally {
    std::uint32_t Run = 0;
    std::uint32_t Files = 0;
    std::uint32_t FilesEnded = 0;
    std::uint64_t Bytes = 0;
    std::uint64_t BytesEnded = 0;
    std::uint32_t Entries = 0;
    std::uint32_t EntriesEnded = 0;
    // Something other than a listing has been queued.
    bool Work = false;
    std::uint32_t FilesFound = 0;
    std::uint64_t BytesFound = 0;
  };
  RunTally Tally;
};
