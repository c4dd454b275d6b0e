#include "Packet.h"

#include <algorithm>

Packet MakeCommandPacket(std::uint8_t opcode) {
  Packet packet{};
  packet[0] = opcode;
  return packet;
}

std::optional<Packet> MakeStringPacket(std::string_view text) {
  if (text.size() > MaxStringLength) return std::nullopt;
  Packet packet{};
  packet[0] = static_cast<std::uint8_t>(text.size());
  std::copy(text.begin(), text.end(), packet.begin() + 1);
  return packet;
}

Packet MakeValuePacket(std::uint32_t value) {
  Packet packet{};
  WriteValue(packet.data(), value);
  return packet;
}

Packet MakeKeyedCommandPacket(std::uint8_t opcode, std::string_view key) {
  Packet packet{};
  packet[0] = opcode;
  std::copy_n(key.begin(), std::min(key.size(), KeyLength), packet.begin() + 1);
  return packet;
}

std::uint32_t ReadValue(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

void WriteValue(std::uint8_t* bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}
