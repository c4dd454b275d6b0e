#include "HandheldAccessLines.h"

#include "HandheldRule.h"

// The driver bound, as far as libusb tells it: one it can open the handheld through, or none.
QStringList HandheldAccessLines(const HandheldSighting& handheld) {
  if (!handheld.Denied) return {QStringLiteral("driver: WinUSB (libusb opens the handheld through it)")};
  QStringList driver{
      QStringLiteral("driver: none that libusb can use (libusb: %1): WinUSB is not bound to the handheld")
          .arg(QString::fromStdString(handheld.Refusal)),
      QStringLiteral("the steps that bind it:")};
  return driver << WinUsbDriverSteps({handheld.Vendor, handheld.Product});
}
