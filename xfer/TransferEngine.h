#pragma once
// The transfer engine: a queue of operations on the handheld, carried out one at a
// time, each by an exchange of its own, reporting every step as a status snapshot.

#include <QTimer>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CardExchange.h"
#include "LinkLog.h"
#include "SnapshotQueue.h"
#include "TransferEntry.h"

class Gp32Comm;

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

  // The link is the main window's; the engine only sends through it.
  explicit TransferEngine(Gp32Comm* comm);
  ~TransferEngine();
  TransferEngine(const TransferEngine&) = delete;
  TransferEngine& operator=(const TransferEngine&) = delete;

  // Queues one operation; the first one queued on an idle engine starts at once.
  void AddTransfer(std::optional<std::string> sourceFolder, std::optional<std::string> destFolder,
                   std::optional<std::string> fileName, EntryKind kind, std::uint32_t size);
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

  EngineState CurrentState() const;
  // What the next packet from the handheld carries: a file's bytes while a download
  // waits for a block's data.
  PacketContent ExpectedContent() const { return Running ? Running->ExpectedContent() : PacketContent::Protocol; }
  bool WatchdogRunning() const { return Watchdog.isActive(); }
  // Entries in the queue, the running one included.
  std::size_t QueueLength() const { return Queue.size(); }

  // Snapshots not yet taken by their reader.
  SnapshotQueue& Snapshots() { return Reports; }
  const SnapshotQueue& Snapshots() const { return Reports; }
  // Told of each snapshot queued. Snapshots come from timers and commands as well as
  // from packets, and whoever drains the queue may have gone to sleep.
  void SetSnapshotQueued(std::function<void()> queued) { SnapshotQueued = std::move(queued); }

 private:
  class WorkScope;

  // The entry that runs is always the queue's first.
  TransferEntry& RunningEntry() { return *Queue.front(); }
  bool StartTransfer();
  std::unique_ptr<CardExchange> MakeExchange(TransferEntry& entry);
  void FinishTransfer(EntryOutcome::ResultKind result);
  void PushStatus();
  void FillRunFigures();
  void CountIn(const TransferEntry& entry);
  void CountOut(const TransferEntry& entry);
  void ClearQueue();
  void FillStatus(const TransferEntry& entry);
  bool FailWith(EntryState failure);
  void EndFailedEntry(EntryState failure);
  void EndEntry(EntryOutcome::ResultKind result);
  void TellEnded(TransferEntry& entry, EntryOutcome::ResultKind result, EntryOutcome outcome = {});
  void StartWaitingEntries();
  void DropUnstartedHead();
  void DropQueueHead();
  void StartRun();
  void QueueRanEmpty();
  void EndRun();
  void StartWatchdog();
  void FailRun(EntryState failure);
  void FailRunIfLinkLost();

  std::deque<std::unique_ptr<TransferEntry>> Queue;
  Gp32Comm* Comm;
  std::int32_t Waiting = 0;
  bool AbortRequested = false;
  TransferStatus CurrentStatus;
  SnapshotQueue Reports;
  // What the running entry's exchange works with.
  ExchangeContext Context;
  // The running entry's exchange, from its start to its end; none between entries.
  std::unique_ptr<CardExchange> Running;
  QTimer Watchdog;
  std::int8_t Ticks = 0;
  // Set while the engine runs its own code; a link loss reported then waits for it to
  // return, since the entry it works on would be freed under it.
  bool Working = false;
  bool LinkLostPending = false;
  std::function<void()> SnapshotQueued;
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
