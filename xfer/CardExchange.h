#pragma once
// One exchange with the handheld for one queued entry: it sends the request, answers
// the handheld's packets and tells when it is over. Each entry gets an exchange made
// afresh and owns it while it runs, so that ending the entry is destroying it.

#include <cstdint>
#include <functional>
#include <string>

#include "CardRules.h"
#include "LinkLog.h"
#include "Packet.h"
#include "TransferEntry.h"

class Gp32Comm;

// What an exchange came to after its start or a packet.
struct ExchangeStep {
  enum Outcome : std::uint8_t { Going, Done, Failed };
  Outcome Result = Going;
  // Why it failed, for Failed.
  EntryState Failure = EntryState::CannotStart;

  static ExchangeStep Continue() { return {}; }
  static ExchangeStep Finished() { return {Done}; }
  static ExchangeStep FailWith(EntryState failure) { return {Failed, failure}; }
};

// The queue's side of an exchange: the link it sends through, and the running entry's
// snapshot, which the exchange fills in as it goes and has the queue report.
struct ExchangeContext {
  Gp32Comm& Comm;
  TransferStatus& Status;
  std::function<void()> Report;
};

class CardExchange {
 public:
  CardExchange() = default;
  virtual ~CardExchange() = default;
  CardExchange(const CardExchange&) = delete;
  CardExchange& operator=(const CardExchange&) = delete;

  // Sends the request; fails, with nothing sent, when the entry cannot be asked for.
  virtual ExchangeStep Start() = 0;
  // One packet from the handheld, each one while the exchange runs.
  virtual ExchangeStep HandlePacket(const std::uint8_t* packet) = 0;
  // What the next packet from the handheld carries.
  virtual PacketContent ExpectedContent() const { return PacketContent::Protocol; }
  // Failing now may leave an incomplete file on the card.
  virtual bool CardFileInDoubt() const { return false; }
  // Hands what the exchange received to the entry's outcome, as it ends.
  virtual void TakeResults(EntryOutcome& /*outcome*/) {}

 protected:
  static std::string JoinPath(const std::optional<std::string>& folder, const std::string& name) {
    return folder.value_or(std::string()) + name;
  }
};
