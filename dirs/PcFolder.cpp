#include "PcFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <filesystem>
#include <string_view>

namespace {
constexpr std::int64_t Kibibyte = 1024;

struct DiskSpace {
  std::int64_t Free = -1;
  std::int64_t Total = -1;
};

// The space of the file system that holds the path, or of the nearest folder above
// it that exists, as a drive still has its space when a folder on it is gone.
DiskSpace SpaceOf(const std::string& path) {
  std::filesystem::path at(path);
  for (;;) {
    struct statvfs figures {};
    if (statvfs(at.c_str(), &figures) == 0) {
      const auto unit = static_cast<std::int64_t>(figures.f_frsize);
      return {static_cast<std::int64_t>(figures.f_bavail) * unit,
              static_cast<std::int64_t>(figures.f_blocks) * unit};
    }
    std::filesystem::path parent = at.parent_path();
    if (parent == at) return {};
    at = std::move(parent);
  }
}

// Names that begin with a dot are hidden, but "." and ".." are listed.
bool IsHidden(std::string_view name) { return name.front() == '.' && name != "." && name != ".."; }

struct FoundEntry {
  bool Listed = false;
  bool Folder = false;
  std::int64_t Size = 0;
};

// Links are followed: a link to a folder is a folder. Anything that is neither a
// folder nor a regular file is left out.
FoundEntry Examine(int folder, const char* name) {
  struct stat status {};
  if (fstatat(folder, name, &status, 0) != 0) return {};
  if (S_ISDIR(status.st_mode)) return {true, true, static_cast<std::int64_t>(status.st_size)};
  if (S_ISREG(status.st_mode)) return {true, false, static_cast<std::int64_t>(status.st_size)};
  return {};
}
}  // namespace

PcFolder::PcFolder(QTreeView* listView, QLineEdit* pathEdit, QLabel* freeLabel)
    : PaneFolder(listView, pathEdit, freeLabel, PosixPaths, PosixPaths.SeparatorText) {}

bool PcFolder::Refresh() {
  ClearEntries();
  PathEdit->setText(DisplayText(Path));
  ShowFreeSpace();
  ReadFolder();
  ShowEntryCount();
  return true;
}

void PcFolder::ShowFreeSpace() {
  const DiskSpace space = SpaceOf(Path);
  FreeLabel->setText(QString::fromStdString(FormatThousands(space.Free / Kibibyte) + " k of " +
                                            FormatThousands(space.Total / Kibibyte)));
}

// A folder that cannot be read lists as empty.
void PcFolder::ReadFolder() {
  DIR* folder = opendir(Path.c_str());
  if (folder == nullptr) return;
  const int handle = dirfd(folder);
  while (const dirent* found = readdir(folder)) {
    if (IsHidden(found->d_name)) continue;
    const FoundEntry entry = Examine(handle, found->d_name);
    if (entry.Listed) AddEntry(std::make_unique<FolderEntry>(found->d_name, entry.Size, entry.Folder ? 1 : 0));
  }
  closedir(folder);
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
  if (Path.size() + entry.Name.size() >= MaxPathLength) return;
  const QIcon icon = IconProvider.icon(QFileInfo(QFile::decodeName(QByteArray::fromStdString(Path + entry.Name))));
  if (icon.isNull()) return;
  const auto [slot, added] = IconSlots.try_emplace(icon.cacheKey(), static_cast<std::int32_t>(Icons.size()));
  if (added) Icons.push_back(icon);
  entry.IconIndex = slot->second;
}
