#pragma once
// The places of the PC drive menu: the mounted volumes, then the user's documents,
// music and desktop folders.

#include <QIcon>
#include <QString>
#include <QStringList>

struct PcPlace {
  QString DisplayName;  // empty when the place is not there
  QIcon Icon;
};

// Real file systems that are ready, in order of their root path, then the three
// folders that exist.
QStringList PcPlacePaths();
PcPlace DescribePcPlace(const QString& path);
