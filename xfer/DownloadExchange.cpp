/*
 * Runs one download as a small state machine driven by the handheld's packets. Start checks the
 * names, opens the target and sends the request; HandlePacket then passes each packet to the
 * handler for the current step. The size comes first, then a block length and its data packets in
 * turn until nothing remains. Each handler sends the command that brings the next packet, so a
 * step must be set to match what was last asked for.
 */
#include "DownloadExchange.h"

#include <algorithm>

#include "Gp32Comm.h"
#include "PcPaths.h"

DownloadExchange::DownloadExchange(ExchangeContext& context, const TransferEntry& entry)
    : Context(context), Entry(entry) {}

ExchangeStep DownloadExchange::Start() {
  if (!Entry.FileName || !IsSingleEntryName(*Entry.FileName)) return ExchangeStep::FailWith(EntryState::CannotStart);
  if (PcRefusesName(*Entry.FileName)) return ExchangeStep::FailWith(EntryState::NameRefusedByPc);
  const std::string handheldPath = JoinPath(Entry.SourceDir, *Entry.FileName);
  const std::string pcPath = JoinPath(Entry.DestDir, PcNameOf(*Entry.FileName));
  if (!FitsPath(handheldPath) || !FitsPath(pcPath)) return ExchangeStep::FailWith(EntryState::CannotStart);
  // Opened before the request is sent, so a PC file that cannot be made fails the entry with the
  // handheld not yet asked.
  Target = DownloadTarget::Create(pcPath);
  if (!Target) return ExchangeStep::FailWith(EntryState::OpenFailed);
  Context.Comm.SendCommand(gpDownloadFile);
  Context.Comm.SendString(handheldPath);
  return ExchangeStep::Continue();
}

ExchangeStep DownloadExchange::HandlePacket(const std::uint8_t* packet) {
  switch (Step) {
    case AwaitSize:
      return ReceiveSize(packet);
    case AwaitBlockLength:
      return ReceiveBlockLength(packet);
    case AwaitData:
      return ReceiveData(packet);
  }
  return ExchangeStep::Continue();
}

ExchangeStep DownloadExchange::ReceiveSize(const std::uint8_t* packet) {
  Step = AwaitBlockLength;
  // A size of 0 takes the same path: a block length of 0 is accepted, one data packet is awaited
  // with nothing written from it, and the download completes.
  Remaining = ReadValuePacket(packet);
  Context.Comm.SendCommand(gpDownloadNextBlock);
  Context.Status.State = EntryState::SizeReceived;
  Context.Report();
  return ExchangeStep::Continue();
}

ExchangeStep DownloadExchange::ReceiveBlockLength(const std::uint8_t* packet) {
  const std::uint32_t block = ReadValuePacket(packet);
  // More than the file has left would overrun it; nothing while bytes remain would
  // ask for blocks for ever.
  if (block > Remaining || (block == 0 && Remaining != 0)) return ExchangeStep::FailWith(EntryState::UnexpectedReply);
  Step = AwaitData;
  BlockRemaining = block;
  Context.Comm.SendCommand(gpDownloadBlockData);
  return ExchangeStep::Continue();
}

ExchangeStep DownloadExchange::ReceiveData(const std::uint8_t* packet) {
  // The last packet of a block may be only partly file data: a block of PacketSize + 10 bytes
  // takes two packets, and 10 bytes are written from the second. As a block is never longer than
  // Remaining, neither subtraction below can wrap.
  const std::uint32_t chunkLength = std::min<std::uint32_t>(BlockRemaining, PacketSize);
  if (chunkLength != 0 && !Target->Write(packet, chunkLength)) return ExchangeStep::FailWith(EntryState::FileIoFailed);
  BlockRemaining -= chunkLength;
  Remaining -= chunkLength;
  Context.Comm.SendCommand(gpNext);
  // The block is used up but the file is not, so the next packet is a length again. Progress is
  // reported here, once per block rather than per packet.
  if (BlockRemaining == 0 && Remaining != 0) {
    Context.Comm.SendCommand(gpDownloadNextBlock);
    Step = AwaitBlockLength;
    Context.Status.BytesLeft = Remaining;
    Context.Report();
    return ExchangeStep::Continue();
  }
  if (Remaining == 0) return Complete();
  return ExchangeStep::Continue();
}

ExchangeStep DownloadExchange::Complete() {
  Context.Comm.SendCommand(gpDownloadDone);
  Context.Status.BytesLeft = 0;
  // The file can still fail here, after all its bytes have arrived.
  if (!Target->Commit()) return ExchangeStep::FailWith(EntryState::FileIoFailed);
  return ExchangeStep::Finished();
}
