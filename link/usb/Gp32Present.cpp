// Exits 0 when a handheld is attached, 1 otherwise; for scripts that want to know
// before they start the program.

#include <libusb.h>

#include "UsbHandheld.h"

int main() {
  libusb_context* context = nullptr;
  if (libusb_init(&context) != LIBUSB_SUCCESS) return 1;
  libusb_device** devices = nullptr;
  const ssize_t count = libusb_get_device_list(context, &devices);
  bool attached = false;
  for (ssize_t i = 0; i < count && !attached; ++i) attached = FindHandheldInterface(devices[i]).has_value();
  if (count >= 0) libusb_free_device_list(devices, 1);
  libusb_exit(context);
  return attached ? 0 : 1;
}
