/*
 * Presents a two-column table, Name and Size, without storing a cell: each valid index is passed
 * on to Source with its role. SetItemCount changes the row count inside a model reset, so attached
 * views drop the rows and indexes they held.
 */
#include "DirListModel.h"

namespace {
constexpr int ColumnCount = 2;
}

TDirListModel::TDirListModel(CellSource source) : Source(std::move(source)) {}

void TDirListModel::SetItemCount(int count) {
  beginResetModel();
  Count = count;
  endResetModel();
}

int TDirListModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent is a cell, and cells have no children.
  return parent.isValid() ? 0 : Count;
}

int TDirListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TDirListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  return Source(index.row(), index.column(), role);
}

QVariant TDirListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case 0:
      return QStringLiteral("Name");
    case 1:
      return QStringLiteral("Size");
    default:
      return {};
  }
}
