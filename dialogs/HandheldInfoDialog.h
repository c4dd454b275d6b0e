#pragma once
// The small dialog that shows the handheld's BIOS version, unit id and card id, as
// the session's information exchange reads them.

#include <vector>

#include "FixedDialog.h"

class QLabel;
class QLineEdit;
class InfoExchange;

class HandheldInfoDialog : public FixedDialog {
  Q_OBJECT

 public:
  // The exchange is the session's; showing the dialog starts it.
  HandheldInfoDialog(QWidget* owner, InfoExchange* info);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* BiosVersionLabel;
  QLabel* UnitIdLabel;
  QLabel* CardIdLabel;
  QLineEdit* BiosVersionEdit;
  QLineEdit* UnitIdEdit;
  QLineEdit* CardIdEdit;

  void StartReading();
  void ShowValue(QLineEdit& edit, const QString& text);
  void ShowUnanswered(bool linkDown);
  void FitEditsToText();

  InfoExchange* Info;
  // The edits whose values this showing has not read yet.
  std::vector<QLineEdit*> Awaited;
};
