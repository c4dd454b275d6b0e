#pragma once
// A file of the PC copied to the card: the handheld asks for the name, the size, then
// block sizes and blocks by turns, and says when the file is done. The block grows or
// shrinks with the time the handheld takes between its requests.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CardExchange.h"
#include "LocalFiles.h"
#include "TimeOfDay.h"

class UploadExchange final : public CardExchange {
 public:
  // Opens the file at once: the entry takes the size the file has now, which is the
  // size sent and shown from the start on. The entry outlives its exchange.
  UploadExchange(ExchangeContext& context, TransferEntry& entry);

  ExchangeStep Start() override;
  ExchangeStep HandlePacket(const std::uint8_t* packet) override;
  bool CardFileInDoubt() const override { return InDoubt; }

 private:
  ExchangeStep Answer(std::uint8_t request);
  void AdaptBlockSize();
  void SetBlock(std::uint32_t size);
  void AnnounceBlock();
  ExchangeStep SendBlock();

  ExchangeContext& Context;
  const TransferEntry& Entry;
  std::unique_ptr<UploadSource> Source;
  // The name as the card spells it.
  std::string CardName;
  std::uint32_t Remaining = 0;
  std::uint32_t Block = 0;
  // The next block, read before its size is announced.
  std::unique_ptr<std::uint8_t[]> BlockData;
  bool BlockRead = false;
  // Why the upload was stopped with a block of 0 bytes; the handheld's next answer
  // ends the entry with it.
  std::optional<EntryState> SourceFailure;
  // The size has gone out and the handheld has not ended the exchange itself (done,
  // refused or failed): failing now leaves the card's file in doubt.
  bool InDoubt = false;
  // When the handheld last asked for a size or a block size.
  TimeOfDay Stamp;
};
