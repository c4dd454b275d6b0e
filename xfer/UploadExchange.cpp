#include "UploadExchange.h"

#include <algorithm>

#include "Gp32Comm.h"
#include "PcPaths.h"

namespace {
constexpr std::uint32_t FirstUploadBlock = 1024;
constexpr std::uint32_t LargestUploadBlock = 65536;
constexpr std::uint32_t OneSecond = 100;  // in hundredths
// Sizes travel as 32-bit values.
constexpr std::uint64_t LargestUploadSize = 0xFFFFFFFFu;
}  // namespace

// The file may have changed since the pane listed it.
UploadExchange::UploadExchange(ExchangeContext& context, TransferEntry& entry) : Context(context), Entry(entry) {
  if (!entry.FileName) return;
  const std::string pcPath = JoinPath(entry.SourceDir, *entry.FileName);
  if (!FitsPath(pcPath)) return;
  Source = UploadSource::Open(pcPath);
  if (!Source || Source->Size() > LargestUploadSize) return;
  entry.Size = static_cast<std::uint32_t>(Source->Size());
}

ExchangeStep UploadExchange::Start() {
  if (!Entry.FileName) return ExchangeStep::FailWith(EntryState::CannotStart);
  const std::optional<std::string> cardName = CardNameOf(*Entry.FileName);
  if (!cardName) return ExchangeStep::FailWith(EntryState::CannotStart);
  CardName = *cardName;
  const std::string pcPath = JoinPath(Entry.SourceDir, *Entry.FileName);
  const std::string handheldFolder = Entry.DestDir.value_or(std::string());
  if (!FitsPath(pcPath) || !FitsPath(handheldFolder)) return ExchangeStep::FailWith(EntryState::CannotStart);
  if (!Source) return ExchangeStep::FailWith(EntryState::OpenFailed);
  if (Source->Size() > LargestUploadSize) return ExchangeStep::FailWith(EntryState::CannotStart);
  Remaining = Entry.Size;
  BlockData = std::make_unique_for_overwrite<std::uint8_t[]>(LargestUploadBlock);
  Context.Comm.SendCommand(gpUploadFile);
  Context.Comm.SendString(handheldFolder);
  SetBlock(std::min(Entry.Size, FirstUploadBlock));
  return ExchangeStep::Continue();
}

ExchangeStep UploadExchange::HandlePacket(const std::uint8_t* packet) {
  const std::uint8_t request = ReadOpcode(packet);
  // The handheld ended the exchange itself: it waits for nothing more of this file.
  if (request == gpUploadDone || request == gpUploadRefused || request == gpUploadFailed) InDoubt = false;
  // The handheld was told to stop; whatever it answers, the entry ends for that reason.
  if (SourceFailure) return ExchangeStep::FailWith(*SourceFailure);
  return Answer(request);
}

ExchangeStep UploadExchange::Answer(std::uint8_t request) {
  switch (request) {
    case gpUploadWantName:
      Context.Comm.SendString(CardName);
      return ExchangeStep::Continue();
    case gpUploadWantSize:
      Context.Comm.SendValue(Entry.Size);
      Stamp = ReadTimeOfDay();
      // From here on the handheld makes the file, and only its own answer tells that
      // it has stopped waiting for the file's bytes.
      InDoubt = true;
      return ExchangeStep::Continue();
    case gpUploadWantBlockSize:
      // The block announced is already read: reading the next one would send the
      // handheld bytes from further on in the file than it expects.
      if (BlockRead) return ExchangeStep::FailWith(EntryState::UnexpectedReply);
      AdaptBlockSize();
      AnnounceBlock();
      return ExchangeStep::Continue();
    case gpUploadWantBlock:
      return SendBlock();
    case gpUploadDone:
      return ExchangeStep::Finished();
    case gpUploadRefused:
      return ExchangeStep::FailWith(EntryState::Refused);
    case gpUploadFailed:
      return ExchangeStep::FailWith(EntryState::DeviceFailed);
    default:
      return ExchangeStep::FailWith(EntryState::UnexpectedReply);
  }
}

// A handheld that asks again within a second gets twice the block, one that took
// longer gets half; the block never outgrows what is left, nor drops to nothing
// while bytes remain.
void UploadExchange::AdaptBlockSize() {
  TimeOfDay now = ReadTimeOfDay();
  const std::uint32_t elapsed = HundredthsSince(Stamp, now);
  if (elapsed < OneSecond) {
    if (Block < LargestUploadBlock && Block < Remaining && 2 * Block <= Remaining) SetBlock(2 * Block);
  } else if (elapsed > OneSecond) {
    SetBlock(Block > 1 ? Block / 2 : Block);
  }
  Stamp = now;
}

void UploadExchange::SetBlock(std::uint32_t size) {
  Block = size;
  Context.Status.BlockSize = size;
}

// The block is read, and the file checked, before its size goes out: a file that
// cannot be read or has changed since its upload started is stopped with a block of
// 0 bytes, which the handheld refuses. Stopping part-way through a block instead would
// leave the handheld taking the next entry's packets as data.
void UploadExchange::AnnounceBlock() {
  BlockRead = Block == 0 || Source->Read(BlockData.get(), Block);
  const bool unchanged = Source->Unchanged();
  if (BlockRead && unchanged) {
    Context.Comm.SendValue(Block);
    return;
  }
  BlockRead = false;
  SourceFailure = unchanged ? EntryState::FileIoFailed : EntryState::SourceChanged;
  Context.Comm.SendValue(0);
}

ExchangeStep UploadExchange::SendBlock() {
  // Data goes out only as announced: a request for a block whose size was not asked
  // for is not part of the exchange.
  if (!std::exchange(BlockRead, false)) return ExchangeStep::FailWith(EntryState::UnexpectedReply);
  for (std::uint32_t offset = 0; offset < Block; offset += PacketSize) {
    Packet data{};
    std::copy_n(BlockData.get() + offset, std::min<std::uint32_t>(Block - offset, PacketSize), data.begin());
    Context.Comm.QueuePacket(data, PacketContent::FileData);
  }
  Remaining -= Block;
  if (Remaining < Block) SetBlock(Remaining);
  Context.Status.BytesLeft = Remaining;
  Context.Report();
  return ExchangeStep::Continue();
}
