/*
 * Reads free space and folder contents through POSIX calls; the two functions share no state.
 */
#include "PcFileSystem.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <filesystem>
#include <string_view>

PcSpace SpaceOf(const std::string& path) {
  std::filesystem::path at(path);
  for (;;) {
    struct statvfs figures {};
    if (statvfs(at.c_str(), &figures) == 0) {
      // Both block counts are in units of f_frsize, and f_bavail leaves out blocks reserved for
      // the superuser.
      const auto unit = static_cast<std::int64_t>(figures.f_frsize);
      return {static_cast<std::int64_t>(figures.f_bavail) * unit, static_cast<std::int64_t>(figures.f_blocks) * unit};
    }
    std::filesystem::path parent = at.parent_path();
    // The root is its own parent, as is an empty path, so the climb ends here with both figures
    // unknown.
    if (parent == at) return {};
    at = std::move(parent);
  }
}

namespace {
// Names that begin with a dot are hidden, but "." and ".." are listed.
bool IsHidden(std::string_view name) { return name.front() == '.' && name != "." && name != ".."; }
}  // namespace

void ListPcFolder(const std::string& path, const PcEntryFound& found) {
  DIR* folder = opendir(path.c_str());
  if (folder == nullptr) return;
  const int handle = dirfd(folder);
  while (const dirent* entry = readdir(folder)) {
    if (IsHidden(entry->d_name)) continue;
    struct stat status {};
    // Flag 0 follows links, so a link counts as what it points to, and one that leads nowhere
    // fails here and is left out.
    if (fstatat(handle, entry->d_name, &status, 0) != 0) continue;
    if (S_ISDIR(status.st_mode) || S_ISREG(status.st_mode))
      found(entry->d_name, static_cast<std::int64_t>(status.st_size), S_ISDIR(status.st_mode));
  }
  closedir(folder);
}
