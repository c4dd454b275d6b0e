// Recognising the handheld from any configuration descriptor: a device is taken only
// for the first interface whose default setting is vendor-specific with the bulk IN
// endpoint first and the bulk OUT endpoint third, and its pipes are that setting's
// endpoints in order. Descriptors are built from the input as libusb would hand them.

#include <libusb.h>

#include <vector>

#include "FuzzCheck.h"
#include "UsbHandheld.h"

namespace {
class InputBytes {
 public:
  InputBytes(const std::uint8_t* data, std::size_t size) : Data(data), Size(size) {}
  std::uint8_t Next() { return At < Size ? Data[At++] : 0; }

 private:
  const std::uint8_t* Data;
  std::size_t Size;
  std::size_t At = 0;
};

// The descriptors and the arrays they point into, kept alive together.
struct BuiltConfig {
  libusb_config_descriptor Config{};
  std::vector<libusb_interface> Interfaces;
  std::vector<std::vector<libusb_interface_descriptor>> Settings;
  std::vector<std::vector<std::vector<libusb_endpoint_descriptor>>> Endpoints;
};

void Build(BuiltConfig& built, InputBytes& input) {
  const int interfaces = input.Next() % 5;
  built.Interfaces.resize(interfaces);
  built.Settings.resize(interfaces);
  built.Endpoints.resize(interfaces);
  for (int i = 0; i < interfaces; ++i) {
    const int settings = input.Next() % 3;
    built.Settings[i].resize(settings);
    built.Endpoints[i].resize(settings);
    for (int s = 0; s < settings; ++s) {
      libusb_interface_descriptor& setting = built.Settings[i][s];
      setting.bInterfaceNumber = input.Next();
      setting.bInterfaceClass = (input.Next() & 1) != 0 ? LIBUSB_CLASS_VENDOR_SPEC : input.Next();
      setting.bNumEndpoints = input.Next() % 6;
      built.Endpoints[i][s].resize(setting.bNumEndpoints);
      for (auto& endpoint : built.Endpoints[i][s]) {
        endpoint.bEndpointAddress = input.Next();
        endpoint.bmAttributes = input.Next();
      }
      setting.endpoint = built.Endpoints[i][s].data();
    }
    built.Interfaces[i].altsetting = built.Settings[i].data();
    built.Interfaces[i].num_altsetting = settings;
  }
  built.Config.bNumInterfaces = static_cast<std::uint8_t>(interfaces);
  built.Config.interface = built.Interfaces.data();
}

bool Bulk(const libusb_endpoint_descriptor& endpoint, int direction) {
  return (endpoint.bmAttributes & 3) == 2 && (endpoint.bEndpointAddress & 0x80) == direction;
}

bool Qualifies(const libusb_interface& candidate) {
  if (candidate.num_altsetting < 1) return false;
  const libusb_interface_descriptor& setting = candidate.altsetting[0];
  return setting.bInterfaceClass == 0xFF && setting.bNumEndpoints >= 3 && Bulk(setting.endpoint[0], 0x80) &&
         Bulk(setting.endpoint[2], 0x00);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputBytes input(data, size);
  BuiltConfig built;
  Build(built, input);
  const std::optional<HandheldInterface> found = FindHandheldInterface(built.Config);
  int expected = -1;
  for (int i = 0; i < built.Config.bNumInterfaces && expected < 0; ++i)
    if (Qualifies(built.Interfaces[i])) expected = i;
  Require(found.has_value() == (expected >= 0), "a handheld taken or missed against its interfaces");
  if (!found) return 0;
  const libusb_interface_descriptor& setting = built.Settings[expected][0];
  Require(found->Number == setting.bInterfaceNumber, "the wrong interface taken");
  std::vector<std::uint8_t> addresses;
  for (int e = 0; e < setting.bNumEndpoints; ++e) addresses.push_back(setting.endpoint[e].bEndpointAddress);
  Require(found->Endpoints == addresses, "the pipes are not the setting's endpoints in order");
  return 0;
}
