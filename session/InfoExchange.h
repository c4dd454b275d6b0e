#pragma once
// Reading the handheld's unit id, card id and BIOS version: two keyed requests whose
// answers come back masked with the key, then the version. Free of widgets; the
// information dialog shows what it reads.

#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>

#include "Packet.h"
#include "SilenceWatch.h"

class Gp32Comm;

class InfoExchange : public QObject {
  Q_OBJECT

 public:
  explicit InfoExchange(Gp32Comm& comm, std::chrono::milliseconds silenceLimit = SilenceWatch::DefaultLimit);

  // Asks afresh for all three; the answers come as the signals below, in their order.
  void Start();
  // An answer is awaited.
  bool Busy() const { return Step != ifIdle; }
  // For the exchanges that follow.
  void SetSilenceLimit(std::chrono::milliseconds limit) { Watch.SetLimit(limit); }
  // Last receiver of the dispatch chain: once started, the exchange takes every packet.
  bool HandlePacket(const std::uint8_t* packet);

 signals:
  // The ids as 32 hexadecimal digits, the version as "major.minor.build".
  void PduIdRead(const QString& id);
  void SmcIdRead(const QString& id);
  void BiosVersionRead(const QString& version);
  // The exchange ended before the last answer: the link went down, or the handheld
  // fell silent. The values not read yet will not come.
  void Unanswered(bool linkDown);

 private:
  enum : std::uint8_t { ifIdle = 0, ifAwaitPduId = 1, ifAwaitSmcId = 2, ifAwaitBiosVersion = 3 };

  void EndUnanswered(bool linkDown);
  void MakeKey();
  void SendKeyedRequest(std::uint8_t opcode);
  static QString HexText(const HandheldId& id);
  static QString VersionText(const BiosVersion& version);

  Gp32Comm& Comm;
  bool Active = false;
  RequestKey Key{};
  std::uint8_t Step = ifIdle;
  SilenceWatch Watch;
};
