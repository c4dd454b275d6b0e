#include "DeviceArrivals.h"

#include <QCoreApplication>
#include <QWidget>

#include <windows.h>
// dbt.h needs the types windows.h declares.
#include <dbt.h>

namespace {
// GUID_DEVINTERFACE_USB_DEVICE: every USB device, whichever driver it has, so that a
// handheld still waiting for its WinUSB driver is seen too.
constexpr GUID UsbDeviceInterface{0xA5DCBF10, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};
}  // namespace

DeviceArrivals::DeviceArrivals(QWidget& window, std::function<void()> changed) : Changed(std::move(changed)) {
  DEV_BROADCAST_DEVICEINTERFACE_W filter{};
  filter.dbcc_size = sizeof filter;
  filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
  filter.dbcc_classguid = UsbDeviceInterface;
  // Platforms without windows of the system's own (offscreen) give no handle to register.
  Notification =
      RegisterDeviceNotificationW(reinterpret_cast<HANDLE>(window.winId()), &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

DeviceArrivals::~DeviceArrivals() {
  QCoreApplication::instance()->removeNativeEventFilter(this);
  if (Notification != nullptr) UnregisterDeviceNotification(Notification);
}

bool DeviceArrivals::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "windows_generic_MSG") return false;
  const MSG& msg = *static_cast<const MSG*>(message);
  if (msg.message != WM_DEVICECHANGE || (msg.wParam != DBT_DEVICEARRIVAL && msg.wParam != DBT_DEVICEREMOVECOMPLETE))
    return false;
  const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(msg.lParam);
  if (header != nullptr && header->dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE) Changed();
  return false;
}
