#include "CommandAction.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

namespace {
// Keeps an item's enabled state the same as its button's, whoever changes the button.
class EnabledFollower : public QObject {
 public:
  EnabledFollower(QAction& item, QPushButton& button) : QObject(&item), Item(item) {
    button.installEventFilter(this);
    Item.setEnabled(button.isEnabled());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::EnabledChange) Item.setEnabled(static_cast<QWidget*>(watched)->isEnabled());
    return false;
  }

 private:
  QAction& Item;
};

bool IsFunctionKey(const QKeySequence& key) {
  if (key.count() != 1 || key[0].keyboardModifiers() != Qt::NoModifier) return false;
  return key[0].key() >= Qt::Key_F1 && key[0].key() <= Qt::Key_F35;
}

constexpr Qt::KeyboardModifiers HeldModifiers[] = {Qt::ShiftModifier, Qt::ControlModifier,
                                                   Qt::ShiftModifier | Qt::ControlModifier};

// The function keys with Shift, Ctrl or both held, which the menu does not list.
QList<QKeySequence> HeldFunctionKeys(const QList<QKeySequence>& keys) {
  QList<QKeySequence> held;
  for (const QKeySequence& key : keys) {
    if (!IsFunctionKey(key)) continue;
    for (const Qt::KeyboardModifiers modifiers : HeldModifiers)
      held << QKeySequence(QKeyCombination(modifiers, key[0].key()));
  }
  return held;
}
}  // namespace

QAction* AddCommandAction(QMenu& menu, QPushButton& button, const QString& text, const QList<QKeySequence>& keys) {
  QAction* item = menu.addAction(text);
  item->setObjectName(button.objectName() + QStringLiteral("Item"));
  item->setShortcuts(keys);
  new EnabledFollower(*item, button);
  QObject::connect(item, &QAction::triggered, &button, &QPushButton::click);
  // The button's own, so that it holds while the button is there and enabled, in the
  // button's window only: a modal box up elsewhere keeps it quiet.
  auto* held = new QShortcut(&button);
  held->setKeys(HeldFunctionKeys(keys));
  QObject::connect(held, &QShortcut::activated, item, &QAction::trigger);
  return item;
}
