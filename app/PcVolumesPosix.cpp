#include "PcVolumes.h"

#include <QSet>
#include <QStorageInfo>

#include <algorithm>

namespace {
// Kernel and memory file systems hold no user files.
bool IsRealFileSystem(const QStorageInfo& volume) {
  static const QSet<QByteArray> virtualTypes = {
      "tmpfs",     "devtmpfs", "ramfs",       "proc",       "sysfs",    "cgroup", "cgroup2",   "devpts",
      "mqueue",    "debugfs",  "tracefs",     "securityfs", "pstore",   "bpf",    "configfs",  "fusectl",
      "hugetlbfs", "autofs",   "binfmt_misc", "efivarfs",   "squashfs", "nsfs",   "rpc_pipefs"};
  return volume.isValid() && volume.isReady() && !virtualTypes.contains(volume.fileSystemType());
}
}  // namespace

QStringList VolumeRoots() {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (IsRealFileSystem(volume)) roots.append(volume.rootPath());
  roots.removeDuplicates();
  std::sort(roots.begin(), roots.end());
  return roots;
}

// No drive letters: every place is named by its folder or its volume.
std::optional<QString> DriveName(const QString&) { return std::nullopt; }
