/*
 * Asks the handheld for two ids and then its BIOS version, one request at a time. Step says which
 * answer is awaited, and HandlePacket reads the next packet as that answer, emits it and sends the
 * next request. When the silence watch ends the exchange early, Step goes idle while Active stays
 * set, so later packets are taken unread.
 */
#include "InfoExchange.h"

#include <cstdlib>
#include <ctime>

#include "Gp32Comm.h"

InfoExchange::InfoExchange(Gp32Comm& comm, std::chrono::milliseconds silenceLimit)
    : Comm(comm), Watch(comm, silenceLimit, [this](bool linkDown) { EndUnanswered(linkDown); }) {}

void InfoExchange::Start() {
  SendKeyedRequest(gpGetPduId);
  Step = ifAwaitPduId;
  Active = true;
  Watch.Start();
}

// The exchange stays active: a late answer is taken, and dropped, at the end of the
// dispatch chain.
void InfoExchange::EndUnanswered(bool linkDown) {
  if (Step == ifIdle) return;
  Step = ifIdle;
  emit Unanswered(linkDown);
}

void InfoExchange::MakeKey() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  for (std::uint8_t& character : Key) {
    const int r = std::rand() % 36;
    // Digits come first, then capitals: 9 gives '9', 10 gives 'A', 35 gives 'Z'.
    character = static_cast<std::uint8_t>(r < 10 ? '0' + r : 'A' + (r - 10));
  }
}

void InfoExchange::SendKeyedRequest(std::uint8_t opcode) {
  MakeKey();
  Comm.QueuePacket(MakeKeyedRequestPacket({opcode, Key}));
}

QString InfoExchange::HexText(const HandheldId& id) {
  QString text;
  for (const std::uint8_t byte : id)
    text += QStringLiteral("%1").arg(unsigned{byte}, 2, 16, QLatin1Char('0')).toUpper();
  return text;
}

QString InfoExchange::VersionText(const BiosVersion& version) {
  return QStringLiteral("%1.%2.%3")
      .arg(unsigned{version.First})
      .arg(unsigned{version.Second})
      .arg(unsigned{version.Third});
}

bool InfoExchange::HandlePacket(const std::uint8_t* packet) {
  if (!Active) return false;
  Watch.Heard();
  switch (Step) {
    case ifAwaitPduId:
      // Read before the next request goes out, since SendKeyedRequest replaces the Key this reply
      // needs.
      emit PduIdRead(HexText(ReadIdReplyPacket(packet, Key)));
      Step = ifAwaitSmcId;
      SendKeyedRequest(gpGetSmcId);
      break;
    case ifAwaitSmcId:
      emit SmcIdRead(HexText(ReadIdReplyPacket(packet, Key)));
      Step = ifAwaitBiosVersion;
      Comm.SendCommand(gpGetBiosVersion);
      break;
    case ifAwaitBiosVersion:
      // Idle and unwatched before the signal, so that a slot calling Start again does not have its
      // new exchange undone here.
      Step = ifIdle;
      Watch.Stop();
      emit BiosVersionRead(VersionText(ReadBiosVersionPacket(packet)));
      break;
    default:
      break;
  }
  return true;
}
