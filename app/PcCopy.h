#pragma once
// Copying files and folders the desktop dropped into a PC folder. It runs off the
// user-interface thread: it touches no widget and no member of the window.

#include <QString>
#include <QStringList>

struct PcCopyResult {
  int Copied = 0;        // of the sources, those copied whole
  QStringList Failures;  // "path: reason", one for each entry not copied
};

// Copies each source into the folder under its own name, folders with everything in
// them. Nothing already there is replaced, and no folder is copied into itself.
PcCopyResult CopyIntoFolder(const QStringList& sources, const QString& folder);
