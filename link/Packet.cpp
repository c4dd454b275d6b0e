/*
 * Converts between 256-byte packets and the program's own values. The Make functions start from a
 * zeroed packet, so bytes they do not set go out as 0, and the Read functions take the same
 * offsets apart again. Some forms begin with an opcode and hold their data from byte 1; strings,
 * plain values, id replies and BIOS versions carry none, so the caller must know from the exchange
 * which form to expect. Lengths that come from a packet are capped before they are used as
 * positions.
 */
#include "Packet.h"

#include "CardRules.h"

#include <algorithm>

namespace {
constexpr std::size_t OpcodeOffset = 0;

constexpr std::size_t StringLengthOffset = 0;
constexpr std::size_t StringTextOffset = 1;

constexpr std::size_t ValueOffset = 0;

constexpr std::size_t EntryAttributesOffset = 1;
constexpr std::size_t EntryNameLengthOffset = 2;
constexpr std::size_t EntryNameOffset = 3;
constexpr std::uint8_t FolderAttribute = 0x01;

// Two 4-byte numbers with a gap between them: the total fills bytes 1 to 4 and the free space
// bytes 9 to 12.
constexpr std::size_t TotalSpaceOffset = 1;
constexpr std::size_t FreeSpaceOffset = 9;

constexpr std::size_t KeyOffset = 1;
constexpr std::size_t IdOffset = 0;

// The parts lie in reverse order, and byte 14 between the second and the first is not used.
constexpr std::size_t VersionThirdOffset = 12;
constexpr std::size_t VersionSecondOffset = 13;
constexpr std::size_t VersionFirstOffset = 15;

// The lowest byte comes first: 78 56 34 12 gives 0x12345678. Each byte is widened to 32 unsigned
// bits before its shift, so a top byte of 0x80 or more does not run into an int's sign.
std::uint32_t ReadValue(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

void WriteValue(std::uint8_t* bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}
}  // namespace

Packet MakeCommandPacket(std::uint8_t opcode) {
  Packet packet{};
  packet[OpcodeOffset] = opcode;
  return packet;
}

std::uint8_t ReadOpcode(const std::uint8_t* packet) { return packet[OpcodeOffset]; }

std::optional<Packet> MakeStringPacket(std::string_view text) {
  // At the limit of 254 the text fills bytes 1 to 254, and byte 255 remains the terminating zero.
  if (text.size() > MaxStringLength) return std::nullopt;
  Packet packet{};
  packet[StringLengthOffset] = static_cast<std::uint8_t>(text.size());
  std::copy(text.begin(), text.end(), packet.begin() + StringTextOffset);
  return packet;
}

std::optional<std::string> ReadStringPacket(const std::uint8_t* packet) {
  // A length byte of 255 counts as 254, which keeps the text clear of the packet's last byte.
  const std::size_t length = std::min<std::size_t>(packet[StringLengthOffset], MaxStringLength);
  const std::uint8_t* text = packet + StringTextOffset;
  if (std::find(text, text + length, 0) != text + length) return std::nullopt;
  return std::string(text, text + length);
}

Packet MakeValuePacket(std::uint32_t value) {
  Packet packet{};
  WriteValue(packet.data() + ValueOffset, value);
  return packet;
}

std::uint32_t ReadValuePacket(const std::uint8_t* packet) { return ReadValue(packet + ValueOffset); }

Packet MakeListingEntryPacket(const ListingEntry& entry) {
  // Cut once, up front: the length byte, the copied text and the place of the size must all agree
  // on it.
  const std::size_t length = std::min(entry.Name.size(), MaxCardNameLength);
  Packet packet = MakeCommandPacket(gpFolderEntry);
  packet[EntryAttributesOffset] = entry.IsFolder ? FolderAttribute : 0;
  packet[EntryNameLengthOffset] = static_cast<std::uint8_t>(length);
  std::copy_n(entry.Name.begin(), length, packet.begin() + EntryNameOffset);
  // No terminator lies between name and size: a name of 5 characters takes bytes 3 to 7 and its
  // size bytes 8 to 11.
  WriteValue(packet.data() + EntryNameOffset + length, entry.Size);
  return packet;
}

ListingEntry ReadListingEntryPacket(const std::uint8_t* packet) {
  const std::size_t length = std::min<std::size_t>(packet[EntryNameLengthOffset], MaxCardNameLength);
  const auto* name = reinterpret_cast<const char*>(packet + EntryNameOffset);
  // A zero byte shortens the name alone; the size is still looked for after the full counted
  // length.
  return ListingEntry{std::string(name, std::find(name, name + length, '\0')),
                      (packet[EntryAttributesOffset] & FolderAttribute) != 0,
                      ReadValue(packet + EntryNameOffset + length)};
}

Packet MakeFreeSpacePacket(const FreeSpace& space) {
  Packet packet = MakeCommandPacket(gpFreeSpace);
  WriteValue(packet.data() + TotalSpaceOffset, space.Total);
  WriteValue(packet.data() + FreeSpaceOffset, space.Free);
  return packet;
}

FreeSpace ReadFreeSpacePacket(const std::uint8_t* packet) {
  return FreeSpace{ReadValue(packet + TotalSpaceOffset), ReadValue(packet + FreeSpaceOffset)};
}

Packet MakeKeyedRequestPacket(const KeyedRequest& request) {
  Packet packet = MakeCommandPacket(request.Opcode);
  std::copy(request.Key.begin(), request.Key.end(), packet.begin() + KeyOffset);
  return packet;
}

KeyedRequest ReadKeyedRequestPacket(const std::uint8_t* packet) {
  KeyedRequest request{ReadOpcode(packet), {}};
  std::copy_n(packet + KeyOffset, KeyLength, request.Key.begin());
  return request;
}

Packet MakeIdReplyPacket(const HandheldId& id, const RequestKey& key) {
  Packet packet{};
  // XOR with the same key undoes itself, so ReadIdReplyPacket needs the key of the request: 0x5a ^
  // 0x0f gives 0x55, and 0x55 ^ 0x0f gives 0x5a again.
  for (std::size_t i = 0; i < KeyLength; ++i) packet[IdOffset + i] = id[i] ^ key[i];
  return packet;
}

HandheldId ReadIdReplyPacket(const std::uint8_t* packet, const RequestKey& key) {
  HandheldId id{};
  for (std::size_t i = 0; i < KeyLength; ++i) id[i] = packet[IdOffset + i] ^ key[i];
  return id;
}

Packet MakeBiosVersionPacket(const BiosVersion& version) {
  Packet packet{};
  packet[VersionFirstOffset] = version.First;
  packet[VersionSecondOffset] = version.Second;
  packet[VersionThirdOffset] = version.Third;
  return packet;
}

BiosVersion ReadBiosVersionPacket(const std::uint8_t* packet) {
  return BiosVersion{packet[VersionFirstOffset], packet[VersionSecondOffset], packet[VersionThirdOffset]};
}
