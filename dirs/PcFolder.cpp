/*
 * Lists a PC folder into the pane and supplies the icons its rows show. Refresh does its work
 * before it returns: it empties the entries, shows path and space, reads and sorts the folder, and
 * only then gives the view the row count. Icons are found later, when the view asks for a row's
 * decoration, and stay in Icons across listings.
 */
#include "PcFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "DisplayText.h"
#include "PcFileSystem.h"
#include "PcPaths.h"

namespace {
constexpr std::int64_t Kibibyte = 1024;
}  // namespace

PcFolder::PcFolder(QTreeView* listView, QLineEdit* pathEdit, QLabel* freeLabel)
    : PaneFolder(listView, pathEdit, freeLabel, PcSeparator == '\\' ? WindowsPaths : PosixPaths, PcRoot()) {}

bool PcFolder::Refresh() {
  ClearEntries();
  PathEdit->setText(DisplayText(Path));
  ShowFreeSpace();
  ReadFolder();
  ShowEntryCount();
  return true;
}

void PcFolder::ShowFreeSpace() {
  const PcSpace space = SpaceOf(Path);
  // An unknown space of -1 divides to 0, as integer division drops the fraction.
  FreeLabel->setText(QCoreApplication::translate("PcFolder", "%1 k of %2")
                         .arg(GroupedNumber(space.Free / Kibibyte), GroupedNumber(space.Total / Kibibyte)));
}

// A folder that cannot be read lists as empty.
void PcFolder::ReadFolder() {
  ListPcFolder(Path, [this](const char* name, std::int64_t size, bool folder) {
    AddEntry(std::make_unique<FolderEntry>(name, size, folder ? 1 : 0));
  });
  SortEntries();
}

QVariant PcFolder::ListViewData(int row, int column, int role) {
  if (role == Qt::DecorationRole && column == 0) return RowIcon(static_cast<std::size_t>(row));
  return PaneFolder::ListViewData(row, column, role);
}

// Looked up only for the rows the view draws, and once per entry once found.
QVariant PcFolder::RowIcon(std::size_t row) {
  if (row >= Entries.size()) return {};
  FolderEntry& entry = *Entries[row];
  if (entry.IconIndex == -1) LookUpIcon(entry);
  if (entry.IconIndex == -1) return {};
  return Icons[static_cast<std::size_t>(entry.IconIndex)];
}

void PcFolder::LookUpIcon(FolderEntry& entry) {
  // The entry keeps -1 here and when no icon is found, so the next request for the row's icon
  // tries again.
  if (Path.size() + entry.Name.size() >= MaxPanePathLength) return;
  const QIcon icon = IconProvider.icon(QFileInfo(PcPathToQt(Path + entry.Name)));
  if (icon.isNull()) return;
  // The slot offered is the index a new icon would take. For a cache key already known the older
  // slot stays and nothing is added; indices hold because Icons only grows.
  const auto [slot, added] = IconSlots.try_emplace(icon.cacheKey(), static_cast<std::int32_t>(Icons.size()));
  if (added) Icons.push_back(icon);
  entry.IconIndex = slot->second;
}
