#pragma once
// The right pane: one folder of the PC, with icons and the space of its file system.

#include <QFileIconProvider>
#include <QIcon>

#include <unordered_map>
#include <vector>

#include "PaneFolder.h"

class PcFolder : public PaneFolder {
 public:
  // Starts at the file system's root; not listed until Refresh.
  PcFolder(QTreeView* listView, QLineEdit* pathEdit, QLabel* freeLabel);

  // Lists Path and shows the space of the file system that holds it; always true.
  bool Refresh() override;

 protected:
  QVariant ListViewData(int row, int column, int role) override;

 private:
  void ShowFreeSpace();
  void ReadFolder();
  QVariant RowIcon(std::size_t row);
  void LookUpIcon(FolderEntry& entry);

  QFileIconProvider IconProvider;
  // Icons found so far, one per distinct icon; entries refer to them by IconIndex.
  std::vector<QIcon> Icons;
  std::unordered_map<qint64, std::int32_t> IconSlots;
};
