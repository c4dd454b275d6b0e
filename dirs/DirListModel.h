#pragma once
// The list views hold no items: this model keeps only a row count, set when a
// listing is shown, and asks its pane for every cell the view draws.

#include <QAbstractTableModel>

#include <functional>
#include <vector>

class TDirListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using CellSource = std::function<QVariant(int row, int column, int role)>;
  // Puts the pane's entries in a new order and gives the row each one went to.
  using Reorder = std::function<std::vector<std::size_t>(int column, Qt::SortOrder order)>;

  TDirListModel(CellSource source, Reorder reorder);

  void SetItemCount(int count);
  int ItemCount() const { return Count; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  // A header click: the selection and the current row follow their entries.
  void sort(int column, Qt::SortOrder order) override;

 private:
  CellSource Source;
  Reorder ReorderRows;
  int Count = 0;
};
