/*
 * Gives the starting root, tests for absolute paths and converts between UTF-8 and Qt's text.
 */
#include "PcPaths.h"

#include <cstdlib>

std::string PcRoot() {
  // SystemDrive is "C:" unless Windows was put on another drive.
  const char* drive = std::getenv("SystemDrive");
  return std::string(drive != nullptr && drive[0] != '\0' ? drive : "C:") + '\\';
}

bool IsAbsolutePcPath(std::string_view path) {
  // "C:GAMES" does not pass, as it is relative to that drive's current folder; a share begins with
  // two backslashes.
  return (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) || path.starts_with("\\\\");
}

QString PcPathToQt(std::string_view pcPath) {
  return QString::fromUtf8(QByteArray(pcPath.data(), static_cast<qsizetype>(pcPath.size())));
}

std::string PcPathFromQt(const QString& path) { return path.toUtf8().toStdString(); }
