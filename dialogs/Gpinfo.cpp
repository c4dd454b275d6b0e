#include "Gpinfo.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "DialogForm.h"
#include "Gp32Comm.h"

namespace {
const QString RetrievingText = QStringLiteral("Retrieving...");

// An id that runs past the edit still shows from its first digit.
void ShowFromStart(QLineEdit& edit, const QString& text) {
  edit.setText(text);
  edit.setCursorPosition(0);
}

QLineEdit* MakeReadOnlyEdit(QWidget* parent, const char* name, const QRect& bounds) {
  auto* edit = new QLineEdit(RetrievingText, parent);
  edit->setObjectName(QLatin1String(name));
  edit->setGeometry(bounds);
  edit->setReadOnly(true);
  return edit;
}
}  // namespace

TGp32Info::TGp32Info(QWidget* owner, Gp32Comm* comm)
    : TFixedDialog(owner, QStringLiteral("Gp32Info"), QStringLiteral("Info"), QSize(327, 111)),
      Comm(comm) {
  Label1 = MakeFormLabel(this, "Label1", QStringLiteral("BIOS Version:"), QPoint(16, 16));
  Label2 = MakeFormLabel(this, "Label2", QStringLiteral("PDUID:"), QPoint(16, 48));
  Label3 = MakeFormLabel(this, "Label3", QStringLiteral("SMCID:"), QPoint(16, 80));
  BIOSEdit = MakeReadOnlyEdit(this, "BIOSEdit", QRect(88, 12, 233, 21));
  PDUIDEdit = MakeReadOnlyEdit(this, "PDUIDEdit", QRect(88, 44, 233, 21));
  SMCIDEdit = MakeReadOnlyEdit(this, "SMCIDEdit", QRect(88, 76, 233, 21));
  setTabOrder(BIOSEdit, PDUIDEdit);
  setTabOrder(PDUIDEdit, SMCIDEdit);
}

void TGp32Info::showEvent(QShowEvent* event) {
  TFixedDialog::showEvent(event);
  FormShow();
}

// The edits keep the previous showing's values until the new answers arrive.
void TGp32Info::FormShow() {
  SendKeyedRequest(gpGetPduId);
  Step = ifAwaitPduId;
  Active = true;
}

void TGp32Info::MakeKey() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  for (char& character : Key) {
    const int r = std::rand() % 36;
    character = static_cast<char>(r < 10 ? '0' + r : 'A' + (r - 10));
  }
}

void TGp32Info::SendKeyedRequest(std::uint8_t opcode) {
  MakeKey();
  Comm->QueuePacket(MakeKeyedCommandPacket(opcode, std::string_view(Key.data(), Key.size())));
}

void TGp32Info::ApplyKey(Packet& packet) const {
  for (std::size_t i = 0; i < KeyLength; ++i) packet[i] ^= static_cast<std::uint8_t>(Key[i]);
}

QString TGp32Info::HexText(const Packet& packet) {
  QString text;
  for (std::size_t i = 0; i < KeyLength; ++i)
    text += QStringLiteral("%1").arg(unsigned{packet[i]}, 2, 16, QLatin1Char('0')).toUpper();
  return text;
}

QString TGp32Info::VersionText(const Packet& packet) {
  return QStringLiteral("%1.%2.%3")
      .arg(unsigned{packet[15]})
      .arg(unsigned{packet[13]})
      .arg(unsigned{packet[12]});
}

bool TGp32Info::HandlePacket(const std::uint8_t* received) {
  if (!Active) return false;
  Packet packet;
  std::copy_n(received, PacketSize, packet.begin());
  switch (Step) {
    case ifAwaitPduId:
      ApplyKey(packet);
      ShowFromStart(*PDUIDEdit, HexText(packet));
      Step = ifAwaitSmcId;
      SendKeyedRequest(gpGetSmcId);
      break;
    case ifAwaitSmcId:
      ApplyKey(packet);
      ShowFromStart(*SMCIDEdit, HexText(packet));
      Step = ifAwaitBiosVersion;
      Comm->SendCommand(gpGetBiosVersion);
      break;
    case ifAwaitBiosVersion:
      ShowFromStart(*BIOSEdit, VersionText(packet));
      Step = ifIdle;
      break;
    default:
      break;
  }
  return true;
}
