#pragma once
// Windows: libusb has no hotplug there. The window asks the system for notice of USB
// devices arriving and leaving (RegisterDeviceNotification for USB device interfaces)
// and hears it as WM_DEVICECHANGE, through a native event filter; each arrival or
// removal has the session look for the handheld. Between them no USB work is done
// (DeviceArrivalsWindows.cpp). Elsewhere libusb's hotplug tells the session, and this
// watches nothing (DeviceArrivalsPosix.cpp).

#include <QAbstractNativeEventFilter>

#include <functional>

class QWidget;

class DeviceArrivals : public QAbstractNativeEventFilter {
 public:
  DeviceArrivals(QWidget& window, std::function<void()> changed);
  ~DeviceArrivals() override;
  DeviceArrivals(const DeviceArrivals&) = delete;
  DeviceArrivals& operator=(const DeviceArrivals&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  std::function<void()> Changed;
  void* Notification = nullptr;
};
