#pragma once
// Drops on a pane's list: rows dragged from the other pane, or files and folders from
// the desktop's file manager (local file URLs). Only the window's actions decide what
// happens; they run after the drop has ended, so that a message box they show never
// holds up the drag's source.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QDropEvent;
class QMimeData;
class QTreeView;

struct PaneDropActions {
  std::function<void()> RowsFromOtherPane;
  std::function<void(const QStringList& localPaths)> Files;
};

// Lets the list's rows be dragged and takes the drops on it; a child of the list.
class PaneDropTarget : public QObject {
 public:
  PaneDropTarget(QTreeView& list, const QTreeView& otherList, PaneDropActions actions);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Wanted(const QMimeData& data) const;
  void Drop(const QDropEvent& event);

  QTreeView& List;
  // Kept apart from the list: events reach the filter while the list is being destroyed,
  // when it can no longer be asked for its viewport.
  const QObject* Viewport;
  QByteArray OtherList;
  PaneDropActions Actions;
};

// The local files among the URLs, as paths.
QStringList LocalPaths(const QMimeData& data);
