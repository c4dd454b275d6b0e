#pragma once
// The plain-text problem report a user pastes into a message: versions, the system,
// the handheld as the backend found it, whether this user may open it (and the udev
// rule that would let them), the last run's failures and the link log's last lines.
// It names no PC path but the folders the panes show and holds no file contents.

#include <QString>
#include <QStringList>

#include <optional>

#include "Gp32Platform.h"

class Session;

struct ProblemFacts {
  QStringList Versions;
  QString System;
  bool Connected = false;
  std::optional<HandheldSighting> Handheld;
  // "card: gp:\GPMM\", "PC: /home/ann/Music/": what the window shows.
  QStringList Folders;
  // The last run's failed entries, one line each; nothing where the program keeps no runs.
  std::optional<QStringList> Failures;
  // The link log's last lines; nothing while no log is written.
  std::optional<QStringList> LogLines;
};

// What the session itself can tell: versions, system, link, handheld, log.
ProblemFacts SessionFacts(Session& session);
QString ProblemReportText(const ProblemFacts& facts);
