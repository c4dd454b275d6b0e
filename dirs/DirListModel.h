#pragma once
// The list views hold no items: this model keeps only a row count, set when a
// listing is shown, and asks its pane for every cell the view draws.

#include <QAbstractTableModel>

#include <functional>

class TDirListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using CellSource = std::function<QVariant(int row, int column, int role)>;

  explicit TDirListModel(CellSource source);

  void SetItemCount(int count);
  int ItemCount() const { return Count; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  CellSource Source;
  int Count = 0;
};
