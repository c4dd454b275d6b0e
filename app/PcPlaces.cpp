#include "PcPlaces.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

namespace {
// Kernel and memory file systems hold no user files.
bool IsRealFileSystem(const QStorageInfo& volume) {
  static const QSet<QByteArray> virtualTypes = {
      "tmpfs", "devtmpfs", "ramfs", "proc", "sysfs", "cgroup", "cgroup2", "devpts", "mqueue",
      "debugfs", "tracefs", "securityfs", "pstore", "bpf", "configfs", "fusectl", "hugetlbfs",
      "autofs", "binfmt_misc", "efivarfs", "squashfs", "nsfs", "rpc_pipefs"};
  return volume.isValid() && volume.isReady() && !virtualTypes.contains(volume.fileSystemType());
}

QStringList VolumeRoots() {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (IsRealFileSystem(volume)) roots.append(volume.rootPath());
  roots.removeDuplicates();
  std::sort(roots.begin(), roots.end());
  return roots;
}
}  // namespace

QStringList PcPlacePaths() {
  QStringList paths = VolumeRoots();
  for (const auto location : {QStandardPaths::DocumentsLocation, QStandardPaths::MusicLocation,
                              QStandardPaths::DesktopLocation}) {
    const QString folder = QStandardPaths::writableLocation(location);
    if (!folder.isEmpty()) paths.append(folder);
  }
  return paths;
}

PcPlace DescribePcPlace(const QString& path) {
  const QFileInfo info(path);
  if (!info.isDir()) return {};
  const QStorageInfo volume(path);
  const bool isVolumeRoot = volume.isValid() && QDir(volume.rootPath()) == QDir(path);
  const QString name = isVolumeRoot ? volume.displayName() : QDir(path).dirName();
  return {name, QFileIconProvider().icon(info)};
}
