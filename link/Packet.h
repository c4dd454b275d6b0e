#pragma once
// The handheld's packet forms: every transfer is exactly 256 bytes, numbers are
// 32-bit little-endian, text is 8-bit. Each form's layout lives here alone, as a
// Make function that lays a packet out and a Read function that takes it apart;
// the rest of the program never looks at a packet's bytes by position.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t PacketSize = 256;
// A string packet holds its length byte, the text and a terminating zero.
inline constexpr std::size_t MaxStringLength = 254;
inline constexpr std::size_t KeyLength = 16;

using Packet = std::array<std::uint8_t, PacketSize>;

// Every opcode of the protocol, by its name.
enum Gp32Opcode : std::uint8_t {
  gpNext = 0x03,
  gpUploadRefused = 0x08,
  gpGetFreeSpace = 0x20,
  gpFreeSpace = 0x21,
  gpGetBiosVersion = 0x40,
  gpDownloadFile = 0x70,
  gpDownloadNextBlock = 0x71,
  gpDownloadBlockData = 0x72,
  gpDownloadDone = 0x73,
  gpListFolder = 0x95,
  gpFolderEntry = 0x96,
  gpFolderEnd = 0x97,
  gpMakeFolder = 0xA0,
  gpMakeFolderDone = 0xA1,
  gpDeleteFolder = 0xB0,
  gpDeleteFolderDone = 0xB1,
  gpDeleteFile = 0xC0,
  gpDeleteFileDone = 0xC1,
  gpUploadFile = 0xD0,
  gpUploadWantName = 0xD1,
  gpUploadWantBlockSize = 0xD2,
  gpUploadWantBlock = 0xD3,
  gpUploadDone = 0xD4,
  gpUploadWantSize = 0xD7,
  gpGetSmcId = 0xE0,
  gpGetPduId = 0xE1,
  gpUploadFailed = 0xFF,
};

// Commands, acknowledgements and the handheld's upload requests: the opcode alone.
Packet MakeCommandPacket(std::uint8_t opcode);
// The opcode of any packet that starts with one.
std::uint8_t ReadOpcode(const std::uint8_t* packet);

// A path or name: its length byte, the text, a terminating zero. Nothing when the
// text is longer than a string packet can carry.
std::optional<Packet> MakeStringPacket(std::string_view text);
// Nothing when a zero byte hides in the counted text: the text before the zero could
// name another file than the one meant.
std::optional<std::string> ReadStringPacket(const std::uint8_t* packet);

// One number alone: a download's size and block length, an upload's size and block size.
Packet MakeValuePacket(std::uint32_t value);
std::uint32_t ReadValuePacket(const std::uint8_t* packet);

// One entry of a folder listing: its attributes, its counted name, then its size.
struct ListingEntry {
  std::string Name;
  bool IsFolder = false;
  std::uint32_t Size = 0;
  bool operator==(const ListingEntry&) const = default;
};
// A name longer than the card holds goes out cut to its length, as it would be read.
Packet MakeListingEntryPacket(const ListingEntry& entry);
// A length above 12 counts as 12, and the size follows the counted length; the name
// stops at its counted length or at a zero byte, whichever comes first.
ListingEntry ReadListingEntryPacket(const std::uint8_t* packet);

// The card's size and the bytes free on it, which close a listing.
struct FreeSpace {
  std::uint32_t Total = 0;
  std::uint32_t Free = 0;
  bool operator==(const FreeSpace&) const = default;
};
Packet MakeFreeSpacePacket(const FreeSpace& space);
FreeSpace ReadFreeSpacePacket(const std::uint8_t* packet);

// The unit and card ids travel masked with a key the PC chooses for each request.
using HandheldId = std::array<std::uint8_t, KeyLength>;
using RequestKey = std::array<std::uint8_t, KeyLength>;

// The opcode, then the 16 key characters with no length byte and no terminator.
struct KeyedRequest {
  std::uint8_t Opcode = 0;
  RequestKey Key{};
  bool operator==(const KeyedRequest&) const = default;
};
Packet MakeKeyedRequestPacket(const KeyedRequest& request);
KeyedRequest ReadKeyedRequestPacket(const std::uint8_t* packet);

// The id's 16 bytes, each masked with the key's byte at the same place.
Packet MakeIdReplyPacket(const HandheldId& id, const RequestKey& key);
HandheldId ReadIdReplyPacket(const std::uint8_t* packet, const RequestKey& key);

// Shown as First.Second.Third.
struct BiosVersion {
  std::uint8_t First = 0;
  std::uint8_t Second = 0;
  std::uint8_t Third = 0;
  bool operator==(const BiosVersion&) const = default;
};
Packet MakeBiosVersionPacket(const BiosVersion& version);
BiosVersion ReadBiosVersionPacket(const std::uint8_t* packet);
