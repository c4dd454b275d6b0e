#pragma once
// The keys of two-pane file managers on a pane's list: Tab goes to the other pane,
// Enter opens the current row, Backspace goes up one folder, Ctrl+\ to the root,
// Ctrl+A selects every row but "." and "..", Insert toggles the current row's selection
// and moves down, and typed letters jump to the first name that starts with them.

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>

class QKeyEvent;
class QTreeView;
class PaneFolder;

// What the window does for the keys that are its commands.
struct PaneKeyActions {
  std::function<void(int row)> Open;  // what a double-click on the row does
  std::function<void()> Up;
  std::function<void()> Root;
  std::function<void()> OtherPane;
};

// Sees the list's keys before the list does; a child of the list.
class PaneKeys : public QObject {
 public:
  PaneKeys(QTreeView& list, const PaneFolder& pane, PaneKeyActions actions);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool KeyDown(const QKeyEvent& key);
  void SelectAllButDots();
  void ToggleAndMoveDown();
  void TypeAhead(const QString& text);
  int FirstRowStartingWith(const QString& prefix) const;

  QTreeView& List;
  const PaneFolder& Pane;
  PaneKeyActions Actions;
  // The letters typed so far; a pause longer than the desktop's keyboard input
  // interval starts a new name.
  QString Typed;
  QElapsedTimer SinceTyped;
};
