/*
 * Lists the places for the PC menu and finds a name and icon for each. Paths come from the volumes
 * and the standard folders; describing one is a separate step that returns an empty place if it is
 * not a folder.
 */
#include "PcPlaces.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include "PcVolumes.h"

QStringList PcPlacePaths() {
  QStringList paths = VolumeRoots();
  for (const auto location :
       {QStandardPaths::DocumentsLocation, QStandardPaths::MusicLocation, QStandardPaths::DesktopLocation}) {
    const QString folder = QStandardPaths::writableLocation(location);
    // Empty when the system names no such folder; whether it exists is tested only in
    // DescribePcPlace.
    if (!folder.isEmpty()) paths.append(QDir::toNativeSeparators(folder));
  }
  return paths;
}

PcPlace DescribePcPlace(const QString& path) {
  const QFileInfo info(path);
  if (const std::optional<QString> drive = DriveName(path)) return {*drive, QFileIconProvider().icon(info)};
  if (!info.isDir()) return {};
  const QStorageInfo volume(path);
  // Compared as folders, not as text, so a different separator style does not matter.
  const bool isVolumeRoot = volume.isValid() && QDir(volume.rootPath()) == QDir(path);
  const QString name = isVolumeRoot ? volume.displayName() : QDir(path).dirName();
  return {name, QFileIconProvider().icon(info)};
}
