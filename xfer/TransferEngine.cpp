#include "TransferEngine.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "CardRules.h"
#include "Gp32Comm.h"
#include "Packet.h"
#include "PcPaths.h"

namespace {
constexpr int WatchdogIntervalMs = 1000;
// The 15th tick without a consumed packet ends the run.
constexpr std::int8_t SilentTicksAllowed = 14;
constexpr std::uint32_t FirstUploadBlock = 1024;
constexpr std::uint32_t LargestUploadBlock = 65536;
constexpr std::uint32_t OneSecond = 100;  // in hundredths
// Sizes travel as 32-bit values.
constexpr std::uint64_t LargestUploadSize = 0xFFFFFFFFu;
constexpr std::uint8_t KindMask = 0x7F;

void CopyStatusText(char (&field)[StatusTextSize], const std::optional<std::string>& text) {
  std::memset(field, 0, StatusTextSize);
  if (text && text->size() < StatusTextSize - 1) std::memcpy(field, text->data(), text->size());
}

std::string JoinPath(const std::optional<std::string>& folder, const std::string& name) {
  return folder.value_or(std::string()) + name;
}

// The entries that count as the run's files.
bool IsCopy(const TransferEntry& entry) {
  const int kind = entry.Kind & KindMask;
  return kind == xkDownload || kind == xkUpload;
}

std::uint8_t AcknowledgementFor(TransferEngine::EngineState state) {
  switch (state) {
    case TransferEngine::stMakeFolder:
      return gpMakeFolderDone;
    case TransferEngine::stDeleteFile:
      return gpDeleteFileDone;
    default:
      return gpDeleteFolderDone;
  }
}
}  // namespace

TransferEntry::TransferEntry(std::optional<std::string> sourceDir, std::optional<std::string> destDir,
                       std::optional<std::string> fileName, std::uint8_t kind, std::uint32_t size)
    : SourceDir(std::move(sourceDir)), DestDir(std::move(destDir)), FileName(std::move(fileName)), Kind(kind),
      Size(size) {}

TransferEngine::TransferEngine(Gp32Comm* comm) : Comm(comm) {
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
                          std::optional<std::string> fileName, std::uint8_t kind, std::uint32_t size) {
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
  if (State == stIdle) return false;
  const WorkScope scope(*this);
  Ticks = 0;
  switch (State) {
    case stUpload:
      if (!HandleUploadRequest(packet)) EndFailedEntry();
      break;
    case stDownload:
      if (!HandleDownloadReply(packet)) EndFailedEntry();
      break;
    case stListFolder:
      if (!HandleListingPacket(packet)) EndFailedEntry();
      break;
    default:
      HandleAcknowledgement(packet);
      break;
  }
  return true;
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
  FailRun(xsTimedOut);
}

void TransferEngine::LinkLost() {
  LinkLostPending = true;
  if (!Working) FailRunIfLinkLost();
}

void TransferEngine::FailRunIfLinkLost() {
  if (!std::exchange(LinkLostPending, false) || Queue.empty()) return;
  FailRun(xsDisconnected);
}

// The running entry and every one queued behind it fail with the same status.
void TransferEngine::FailRun(std::uint8_t status) {
  Ticks = 0;
  CurrentStatus.Status = status;
  CurrentStatus.CardFileInDoubt = UploadInDoubt;
  PushStatus();
  EndEntry(EntryOutcome::Failed);
  if (AbortRequested) {
    AbortRequested = false;
    ClearQueue();
  }
  while (!Queue.empty()) {
    FillStatus(*Queue.front());
    CurrentStatus.Status = status;
    PushStatus();
    DropUnstartedHead();
  }
  QueueRanEmpty();
}

bool TransferEngine::StartTransfer() {
  TransferEntry& entry = RunningEntry();
  if ((entry.Kind & KindMask) == xkUpload && !entry.KnownFailure) OpenUploadSource(entry);
  Remaining = entry.Size;
  FillStatus(entry);
  CurrentStatus.Status = xsStarted;
  PushStatus();
  if (entry.KnownFailure) return FailWith(*entry.KnownFailure);
  switch (entry.Kind & KindMask) {
    case xkDownload:
      return StartDownload();
    case xkUpload:
      return StartUpload();
    case xkMakeFolder:
      return StartMakeFolder();
    case xkDeleteFolder:
      return StartDelete(gpDeleteFolder, stDeleteFolder);
    case xkDeleteFile:
      return StartDelete(gpDeleteFile, stDeleteFile);
    case xkListFolder:
      return StartListFolder();
    default:
      // Nothing would ever end an entry that sends nothing: it would hold the queue.
      return FailWith(xsCannotStart);
  }
}

void TransferEngine::FinishTransfer() {
  EndEntry(std::exchange(EntrySucceeded, false) ? EntryOutcome::Done : EntryOutcome::Failed);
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
  StatusQueue.push_back(std::make_unique<TransferStatus>(CurrentStatus));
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
  if ((entry.Kind & KindMask) != xkListFolder) Tally.Work = true;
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
  CopyStatusText(CurrentStatus.SourceDir, entry.SourceDir);
  CopyStatusText(CurrentStatus.DestDir, entry.DestDir);
  CopyStatusText(CurrentStatus.FileName, entry.FileName);
  CurrentStatus.TotalSize = entry.Size;
  CurrentStatus.BytesLeft = entry.Size;
  CurrentStatus.QueueCount = Waiting;
  CurrentStatus.Kind = entry.Kind;
  CurrentStatus.CardFileInDoubt = false;
}

bool TransferEngine::FailWith(std::uint8_t status) {
  CurrentStatus.Status = status;
  return false;
}

void TransferEngine::EndFailedEntry() {
  CurrentStatus.CardFileInDoubt = UploadInDoubt;
  PushStatus();
  FinishTransfer();
}

// Closes what the running entry had open (an unfinished download leaves nothing
// behind) and takes it off the queue, without starting anything.
void TransferEngine::EndEntry(EntryOutcome::ResultKind result) {
  Source.reset();
  BlockData.reset();
  BlockRead = false;
  SourceFailure.reset();
  Target.reset();
  Remaining = 0;
  Block = 0;
  State = stIdle;
  SubState = dlAwaitSize;
  UploadInDoubt = false;
  CurrentStatus.CardFileInDoubt = false;
  if (!Queue.empty()) TellEnded(*Queue.front(), result);
  DropQueueHead();
  CurrentStatus.QueueCount = Waiting;
}

// The entry is still at the queue's front while its callback runs, so that anything
// the callback queues waits behind the entries already there.
void TransferEngine::TellEnded(TransferEntry& entry, EntryOutcome::ResultKind result) {
  EntryOutcome outcome = std::exchange(Listing, {});
  if (!entry.Ended) return;
  outcome.Result = result;
  if (result == EntryOutcome::Failed) outcome.Status = CurrentStatus.Status;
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
  CurrentStatus.Status = xsQueueDone;
  PushStatus();
  Watchdog.stop();
}

void TransferEngine::StartWatchdog() {
  Ticks = 0;
  Watchdog.start();
}

bool TransferEngine::StartDownload() {
  const TransferEntry& entry = RunningEntry();
  if (!entry.FileName || !IsSingleEntryName(*entry.FileName)) return FailWith(xsCannotStart);
  if (PcRefusesName(*entry.FileName)) return FailWith(xsNameRefusedByPc);
  const std::string handheldPath = JoinPath(entry.SourceDir, *entry.FileName);
  const std::string pcPath = JoinPath(entry.DestDir, PcNameOf(*entry.FileName));
  if (!FitsPath(handheldPath) || !FitsPath(pcPath)) return FailWith(xsCannotStart);
  Target = DownloadTarget::Create(pcPath);
  if (!Target) return FailWith(xsOpenFailed);
  Comm->SendCommand(gpDownloadFile);
  Comm->SendString(handheldPath);
  State = stDownload;
  SubState = dlAwaitSize;
  StartWatchdog();
  return true;
}

bool TransferEngine::HandleDownloadReply(const std::uint8_t* packet) {
  switch (SubState) {
    case dlAwaitSize:
      SubState = dlAwaitBlockLength;
      Remaining = ReadValuePacket(packet);
      Comm->SendCommand(gpDownloadNextBlock);
      CurrentStatus.Status = xsSizeReceived;
      PushStatus();
      return true;
    case dlAwaitBlockLength:
      return ReceiveBlockLength(packet);
    case dlReceiving:
      return ReceiveData(packet);
  }
  return true;
}

bool TransferEngine::ReceiveBlockLength(const std::uint8_t* packet) {
  Block = ReadValuePacket(packet);
  // More than the file has left would overrun it; nothing while bytes remain would
  // ask for blocks for ever.
  if (Block > Remaining || (Block == 0 && Remaining != 0)) return FailWith(xsUnexpectedReply);
  SubState = dlReceiving;
  BlockRemaining = Block;
  Comm->SendCommand(gpDownloadBlockData);
  return true;
}

bool TransferEngine::ReceiveData(const std::uint8_t* packet) {
  const std::uint32_t chunkLength = std::min<std::uint32_t>(BlockRemaining, PacketSize);
  if (chunkLength != 0 && !Target->Write(packet, chunkLength)) return FailWith(xsFileIoFailed);
  BlockRemaining -= chunkLength;
  Remaining -= chunkLength;
  Comm->SendCommand(gpNext);
  if (BlockRemaining == 0 && Remaining != 0) {
    Comm->SendCommand(gpDownloadNextBlock);
    SubState = dlAwaitBlockLength;
    CurrentStatus.BytesLeft = Remaining;
    PushStatus();
    return true;
  }
  if (Remaining == 0) return CompleteDownload();
  return true;
}

bool TransferEngine::CompleteDownload() {
  Comm->SendCommand(gpDownloadDone);
  CurrentStatus.BytesLeft = 0;
  if (!Target->Commit()) return FailWith(xsFileIoFailed);
  EntrySucceeded = true;
  FinishTransfer();
  return true;
}

// The file may have changed since the pane listed it: the entry takes the size the
// file has as its upload starts, which is the size sent and shown from the start on.
void TransferEngine::OpenUploadSource(TransferEntry& entry) {
  if (!entry.FileName) return;
  const std::string pcPath = JoinPath(entry.SourceDir, *entry.FileName);
  if (!FitsPath(pcPath)) return;
  Source = UploadSource::Open(pcPath);
  if (!Source || Source->Size() > LargestUploadSize) return;
  const auto size = static_cast<std::uint32_t>(Source->Size());
  Tally.Bytes = Tally.Bytes - entry.Size + size;
  entry.Size = size;
}

bool TransferEngine::StartUpload() {
  const TransferEntry& entry = RunningEntry();
  if (!entry.FileName) return FailWith(xsCannotStart);
  const std::optional<std::string> cardName = CardNameOf(*entry.FileName);
  if (!cardName) return FailWith(xsCannotStart);
  UploadCardName = *cardName;
  Block = 0;
  const std::string pcPath = JoinPath(entry.SourceDir, *entry.FileName);
  const std::string handheldFolder = entry.DestDir.value_or(std::string());
  if (!FitsPath(pcPath) || !FitsPath(handheldFolder)) return FailWith(xsCannotStart);
  if (!Source) return FailWith(xsOpenFailed);
  if (Source->Size() > LargestUploadSize) {
    Source.reset();
    return FailWith(xsCannotStart);
  }
  BlockData = std::make_unique_for_overwrite<std::uint8_t[]>(LargestUploadBlock);
  StartWatchdog();
  Comm->SendCommand(gpUploadFile);
  Comm->SendString(handheldFolder);
  SetBlock(std::min(entry.Size, FirstUploadBlock));
  State = stUpload;
  return true;
}

bool TransferEngine::HandleUploadRequest(const std::uint8_t* packet) {
  const std::uint8_t opcode = ReadOpcode(packet);
  // The handheld ended the exchange itself: it waits for nothing more of this file.
  if (opcode == gpUploadDone || opcode == gpUploadRefused || opcode == gpUploadFailed) UploadInDoubt = false;
  // The handheld was told to stop; whatever it answers, the entry ends for that reason.
  if (SourceFailure) return FailWith(*SourceFailure);
  switch (opcode) {
    case gpUploadWantName:
      Comm->SendString(UploadCardName);
      return true;
    case gpUploadWantSize:
      Comm->SendValue(RunningEntry().Size);
      UploadStamp = ReadTimeOfDay();
      // From here on the handheld makes the file, and only its own answer tells that
      // it has stopped waiting for the file's bytes.
      UploadInDoubt = true;
      return true;
    case gpUploadWantBlockSize:
      // The block announced is already read: reading the next one would send the
      // handheld bytes from further on in the file than it expects.
      if (BlockRead) return FailWith(xsUnexpectedReply);
      AdaptBlockSize();
      AnnounceBlock();
      return true;
    case gpUploadWantBlock:
      return SendBlock();
    case gpUploadDone:
      EntrySucceeded = true;
      FinishTransfer();
      return true;
    case gpUploadRefused:
      return FailWith(xsRefused);
    case gpUploadFailed:
      return FailWith(xsDeviceFailed);
    default:
      return FailWith(xsUnexpectedReply);
  }
}

// A handheld that asks again within a second gets twice the block, one that took
// longer gets half; the block never outgrows what is left, nor drops to nothing
// while bytes remain.
void TransferEngine::AdaptBlockSize() {
  TimeOfDay now = ReadTimeOfDay();
  const std::uint32_t elapsed = HundredthsSince(UploadStamp, now);
  if (elapsed < OneSecond) {
    if (Block < LargestUploadBlock && Block < Remaining && 2 * Block <= Remaining) SetBlock(2 * Block);
  } else if (elapsed > OneSecond) {
    SetBlock(Block > 1 ? Block / 2 : Block);
  }
  UploadStamp = now;
}

void TransferEngine::SetBlock(std::uint32_t size) {
  Block = size;
  CurrentStatus.BlockSize = size;
}

// The block is read, and the file checked, before its size goes out: a file that
// cannot be read or has changed since its upload started is stopped with a block of
// 0 bytes, which the handheld refuses. Stopping part-way through a block instead would
// leave the handheld taking the next entry's packets as data.
void TransferEngine::AnnounceBlock() {
  BlockRead = Block == 0 || Source->Read(BlockData.get(), Block);
  const bool unchanged = Source->Unchanged();
  if (BlockRead && unchanged) {
    Comm->SendValue(Block);
    return;
  }
  BlockRead = false;
  SourceFailure = unchanged ? xsFileIoFailed : xsSourceChanged;
  Comm->SendValue(0);
}

bool TransferEngine::SendBlock() {
  // Data goes out only as announced: a request for a block whose size was not asked
  // for is not part of the exchange.
  if (!std::exchange(BlockRead, false)) return FailWith(xsUnexpectedReply);
  for (std::uint32_t offset = 0; offset < Block; offset += PacketSize) {
    Packet data{};
    std::copy_n(BlockData.get() + offset, std::min<std::uint32_t>(Block - offset, PacketSize), data.begin());
    Comm->QueuePacket(data, PacketContent::FileData);
  }
  Remaining -= Block;
  if (Remaining < Block) SetBlock(Remaining);
  CurrentStatus.BytesLeft = Remaining;
  PushStatus();
  return true;
}

bool TransferEngine::StartMakeFolder() {
  const TransferEntry& entry = RunningEntry();
  if (!entry.DestDir || !FitsPath(*entry.DestDir)) return FailWith(xsCannotStart);
  State = stMakeFolder;
  StartWatchdog();
  Comm->SendCommand(gpMakeFolder);
  Comm->SendString(*entry.DestDir);
  return true;
}

bool TransferEngine::StartDelete(std::uint8_t request, EngineState waitState) {
  const TransferEntry& entry = RunningEntry();
  if (!entry.FileName) return FailWith(xsCannotStart);
  const std::string path = JoinPath(entry.DestDir, *entry.FileName);
  if (!FitsPath(path)) return FailWith(xsCannotStart);
  State = waitState;
  StartWatchdog();
  Comm->SendCommand(request);
  Comm->SendString(path);
  return true;
}

void TransferEngine::HandleAcknowledgement(const std::uint8_t* packet) {
  if (ReadOpcode(packet) == AcknowledgementFor(State)) {
    EntrySucceeded = true;
    FinishTransfer();
    return;
  }
  CurrentStatus.Status = xsUnexpectedReply;
  PushStatus();
}

bool TransferEngine::StartListFolder() {
  const TransferEntry& entry = RunningEntry();
  if (!entry.SourceDir || !FitsPath(*entry.SourceDir)) return FailWith(xsCannotStart);
  Listing = {};
  State = stListFolder;
  StartWatchdog();
  Comm->SendCommand(gpListFolder);
  Comm->SendString(*entry.SourceDir);
  return true;
}

// The entries, each asked for in turn, then the card's space, which ends the listing.
bool TransferEngine::HandleListingPacket(const std::uint8_t* packet) {
  switch (ReadOpcode(packet)) {
    case gpFolderEntry:
      Listing.Listed.push_back(ReadListingEntryPacket(packet));
      Comm->SendCommand(gpNext);
      return true;
    case gpFolderEnd:
      Comm->SendCommand(gpGetFreeSpace);
      return true;
    case gpFreeSpace:
      Listing.Space = ReadFreeSpacePacket(packet);
      EntrySucceeded = true;
      FinishTransfer();
      return true;
    default:
      return FailWith(xsUnexpectedReply);
  }
}
