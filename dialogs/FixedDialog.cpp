#include "FixedDialog.h"

#include <QKeyEvent>
#include <QLabel>

namespace {
constexpr int DialogFontPixelSize = 11;

// The forms were laid out for a narrow sans-serif face; a wide one would make the
// labels run into the edits. The first of these that is installed is taken.
const QStringList DialogFontFamilies = {
    QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
    QStringLiteral("Nimbus Sans"),          QStringLiteral("Arial"),           QStringLiteral("Helvetica")};
}  // namespace

FixedDialog::FixedDialog(QWidget* owner, const QString& objectName, const QString& caption, const QSize& clientSize)
    : QDialog(owner) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  QFont dialogFont = font();
  dialogFont.setFamilies(DialogFontFamilies);
  dialogFont.setPixelSize(DialogFontPixelSize);
  setFont(dialogFont);
  setFixedSize(clientSize);
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

QLabel* MakeFormLabel(QWidget* parent, const char* objectName, const QString& caption, const QPoint& topLeft) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(objectName));
  label->move(topLeft);
  SetLabelCaption(*label, caption);
  return label;
}

void SetLabelCaption(QLabel& label, const QString& caption) {
  label.setText(caption);
  label.adjustSize();
}
