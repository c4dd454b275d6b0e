// The information exchange, whatever the handheld answers: the unit id, then the card
// id, then the BIOS version are asked for, each only once the answer before it came;
// the ids are shown as 32 hex digits and the version as three numbers; once the
// version came, nothing more is taken or sent.

#include <QRegularExpression>

#include "FuzzLink.h"
#include "InfoExchange.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  MakeFuzzApplication();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RecordedLink link;
  InfoExchange info(*link.Comm);
  QStringList shown;
  static const QRegularExpression idText(QStringLiteral("^[0-9A-F]{32}$"));
  static const QRegularExpression versionText(QStringLiteral("^\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
  QObject::connect(&info, &InfoExchange::PduIdRead, [&](const QString& id) {
    Require(idText.match(id).hasMatch(), "a unit id that is not 32 hex digits");
    shown << id;
  });
  QObject::connect(&info, &InfoExchange::SmcIdRead, [&](const QString& id) {
    Require(idText.match(id).hasMatch(), "a card id that is not 32 hex digits");
    shown << id;
  });
  QObject::connect(&info, &InfoExchange::BiosVersionRead, [&](const QString& version) {
    Require(versionText.match(version).hasMatch(), "a version that is not three numbers");
    shown << version;
  });

  info.Start();
  link.Flush();
  const std::uint8_t expected[] = {gpGetPduId, gpGetSmcId, gpGetBiosVersion};
  std::size_t answers = 0;
  for (const Packet& packet : SplitPackets(data, size)) {
    info.HandlePacket(packet.data());
    link.Flush();
    if (answers < 3) ++answers;
    Require(static_cast<std::size_t>(shown.size()) == answers, "an answer shown twice or not at all");
    const std::size_t requests = std::min<std::size_t>(answers + 1, 3);
    Require(link.Sent().size() == requests, "a request sent early, twice or after the end");
  }
  for (std::size_t i = 0; i < link.Sent().size(); ++i)
    Require(ReadOpcode(link.Sent()[i].data()) == expected[i], "the requests out of order");
  return 0;
}
