#include "LinkFailureText.h"

#include <QCoreApplication>

namespace {
// Kept in every language: the lines are told apart by it, and searched for.
const QString ErrorPrefix = QStringLiteral("GP32: ERROR: ");

QString HexId(std::uint16_t id) { return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')); }

QString ThreeDigits(std::uint8_t number) { return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')); }

// The handheld's ids and place on the bus, filled into a line about it.
QString AboutDevice(const QString& text, const UsbDevice& device) {
  return ErrorPrefix +
         text.arg(HexId(device.Vendor), HexId(device.Product), ThreeDigits(device.Bus), ThreeDigits(device.Address));
}

// Without access the handheld looks absent, the most common trouble on Linux: the
// line says how to mend it.
QString NoPermissionText(const UsbDevice& device) {
  return AboutDevice(QCoreApplication::translate("LinkFailureText",
                                                 "no permission to open the handheld %1:%2 (USB bus %3, device %4): "
                                                 "give your user access to it (in Quillmere, File, Allow access to "
                                                 "this handheld; or see the README)"),
                     device);
}

// Windows: the handheld is there but has no driver libusb can open it through.
QString NoDriverText(const UsbDevice& device) {
  return AboutDevice(QCoreApplication::translate("LinkFailureText",
                                                 "the handheld %1:%2 (USB bus %3, device %4) has no WinUSB driver: "
                                                 "install it with Zadig (in Quillmere, File, Allow access to this "
                                                 "handheld; or see the README)"),
                     device);
}
}  // namespace

QString LinkFailureText(const LinkFailure& failure) {
  switch (failure.Kind) {
    case LinkFailureKind::Unplugged:
      return ErrorPrefix + QCoreApplication::translate("LinkFailureText", "SendData: GP32 is not connected");
    case LinkFailureKind::NoPermission:
      return NoPermissionText(failure.Device);
    case LinkFailureKind::NoDriver:
      return NoDriverText(failure.Device);
    case LinkFailureKind::ReadPipeNotOpened:
      return ErrorPrefix + QCoreApplication::translate("LinkFailureText", "couldn't open pipe for read");
    case LinkFailureKind::WritePipeNotOpened:
      return ErrorPrefix + QCoreApplication::translate("LinkFailureText", "couldn't open pipe for write");
    case LinkFailureKind::ReadFailed:
      return ErrorPrefix + QCoreApplication::translate("LinkFailureText", "ASync Read Error");
    case LinkFailureKind::WriteFailed:
      return ErrorPrefix + QCoreApplication::translate("LinkFailureText", "SendData: WriteASync failure");
  }
  return ErrorPrefix;
}
