#include "CommandAction.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPushButton>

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
}  // namespace

QAction* AddButtonItem(QMenu& menu, QPushButton& button, const QString& text, const QList<QKeySequence>& keys) {
  QAction* item = menu.addAction(text);
  item->setObjectName(button.objectName() + QStringLiteral("Item"));
  item->setShortcuts(keys);
  new EnabledFollower(*item, button);
  QObject::connect(item, &QAction::triggered, &button, &QPushButton::click);
  return item;
}
