#include "Gpinfo.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <utility>

#include "DialogForm.h"
#include "InfoExchange.h"

namespace {
const QString RetrievingText = QStringLiteral("Retrieving...");
const QString NoAnswerText = QStringLiteral("No answer from the handheld");
const QString DisconnectedText = QStringLiteral("The handheld was disconnected");
constexpr int LabelGap = 2;
constexpr int RightMargin = 6;
// The frame, margins and cursor of a line edit around its text.
constexpr int EditChrome = 12;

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
  connect(Info, &TInfoExchange::PduIdRead, this, [this](const QString& id) { ShowValue(*PDUIDEdit, id); });
  connect(Info, &TInfoExchange::SmcIdRead, this, [this](const QString& id) { ShowValue(*SMCIDEdit, id); });
  connect(Info, &TInfoExchange::BiosVersionRead, this,
          [this](const QString& version) { ShowValue(*BIOSEdit, version); });
  connect(Info, &TInfoExchange::Unanswered, this, &TGp32Info::ShowUnanswered);
  FitEditsToText();
}

void TGp32Info::ShowValue(QLineEdit& edit, const QString& text) {
  std::erase(Awaited, &edit);
  ShowFromStart(edit, text);
  FitEditsToText();
}

// A value of an earlier showing that this one could not read again is not shown as if it had.
void TGp32Info::ShowUnanswered(bool linkDown) {
  for (QLineEdit* edit : std::exchange(Awaited, {})) ShowValue(*edit, linkDown ? DisconnectedText : NoAnswerText);
}

// The design's font leaves room for each label and a whole id; a wider one, as on a
// high-density screen, would run the labels into the edits and cut the ids short. The
// edits then move right of the labels and widen to the longest text, and the dialog
// with them.
void TGp32Info::FitEditsToText() {
  const std::array<QLineEdit*, 3> edits{BIOSEdit, PDUIDEdit, SMCIDEdit};
  int labelsRight = 0;
  for (const QLabel* label : {Label1, Label2, Label3}) labelsRight = std::max(labelsRight, label->x() + label->width());
  int textWidth = 0;
  for (const QLineEdit* edit : edits)
    textWidth = std::max(textWidth, edit->fontMetrics().horizontalAdvance(edit->text()) + EditChrome);
  const int left = std::max(BIOSEdit->x(), labelsRight + LabelGap);
  const int editWidth = std::max(BIOSEdit->width(), textWidth);
  if (left == BIOSEdit->x() && editWidth == BIOSEdit->width()) return;
  for (QLineEdit* edit : edits) edit->setGeometry(left, edit->y(), editWidth, edit->height());
  setFixedSize(std::max(width(), left + editWidth + RightMargin), height());
}

void TGp32Info::showEvent(QShowEvent* event) {
  TFixedDialog::showEvent(event);
  FormShow();
}

// The edits keep the previous showing's values until the new answers arrive.
void TGp32Info::FormShow() {
  Awaited = {PDUIDEdit, SMCIDEdit, BIOSEdit};
  Info->Start();
}
