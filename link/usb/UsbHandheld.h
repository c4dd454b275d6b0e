#pragma once
// Recognising the handheld among the USB devices present, by its interface alone:
// its vendor and product ids are not ours to rely on.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct libusb_device;
struct libusb_config_descriptor;

struct HandheldInterface {
  int Number = 0;
  // Endpoint addresses in the order of their descriptors: pipe N is entry N.
  std::vector<std::uint8_t> Endpoints;
};

// The handheld's interface: vendor-specific class, at least three endpoints, the
// first bulk IN and the third bulk OUT. Nothing when the device has no such interface.
std::optional<HandheldInterface> FindHandheldInterface(libusb_device* device);
// The same, in a configuration descriptor already read.
std::optional<HandheldInterface> FindHandheldInterface(const libusb_config_descriptor& config);

// The device's descriptors as a problem report shows them, one line each: where it sits
// on the bus, its device descriptor, and every interface of its active configuration
// with its endpoints. Read from what the system keeps, without talking to the device.
std::vector<std::string> DescribeHandheld(libusb_device* device);
