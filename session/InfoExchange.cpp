#include "InfoExchange.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "Gp32Comm.h"

TInfoExchange::TInfoExchange(Gp32Comm& comm) : Comm(comm) {}

void TInfoExchange::Start() {
  SendKeyedRequest(gpGetPduId);
  Step = ifAwaitPduId;
  Active = true;
}

void TInfoExchange::MakeKey() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  for (char& character : Key) {
    const int r = std::rand() % 36;
    character = static_cast<char>(r < 10 ? '0' + r : 'A' + (r - 10));
  }
}

void TInfoExchange::SendKeyedRequest(std::uint8_t opcode) {
  MakeKey();
  Comm.QueuePacket(MakeKeyedCommandPacket(opcode, std::string_view(Key.data(), Key.size())));
}

void TInfoExchange::ApplyKey(Packet& packet) const {
  for (std::size_t i = 0; i < KeyLength; ++i) packet[i] ^= static_cast<std::uint8_t>(Key[i]);
}

QString TInfoExchange::HexText(const Packet& packet) {
  QString text;
  for (std::size_t i = 0; i < KeyLength; ++i)
    text += QStringLiteral("%1").arg(unsigned{packet[i]}, 2, 16, QLatin1Char('0')).toUpper();
  return text;
}

QString TInfoExchange::VersionText(const Packet& packet) {
  return QStringLiteral("%1.%2.%3")
      .arg(unsigned{packet[15]})
      .arg(unsigned{packet[13]})
      .arg(unsigned{packet[12]});
}

bool TInfoExchange::HandlePacket(const std::uint8_t* received) {
  if (!Active) return false;
  Packet packet;
  std::copy_n(received, PacketSize, packet.begin());
  switch (Step) {
    case ifAwaitPduId:
      ApplyKey(packet);
      emit PduIdRead(HexText(packet));
      Step = ifAwaitSmcId;
      SendKeyedRequest(gpGetSmcId);
      break;
    case ifAwaitSmcId:
      ApplyKey(packet);
      emit SmcIdRead(HexText(packet));
      Step = ifAwaitBiosVersion;
      Comm.SendCommand(gpGetBiosVersion);
      break;
    case ifAwaitBiosVersion:
      emit BiosVersionRead(VersionText(packet));
      Step = ifIdle;
      break;
    default:
      break;
  }
  return true;
}
