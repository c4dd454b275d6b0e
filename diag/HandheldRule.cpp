/*
 * Formats USB ids and builds from them the two texts that help a user open the handheld: a udev
 * rule file and the numbered steps for WinUSB. Both start from the same four-digit id text, which
 * the steps turn to upper case. The code only returns text and writes no file.
 */
#include "HandheldRule.h"

#include <QCoreApplication>

#include <algorithm>

// Pads with zeros to four digits, so 0x12a gives "012a". udev compares these attributes as text,
// so a dropped zero would keep the rule from matching.
QString UsbIdText(std::uint16_t id) { return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')); }

QString FormatUsbIds(UsbIds ids) { return UsbIdText(ids.Vendor) + QLatin1Char(':') + UsbIdText(ids.Product); }

QStringList WinUsbDriverSteps(UsbIds ids) {
  const QString vendor = UsbIdText(ids.Vendor).toUpper();
  const QString product = UsbIdText(ids.Product).toUpper();
  return {QCoreApplication::translate(
              "HandheldRule", "1. Download Zadig from https://zadig.akeo.ie and start it; allow it to make changes."),
          QCoreApplication::translate(
              "HandheldRule", "2. With the handheld plugged in and switched on, choose Options > List All Devices."),
          QCoreApplication::translate("HandheldRule", "3. In the list, choose the device whose USB ID reads %1 %2.")
              .arg(vendor, product),
          QCoreApplication::translate("HandheldRule", "4. Choose WinUSB as the driver to the right of the arrow."),
          QCoreApplication::translate(
              "HandheldRule",
              "5. Click Install Driver (Replace Driver if another one is bound) and wait until it is done."),
          QCoreApplication::translate("HandheldRule",
                                      "6. Unplug the handheld and plug it in again: Quillmere shows \"Connected\".")};
}

QString HandheldRuleText(QList<UsbIds> ids) {
  // std::unique drops only neighbouring duplicates, so the sort must come first. The list is a
  // by-value copy, so the caller's order is untouched.
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  QString text = QStringLiteral(
      "# Written by Quillmere (File > Allow access to this handheld): the user at the seat\n"
      "# may open these GP32 handhelds, and no other USB device.\n");
  for (const UsbIds& each : ids)
    text += QStringLiteral(
                "SUBSYSTEM==\"usb\", ENV{DEVTYPE}==\"usb_device\", "
                "ATTR{idVendor}==\"%1\", ATTR{idProduct}==\"%2\", TAG+=\"uaccess\"\n")
                .arg(UsbIdText(each.Vendor), UsbIdText(each.Product));
  return text;
}
