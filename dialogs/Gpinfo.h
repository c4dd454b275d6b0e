#pragma once
// The small dialog that reads the handheld's BIOS version, unit id and card id.

#include <array>
#include <cstdint>

#include "DialogForm.h"
#include "Packet.h"

class Gp32Comm;
class QLabel;
class QLineEdit;

class TGp32Info : public TFixedDialog {
  Q_OBJECT

 public:
  TGp32Info(QWidget* owner, Gp32Comm* comm);

  // Last receiver of the dispatch chain: once shown, the dialog takes every packet.
  bool HandlePacket(const std::uint8_t* packet);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* BIOSEdit;
  QLineEdit* PDUIDEdit;
  QLineEdit* SMCIDEdit;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  enum : std::uint8_t { ifIdle = 0, ifAwaitPduId = 1, ifAwaitSmcId = 2, ifAwaitBiosVersion = 3 };

  void FormShow();
  void MakeKey();
  void SendKeyedRequest(std::uint8_t opcode);
  void ApplyKey(Packet& packet) const;
  static QString HexText(const Packet& packet);
  static QString VersionText(const Packet& packet);

  Gp32Comm* Comm;
  bool Active = false;
  std::array<char, KeyLength> Key{};
  std::uint8_t Step = ifIdle;
};
