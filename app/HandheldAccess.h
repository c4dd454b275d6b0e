#pragma once
// Giving the user at the seat access to exactly the handheld: a udev rule that names its
// vendor and product ids, written as root through pkexec, or the commands to run by hand
// where that cannot be done.

#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>

#include <functional>
#include <optional>

#include "HandheldRule.h"

class QAction;
class QMenu;
class QSettings;
class QWidget;

// The handhelds seen so far are kept in the settings, so the rule can be written again
// for all of them after a reinstall.
void RememberHandheld(QSettings& settings, UsbIds ids);
QList<UsbIds> HandheldsSeen(QSettings& settings);

// What root runs to install the rule for the handhelds and bring up the one plugged in:
// the exact commands for a terminal, with sudo.
QString HandheldRuleCommands(const QList<UsbIds>& ids, UsbIds plugged,
                             const QString& rulePath = QString::fromLatin1(HandheldRulePath));

class HandheldAccess : public QObject {
  Q_OBJECT

 public:
  enum class Outcome { Granted, NoPkexec, Refused, Failed };
  Q_ENUM(Outcome)

  explicit HandheldAccess(QString rulePath = QString::fromLatin1(HandheldRulePath), QObject* parent = nullptr);

  bool Running() const { return Process.state() != QProcess::NotRunning; }
  // Writes the rule for the handhelds through pkexec, reloads udev's rules and triggers
  // the plugged one, without waiting: Finished tells how it went.
  void Grant(const QList<UsbIds>& ids, UsbIds plugged);
  // The commands that do the same by hand, for the last Grant.
  const QString& Commands() const { return LastCommands; }

 signals:
  void Finished(HandheldAccess::Outcome outcome);

 private:
  const QString RulePath;
  QProcess Process;
  QString LastCommands;
};

// The File menu's "Allow access to this handheld…": offered while a handheld is present
// that this user may not open. It writes the rule for that handheld and every other one
// seen; where pkexec is missing or refused, a box shows the commands that do it by hand.
// On Windows it shows how to install the WinUSB driver for the handheld with Zadig.
class AllowAccessItem : public QObject {
  Q_OBJECT

 public:
  using StatusLine = std::function<void(const QString&)>;

  AllowAccessItem(QMenu& menu, QWidget& window, StatusLine status,
                  QString rulePath = QString::fromLatin1(HandheldRulePath));

  QAction* Action() const { return Item; }
  // A handheld is present: its ids are kept, and when it may not be opened the item is
  // offered for it.
  void HandheldSeen(UsbIds ids, bool mayOpen);
  // No handheld that may not be opened is present any more.
  void Withdraw();

 private:
  // Grants access through pkexec (HandheldAccessPosix.cpp); on Windows shows how to bind
  // the WinUSB driver (HandheldAccessWindows.cpp).
  void AllowAccess();
  void Finished(HandheldAccess::Outcome outcome);

  QWidget& Window;
  StatusLine Status;
  HandheldAccess Access;
  QAction* Item;
  std::optional<UsbIds> Denied;
  UsbIds Granting;  // the handheld of the grant under way or last made
};
