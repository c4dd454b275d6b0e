#include "PcPaths.h"

#include <QFile>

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

QString PcPathToQt(std::string_view pcPath) {
  const QByteArray bytes(pcPath.data(), static_cast<qsizetype>(pcPath.size()));
#ifdef _WIN32
  return QString::fromUtf8(bytes);
#else
  return QFile::decodeName(bytes);
#endif
}

std::string PcPathFromQt(const QString& path) {
#ifdef _WIN32
  return path.toUtf8().toStdString();
#else
  return QFile::encodeName(path).toStdString();
#endif
}

std::string PcNameOf(std::string_view cardName) {
  return PcPathFromQt(QString::fromLatin1(cardName.data(), static_cast<qsizetype>(cardName.size())));
}

std::optional<std::string> CardNameOf(std::string_view pcName) {
  const QString name = PcPathToQt(pcName);
  if (PcPathFromQt(name) != pcName) return std::string(pcName);
  if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0xFF; })) return std::nullopt;
  return name.toLatin1().toStdString();
}
