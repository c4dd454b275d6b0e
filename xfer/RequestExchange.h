#pragma once
// A request the handheld acknowledges once: make a folder, delete a folder, delete a
// file. The acknowledgement does not say whether the card did it.

#include <cstdint>
#include <optional>
#include <string>

#include "CardExchange.h"

class RequestExchange final : public CardExchange {
 public:
  // The request's opcode (gpMakeFolder, gpDeleteFolder or gpDeleteFile) and its path;
  // without a path the request cannot start.
  RequestExchange(ExchangeContext& context, std::uint8_t request, std::optional<std::string> path);

  ExchangeStep Start() override;
  // A wrong acknowledgement is reported, and the right one still awaited.
  ExchangeStep HandlePacket(const std::uint8_t* packet) override;

 private:
  ExchangeContext& Context;
  std::uint8_t Request;
  std::optional<std::string> Path;
};
