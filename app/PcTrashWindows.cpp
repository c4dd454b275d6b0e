/*
 * Passes the path to Qt's trash call and returns its answer.
 */
#include "PcTrash.h"

#include <QFile>

#include "PcPaths.h"

bool MoveToTrash(const std::string& path) { return QFile::moveToTrash(PcPathToQt(path)); }
