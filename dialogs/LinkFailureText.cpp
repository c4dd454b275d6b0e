/*
 * Turns a link failure into one line of text, chosen by its kind. Only the two access failures
 * read the device, and they spell out its ids and bus position so that the user can tell which one
 * is meant. The texts are fixed English and do not go through translation.
 */
#include "LinkFailureText.h"

namespace {
QString HexId(std::uint16_t id) { return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')); }

// Bus 1 reads "001", as lsusb writes it; three digits are enough for the largest value, 255.
QString ThreeDigits(std::uint8_t number) { return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')); }

// Without access the handheld looks absent, the most common trouble on Linux: the
// line says how to mend it.
QString NoPermissionText(const UsbDevice& device) {
  return QStringLiteral("GP32: ERROR: no permission to open the handheld %1:%2 (USB bus %3, device %4): "
                        "give your user access to it (in Quillmere, File, Allow access to this handheld; "
                        "or see the README)")
      .arg(HexId(device.Vendor), HexId(device.Product), ThreeDigits(device.Bus), ThreeDigits(device.Address));
}

// Windows: the handheld is there but has no driver libusb can open it through.
QString NoDriverText(const UsbDevice& device) {
  return QStringLiteral("GP32: ERROR: the handheld %1:%2 (USB bus %3, device %4) has no WinUSB driver: "
                        "install it with Zadig (in Quillmere, File, Allow access to this handheld; "
                        "or see the README)")
      .arg(HexId(device.Vendor), HexId(device.Product), ThreeDigits(device.Bus), ThreeDigits(device.Address));
}
}  // namespace

QString LinkFailureText(const LinkFailure& failure) {
  switch (failure.Kind) {
    case LinkFailureKind::Unplugged:
      return QStringLiteral("GP32: ERROR: SendData: GP32 is not connected");
    // The device must be filled in for this kind and the next; the other kinds leave it unread.
    case LinkFailureKind::NoPermission:
      return NoPermissionText(failure.Device);
    case LinkFailureKind::NoDriver:
      return NoDriverText(failure.Device);
    case LinkFailureKind::ReadPipeNotOpened:
      return QStringLiteral("GP32: ERROR: couldn't open pipe for read");
    case LinkFailureKind::WritePipeNotOpened:
      return QStringLiteral("GP32: ERROR: couldn't open pipe for write");
    case LinkFailureKind::ReadFailed:
      return QStringLiteral("GP32: ERROR: ASync Read Error");
    case LinkFailureKind::WriteFailed:
      return QStringLiteral("GP32: ERROR: SendData: WriteASync failure");
  }
  // Reached only by a kind without a case above. With no default in the switch, a compiler can
  // warn when a new kind lacks its text.
  return QStringLiteral("GP32: ERROR: ");
}
