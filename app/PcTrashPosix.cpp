#include "PcTrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

#include "PcPaths.h"
#include "SystemPath.h"

// Should Qt take the working folder for a trash after all (see TrashAvailable in
// MainWindowCommands.cpp), the entry it moved into "files" there is put back where it
// was, its note in "info" removed.
bool MoveToTrash(const std::string& path) {
  QString inTrash;
  if (!QFile::moveToTrash(PcPathToQt(path), &inTrash)) return false;
  if (QDir::isAbsolutePath(inTrash)) return true;
  const QFileInfo misplaced(inTrash);
  std::error_code error;
  std::filesystem::rename(SystemPath(PcPathFromQt(misplaced.absoluteFilePath())), SystemPath(path), error);
  const QDir strayTrash = QFileInfo(misplaced.absolutePath()).dir();
  QFile::remove(strayTrash.filePath(QStringLiteral("info/%1.trashinfo").arg(misplaced.fileName())));
  return false;
}
