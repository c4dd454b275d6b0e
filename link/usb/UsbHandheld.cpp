#include "UsbHandheld.h"

#include <libusb.h>

#include <memory>

namespace {
constexpr int InboundEndpoint = 0;
constexpr int OutboundEndpoint = 2;

struct ConfigDeleter {
  void operator()(libusb_config_descriptor* config) const { libusb_free_config_descriptor(config); }
};

bool IsBulk(const libusb_endpoint_descriptor& endpoint, libusb_endpoint_direction direction) {
  return (endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) == LIBUSB_TRANSFER_TYPE_BULK &&
         (endpoint.bEndpointAddress & LIBUSB_ENDPOINT_DIR_MASK) == direction;
}

bool IsHandheld(const libusb_interface_descriptor& setting) {
  return setting.bInterfaceClass == LIBUSB_CLASS_VENDOR_SPEC && setting.bNumEndpoints >= 3 &&
         IsBulk(setting.endpoint[InboundEndpoint], LIBUSB_ENDPOINT_IN) &&
         IsBulk(setting.endpoint[OutboundEndpoint], LIBUSB_ENDPOINT_OUT);
}
}  // namespace

std::optional<HandheldInterface> FindHandheldInterface(libusb_device* device) {
  libusb_config_descriptor* raw = nullptr;
  if (libusb_get_active_config_descriptor(device, &raw) != LIBUSB_SUCCESS) return std::nullopt;
  const std::unique_ptr<libusb_config_descriptor, ConfigDeleter> config(raw);
  return FindHandheldInterface(*config);
}

std::optional<HandheldInterface> FindHandheldInterface(const libusb_config_descriptor& config) {
  for (int i = 0; i < config.bNumInterfaces; ++i) {
    const libusb_interface& candidate = config.interface[i];
    // Only the default setting: the handheld is never switched to another one.
    if (candidate.num_altsetting < 1 || !IsHandheld(candidate.altsetting[0])) continue;
    const libusb_interface_descriptor& setting = candidate.altsetting[0];
    HandheldInterface found{setting.bInterfaceNumber, {}};
    for (int e = 0; e < setting.bNumEndpoints; ++e)
      found.Endpoints.push_back(setting.endpoint[e].bEndpointAddress);
    return found;
  }
  return std::nullopt;
}
