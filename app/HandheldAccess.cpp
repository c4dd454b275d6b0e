/*
 * Gives a Linux user access to the handhelds through a udev rule written as root, and keeps in the
 * settings which handhelds were seen. HandheldSeen notes each one and enables the menu item for
 * one that may not be opened. The item's action passes the remembered ids to Grant, which starts a
 * shell script through pkexec and returns at once. The end of that process comes back as a
 * Finished signal, answered with a status line or with a box that gives the same work as sudo
 * commands.
 */
#include "HandheldAccess.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>

namespace {
// A string list, one entry for each handheld, in the form HandheldsSeen parses: four hex digits, a
// colon, four more.
const QString SeenKey = QStringLiteral("handhelds/seen");

// pkexec's own statuses: the user dismissed the authentication, or it was not granted
// or could not be asked for.
constexpr int PkexecDismissed = 126;
constexpr int PkexecNotAuthorised = 127;

// Both ids must match, so the change event is replayed for this model alone. Reloading the rules
// does not by itself apply them to a device already plugged in.
QString TriggerArguments(UsbIds ids) {
  return QStringLiteral(
             "--action=change --subsystem-match=usb --attr-match=idVendor=%1 "
             "--attr-match=idProduct=%2")
      .arg(UsbIdText(ids.Vendor), UsbIdText(ids.Product));
}

// Runs as root: the rule text in $2 goes to the file $1 whole or not at all, then udev
// reads it and goes over the plugged handheld again. Any failure of its own exits 1, apart
// from pkexec's statuses.
const QString RootScript = QStringLiteral(
    "umask 022 && printf '%s' \"$2\" > \"$1.new\" && mv -f \"$1.new\" \"$1\" && "
    "udevadm control --reload && udevadm trigger %1 || exit 1");
}  // namespace

// The list is rewritten from what HandheldsSeen accepts, so entries it passes over are dropped
// when a new handheld is added. A known handheld leaves the settings untouched.
void RememberHandheld(QSettings& settings, UsbIds ids) {
  QList<UsbIds> seen = HandheldsSeen(settings);
  if (seen.contains(ids)) return;
  seen.append(ids);
  QStringList texts;
  for (const UsbIds& each : seen) texts.append(FormatUsbIds(each));
  settings.setValue(SeenKey, texts);
}

QList<UsbIds> HandheldsSeen(QSettings& settings) {
  QList<UsbIds> seen;
  // The settings file is the user's to edit: anything that is not a pair of ids is passed over.
  for (const QString& text : settings.value(SeenKey).toStringList()) {
    const QStringList parts = text.split(QLatin1Char(':'));
    // "1234:abcd" passes; "12:abcd" and "1234:abcd:1" do not.
    if (parts.size() != 2 || parts[0].size() != 4 || parts[1].size() != 4) continue;
    bool vendorOk = false;
    bool productOk = false;
    // Four hex digits give at most FFFF, so the casts to 16 bits lose nothing.
    const UsbIds ids{static_cast<std::uint16_t>(parts[0].toUInt(&vendorOk, 16)),
                     static_cast<std::uint16_t>(parts[1].toUInt(&productOk, 16))};
    if (vendorOk && productOk && !seen.contains(ids)) seen.append(ids);
  }
  return seen;
}

QString HandheldRuleCommands(const QList<UsbIds>& ids, UsbIds plugged, const QString& rulePath) {
  // The rule's lines hold no single quote, so each goes in single quotes as it is.
  QString commands = QStringLiteral("printf '%s\\n'");
  // The shell's printf repeats its format for each argument: lines A and B become printf '%s\n'
  // 'A' 'B', which prints each on a line of its own.
  for (const QString& line : HandheldRuleText(ids).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    commands += QStringLiteral(" '") + line + QLatin1Char('\'');
  // The file is written by tee under sudo, because a plain redirection would be opened by the
  // user's own shell without root's rights.
  commands += QStringLiteral(" | sudo tee %1 >/dev/null\n").arg(rulePath);
  commands += QStringLiteral("sudo udevadm control --reload\n");
  commands += QStringLiteral("sudo udevadm trigger %1\n").arg(TriggerArguments(plugged));
  return commands;
}

HandheldAccess::HandheldAccess(QString rulePath, QObject* parent) : QObject(parent), RulePath(std::move(rulePath)) {
  // QProcess emits no finished signal for a program that never started, so this case is reported
  // here. Other errors are left to the handler below, which keeps it to one Finished for each run.
  connect(&Process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) emit Finished(Outcome::NoPkexec);
  });
  connect(&Process, &QProcess::finished, this, [this](int status, QProcess::ExitStatus how) {
    if (how == QProcess::NormalExit && status == 0)
      emit Finished(Outcome::Granted);
    else if (how == QProcess::NormalExit && (status == PkexecDismissed || status == PkexecNotAuthorised))
      emit Finished(Outcome::Refused);
    else
      emit Finished(Outcome::Failed);
  });
}

// A call while a grant is running is dropped and gets no Finished of its own.
void HandheldAccess::Grant(const QList<UsbIds>& ids, UsbIds plugged) {
  if (Running()) return;
  QList<UsbIds> all = ids;
  all.append(plugged);
  // Set before the start, so that Commands() already fits this grant whichever outcome is
  // reported.
  LastCommands = HandheldRuleCommands(all, plugged, RulePath);
  Process.setProcessChannelMode(QProcess::ForwardedChannels);
  // After the script, sh takes its arguments as $0, $1 and $2: the name "sh", the rule's path and
  // its text. Path and text thus reach the script as data and are not parsed as shell code.
  Process.start(QStringLiteral("pkexec"),
                {QStringLiteral("/bin/sh"), QStringLiteral("-c"), RootScript.arg(TriggerArguments(plugged)),
                 QStringLiteral("sh"), RulePath, HandheldRuleText(all)});
}

// The window is the parent of this object, while the action belongs to the menu. The item stays
// disabled until HandheldSeen reports a handheld that may not be opened.
AllowAccessItem::AllowAccessItem(QMenu& menu, QWidget& window, StatusLine status, QString rulePath)
    : QObject(&window),
      Window(window),
      Status(std::move(status)),
      Access(std::move(rulePath)),
      Item(menu.addAction(HandheldAccess::tr("Allow access to this handheld…"))) {
  Item->setObjectName(QStringLiteral("AllowAccessItem"));
  Item->setEnabled(false);
  connect(Item, &QAction::triggered, this, &AllowAccessItem::AllowAccess);
  connect(&Access, &HandheldAccess::Finished, this, &AllowAccessItem::Finished);
}

void AllowAccessItem::HandheldSeen(UsbIds ids, bool mayOpen) {
  QSettings settings;
  RememberHandheld(settings, ids);
  if (mayOpen) {
    Withdraw();
    return;
  }
  // During a grant the item stays disabled, but the ids are kept: Finished enables it again from
  // Denied.
  Denied = ids;
  Item->setEnabled(!Access.Running());
}

void AllowAccessItem::Withdraw() {
  Denied.reset();
  Item->setEnabled(false);
}

void AllowAccessItem::Finished(HandheldAccess::Outcome outcome) {
  // Denied may have been reset or replaced while the password was asked for, so it decides whether
  // the item is offered, while the messages name Granting, the handheld the grant was made for.
  Item->setEnabled(Denied.has_value());
  const QString ids = FormatUsbIds(Granting);
  QString why;
  switch (outcome) {
    case HandheldAccess::Outcome::Granted:
      Status(HandheldAccess::tr("Access to the handheld %1 allowed: it comes up in a moment "
                                "(unplug and replug it if it does not).")
                 .arg(ids));
      return;
    case HandheldAccess::Outcome::NoPkexec:
      why = HandheldAccess::tr(
          "pkexec is not installed, so Quillmere cannot ask for the "
          "administrator's password.");
      break;
    case HandheldAccess::Outcome::Refused:
      why = HandheldAccess::tr("The administrator's permission was refused.");
      break;
    case HandheldAccess::Outcome::Failed:
      why = HandheldAccess::tr("Writing the rule or reloading udev failed.");
      break;
  }
  // The commands are selectable text, to be copied into a terminal.
  QMessageBox box(QMessageBox::Warning, HandheldAccess::tr("Allow access to this handheld"),
                  HandheldAccess::tr("<p>%1 To give your user the handheld %2, run these commands "
                                     "in a terminal:</p><pre>%3</pre>")
                      .arg(why.toHtmlEscaped(), ids, Access.Commands().toHtmlEscaped()),
                  QMessageBox::Ok, &Window);
  box.setObjectName(QStringLiteral("AllowAccessBox"));
  // The text is HTML, which is why the reason and the commands are escaped above: the commands
  // hold a ">" of their own.
  box.setTextFormat(Qt::RichText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.exec();
}
