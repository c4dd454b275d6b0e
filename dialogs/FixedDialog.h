#pragma once
// The fixed-size dialog form both dialogs are built on: designed client size, the
// small dialog font, a close box and nothing else in the title bar.

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>

class QLabel;

class FixedDialog : public QDialog {
  Q_OBJECT

 public:
  FixedDialog(QWidget* owner, const QString& objectName, const QString& caption, const QSize& clientSize);

 protected:
  // The forms have no cancel button, so Escape leaves them up; the close box still
  // closes them.
  void keyPressEvent(QKeyEvent* event) override;
};

// A label that sizes itself to its text, as the form's labels do.
QLabel* MakeFormLabel(QWidget* parent, const char* objectName, const QString& caption, const QPoint& topLeft);
void SetLabelCaption(QLabel& label, const QString& caption);
