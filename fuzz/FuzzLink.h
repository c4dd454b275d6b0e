#pragma once
// What every fuzz target shares: the input cut into the handheld's 256-byte packets,
// and a link over the scripted backend whose writes all go out, so that every packet
// the code under test sends is on record.

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "Gp32Comm.h"
#include "ScriptedPlatform.h"

// The timers of the code under test need an application object; none of them fires,
// since no target runs an event loop.
inline void MakeFuzzApplication() {
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
}

// The input as the packets the handheld sends; the last one is padded with zeros.
inline std::vector<Packet> SplitPackets(const std::uint8_t* data, std::size_t size) {
  std::vector<Packet> packets;
  for (std::size_t offset = 0; offset < size; offset += PacketSize) {
    Packet packet{};
    std::memcpy(packet.data(), data + offset, std::min(PacketSize, size - offset));
    packets.push_back(packet);
  }
  return packets;
}

class RecordedLink {
 public:
  RecordedLink() {
    auto platform = std::make_unique<ScriptedPlatform>();
    Platform = platform.get();
    Comm = std::make_unique<Gp32Comm>(std::move(platform));
    Comm->SetFailureSink([this](const LinkFailure&) { ++Errors; });
    if (!Comm->Connect()) std::abort();
  }

  // Lets every queued packet go out, one write completing after the other.
  void Flush() {
    while (Platform->WritePending()) {
      Platform->CompleteWrite();
      Comm->Poll();
    }
  }

  const std::vector<Packet>& Sent() const { return Platform->Written; }

  ScriptedPlatform* Platform = nullptr;  // owned by Comm
  std::unique_ptr<Gp32Comm> Comm;
  int Errors = 0;
};
