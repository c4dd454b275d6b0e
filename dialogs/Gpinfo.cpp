/*
 * Shows three read-only values that fill in as the information exchange answers. The constructor
 * lays out the labels and edits and connects the exchange's signals; each showing then starts the
 * exchange, and each answer arrives as a signal that writes its own edit. The dialog does not
 * track which answers are still due.
 */
#include "Gpinfo.h"

#include <QLabel>
#include <QLineEdit>

#include "DialogForm.h"
#include "InfoExchange.h"

namespace {
const QString RetrievingText = QStringLiteral("Retrieving...");

// An id that runs past the edit still shows from its first digit.
void ShowFromStart(QLineEdit& edit, const QString& text) {
  edit.setText(text);
  edit.setCursorPosition(0);
}

QLineEdit* MakeReadOnlyEdit(QWidget* parent, const char* name, const QRect& bounds) {
  // The waiting text is set only here, at construction, so a later showing does not bring it back.
  auto* edit = new QLineEdit(RetrievingText, parent);
  edit->setObjectName(QLatin1String(name));
  edit->setGeometry(bounds);
  edit->setReadOnly(true);
  return edit;
}
}  // namespace

TGp32Info::TGp32Info(QWidget* owner, TInfoExchange* info)
    : TFixedDialog(owner, QStringLiteral("Gp32Info"), QStringLiteral("Info"), QSize(327, 111)),
      Info(info) {
  Label1 = MakeFormLabel(this, "Label1", QStringLiteral("BIOS Version:"), QPoint(16, 16));
  Label2 = MakeFormLabel(this, "Label2", QStringLiteral("PDUID:"), QPoint(16, 48));
  Label3 = MakeFormLabel(this, "Label3", QStringLiteral("SMCID:"), QPoint(16, 80));
  BIOSEdit = MakeReadOnlyEdit(this, "BIOSEdit", QRect(88, 12, 233, 21));
  PDUIDEdit = MakeReadOnlyEdit(this, "PDUIDEdit", QRect(88, 44, 233, 21));
  SMCIDEdit = MakeReadOnlyEdit(this, "SMCIDEdit", QRect(88, 76, 233, 21));
  // Each edit is read under its label's name.
  Label1->setBuddy(BIOSEdit);
  Label2->setBuddy(PDUIDEdit);
  Label3->setBuddy(SMCIDEdit);
  setTabOrder(BIOSEdit, PDUIDEdit);
  setTabOrder(PDUIDEdit, SMCIDEdit);
  // Passing this as the context ends the connection when the dialog is destroyed, so a late answer
  // cannot reach a deleted edit.
  connect(Info, &TInfoExchange::PduIdRead, this, [this](const QString& id) { ShowFromStart(*PDUIDEdit, id); });
  connect(Info, &TInfoExchange::SmcIdRead, this, [this](const QString& id) { ShowFromStart(*SMCIDEdit, id); });
  connect(Info, &TInfoExchange::BiosVersionRead, this,
          [this](const QString& version) { ShowFromStart(*BIOSEdit, version); });
}

void TGp32Info::showEvent(QShowEvent* event) {
  // Reading starts on showing, not in the constructor, so opening the dialog again asks again.
  TFixedDialog::showEvent(event);
  FormShow();
}

// The edits keep the previous showing's values until the new answers arrive.
void TGp32Info::FormShow() { Info->Start(); }
