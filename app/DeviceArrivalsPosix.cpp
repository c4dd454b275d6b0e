#include "DeviceArrivals.h"

// libusb's hotplug tells the session of devices arriving and leaving: nothing to watch.
DeviceArrivals::DeviceArrivals(QWidget&, std::function<void()>) {}

DeviceArrivals::~DeviceArrivals() = default;

bool DeviceArrivals::nativeEventFilter(const QByteArray&, void*, qintptr*) { return false; }
