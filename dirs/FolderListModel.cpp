/*
 * Serves a list view its cells, headers, sorting and drag data while the entries themselves stay
 * behind Source and ReorderRows. A new count resets the model and so loses the selection, whereas
 * sort moves the persistent indexes along with their entries. A drag carries only the name given
 * to SetDragSource, not the rows.
 */
#include "FolderListModel.h"

#include <QMimeData>

namespace {
constexpr int ColumnCount = 2;
}

FolderListModel::FolderListModel(CellSource source, Reorder reorder)
    : Source(std::move(source)), ReorderRows(std::move(reorder)) {}

void FolderListModel::SetItemCount(int count) {
  beginResetModel();
  Count = count;
  endResetModel();
}

int FolderListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count; }

int FolderListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant FolderListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  return Source(index.row(), index.column(), role);
}

QVariant FolderListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  // A column clicked for the first time sorts ascending, whatever the other one did.
  if (role == Qt::InitialSortOrderRole) return Qt::AscendingOrder;
  if (role != Qt::DisplayRole) return {};
  switch (section) {
    case 0:
      return tr("Name");
    case 1:
      return tr("Size");
    default:
      return {};
  }
}

void FolderListModel::sort(int column, Qt::SortOrder order) {
  const QList<QPersistentModelIndex> none;
  // Must come before the entries move: views answer it by saving their selection and current row
  // as persistent indexes, which are collected below. The empty parent list means the whole model
  // changes.
  emit layoutAboutToBeChanged(none, VerticalSortHint);
  // Indexed by old row, giving the new one: with {2, 0, 1} an index on row 0 moves to row 2.
  const std::vector<std::size_t> rowOf = ReorderRows(column, order);
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& index : before) {
    const auto row = static_cast<std::size_t>(index.row());
    // Rows past the entries (a card listing still coming in) stay where they are.
    after.append(row < rowOf.size() ? this->index(static_cast<int>(rowOf[row]), index.column()) : index);
  }
  // Both lists must match position by position, which is why rows that stay put are appended too.
  changePersistentIndexList(before, after);
  emit layoutChanged(none, VerticalSortHint);
}

Qt::ItemFlags FolderListModel::flags(const QModelIndex& index) const {
  const Qt::ItemFlags base = QAbstractTableModel::flags(index);
  // The empty area below the rows has no valid index, so no drag starts there.
  return index.isValid() ? base | Qt::ItemIsDragEnabled : base;
}

QStringList FolderListModel::mimeTypes() const { return {QLatin1String(RowsMimeType)}; }

// The rows are the list's selection: the pane they land on copies that, as F5 does.
QMimeData* FolderListModel::mimeData(const QModelIndexList& indexes) const {
  if (indexes.isEmpty()) return nullptr;
  auto* data = new QMimeData;
  // The indexes serve only to tell that something is dragged; the data is the source's name.
  data->setData(QLatin1String(RowsMimeType), DragSource);
  return data;
}
