/*
 * Takes drags and drops on a list's viewport and passes them to the window's actions. The
 * constructor marks the list's model with the list's object name; a drop carrying the other list's
 * name counts as rows from the other pane, and one without the row format is searched for local
 * files. The event filter judges each drag step and the drop itself with the same test, and Drop
 * queues the matching action.
 */
#include "PaneDragDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include "FolderListModel.h"

QStringList LocalPaths(const QMimeData& data) {
  QStringList paths;
  for (const QUrl& url : data.urls())
    if (url.isLocalFile()) paths << url.toLocalFile();
  return paths;
}

PaneDropTarget::PaneDropTarget(QTreeView& list, const QTreeView& otherList, PaneDropActions actions)
    : QObject(&list),
      List(list),
      Viewport(list.viewport()),
      OtherList(otherList.objectName().toLatin1()),
      Actions(std::move(actions)) {
  // The model must already be set on the list, or its rows carry no name for the other pane to
  // recognise.
  if (auto* model = qobject_cast<FolderListModel*>(List.model())) model->SetDragSource(List.objectName().toLatin1());
  List.setDragEnabled(true);
  List.setDefaultDropAction(Qt::CopyAction);
  List.viewport()->setAcceptDrops(true);
  List.viewport()->installEventFilter(this);
}

// The list itself never sees a drop: it has no rows of its own to take.
bool PaneDropTarget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Viewport) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
      auto& drag = static_cast<QDragMoveEvent&>(*event);
      if (Wanted(*drag.mimeData())) {
        // Forces a copy even when the source proposes a move, so that the source is not told to
        // remove its originals.
        drag.setDropAction(Qt::CopyAction);
        drag.accept();
      } else {
        drag.ignore();
      }
      // Refused drags are also kept from the list, which would otherwise judge them by its own
      // rules.
      return true;
    }
    case QEvent::Drop: {
      auto& drop = static_cast<QDropEvent&>(*event);
      if (Wanted(*drop.mimeData())) {
        drop.setDropAction(Qt::CopyAction);
        drop.accept();
        Drop(drop);
      } else {
        drop.ignore();
      }
      return true;
    }
    default:
      return false;
  }
}

// Rows from this very list, or URLs with no local file among them, are not taken.
bool PaneDropTarget::Wanted(const QMimeData& data) const {
  // The row format decides alone: rows from this list are refused even if URLs come with them.
  if (data.hasFormat(QLatin1String(FolderListModel::RowsMimeType)))
    return data.data(QLatin1String(FolderListModel::RowsMimeType)) == OtherList;
  return !LocalPaths(data).isEmpty();
}

void PaneDropTarget::Drop(const QDropEvent& event) {
  const QMimeData& data = *event.mimeData();
  if (data.hasFormat(QLatin1String(FolderListModel::RowsMimeType))) {
    QTimer::singleShot(0, this, Actions.RowsFromOtherPane);
  } else {
    // The paths are read now, because the mime data may be gone when the timer fires. With this
    // object as context, the call is dropped if the object is deleted first.
    QTimer::singleShot(0, this, [files = Actions.Files, paths = LocalPaths(data)] { files(paths); });
  }
}
