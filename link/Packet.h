#pragma once
// The handheld's packet forms: every transfer is exactly 256 bytes, numbers are
// 32-bit little-endian, text is 8-bit.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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

Packet MakeCommandPacket(std::uint8_t opcode);
// Nothing when the text is longer than a string packet can carry.
std::optional<Packet> MakeStringPacket(std::string_view text);
Packet MakeValuePacket(std::uint32_t value);
// Opcode, then the 16 key characters with no length byte and no terminator.
Packet MakeKeyedCommandPacket(std::uint8_t opcode, std::string_view key);

std::uint32_t ReadValue(const std::uint8_t* bytes);
void WriteValue(std::uint8_t* bytes, std::uint32_t value);
