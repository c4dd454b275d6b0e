#pragma once
// The udev rule that gives the user at the seat exactly the handheld, by its vendor and
// product ids: written by the File menu, quoted by a problem report.

#include <QList>
#include <QString>

#include <compare>
#include <cstdint>

struct UsbIds {
  std::uint16_t Vendor = 0;
  std::uint16_t Product = 0;
  auto operator<=>(const UsbIds&) const = default;
};

// One id as udev and lsusb write it: four lower-case hex digits.
QString UsbIdText(std::uint16_t id);
// "1234:abcd", as lsusb shows them.
QString FormatUsbIds(UsbIds ids);

inline constexpr char HandheldRulePath[] = "/etc/udev/rules.d/70-quillmere.rules";

// The rule file: one line for each pair of ids, in order, each pair once.
QString HandheldRuleText(QList<UsbIds> ids);

// Windows has no udev: libusb opens the handheld through the WinUSB driver, which Zadig
// installs for exactly the handheld's ids. The steps, one a line, the ids filled in.
QStringList WinUsbDriverSteps(UsbIds ids);
