#pragma once
// A handheld on a umockdev test bed: its sysfs entry with descriptors, and the usbfs
// calls that libusb makes on its device node, answered by an ioctl handler. Bulk OUT
// packets are taken at once; bulk IN reads wait until the test answers them.

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "Packet.h"
#include "UsbTestbed.h"

// One endpoint descriptor of the fake's interface.
struct FakeEndpoint {
  std::uint8_t Address;
  std::uint8_t Attributes;  // 2: bulk, 3: interrupt
};

// The handheld's own: bulk IN, interrupt IN, bulk OUT.
inline const std::vector<FakeEndpoint> HandheldEndpoints{{0x81, 2}, {0x82, 3}, {0x03, 2}};

struct FakeInterface {
  std::uint8_t Class = 0xFF;
  std::vector<FakeEndpoint> Endpoints = HandheldEndpoints;
};

class FakeUsbHandheld {
 public:
  // Plugs the device in at bus 1 and the given address.
  FakeUsbHandheld(const UsbTestbed& testbed, int address, FakeInterface interface = {}, std::string kernelDriver = {});
  ~FakeUsbHandheld();
  FakeUsbHandheld(const FakeUsbHandheld&) = delete;
  FakeUsbHandheld& operator=(const FakeUsbHandheld&) = delete;

  std::string DeviceNode() const;

  // The handheld sends a packet (or fewer bytes) in answer to the pending read.
  bool Answer(const std::vector<std::uint8_t>& bytes);
  // Further writes stay in flight until released.
  void HoldWrites(bool hold);
  // The lead is pulled: every transfer in flight fails and no new one starts.
  void Fail();
  // The device leaves the bus, as the kernel reports it.
  void Unplug();

  std::vector<Packet> Received();
  std::vector<std::uint8_t> ReadEndpoints();
  int Discarded();
  int Claims();
  bool DriverDetached();
  std::size_t InFlight();

 private:
  struct Urb {
    UMockdevIoctlData* Block;   // the urb in the client, owned reference
    UMockdevIoctlData* Buffer;  // its data buffer, owned reference
  };

  static gboolean OnIoctl(UMockdevIoctlBase* handler, UMockdevIoctlClient* client, gpointer self);
  bool Handle(UMockdevIoctlClient* client);
  void Submit(UMockdevIoctlClient* client, UMockdevIoctlData* argument);
  void Reap(UMockdevIoctlClient* client, UMockdevIoctlData* argument);
  void Discard(UMockdevIoctlClient* client, UMockdevIoctlData* argument);
  void GetDriver(UMockdevIoctlClient* client, UMockdevIoctlData* argument);
  static void Finish(Urb urb, int status, int length, std::deque<Urb>& into);
  static void Release(Urb urb);

  UMockdevTestbed* Testbed;
  UMockdevIoctlBase* Handler;
  int Address;
  std::string SysPath;
  std::string KernelDriver;

  std::mutex Lock;  // the handler runs on umockdev's own thread
  std::deque<Urb> PendingReads;
  std::deque<Urb> PendingWrites;
  std::deque<Urb> Completed;
  std::vector<Packet> Packets;
  std::vector<std::uint8_t> ReadEndpointsSeen;
  bool HoldingWrites = false;
  bool Failed = false;
  bool Detached = false;
  int DiscardCount = 0;
  int ClaimCount = 0;
};
