/*
 * Starts the pkexec grant for the denied handheld, with all those remembered, keeping its ids in
 * Granting because Denied may change meanwhile.
 */
#include "HandheldAccess.h"

#include <QAction>
#include <QSettings>

void AllowAccessItem::AllowAccess() {
  if (!Denied || Access.Running()) return;
  Item->setEnabled(false);
  Granting = *Denied;
  QSettings settings;
  Access.Grant(HandheldsSeen(settings), Granting);
}
