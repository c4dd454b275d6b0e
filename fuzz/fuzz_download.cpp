// A download, whatever the handheld answers: the PC file is either the earlier one,
// untouched, or exactly the bytes the handheld announced and sent; nothing else is
// left in the folder; the engine sends only the download's own packets, asks for no
// block it has not been given a length for, and takes nothing once the entry ended.

#include <algorithm>
#include <optional>

#include "FuzzFolder.h"
#include "FuzzLink.h"
#include "TransferEngine.h"

namespace {
const std::string EarlierFile = "the earlier file, which a failed download must leave";

// The download as the handheld's packets describe it, read independently of the
// engine: the size, then blocks of a length each followed by its data packets.
class DownloadModel {
 public:
  void Take(const Packet& packet) {
    if (Broken || Complete()) return;
    if (!Size) {
      Size = ReadValuePacket(packet.data());
      return;
    }
    if (BlockLeft == 0) {
      const std::uint32_t block = ReadValuePacket(packet.data());
      if (block == 0 || block > *Size - Bytes.size()) Broken = true;
      BlockLeft = block;
      return;
    }
    const std::uint32_t chunk = std::min<std::uint32_t>(BlockLeft, PacketSize);
    Bytes.append(reinterpret_cast<const char*>(packet.data()), chunk);
    BlockLeft -= chunk;
  }
  bool Complete() const { return Size && !Broken && Bytes.size() == *Size; }
  // A download of an empty file is complete as soon as its size is known.
  std::string Bytes;
  std::optional<std::uint32_t> Size;
  std::uint32_t BlockLeft = 0;
  bool Broken = false;
};

bool IsDownloadRequest(std::uint8_t opcode) {
  return opcode == gpDownloadNextBlock || opcode == gpDownloadBlockData || opcode == gpNext || opcode == gpDownloadDone;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  MakeFuzzApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder folder;
  const std::string pcFolder = folder.Fresh();
  WriteWhole(pcFolder + "GAME.GXB", EarlierFile);
  RecordedLink link;
  DownloadModel model;
  std::size_t blockLengthsReceived = 0;
  {
    TransferEngine engine(link.Comm.get());
    engine.AddTransfer("gp:\\", pcFolder, "GAME.GXB", EntryKind::Download, 0);
    link.Flush();
    Require(link.Sent().size() == 2 && ReadOpcode(link.Sent()[0].data()) == gpDownloadFile &&
                ReadStringPacket(link.Sent()[1].data()) == "gp:\\GAME.GXB",
            "the download did not start with its request and path");
    for (const Packet& packet : SplitPackets(data, size)) {
      const bool running = engine.CurrentState() == TransferEngine::stDownload;
      const std::size_t sentBefore = link.Sent().size();
      const bool taken = engine.HandlePacket(packet.data());
      link.Flush();
      Require(taken == running, "a packet was taken with no download running, or refused by one");
      if (!running) Require(link.Sent().size() == sentBefore, "packets sent after the entry ended");
      if (!running) continue;
      if (model.Size && model.BlockLeft == 0) ++blockLengthsReceived;
      model.Take(packet);
    }
    std::size_t blockRequests = 0;
    for (std::size_t i = 2; i < link.Sent().size(); ++i) {
      const std::uint8_t opcode = ReadOpcode(link.Sent()[i].data());
      Require(IsDownloadRequest(opcode), "a packet that is not part of a download");
      if (opcode == gpDownloadNextBlock) ++blockRequests;
    }
    // The first request follows the size; every later one a block that was received.
    Require(blockRequests <= blockLengthsReceived + 1, "a block asked for without one received");
  }

  const std::vector<std::string> names = folder.Names();
  Require(names == std::vector<std::string>{"GAME.GXB"}, "the folder holds more or less than the one file");
  const std::string now = ReadWhole(pcFolder + "GAME.GXB");
  if (now != EarlierFile) {
    Require(model.Complete(), "the earlier file was replaced by an incomplete download");
    Require(now == model.Bytes, "the file is not the bytes the handheld sent");
  }
  return 0;
}
