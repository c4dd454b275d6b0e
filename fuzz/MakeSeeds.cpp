// Writes the starting corpus of every fuzz target: exchanges as the handheld and the
// PC really carry them. Run as `quillmere-fuzz-seeds <corpus folder>`; its output is
// kept in fuzz/corpus.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Packet.h"

namespace fs = std::filesystem;

namespace {
using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& bytes, const Packet& packet) { bytes.insert(bytes.end(), packet.begin(), packet.end()); }

// Packets lie end to end with no count or separator. SplitPackets in the fuzz targets cuts the
// file again every PacketSize bytes, so one piece of another length would shift all that follow.
Bytes Packets(const std::vector<Packet>& packets) {
  Bytes bytes;
  for (const Packet& packet : packets) Append(bytes, packet);
  return bytes;
}

// Bytes count up from the seed and wrap after 255: Data(1) is 1, 2, … 255, 0. Packets with
// different seeds differ at every place, so swapped or repeated ones can be told apart.
Packet Data(std::uint8_t seed) {
  Packet packet{};
  for (std::size_t i = 0; i < PacketSize; ++i) packet[i] = static_cast<std::uint8_t>(seed + i);
  return packet;
}

// Makes missing folders and replaces a seed of the same name. Binary mode keeps bytes that look
// like line ends unchanged.
void Write(const fs::path& folder, const std::string& name, const Bytes& bytes) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Listing(const fs::path& corpus) {
  // The order is the one a listing needs: entries, the end of the folder, then the free space,
  // which ends the exchange.
  Write(corpus / "card_listing", "two_entries",
        Packets({MakeListingEntryPacket({"GPMM", true, 0}), MakeListingEntryPacket({"GAME.GXB", false, 1000}),
                 MakeCommandPacket(gpFolderEnd), MakeFreeSpacePacket({16u << 20, 8u << 20})}));
  Write(corpus / "card_listing", "empty", Packets({MakeCommandPacket(gpFolderEnd), MakeFreeSpacePacket({0, 0})}));
}

void Download(const fs::path& corpus) {
  // The size comes first, then each block's length before its data: 600 = 512 + 88. The first
  // block fills two packets; the second uses 88 bytes of its packet, and the other 168 must not
  // reach the file.
  Write(corpus / "download", "two_blocks",
        Packets({MakeValuePacket(600), MakeValuePacket(512), Data(1), Data(2), MakeValuePacket(88), Data(3)}));
  // A size of 0 already completes the file, so the two packets after it test that nothing more is
  // written.
  Write(corpus / "download", "empty_file", Packets({MakeValuePacket(0), MakeValuePacket(0), Data(0)}));
}

// Only the handheld's side is stored, since the code under test supplies the PC's: name, size,
// four rounds of block length and block, then done, 11 packets in all. The second seed is refused
// right after the name.
void Upload(const fs::path& corpus) {
  std::vector<Packet> packets{MakeCommandPacket(gpUploadWantName), MakeCommandPacket(gpUploadWantSize)};
  for (int block = 0; block < 4; ++block) {
    packets.push_back(MakeCommandPacket(gpUploadWantBlockSize));
    packets.push_back(MakeCommandPacket(gpUploadWantBlock));
  }
  packets.push_back(MakeCommandPacket(gpUploadDone));
  Write(corpus / "upload", "whole_file", Packets(packets));
  Write(corpus / "upload", "refused",
        Packets({MakeCommandPacket(gpUploadWantName), MakeCommandPacket(gpUploadRefused)}));
}

void Info(const fs::path& corpus) {
  const RequestKey key{};
  HandheldId id{};
  for (std::size_t i = 0; i < id.size(); ++i) id[i] = static_cast<std::uint8_t>(0x10 + i);
  // The same reply stands twice because the unit id and the card id are asked for one after the
  // other, before the version.
  Write(corpus / "info", "ids_and_version",
        Packets({MakeIdReplyPacket(id, key), MakeIdReplyPacket(id, key), MakeBiosVersionPacket({1, 2, 3})}));
}

void LinkReads(const fs::path& corpus) {
  Bytes bytes;
  // Each record is a flags byte, a length byte and the data. Bit 0 marks a good read; bit 1 means
  // a whole packet, whose 256 bytes the length byte could not express. So 3, 3, 1, 0 are two full
  // reads, one of 20 bytes and a failed one without data. The short read follows full ones so that
  // bytes left over from them would show.
  for (std::uint8_t flags : {3, 3, 1, 0}) {
    bytes.push_back(flags);
    bytes.push_back(flags == 1 ? 20 : 0);
    const Packet data = Data(flags);
    bytes.insert(bytes.end(), data.begin(), data.begin() + (flags & 2 ? PacketSize : (flags == 1 ? 20 : 0)));
  }
  Write(corpus / "link_read", "full_short_failed", bytes);
}

void UsbDescriptors(const fs::path& corpus) {
  // One interface, one setting, number 0, vendor-specific, three endpoints: bulk IN,
  // bulk IN, bulk OUT.
  Write(corpus / "usb_recognition", "handheld", {1, 1, 0, 1, 3, 0x81, 2, 0x82, 2, 0x03, 2});
  // Ends with the same three endpoints as the seed above, but behind another interface, so looking
  // at the first interface alone is not enough.
  Write(corpus / "usb_recognition", "mass_storage_then_handheld",
        {2, 1, 0, 0, 8, 2, 0x81, 2, 0x02, 2, 1, 1, 1, 3, 0x81, 2, 0x82, 2, 0x03, 2});
}

// A command and its path travel as two packets. The result of MakeStringPacket is used without a
// test, so the path must be one it accepts.
std::vector<Packet> Request(std::uint8_t opcode, const std::string& path) {
  return {MakeCommandPacket(opcode), *MakeStringPacket(path)};
}

// Here the direction turns round: these seeds hold what the PC sends, beginning with a request.
void Simulated(const fs::path& corpus) {
  std::vector<Packet> list = Request(gpListFolder, "gp:\\");
  for (int i = 0; i < 5; ++i) list.push_back(MakeCommandPacket(gpNext));
  list.push_back(MakeCommandPacket(gpGetFreeSpace));
  Write(corpus / "sim", "list_root", Packets(list));

  std::vector<Packet> download = Request(gpDownloadFile, "gp:\\GAME.GXB");
  for (std::uint8_t opcode : {gpDownloadNextBlock, gpDownloadBlockData, gpNext, gpDownloadDone})
    download.push_back(MakeCommandPacket(opcode));
  Write(corpus / "sim", "download", Packets(download));

  std::vector<Packet> upload = Request(gpUploadFile, "gp:\\GPMM\\");
  upload.push_back(*MakeStringPacket("NEW.TXT"));
  // The first 300 is the file's size, the second the length of its only block. The block takes two
  // packets, of which the second counts for 44 bytes.
  upload.push_back(MakeValuePacket(300));
  upload.push_back(MakeValuePacket(300));
  upload.push_back(Data(7));
  upload.push_back(Data(8));
  Write(corpus / "sim", "upload", Packets(upload));

  Write(corpus / "sim", "delete_file", Packets(Request(gpDeleteFile, "gp:\\GAME.GXB")));
  Write(corpus / "sim", "delete_through_link", Packets(Request(gpDeleteFile, "gp:\\LINK\\KEEP.TXT")));
  Write(corpus / "sim", "make_folder", Packets(Request(gpMakeFolder, "gp:\\SAVES")));
  Write(corpus / "sim", "delete_folder", Packets(Request(gpDeleteFolder, "gp:\\GPMM")));
}
}  // namespace

// Nothing here is random, so a second run writes the same bytes again. Seeds that are no longer
// written stay in the folder until removed by hand.
int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const fs::path corpus = argv[1];
  Listing(corpus);
  Download(corpus);
  Upload(corpus);
  Info(corpus);
  LinkReads(corpus);
  UsbDescriptors(corpus);
  Simulated(corpus);
  return 0;
}
