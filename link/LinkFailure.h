#pragma once
// What went wrong on the link, as a value: the link says what happened, the program
// chooses the words for the user.

#include <cstdint>

enum class LinkFailureKind : std::uint8_t {
  // A packet was to go out with no handheld connected: it was unplugged, or an
  // earlier failure dropped the link.
  Unplugged,
  // A handheld is on the bus that this user has no permission to open.
  NoPermission,
  // Windows: a handheld is on the bus with no driver bound that libusb can open it
  // through (WinUSB).
  NoDriver,
  // A pipe of the handheld could not be opened.
  ReadPipeNotOpened,
  WritePipeNotOpened,
  // A transfer could not be started or ended in an error.
  ReadFailed,
  WriteFailed,
};

// A device on the USB bus: its ids and where it sits.
struct UsbDevice {
  std::uint16_t Vendor = 0;
  std::uint16_t Product = 0;
  std::uint8_t Bus = 0;
  std::uint8_t Address = 0;
  bool operator==(const UsbDevice&) const = default;
};

struct LinkFailure {
  LinkFailureKind Kind = LinkFailureKind::Unplugged;
  // The handheld that could not be opened, for NoPermission and NoDriver.
  UsbDevice Device;
  bool operator==(const LinkFailure&) const = default;
};
