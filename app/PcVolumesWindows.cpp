#include "PcVolumes.h"

#include <QCoreApplication>
#include <QStorageInfo>

#include <windows.h>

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
std::optional<QString> DriveName(const QString& path) {
  if (path.size() != 3 || !path.endsWith(QStringLiteral(":\\"))) return std::nullopt;
  const QString letter = QStringLiteral("(%1)").arg(path.left(2));
  const QStorageInfo volume(path);
  if (volume.isValid() && volume.isReady() && !volume.name().isEmpty()) return volume.name() + u' ' + letter;
  switch (GetDriveTypeW(reinterpret_cast<const wchar_t*>(path.utf16()))) {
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
