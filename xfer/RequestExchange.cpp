/*
 * Sends one opcode and its path to the handheld, then waits for the opcode that answers that
 * request.
 */
#include "RequestExchange.h"

#include <utility>

#include "Gp32Comm.h"

namespace {
std::uint8_t AcknowledgementOf(std::uint8_t request) {
  switch (request) {
    case gpMakeFolder:
      return gpMakeFolderDone;
    case gpDeleteFile:
      return gpDeleteFileDone;
    default:
      return gpDeleteFolderDone;
  }
}
}  // namespace

RequestExchange::RequestExchange(ExchangeContext& context, std::uint8_t request, std::optional<std::string> path)
    : Context(context), Request(request), Path(std::move(path)) {}

ExchangeStep RequestExchange::Start() {
  // Checked before anything is sent, so a missing or unfit path fails the entry with no command
  // gone out.
  if (!Path || !FitsPath(*Path)) return ExchangeStep::FailWith(EntryState::CannotStart);
  Context.Comm.SendCommand(Request);
  Context.Comm.SendString(*Path);
  return ExchangeStep::Continue();
}

ExchangeStep RequestExchange::HandlePacket(const std::uint8_t* packet) {
  if (ReadOpcode(packet) == AcknowledgementOf(Request)) return ExchangeStep::Finished();
  Context.Status.State = EntryState::UnexpectedReply;
  Context.Report();
  // The engine zeroes its silent ticks for this packet too, so the wait starts afresh.
  return ExchangeStep::Continue();
}
