#include "PcPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
#ifdef Q_OS_WIN
// Every drive letter in use, A to Z, removable drives and those with no medium in them
// too, as the designed drive menu lists them.
QStringList VolumeRoots() {
  QStringList roots;
  const DWORD drives = GetLogicalDrives();
  for (int letter = 0; letter < 26; ++letter)
    if (drives & (DWORD{1} << letter)) roots.append(QStringLiteral("%1:\\").arg(QChar(u'A' + letter)));
  return roots;
}

// "System (C:)", as Explorer names a drive; one with no medium by its kind of drive.
QString DriveName(const QString& root) {
  const QString letter = QStringLiteral("(%1)").arg(root.left(2));
  const QStorageInfo volume(root);
  if (volume.isValid() && volume.isReady() && !volume.name().isEmpty()) return volume.name() + u' ' + letter;
  switch (GetDriveTypeW(reinterpret_cast<const wchar_t*>(root.utf16()))) {
    case DRIVE_REMOVABLE:
      return QCoreApplication::translate("PcPlaces", "Removable Disk %1").arg(letter);
    case DRIVE_CDROM:
      return QCoreApplication::translate("PcPlaces", "CD Drive %1").arg(letter);
    case DRIVE_REMOTE:
      return QCoreApplication::translate("PcPlaces", "Network Drive %1").arg(letter);
    default:
      return QCoreApplication::translate("PcPlaces", "Local Disk %1").arg(letter);
  }
}
#else
// Kernel and memory file systems hold no user files.
bool IsRealFileSystem(const QStorageInfo& volume) {
  static const QSet<QByteArray> virtualTypes = {
      "tmpfs",     "devtmpfs", "ramfs",       "proc",       "sysfs",    "cgroup", "cgroup2",   "devpts",
      "mqueue",    "debugfs",  "tracefs",     "securityfs", "pstore",   "bpf",    "configfs",  "fusectl",
      "hugetlbfs", "autofs",   "binfmt_misc", "efivarfs",   "squashfs", "nsfs",   "rpc_pipefs"};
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
#endif
}  // namespace

QStringList PcPlacePaths() {
  QStringList paths = VolumeRoots();
  for (const auto location :
       {QStandardPaths::DocumentsLocation, QStandardPaths::MusicLocation, QStandardPaths::DesktopLocation}) {
    const QString folder = QStandardPaths::writableLocation(location);
    if (!folder.isEmpty()) paths.append(QDir::toNativeSeparators(folder));
  }
  return paths;
}

PcPlace DescribePcPlace(const QString& path) {
  const QFileInfo info(path);
#ifdef Q_OS_WIN
  if (path.size() == 3 && path.endsWith(QStringLiteral(":\\")))
    return {DriveName(path), QFileIconProvider().icon(info)};
#endif
  if (!info.isDir()) return {};
  const QStorageInfo volume(path);
  const bool isVolumeRoot = volume.isValid() && QDir(volume.rootPath()) == QDir(path);
  const QString name = isVolumeRoot ? volume.displayName() : QDir(path).dirName();
  return {name, QFileIconProvider().icon(info)};
}
