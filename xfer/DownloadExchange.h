#pragma once
// A file of the card copied to the PC: its size, then block by block, each block's
// length and its data packets, written to a temporary file that takes the file's real
// name only once the whole file is in.

#include <cstdint>
#include <memory>

#include "CardExchange.h"
#include "LocalFiles.h"

class DownloadExchange final : public CardExchange {
 public:
  // The entry outlives its exchange.
  DownloadExchange(ExchangeContext& context, const TransferEntry& entry);

  ExchangeStep Start() override;
  ExchangeStep HandlePacket(const std::uint8_t* packet) override;
  PacketContent ExpectedContent() const override {
    return Step == AwaitData ? PacketContent::FileData : PacketContent::Protocol;
  }

 private:
  enum DownloadStep : std::uint8_t { AwaitSize, AwaitBlockLength, AwaitData };

  ExchangeStep ReceiveSize(const std::uint8_t* packet);
  ExchangeStep ReceiveBlockLength(const std::uint8_t* packet);
  ExchangeStep ReceiveData(const std::uint8_t* packet);
  ExchangeStep Complete();

  ExchangeContext& Context;
  const TransferEntry& Entry;
  std::unique_ptr<DownloadTarget> Target;
  DownloadStep Step = AwaitSize;
  // Bytes of the file, and of its current block, still to come.
  std::uint32_t Remaining = 0;
  std::uint32_t BlockRemaining = 0;
};
