// An upload, whatever the handheld asks: each request gets its one answer (the name,
// the file's size, a block size never past what is left), data goes out only for a
// block announced and not yet sent, and the data sent is the file's bytes in order.
// Once the entry ended, nothing is taken and nothing sent.

#include <algorithm>

#include "FuzzFolder.h"
#include "FuzzLink.h"
#include "TimeOfDay.h"
#include "TransferEngine.h"

namespace {
std::string SampleFile() {
  std::string bytes(1500, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + i / 256);
  return bytes;
}

// Checks the engine's answer to one request of the handheld's.
class UploadCheck {
 public:
  explicit UploadCheck(std::string file) : File(std::move(file)) {}

  void Answered(std::uint8_t request, const std::vector<Packet>& answer) {
    switch (request) {
      case gpUploadWantName:
        Require(answer.size() == 1 && ReadStringPacket(answer[0].data()) == "SAVE.SAV", "the name answer");
        return;
      case gpUploadWantSize:
        Require(answer.size() == 1 && ReadValuePacket(answer[0].data()) == File.size(), "the size answer");
        return;
      case gpUploadWantBlockSize:
        Require(answer.size() == 1, "one block size");
        Announced = ReadValuePacket(answer[0].data());
        Require(Announced <= File.size() - Offset, "a block past the end of the file");
        return;
      case gpUploadWantBlock:
        CheckBlock(answer);
        return;
      default:
        Require(answer.empty(), "an answer to a packet that asks for nothing");
    }
  }

 private:
  void CheckBlock(const std::vector<Packet>& answer) {
    if (Announced == 0) {
      Require(answer.empty(), "data sent for a block that was not announced");
      return;
    }
    Require(answer.size() == (Announced + PacketSize - 1) / PacketSize, "a block of the wrong packet count");
    for (std::size_t i = 0; i < answer.size(); ++i) {
      const std::size_t length = std::min<std::size_t>(PacketSize, Announced - i * PacketSize);
      Require(std::memcmp(answer[i].data(), File.data() + Offset + i * PacketSize, length) == 0,
              "data that is not the file's bytes in order");
    }
    Offset += Announced;
    Announced = 0;
  }

  std::string File;
  std::size_t Offset = 0;
  std::uint32_t Announced = 0;
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  MakeFuzzApplication();
  // A fixed clock: the block size doubles at every request, the same for every run.
  SetTimeOfDaySource([] { return TimeOfDay{}; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzFolder folder;
  const std::string pcFolder = folder.Fresh();
  const std::string file = SampleFile();
  WriteWhole(pcFolder + "SAVE.SAV", file);
  RecordedLink link;
  TransferEngine engine(link.Comm.get());
  engine.AddTransfer(pcFolder, "gp:\\", "SAVE.SAV", EntryKind::Upload, 0);
  link.Flush();
  Require(link.Sent().size() == 2 && ReadOpcode(link.Sent()[0].data()) == gpUploadFile &&
              ReadStringPacket(link.Sent()[1].data()) == "gp:\\",
          "the upload did not start with its request and folder");

  UploadCheck check(file);
  for (const Packet& packet : SplitPackets(data, size)) {
    const bool running = engine.CurrentState() == TransferEngine::stUpload;
    const std::size_t sentBefore = link.Sent().size();
    const bool taken = engine.HandlePacket(packet.data());
    link.Flush();
    Require(taken == running, "a packet was taken with no upload running, or refused by one");
    const std::vector<Packet> answer(link.Sent().begin() + static_cast<std::ptrdiff_t>(sentBefore), link.Sent().end());
    if (!running) {
      Require(answer.empty(), "packets sent after the entry ended");
      continue;
    }
    // An entry that ends, well or not, sends nothing more.
    if (engine.CurrentState() != TransferEngine::stUpload) {
      Require(answer.empty(), "packets sent by the answer that ended the entry");
      continue;
    }
    check.Answered(ReadOpcode(packet.data()), answer);
  }
  return 0;
}
