#pragma once
// What the suites of the panes share: files of any size, and a pane's rows as its
// list view reads them.

#include <QFile>
#include <QStringList>
#include <QTreeView>
#include <QtTest>

// Sparse, so that a file of 4 GiB costs no space.
inline void MakeSparseFile(const QString& path, qint64 size) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QVERIFY(file.resize(size));
}

inline QString Cell(const QTreeView& view, int row, int column) {
  return view.model()->data(view.model()->index(row, column)).toString();
}

inline QStringList Column(const QTreeView& view, int column) {
  QStringList texts;
  for (int row = 0; row < view.model()->rowCount(); ++row) texts << Cell(view, row, column);
  return texts;
}
