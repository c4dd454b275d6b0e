/*
 * Answers the menu item on Windows with a box of steps for installing the WinUSB driver, and
 * changes nothing on the system itself.
 */
#include "HandheldAccess.h"

#include <QMessageBox>
#include <QStringList>

namespace {
void ShowDriverGuide(QWidget& window, UsbIds ids) {
  QStringList steps;
  // Escaped one by one, before the <br> tags that join them in the HTML text.
  for (const QString& step : WinUsbDriverSteps(ids)) steps << step.toHtmlEscaped();
  QMessageBox box(QMessageBox::Information, HandheldAccess::tr("Allow access to this handheld"),
                  HandheldAccess::tr("<p>Windows lets Quillmere open the handheld %1 once the WinUSB driver is "
                                     "installed for it. Zadig installs it:</p><p>%2</p>")
                      .arg(FormatUsbIds(ids), steps.join(QStringLiteral("<br>"))),
                  QMessageBox::Ok, &window);
  box.setObjectName(QStringLiteral("DriverGuideBox"));
  box.setTextFormat(Qt::RichText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
  box.exec();
}
}  // namespace

// No udev and no pkexec: the guide to binding the WinUSB driver, the ids filled in.
void AllowAccessItem::AllowAccess() {
  // Denied is left set and the item enabled, so the guide can be opened again.
  if (Denied) ShowDriverGuide(Window, *Denied);
}
