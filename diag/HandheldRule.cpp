#include "HandheldRule.h"

#include <algorithm>

QString UsbIdText(std::uint16_t id) { return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')); }

QString FormatUsbIds(UsbIds ids) { return UsbIdText(ids.Vendor) + QLatin1Char(':') + UsbIdText(ids.Product); }

QString HandheldRuleText(QList<UsbIds> ids) {
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  QString text = QStringLiteral(
      "# Written by Quillmere (File > Allow access to this handheld): the user at the seat\n"
      "# may open these GP32 handhelds, and no other USB device.\n");
  for (const UsbIds& each : ids)
    text += QStringLiteral("SUBSYSTEM==\"usb\", ENV{DEVTYPE}==\"usb_device\", "
                           "ATTR{idVendor}==\"%1\", ATTR{idProduct}==\"%2\", TAG+=\"uaccess\"\n")
                .arg(UsbIdText(each.Vendor), UsbIdText(each.Product));
  return text;
}
