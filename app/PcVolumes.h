#pragma once
// The PC's volumes for the drive menu, as each system has them: drive letters on Windows
// (PcVolumesWindows.cpp), mounted file systems elsewhere (PcVolumesPosix.cpp).

#include <QString>
#include <QStringList>

#include <optional>

QStringList VolumeRoots();
// A drive's root ("C:\") by the name Explorer gives it; nothing for any other path.
std::optional<QString> DriveName(const QString& path);
