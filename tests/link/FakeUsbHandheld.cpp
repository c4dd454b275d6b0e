/*
 * Plays a USB device to libusb: the constructor installs an ioctl handler on the device node and
 * then adds the sysfs entry, after which usbfs requests arrive in OnIoctl and go through Handle. A
 * submitted read waits in PendingReads until Answer fills it, while a write is recorded and
 * completes at once unless HoldWrites keeps it in PendingWrites. Answer, a release of held writes,
 * Fail and Discard move transfers to Completed, from which Reap hands them back to the client. The
 * test and the handler share these queues across threads, so both sides take Lock.
 */
#include "FakeUsbHandheld.h"

#include <sys/ioctl.h>
// After sys/ioctl.h, which defines the macros its request numbers are made of.
#include <linux/usbdevice_fs.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  // Two digits and the terminating zero. %02X keeps the leading zero, so 9 becomes "09" and the
  // bytes stay aligned in pairs.
  char digits[3];
  for (std::uint8_t byte : bytes) {
    std::snprintf(digits, sizeof digits, "%02X", byte);
    text += digits;
  }
  return text;
}

// Device descriptor, then the one configuration with its one interface, as sysfs
// gives them in the device's "descriptors" attribute.
std::vector<std::uint8_t> Descriptors(const FakeInterface& interface) {
  const auto endpoints = static_cast<std::uint8_t>(interface.Endpoints.size());
  // The default three endpoints give 9 + 9 + 21 = 39. The sum has to fit one byte, which holds up
  // to 33 endpoints (249); 34 would wrap to 0.
  const auto total = static_cast<std::uint8_t>(9 + 9 + 7 * endpoints);
  std::vector<std::uint8_t> bytes{18, 1, 0x10, 0x01, 0, 0, 0, 64, 0x34, 0x12, 0x78, 0x56, 0, 1, 0, 0, 0, 1};
  bytes.insert(bytes.end(), {9, 2, total, 0, 1, 1, 0, 0x80, 50});
  bytes.insert(bytes.end(), {9, 4, 0, 0, endpoints, interface.Class, 0, 0, 0});
  for (const FakeEndpoint& endpoint : interface.Endpoints)
    bytes.insert(bytes.end(), {7, 5, endpoint.Address, endpoint.Attributes, 64, 0, 0});
  return bytes;
}

// Turns a failed GLib call into an exception. The message is copied out before g_clear_error frees
// the error, and a null error yields the plain word "failed".
void Check(gboolean ok, GError* error, const char* what) {
  if (ok) return;
  const std::string message = std::string(what) + ": " + (error ? error->message : "failed");
  g_clear_error(&error);
  throw std::runtime_error(message);
}

}  // namespace

FakeUsbHandheld::FakeUsbHandheld(const UsbTestbed& testbed, int address, FakeInterface interface,
                                 std::string kernelDriver)
    : Testbed(testbed.get()),
      Handler(umockdev_ioctl_base_new()),
      Address(address),
      KernelDriver(std::move(kernelDriver)) {
  // The raw this pointer goes along as user data, so the object must stay at its address while
  // connected; the destructor disconnects by the same pointer.
  g_signal_connect(Handler, "handle-ioctl", G_CALLBACK(&FakeUsbHandheld::OnIoctl), this);
  GError* error = nullptr;
  // The handler must be in place before the node appears, or libusb may open it first.
  Check(umockdev_testbed_attach_ioctl(Testbed, DeviceNode().c_str(), Handler, &error), error, "attach ioctl handler");

  char number[4];
  std::snprintf(number, sizeof number, "%03d", Address);
  // A non-empty SysPath also marks the device as plugged in; Unplug clears it.
  SysPath = "/sys/devices/usb1/1-" + std::to_string(Address);
  // umockdev's device description: P is the sysfs path, N the device node, E a udev property, A a
  // text attribute and H a binary attribute written in hex. Address 5 gives the path 1-5 but the
  // node 005, so both spellings of the number are needed.
  const std::string lines[] = {
      "P: /devices/usb1/1-" + std::to_string(Address),
      "N: bus/usb/001/" + std::string(number) + "=00",
      "E: SUBSYSTEM=usb",
      "E: DEVTYPE=usb_device",
      "E: DEVNAME=" + DeviceNode(),
      "E: BUSNUM=001",
      "E: DEVNUM=" + std::string(number),
      "A: busnum=1",
      "A: devnum=" + std::to_string(Address),
      "A: speed=12",
      "A: bConfigurationValue=1",
      "A: bNumConfigurations=1",
      "H: descriptors=" + Hex(Descriptors(interface)),
  };
  std::string description;
  for (const std::string& line : lines) description += line + "\n";
  Check(umockdev_testbed_add_from_string(Testbed, description.c_str(), &error), error, "add device");
}

// The handler is disconnected first so that no later request reaches a half-destroyed object.
// Unplug then moves what was pending to Completed, and the final loop drops the references of
// transfers the client did not reap.
FakeUsbHandheld::~FakeUsbHandheld() {
  g_signal_handlers_disconnect_by_data(Handler, this);
  Unplug();
  umockdev_testbed_detach_ioctl(Testbed, DeviceNode().c_str(), nullptr);
  g_object_unref(Handler);
  for (std::deque<Urb>* urbs : {&PendingReads, &PendingWrites, &Completed})
    for (Urb urb : *urbs) Release(urb);
}

std::string FakeUsbHandheld::DeviceNode() const {
  char node[32];
  std::snprintf(node, sizeof node, "/dev/bus/usb/001/%03d", Address);
  return node;
}

// May be called more than once: after the first call SysPath is empty, and a repeat does no more
// than run Fail on the queues. The uevent goes out while the sysfs entry it names still exists.
void FakeUsbHandheld::Unplug() {
  Fail();
  if (SysPath.empty()) return;
  umockdev_testbed_uevent(Testbed, SysPath.c_str(), "remove");
  umockdev_testbed_remove_device(Testbed, SysPath.c_str());
  SysPath.clear();
}

// Serves the oldest pending read. Without one it returns false and the bytes are not kept for
// later, so a test has to wait until a read is in flight.
bool FakeUsbHandheld::Answer(const std::vector<std::uint8_t>& bytes) {
  const std::lock_guard<std::mutex> hold(Lock);
  if (PendingReads.empty()) return false;
  const Urb urb = PendingReads.front();
  PendingReads.pop_front();
  // Bytes beyond the read's buffer are dropped, while a shorter answer completes the read with its
  // own length: three bytes give an actual length of 3.
  const int length = std::min(static_cast<int>(bytes.size()), urb.Buffer->data_len);
  std::copy_n(bytes.begin(), length, urb.Buffer->data);
  Finish(urb, 0, length, Completed);
  return true;
}

void FakeUsbHandheld::HoldWrites(bool hold) {
  const std::lock_guard<std::mutex> guard(Lock);
  HoldingWrites = hold;
  if (hold) return;
  // Held writes complete in the order they were submitted, each with its full length. Their
  // packets were recorded at submission, so Received shows them even while they are held.
  for (Urb urb : PendingWrites) Finish(urb, 0, urb.Buffer->data_len, Completed);
  PendingWrites.clear();
}

void FakeUsbHandheld::Fail() {
  const std::lock_guard<std::mutex> hold(Lock);
  // Nothing resets this flag, so Submit answers ENODEV from here on. Transfers already in
  // Completed keep the status they had.
  Failed = true;
  for (std::deque<Urb>* pending : {&PendingReads, &PendingWrites}) {
    for (Urb urb : *pending) Finish(urb, -ESHUTDOWN, 0, Completed);
    pending->clear();
  }
}

// Returns a copy made under Lock, so the test can look through it while the handler goes on adding
// packets.
std::vector<Packet> FakeUsbHandheld::Received() {
  const std::lock_guard<std::mutex> hold(Lock);
  return Packets;
}

std::vector<std::uint8_t> FakeUsbHandheld::ReadEndpoints() {
  const std::lock_guard<std::mutex> hold(Lock);
  return ReadEndpointsSeen;
}

int FakeUsbHandheld::Discarded() {
  const std::lock_guard<std::mutex> hold(Lock);
  return DiscardCount;
}

int FakeUsbHandheld::Claims() {
  const std::lock_guard<std::mutex> hold(Lock);
  return ClaimCount;
}

bool FakeUsbHandheld::DriverDetached() {
  const std::lock_guard<std::mutex> hold(Lock);
  return Detached;
}

// Counts transfers still waiting for an outcome; those finished but not yet reaped are left out.
std::size_t FakeUsbHandheld::InFlight() {
  const std::lock_guard<std::mutex> hold(Lock);
  return PendingReads.size() + PendingWrites.size();
}

gboolean FakeUsbHandheld::OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self) {
  return static_cast<FakeUsbHandheld*>(self)->Handle(client);
}

// Holds Lock for the whole request. The helpers it calls must therefore not lock again, nor call
// Answer, HoldWrites or Fail, because std::mutex is not recursive. The return value tells umockdev
// whether the request was handled.
bool FakeUsbHandheld::Handle(UMockdevIoctlClient* client) {
  const std::lock_guard<std::mutex> hold(Lock);
  UMockdevIoctlData* argument = umockdev_ioctl_client_get_arg(client);
  switch (umockdev_ioctl_client_get_request(client)) {
    case USBDEVFS_GET_CAPABILITIES: {
      UMockdevIoctlData* capabilities = umockdev_ioctl_data_resolve(argument, 0, sizeof(std::uint32_t), nullptr);
      if (capabilities == nullptr) return false;
      const std::uint32_t bits = USBDEVFS_CAP_BULK_CONTINUATION | USBDEVFS_CAP_NO_PACKET_SIZE_LIM;
      std::memcpy(capabilities->data, &bits, sizeof bits);
      g_object_unref(capabilities);
      umockdev_ioctl_client_complete(client, 0, 0);
      return true;
    }
    case USBDEVFS_CLAIMINTERFACE:
      // Releasing an interface does not lower the count, so it tells how many claims were made,
      // not how many are held.
      ++ClaimCount;
      umockdev_ioctl_client_complete(client, 0, 0);
      return true;
    case USBDEVFS_RELEASEINTERFACE:
      umockdev_ioctl_client_complete(client, 0, 0);
      return true;
    case USBDEVFS_GETDRIVER:
      GetDriver(client, argument);
      return true;
    case USBDEVFS_IOCTL:
    case USBDEVFS_DISCONNECT_CLAIM:
      // The only such calls libusb makes detach or re-attach a kernel driver.
      Detached = true;
      umockdev_ioctl_client_complete(client, 0, 0);
      return true;
    case USBDEVFS_SUBMITURB:
      Submit(client, argument);
      return true;
    // The blocking form gets the same immediate answer. Waiting here would keep Lock and stop
    // Answer from ever finishing a read.
    case USBDEVFS_REAPURBNDELAY:
    case USBDEVFS_REAPURB:
      Reap(client, argument);
      return true;
    case USBDEVFS_DISCARDURB:
      Discard(client, argument);
      return true;
    default:
      umockdev_ioctl_client_complete(client, -1, ENOTTY);
      return true;
  }
}

void FakeUsbHandheld::GetDriver(UMockdevIoctlClient* client, UMockdevIoctlData* argument) {
  if (KernelDriver.empty()) {
    // ENODATA is how usbfs says that no driver is bound to the interface.
    umockdev_ioctl_client_complete(client, -1, ENODATA);
    return;
  }
  UMockdevIoctlData* request = umockdev_ioctl_data_resolve(argument, 0, sizeof(usbdevfs_getdriver), nullptr);
  auto* getDriver = reinterpret_cast<usbdevfs_getdriver*>(request->data);
  std::snprintf(getDriver->driver, sizeof getDriver->driver, "%s", KernelDriver.c_str());
  g_object_unref(request);
  umockdev_ioctl_client_complete(client, 0, 0);
}

void FakeUsbHandheld::Submit(UMockdevIoctlClient* client, UMockdevIoctlData* argument) {
  if (Failed) {
    umockdev_ioctl_client_complete(client, -1, ENODEV);
    return;
  }
  // The block comes first because its own fields give the place and length of the data buffer
  // resolved next. Both references stay with the queued Urb until Release.
  UMockdevIoctlData* block = umockdev_ioctl_data_resolve(argument, 0, sizeof(usbdevfs_urb), nullptr);
  auto* urb = reinterpret_cast<usbdevfs_urb*>(block->data);
  UMockdevIoctlData* buffer = umockdev_ioctl_data_resolve(block, offsetof(usbdevfs_urb, buffer),
                                                          static_cast<gsize>(urb->buffer_length), nullptr);
  const Urb submitted{block, buffer};
  // The top bit of an endpoint address is its direction: 0x81 is a read, 0x03 a write.
  if (urb->endpoint & 0x80) {
    ReadEndpointsSeen.push_back(urb->endpoint);
    PendingReads.push_back(submitted);
  } else {
    // Starts zeroed, so a write shorter than PacketSize is recorded with zeros behind it; a longer
    // one is recorded cut to PacketSize.
    Packet packet{};
    std::copy_n(buffer->data, std::min<std::size_t>(buffer->data_len, PacketSize), packet.begin());
    Packets.push_back(packet);
    if (HoldingWrites)
      PendingWrites.push_back(submitted);
    else
      Finish(submitted, 0, urb->buffer_length, Completed);
  }
  // This answers the submission alone. The outcome of the transfer reaches the client later,
  // through Reap.
  umockdev_ioctl_client_complete(client, 0, 0);
}

void FakeUsbHandheld::Reap(UMockdevIoctlClient* client, UMockdevIoctlData* argument) {
  if (Completed.empty()) {
    umockdev_ioctl_client_complete(client, -1, EAGAIN);
    return;
  }
  const Urb urb = Completed.front();
  Completed.pop_front();
  UMockdevIoctlData* slot = umockdev_ioctl_data_resolve(argument, 0, sizeof(void*), nullptr);
  // The client gets back the address of its own urb, which is how it tells which transfer ended.
  // The block must still be referenced here, so Release comes last.
  umockdev_ioctl_data_set_ptr(slot, 0, urb.Block);
  umockdev_ioctl_client_complete(client, 0, 0);
  g_object_unref(slot);
  Release(urb);
}

void FakeUsbHandheld::Discard(UMockdevIoctlClient* client, UMockdevIoctlData* argument) {
  gulong target = 0;
  // The request's argument is the urb's address in the client, so it is compared with client_addr
  // and not with a pointer of this process.
  std::memcpy(&target, argument->data, sizeof target);
  for (std::deque<Urb>* pending : {&PendingReads, &PendingWrites}) {
    const auto found = std::find_if(pending->begin(), pending->end(),
                                    [&](const Urb& urb) { return urb.Block->client_addr == target; });
    if (found == pending->end()) continue;
    ++DiscardCount;
    // A discarded transfer still has to be reaped, with -ENOENT as its status. Finish copies the
    // entry before erase makes the iterator invalid.
    Finish(*found, -ENOENT, 0, Completed);
    pending->erase(found);
    umockdev_ioctl_client_complete(client, 0, 0);
    return;
  }
  // Reached when the urb has already completed or was never submitted, and then DiscardCount stays
  // as it was.
  umockdev_ioctl_client_complete(client, -1, EINVAL);
}

// Records the outcome in the block and queues it. The caller holds Lock and takes the entry off
// its pending queue itself.
void FakeUsbHandheld::Finish(Urb urb, int status, int length, std::deque<Urb>& into) {
  auto* block = reinterpret_cast<usbdevfs_urb*>(urb.Block->data);
  block->status = status;
  block->actual_length = length;
  into.push_back(urb);
}

void FakeUsbHandheld::Release(Urb urb) {
  g_object_unref(urb.Buffer);
  g_object_unref(urb.Block);
}
