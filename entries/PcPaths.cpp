#include "PcPaths.h"

#include <algorithm>
#include <cstdlib>

std::string PcRoot() {
#ifdef _WIN32
  // SystemDrive is "C:" unless Windows was put on another drive.
  const char* drive = std::getenv("SystemDrive");
  return std::string(drive != nullptr && drive[0] != '\0' ? drive : "C:") + '\\';
#else
  return "/";
#endif
}

bool IsAbsolutePcPath(std::string_view path) {
#ifdef _WIN32
  return (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) || path.starts_with("\\\\");
#else
  return path.starts_with('/');
#endif
}

std::string PcNameOf(std::string_view cardName) {
  return QFile::encodeName(QString::fromLatin1(cardName.data(), static_cast<qsizetype>(cardName.size()))).toStdString();
}

std::optional<std::string> CardNameOf(std::string_view pcName) {
  const QByteArray bytes(pcName.data(), static_cast<qsizetype>(pcName.size()));
  const QString name = QFile::decodeName(bytes);
  if (QFile::encodeName(name) != bytes) return std::string(pcName);
  if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0xFF; })) return std::nullopt;
  return name.toLatin1().toStdString();
}
