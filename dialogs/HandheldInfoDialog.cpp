#include "HandheldInfoDialog.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <utility>

#include "FixedDialog.h"
#include "InfoExchange.h"

namespace {
QString RetrievingText() { return HandheldInfoDialog::tr("Retrieving..."); }
QString NoAnswerText() { return HandheldInfoDialog::tr("No answer from the handheld"); }
QString DisconnectedText() { return HandheldInfoDialog::tr("The handheld was disconnected"); }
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
  auto* edit = new QLineEdit(RetrievingText(), parent);
  edit->setObjectName(QLatin1String(name));
  edit->setGeometry(bounds);
  edit->setReadOnly(true);
  return edit;
}
}  // namespace

HandheldInfoDialog::HandheldInfoDialog(QWidget* owner, InfoExchange* info)
    : FixedDialog(owner, QStringLiteral("HandheldInfoDialog"), tr("Info"), QSize(327, 111)), Info(info) {
  BiosVersionLabel = MakeFormLabel(this, "BiosVersionLabel", tr("BIOS Version:"), QPoint(16, 16));
  UnitIdLabel = MakeFormLabel(this, "UnitIdLabel", tr("PDUID:"), QPoint(16, 48));
  CardIdLabel = MakeFormLabel(this, "CardIdLabel", tr("SMCID:"), QPoint(16, 80));
  BiosVersionEdit = MakeReadOnlyEdit(this, "BiosVersionEdit", QRect(88, 12, 233, 21));
  UnitIdEdit = MakeReadOnlyEdit(this, "UnitIdEdit", QRect(88, 44, 233, 21));
  CardIdEdit = MakeReadOnlyEdit(this, "CardIdEdit", QRect(88, 76, 233, 21));
  // Each edit is read under its label's name.
  BiosVersionLabel->setBuddy(BiosVersionEdit);
  UnitIdLabel->setBuddy(UnitIdEdit);
  CardIdLabel->setBuddy(CardIdEdit);
  setTabOrder(BiosVersionEdit, UnitIdEdit);
  setTabOrder(UnitIdEdit, CardIdEdit);
  connect(Info, &InfoExchange::PduIdRead, this, [this](const QString& id) { ShowValue(*UnitIdEdit, id); });
  connect(Info, &InfoExchange::SmcIdRead, this, [this](const QString& id) { ShowValue(*CardIdEdit, id); });
  connect(Info, &InfoExchange::BiosVersionRead, this,
          [this](const QString& version) { ShowValue(*BiosVersionEdit, version); });
  connect(Info, &InfoExchange::Unanswered, this, &HandheldInfoDialog::ShowUnanswered);
  FitEditsToText();
}

void HandheldInfoDialog::ShowValue(QLineEdit& edit, const QString& text) {
  std::erase(Awaited, &edit);
  ShowFromStart(edit, text);
  FitEditsToText();
}

// A value of an earlier showing that this one could not read again is not shown as if it had.
void HandheldInfoDialog::ShowUnanswered(bool linkDown) {
  for (QLineEdit* edit : std::exchange(Awaited, {})) ShowValue(*edit, linkDown ? DisconnectedText() : NoAnswerText());
}

// The design's font leaves room for each label and a whole id; a wider one, as on a
// high-density screen, would run the labels into the edits and cut the ids short. The
// edits then move right of the labels and widen to the longest text, and the dialog
// with them.
void HandheldInfoDialog::FitEditsToText() {
  const std::array<QLineEdit*, 3> edits{BiosVersionEdit, UnitIdEdit, CardIdEdit};
  int labelsRight = 0;
  for (const QLabel* label : {BiosVersionLabel, UnitIdLabel, CardIdLabel})
    labelsRight = std::max(labelsRight, label->x() + label->width());
  int textWidth = 0;
  for (const QLineEdit* edit : edits)
    textWidth = std::max(textWidth, edit->fontMetrics().horizontalAdvance(edit->text()) + EditChrome);
  const int left = std::max(BiosVersionEdit->x(), labelsRight + LabelGap);
  const int editWidth = std::max(BiosVersionEdit->width(), textWidth);
  if (left == BiosVersionEdit->x() && editWidth == BiosVersionEdit->width()) return;
  for (QLineEdit* edit : edits) edit->setGeometry(left, edit->y(), editWidth, edit->height());
  setFixedSize(std::max(width(), left + editWidth + RightMargin), height());
}

void HandheldInfoDialog::showEvent(QShowEvent* event) {
  FixedDialog::showEvent(event);
  StartReading();
}

// The edits keep the previous showing's values until the new answers arrive.
void HandheldInfoDialog::StartReading() {
  Awaited = {UnitIdEdit, CardIdEdit, BiosVersionEdit};
  Info->Start();
}
