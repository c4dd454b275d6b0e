#pragma once
// What the suites of the panes share: files of any size, and a pane's rows as its
// list view reads them.

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTreeView>
#include <QtTest>

#include "PcFolder.h"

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

// The PC pane on a list, a path edit and a label of its own.
struct PaneOnFolder {
  QTreeView View;
  QLineEdit Edit;
  QLabel Label;
  PcFolder Pane{&View, &Edit, &Label};

  // One step, as ChangeDir takes it (a folder's path among them), then the listing.
  void ListFolder(const QString& folder) {
    Pane.ChangeDir(QFile::encodeName(folder).constData());
    QVERIFY(Pane.Refresh());
  }
  QString Cell(int row, int column) const { return ::Cell(View, row, column); }
  void ClickHeader(int section) {
    QHeaderView& header = *View.header();
    const QPoint middle(header.sectionViewportPosition(section) + header.sectionSize(section) / 2, header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, middle);
  }
  QStringList Column(int column) const { return ::Column(View, column); }
};
