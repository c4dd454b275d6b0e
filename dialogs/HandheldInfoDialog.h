#pragma once
// The small dialog that shows the handheld's BIOS version, unit id and card id, as
// the session's information exchange reads them.

#include <vector>

#include "DialogForm.h"

class QLabel;
class QLineEdit;
class TInfoExchange;

class TGp32Info : public TFixedDialog {
  Q_OBJECT

 public:
  // The exchange is the session's; showing the dialog starts it.
  TGp32Info(QWidget* owner, TInfoExchange* info);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* BIOSEdit;
  QLineEdit* PDUIDEdit;
  QLineEdit* SMCIDEdit;

  void FormShow();
  void ShowValue(QLineEdit& edit, const QString& text);
  void ShowUnanswered(bool linkDown);
  void FitEditsToText();

  TInfoExchange* Info;
  // The edits whose values this showing has not read yet.
  std::vector<QLineEdit*> Awaited;
};
