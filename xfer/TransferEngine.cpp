#include "TransferEngine.h"

#include <algorithm>
#include <utility>

#include "DownloadExchange.h"
#include "ListingExchange.h"
#include "Packet.h"
#include "RequestExchange.h"
#include "UploadExchange.h"

namespace {
constexpr int WatchdogIntervalMs = 1000;
// The 15th tick without a consumed packet ends the run.
constexpr std::int8_t SilentTicksAllowed = 14;
// A snapshot's folders and name are shown up to the card's longest path; a longer
// text, which only a PC path can be, is shown as none rather than cut.
std::string ShownText(const std::optional<std::string>& text) {
  if (!text || text->size() > LongestShownStatusText) return std::string();
  return *text;
}

bool IsCopy(const TransferEntry& entry) { return IsCopyKind(entry.Kind); }

// A delete names its path by folder and name.
std::optional<std::string> EntryPath(const TransferEntry& entry) {
  if (!entry.FileName) return std::nullopt;
  return entry.DestDir.value_or(std::string()) + *entry.FileName;
}

TransferEngine::EngineState StateOf(EntryKind kind) {
  switch (kind) {
    case EntryKind::Download:
      return TransferEngine::stDownload;
    case EntryKind::Upload:
      return TransferEngine::stUpload;
    case EntryKind::MakeFolder:
      return TransferEngine::stMakeFolder;
    case EntryKind::RemoveFolder:
      return TransferEngine::stDeleteFolder;
    case EntryKind::RemoveFile:
      return TransferEngine::stDeleteFile;
    case EntryKind::ListFolder:
      break;
  }
  return TransferEngine::stListFolder;
}
}  // namespace

TransferEngine::TransferEngine(Gp32Comm* comm) : Comm(comm), Context{*comm, CurrentStatus, [this] { PushStatus(); }} {
  Watchdog.setInterval(WatchdogIntervalMs);
  QObject::connect(&Watchdog, &QTimer::timeout, [this] { WatchdogTimer(); });
}

TransferEngine::~TransferEngine() = default;

// Marks the engine at work for the scope of one of its entry points; a link loss
// reported meanwhile is acted on when the outermost one returns.
class TransferEngine::WorkScope {
 public:
  explicit WorkScope(TransferEngine& engine) : Engine(engine), Outermost(!engine.Working) { Engine.Working = true; }
  ~WorkScope() {
    if (!Outermost) return;
    Engine.Working = false;
    Engine.FailRunIfLinkLost();
  }
  WorkScope(const WorkScope&) = delete;
  WorkScope& operator=(const WorkScope&) = delete;

 private:
  TransferEngine& Engine;
  bool Outermost;
};

void TransferEngine::AddTransfer(std::optional<std::string> sourceFolder, std::optional<std::string> destFolder,
                                 std::optional<std::string> fileName, EntryKind kind, std::uint32_t size) {
  AddEntry(TransferEntry(std::move(sourceFolder), std::move(destFolder), std::move(fileName), kind, size));
}

void TransferEngine::AddEntry(TransferEntry entry) {
  std::vector<TransferEntry> one;
  one.push_back(std::move(entry));
  AddEntries(std::move(one));
}

void TransferEngine::AddEntries(std::vector<TransferEntry> entries) {
  if (entries.empty()) return;
  const WorkScope scope(*this);
  const bool idle = Queue.empty();
  // Entries queued on an idle engine begin a run, unless a command holds one open.
  if (idle && !Held) StartRun();
  for (TransferEntry& entry : entries) {
    CountIn(entry);
    Queue.push_back(std::make_unique<TransferEntry>(std::move(entry)));
  }
  Waiting = static_cast<std::int32_t>(Queue.size()) - 1;
  if (!idle) return;
  if (StartTransfer()) return;
  PushStatus();
  DropUnstartedHead();
  // A run of nothing but entries that could not start ends here too.
  if (Queue.empty()) return QueueRanEmpty();
  // The entry's own callback may have queued another one in its place.
  StartWaitingEntries();
}

bool TransferEngine::HandlePacket(const std::uint8_t* packet) {
  if (!Running) return false;
  const WorkScope scope(*this);
  Ticks = 0;
  const ExchangeStep step = Running->HandlePacket(packet);
  if (step.Result == ExchangeStep::Done) FinishTransfer(EntryOutcome::Done);
  if (step.Result == ExchangeStep::Failed) EndFailedEntry(step.Failure);
  return true;
}

TransferEngine::EngineState TransferEngine::CurrentState() const {
  return Running ? StateOf(Queue.front()->Kind) : stIdle;
}

void TransferEngine::AbortTransfers() {
  if (!Queue.empty()) AbortRequested = true;
  if (InRun) Aborted = true;
}

void TransferEngine::HoldRun() {
  if (!InRun) StartRun();
  Held = true;
}

void TransferEngine::ReleaseRun() {
  const WorkScope scope(*this);
  Held = false;
  if (!InRun || !Queue.empty()) return;
  if (Tally.Entries == 0) {
    InRun = false;
    return;
  }
  EndRun();
}

void TransferEngine::AddRunFound(std::uint32_t files, std::uint64_t bytes) {
  Tally.FilesFound += files;
  Tally.BytesFound += bytes;
}

void TransferEngine::StartRun() {
  Tally = RunTally{.Run = Tally.Run + 1};
  InRun = true;
  Aborted = false;
}

void TransferEngine::WatchdogTimer() {
  if (++Ticks <= SilentTicksAllowed) return;
  const WorkScope scope(*this);
  FailRun(EntryState::TimedOut);
}

void TransferEngine::LinkLost() {
  LinkLostPending = true;
  if (!Working) FailRunIfLinkLost();
}

void TransferEngine::FailRunIfLinkLost() {
  if (!std::exchange(LinkLostPending, false) || Queue.empty()) return;
  FailRun(EntryState::Disconnected);
}

// The running entry and every one queued behind it fail with the same status.
void TransferEngine::FailRun(EntryState failure) {
  Ticks = 0;
  CurrentStatus.State = failure;
  CurrentStatus.UploadCutShort = Running && Running->CardFileInDoubt();
  PushStatus();
  EndEntry(EntryOutcome::Failed);
  if (AbortRequested) {
    AbortRequested = false;
    ClearQueue();
  }
  while (!Queue.empty()) {
    FillStatus(*Queue.front());
    CurrentStatus.State = failure;
    PushStatus();
    DropUnstartedHead();
  }
  QueueRanEmpty();
}

// The exchange runs only once its request is out: until then the engine is idle.
bool TransferEngine::StartTransfer() {
  TransferEntry& entry = RunningEntry();
  std::unique_ptr<CardExchange> exchange = MakeExchange(entry);
  FillStatus(entry);
  CurrentStatus.State = EntryState::Started;
  PushStatus();
  if (entry.KnownFailure) return FailWith(*entry.KnownFailure);
  // An entry of no kind known, or a listing of no folder: nothing would ever end an
  // entry that sends nothing, and it would hold the queue.
  if (!exchange) return FailWith(EntryState::CannotStart);
  const ExchangeStep started = exchange->Start();
  if (started.Result == ExchangeStep::Failed) return FailWith(started.Failure);
  Running = std::move(exchange);
  StartWatchdog();
  return true;
}

// Made before the entry's first snapshot: an upload's file is opened and its size,
// which may have changed since the pane listed it, counted in the run.
std::unique_ptr<CardExchange> TransferEngine::MakeExchange(TransferEntry& entry) {
  if (entry.KnownFailure) return nullptr;
  switch (entry.Kind) {
    case EntryKind::Download:
      return std::make_unique<DownloadExchange>(Context, entry);
    case EntryKind::Upload: {
      const std::uint32_t listedSize = entry.Size;
      auto upload = std::make_unique<UploadExchange>(Context, entry);
      Tally.Bytes = Tally.Bytes - listedSize + entry.Size;
      return upload;
    }
    case EntryKind::MakeFolder:
      return std::make_unique<RequestExchange>(Context, gpMakeFolder, entry.DestDir);
    case EntryKind::RemoveFolder:
      return std::make_unique<RequestExchange>(Context, gpDeleteFolder, EntryPath(entry));
    case EntryKind::RemoveFile:
      return std::make_unique<RequestExchange>(Context, gpDeleteFile, EntryPath(entry));
    case EntryKind::ListFolder:
      if (!entry.SourceDir) return nullptr;
      return std::make_unique<ListingExchange>(*Comm, *entry.SourceDir);
  }
  // A kind no exchange knows, as a damaged entry may carry.
  return nullptr;
}

void TransferEngine::FinishTransfer(EntryOutcome::ResultKind result) {
  EndEntry(result);
  if (AbortRequested) {
    AbortRequested = false;
    ClearQueue();
    QueueRanEmpty();
    return;
  }
  if (Queue.empty()) {
    QueueRanEmpty();
    return;
  }
  StartWaitingEntries();
}

void TransferEngine::PushStatus() {
  FillRunFigures();
  Reports.Push(CurrentStatus);
  if (SnapshotQueued) SnapshotQueued();
}

// The snapshot's entry is the queue's first while there is one; its bytes count from
// what it has moved, never beyond its own size.
void TransferEngine::FillRunFigures() {
  std::uint64_t inFlight = 0;
  if (!Queue.empty() && IsCopy(*Queue.front()) && CurrentStatus.BytesLeft < CurrentStatus.TotalSize)
    inFlight = std::min(Queue.front()->Size, CurrentStatus.TotalSize - CurrentStatus.BytesLeft);
  CurrentStatus.Run = Tally.Run;
  CurrentStatus.FileCount = Tally.Files;
  CurrentStatus.FileNumber = std::min(Tally.Files, Tally.FilesEnded + 1);
  CurrentStatus.RunBytesTotal = Tally.Bytes;
  CurrentStatus.RunBytesDone = std::min(Tally.Bytes, Tally.BytesEnded + inFlight);
  CurrentStatus.RunEntries = Tally.Entries;
  CurrentStatus.RunEntriesEnded = Tally.EntriesEnded;
  CurrentStatus.RunWalking = Held && !Tally.Work;
  CurrentStatus.RunFilesFound = Tally.FilesFound;
  CurrentStatus.RunBytesFound = Tally.BytesFound;
}

void TransferEngine::CountIn(const TransferEntry& entry) {
  ++Tally.Entries;
  if (entry.Kind != EntryKind::ListFolder) Tally.Work = true;
  if (!IsCopy(entry)) return;
  ++Tally.Files;
  Tally.Bytes += entry.Size;
}

void TransferEngine::CountOut(const TransferEntry& entry) {
  ++Tally.EntriesEnded;
  if (!IsCopy(entry)) return;
  ++Tally.FilesEnded;
  Tally.BytesEnded += entry.Size;
}

// Whoever queued a dropped entry learns of it once the queue is empty, so that
// what it queues in answer starts a run of its own.
void TransferEngine::ClearQueue() {
  std::deque<std::unique_ptr<TransferEntry>> dropped = std::exchange(Queue, {});
  Waiting = 0;
  // Dropped entries leave the run's figures: they will never be done.
  for (const auto& entry : dropped) {
    --Tally.Entries;
    if (!IsCopy(*entry)) continue;
    --Tally.Files;
    Tally.Bytes -= entry->Size;
  }
  for (const auto& entry : dropped) {
    if (!entry->Ended) continue;
    EntryOutcome outcome;
    outcome.Result = EntryOutcome::Dropped;
    entry->Ended(outcome);
  }
}

void TransferEngine::FillStatus(const TransferEntry& entry) {
  CurrentStatus.SourceDir = ShownText(entry.SourceDir);
  CurrentStatus.DestDir = ShownText(entry.DestDir);
  CurrentStatus.FileName = ShownText(entry.FileName);
  CurrentStatus.TotalSize = entry.Size;
  CurrentStatus.BytesLeft = entry.Size;
  CurrentStatus.QueueCount = Waiting;
  CurrentStatus.Kind = entry.Kind;
  CurrentStatus.UploadCutShort = false;
}

bool TransferEngine::FailWith(EntryState failure) {
  CurrentStatus.State = failure;
  return false;
}

void TransferEngine::EndFailedEntry(EntryState failure) {
  CurrentStatus.State = failure;
  CurrentStatus.UploadCutShort = Running->CardFileInDoubt();
  PushStatus();
  FinishTransfer(EntryOutcome::Failed);
}

// Ending the running exchange closes what it had open (an unfinished download leaves
// nothing behind); the entry leaves the queue, and nothing is started.
void TransferEngine::EndEntry(EntryOutcome::ResultKind result) {
  EntryOutcome outcome;
  if (Running) Running->TakeResults(outcome);
  Running.reset();
  CurrentStatus.UploadCutShort = false;
  if (!Queue.empty()) TellEnded(*Queue.front(), result, std::move(outcome));
  DropQueueHead();
  CurrentStatus.QueueCount = Waiting;
}

// The entry is still at the queue's front while its callback runs, so that anything
// the callback queues waits behind the entries already there.
void TransferEngine::TellEnded(TransferEntry& entry, EntryOutcome::ResultKind result, EntryOutcome outcome) {
  if (!entry.Ended) return;
  outcome.Result = result;
  if (result == EntryOutcome::Failed) outcome.Failure = CurrentStatus.State;
  const EntryEnded ended = std::move(entry.Ended);
  ended(outcome);
}

void TransferEngine::StartWaitingEntries() {
  while (!Queue.empty()) {
    if (StartTransfer()) return;
    PushStatus();
    DropUnstartedHead();
    if (Queue.empty()) QueueRanEmpty();
  }
}

void TransferEngine::DropUnstartedHead() {
  if (!Queue.empty()) TellEnded(*Queue.front(), EntryOutcome::Failed);
  DropQueueHead();
}

// A dropped entry no longer waits, so the count shown for the next one stays true.
void TransferEngine::DropQueueHead() {
  if (!Queue.empty()) {
    CountOut(*Queue.front());
    Queue.pop_front();
  }
  if (Waiting != 0) --Waiting;
}

// The watchdog runs only while the queue holds work: an idle engine has nothing
// to time out. A held run goes on, waiting for what its command queues next.
void TransferEngine::QueueRanEmpty() {
  if (Held) {
    Watchdog.stop();
    return;
  }
  EndRun();
}

void TransferEngine::EndRun() {
  InRun = false;
  CurrentStatus.State = EntryState::QueueDone;
  PushStatus();
  Watchdog.stop();
}

void TransferEngine::StartWatchdog() {
  Ticks = 0;
  Watchdog.start();
}
