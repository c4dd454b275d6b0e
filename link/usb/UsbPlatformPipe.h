#pragma once
// What UsbPlatform.cpp shares with each system's own part (UsbPlatformPosix.cpp,
// UsbPlatformWindows.cpp): a pipe, and how long a cancelled transfer is waited for.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Packet.h"
#include "UsbPlatform.h"

class CompletionPost;

// A cancelled transfer comes back at once. Should one not, closing its device ends
// it in the kernel, so the wait need not go on for ever.
inline constexpr std::chrono::milliseconds CancelWaitLimit{1000};

// One endpoint with its one transfer. The buffer is the pipe's own, so a transfer
// never writes into memory that its caller may already have given up.
struct UsbPlatform::Pipe {
  UsbPlatform::Device* Owner = nullptr;
  CompletionPost* Posted = nullptr;  // where the event thread posts its completions, if one runs
  std::uint8_t Endpoint = 0;
  std::unique_ptr<libusb_transfer, TransferDeleter> Transfer;
  Packet Buffer{};
  std::uint8_t* Reader = nullptr;  // where a completed read is handed over
  bool InFlight = false;
  std::optional<TransferOutcome> Done;
  // How the last transfer ended, in libusb's words, when it failed.
  std::string Failure;
};
