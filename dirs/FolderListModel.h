#pragma once
// The list views hold no items: this model keeps only a row count, set when a
// listing is shown, and asks its pane for every cell the view draws.

#include <QAbstractTableModel>

#include <functional>
#include <vector>

class FolderListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using CellSource = std::function<QVariant(int row, int column, int role)>;
  // Puts the pane's entries in a new order and gives the row each one went to.
  using Reorder = std::function<std::vector<std::size_t>(int column, Qt::SortOrder order)>;

  FolderListModel(CellSource source, Reorder reorder);

  // Rows dragged from the list carry this type, with the source's name as the data.
  static constexpr char RowsMimeType[] = "application/x-quillmere-rows";

  void SetItemCount(int count);
  // Names the list the rows come from, for the pane they are dropped on.
  void SetDragSource(const QByteArray& source) { DragSource = source; }
  int ItemCount() const { return Count; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  // A header click: the selection and the current row follow their entries.
  void sort(int column, Qt::SortOrder order) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;

 private:
  CellSource Source;
  Reorder ReorderRows;
  int Count = 0;
  QByteArray DragSource;
};
