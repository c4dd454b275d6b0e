/*
 * Recognises the handheld by the shape of its USB interface rather than by vendor and product ids,
 * and describes a device in text for a report. FindHandheldInterface reads the active
 * configuration and gives the first matching interface with its endpoint addresses.
 * DescribeHandheld walks the same descriptors but tests nothing: it prints what it can read, one
 * line each. Neither opens the device, so both work on one this user may not open. Configurations
 * from libusb are held in a unique_ptr that frees them on each way out.
 */
#include "UsbHandheld.h"

#include <libusb.h>

#include <cstdarg>
#include <cstdio>
#include <memory>

namespace {
// Positions in the interface's endpoint list, not endpoint addresses.
constexpr int InboundEndpoint = 0;
constexpr int OutboundEndpoint = 2;

struct ConfigDeleter {
  void operator()(libusb_config_descriptor* config) const { libusb_free_config_descriptor(config); }
};

// The type is in the low two bits of bmAttributes and the direction in the top bit of the address:
// attributes 02 with address 81 is bulk in, with address 02 bulk out.
bool IsBulk(const libusb_endpoint_descriptor& endpoint, libusb_endpoint_direction direction) {
  return (endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) == LIBUSB_TRANSFER_TYPE_BULK &&
         (endpoint.bEndpointAddress & LIBUSB_ENDPOINT_DIR_MASK) == direction;
}

// The attribute lets the compiler check the arguments against the format string, counted from 1.
std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printed(const char* format, ...) {
  char text[160];
  va_list arguments;
  va_start(arguments, format);
  // Text beyond 159 characters is cut, and the result still ends in a zero.
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  return text;
}

const char* SpeedName(int speed) {
  switch (speed) {
    case LIBUSB_SPEED_LOW:
      return "low (1.5 Mbit/s)";
    case LIBUSB_SPEED_FULL:
      return "full (12 Mbit/s)";
    case LIBUSB_SPEED_HIGH:
      return "high (480 Mbit/s)";
    case LIBUSB_SPEED_SUPER:
      return "super (5 Gbit/s)";
    default:
      return "unknown";
  }
}

const char* TransferTypeName(std::uint8_t attributes) {
  static const char* const names[] = {"control", "isochronous", "bulk", "interrupt"};
  // The mask leaves 0 to 3, so the index stays inside the table, whose order must follow USB's
  // type numbers.
  return names[attributes & LIBUSB_TRANSFER_TYPE_MASK];
}

std::string Place(libusb_device* device) {
  // USB allows a chain of at most seven ports, so eight places are enough.
  std::uint8_t ports[8];
  const int depth = libusb_get_port_numbers(device, ports, sizeof ports);
  std::string line =
      Printed("bus %03u address %03u port ", libusb_get_bus_number(device), libusb_get_device_address(device));
  // Joins the ports from the root outwards: 1, 4, 2 gives "1.4.2". An error code is negative, so
  // the loop then adds nothing and the line says "unknown".
  for (int i = 0; i < depth; ++i) line += (i == 0 ? "" : ".") + std::to_string(ports[i]);
  if (depth <= 0) line += "unknown";
  return line + ", speed " + SpeedName(libusb_get_device_speed(device));
}

void DescribeInterface(const libusb_interface_descriptor& setting, std::vector<std::string>& lines) {
  lines.push_back(Printed("interface %u alternate %u: class %02x subclass %02x protocol %02x, %u endpoints",
                          setting.bInterfaceNumber, setting.bAlternateSetting, setting.bInterfaceClass,
                          setting.bInterfaceSubClass, setting.bInterfaceProtocol, setting.bNumEndpoints));
  for (int e = 0; e < setting.bNumEndpoints; ++e) {
    const libusb_endpoint_descriptor& endpoint = setting.endpoint[e];
    const bool inbound = (endpoint.bEndpointAddress & LIBUSB_ENDPOINT_DIR_MASK) == LIBUSB_ENDPOINT_IN;
    lines.push_back(Printed("  endpoint %02x: %s %s, max packet %u, interval %u", endpoint.bEndpointAddress,
                            TransferTypeName(endpoint.bmAttributes), inbound ? "in" : "out", endpoint.wMaxPacketSize,
                            endpoint.bInterval));
  }
}

bool IsHandheld(const libusb_interface_descriptor& setting) {
  // The count is tested before the endpoints are indexed, since the outbound one is the third in
  // the list. An interface with fewer than three is turned down without reading past its end.
  return setting.bInterfaceClass == LIBUSB_CLASS_VENDOR_SPEC && setting.bNumEndpoints >= 3 &&
         IsBulk(setting.endpoint[InboundEndpoint], LIBUSB_ENDPOINT_IN) &&
         IsBulk(setting.endpoint[OutboundEndpoint], LIBUSB_ENDPOINT_OUT);
}
}  // namespace

std::optional<HandheldInterface> FindHandheldInterface(libusb_device* device) {
  libusb_config_descriptor* raw = nullptr;
  // Fails for a device that is not configured, among others; it then counts as no handheld.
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
    // Keeps all the addresses in descriptor order, so a position in Endpoints means the same as in
    // the descriptor.
    for (int e = 0; e < setting.bNumEndpoints; ++e) found.Endpoints.push_back(setting.endpoint[e].bEndpointAddress);
    return found;
  }
  return std::nullopt;
}

// Builds the lines step by step, so a descriptor that cannot be read costs its own lines and not
// those before it.
std::vector<std::string> DescribeHandheld(libusb_device* device) {
  std::vector<std::string> lines{Place(device)};
  libusb_device_descriptor descriptor{};
  if (libusb_get_device_descriptor(device, &descriptor) == LIBUSB_SUCCESS) {
    // The USB and release numbers are binary-coded decimal, so printing them in hex gives the
    // usual form: 0x0110 becomes "1.10".
    lines.push_back(
        Printed("device: USB %x.%02x, class %02x subclass %02x protocol %02x, max packet %u, "
                "id %04x:%04x, release %x.%02x, %u configuration(s)",
                descriptor.bcdUSB >> 8, descriptor.bcdUSB & 0xFF, descriptor.bDeviceClass, descriptor.bDeviceSubClass,
                descriptor.bDeviceProtocol, descriptor.bMaxPacketSize0, descriptor.idVendor, descriptor.idProduct,
                descriptor.bcdDevice >> 8, descriptor.bcdDevice & 0xFF, descriptor.bNumConfigurations));
  }
  libusb_config_descriptor* raw = nullptr;
  if (libusb_get_active_config_descriptor(device, &raw) != LIBUSB_SUCCESS) {
    lines.emplace_back("active configuration: could not be read");
    return lines;
  }
  const std::unique_ptr<libusb_config_descriptor, ConfigDeleter> config(raw);
  // MaxPower is taken in steps of 2 mA: a value of 50 prints as 100 mA.
  lines.push_back(Printed("configuration %u: %u interface(s), attributes %02x, max power %u mA",
                          config->bConfigurationValue, config->bNumInterfaces, config->bmAttributes,
                          2u * config->MaxPower));
  for (int i = 0; i < config->bNumInterfaces; ++i) {
    const libusb_interface& candidate = config->interface[i];
    // Alternate settings are all listed here, though FindHandheldInterface considers only the
    // first, so a report also shows a match it passed over.
    for (int a = 0; a < candidate.num_altsetting; ++a) DescribeInterface(candidate.altsetting[a], lines);
  }
  return lines;
}
