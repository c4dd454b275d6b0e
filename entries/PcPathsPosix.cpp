/*
 * Handles PC paths where "/" is the root, converting names with QFile's own file name encoding in
 * both directions.
 */
#include "PcPaths.h"

#include <QFile>

std::string PcRoot() { return "/"; }

bool IsAbsolutePcPath(std::string_view path) { return path.starts_with('/'); }

QString PcPathToQt(std::string_view pcPath) {
  return QFile::decodeName(QByteArray(pcPath.data(), static_cast<qsizetype>(pcPath.size())));
}

std::string PcPathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }
