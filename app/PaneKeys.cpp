/*
 * Filters key presses on a pane's list before the list handles them. KeyDown tries the fixed keys
 * first, then select-all, then type-ahead, and its result tells Qt whether the key is used up.
 * Opening, going up, going to the root and changing panes are left to the actions; selecting and
 * jumping are done here on the list's model and selection. Type-ahead keeps its letters and a
 * timer between key presses.
 */
#include "PaneKeys.h"

#include <QApplication>
#include <QItemSelection>
#include <QKeyEvent>
#include <QTreeView>

#include "PaneFolder.h"

namespace {
// Letters, digits and signs that may begin a name; a space stays the list's own key.
bool IsTypedName(const QKeyEvent& key) {
  // Shift is allowed, so capitals count as typing. Function keys bring no text, and control
  // characters such as Escape are not printable.
  if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) return false;
  const QString text = key.text();
  return !text.isEmpty() && text.front().isPrint() && !text.front().isSpace();
}

bool IsCtrlOnly(const QKeyEvent& key) { return key.modifiers() == Qt::ControlModifier; }
}  // namespace

PaneKeys::PaneKeys(QTreeView& list, const PaneFolder& pane, PaneKeyActions actions)
    : QObject(&list), List(list), Pane(pane), Actions(std::move(actions)) {
  List.installEventFilter(this);
}

bool PaneKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &List || event->type() != QEvent::KeyPress) return false;
  return KeyDown(static_cast<const QKeyEvent&>(*event));
}

// True for the keys taken here: the list never sees them.
bool PaneKeys::KeyDown(const QKeyEvent& key) {
  const QModelIndex current = List.currentIndex();
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Ctrl+Tab is left for others to handle. Shift+Tab arrives as Backtab and, with two panes,
      // leads to the same place as Tab.
      if (key.modifiers() & Qt::ControlModifier) return false;
      Actions.OtherPane();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // In a list without a current row Enter does nothing, but is still kept from the list.
      if (current.isValid()) Actions.Open(current.row());
      return true;
    case Qt::Key_Backspace:
      Actions.Up();
      return true;
    case Qt::Key_Backslash:
      // Leaves the switch rather than the method, so that a plain backslash can still reach
      // type-ahead.
      if (!IsCtrlOnly(key)) break;
      Actions.Root();
      return true;
    case Qt::Key_Insert:
      ToggleAndMoveDown();
      return true;
    default:
      break;
  }
  if (key.matches(QKeySequence::SelectAll)) {
    SelectAllButDots();
    return true;
  }
  if (!IsTypedName(key)) return false;
  TypeAhead(key.text());
  return true;
}

// Dots come first in every order, but the rows are walked whole all the same.
void PaneKeys::SelectAllButDots() {
  QItemSelection rows;
  const QAbstractItemModel& model = *List.model();
  const int last = model.columnCount() - 1;
  int first = -1;
  // Runs one step past the last row, where the null entry closes a run that reaches the end. With
  // ".", "..", "A" and "B", the run opens at row 2 and closes at row 4, selecting rows 2 to 3.
  for (int row = 0; row <= model.rowCount(); ++row) {
    const FolderEntry* entry = row < model.rowCount() ? Pane.GetEntry(static_cast<std::size_t>(row)) : nullptr;
    const bool wanted = entry != nullptr && !IsDotEntry(*entry);
    if (wanted && first < 0) first = row;
    if (!wanted && first >= 0) {
      rows.select(model.index(first, 0), model.index(row - 1, last));
      first = -1;
    }
  }
  // Replaces the old selection in one step, which also drops a dot row selected before.
  List.selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void PaneKeys::ToggleAndMoveDown() {
  const QModelIndex current = List.currentIndex();
  if (!current.isValid()) return;
  List.selectionModel()->select(current, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
  const QModelIndex next = current.siblingAtRow(current.row() + 1);
  // On the last row the selection is toggled and the cursor stays.
  if (!next.isValid()) return;
  // NoUpdate moves the cursor alone; the list's own setCurrentIndex could change the rows already
  // marked.
  List.selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
  List.scrollTo(next);
}

void PaneKeys::TypeAhead(const QString& text) {
  // The timer is invalid until the first letter. It restarts with each one, so the limit applies
  // to the gap between letters: "g" and a quick "a" search for "ga", a late "a" for "a".
  if (!SinceTyped.isValid() || SinceTyped.elapsed() > QApplication::keyboardInputInterval()) Typed.clear();
  SinceTyped.start();
  Typed += text;
  const int row = FirstRowStartingWith(Typed);
  // Without a match the cursor stays, but the letter is kept, so later ones fail too until a
  // pause.
  if (row >= 0) List.setCurrentIndex(List.model()->index(row, 0));
}

// Names as the pane shows them, whatever their case.
int PaneKeys::FirstRowStartingWith(const QString& prefix) const {
  const QAbstractItemModel& model = *List.model();
  // Searches from the top, not from the cursor, so the same prefix finds the same row.
  for (int row = 0; row < model.rowCount(); ++row)
    if (model.index(row, 0).data().toString().startsWith(prefix, Qt::CaseInsensitive)) return row;
  return -1;
}
