// Windows: the handheld's arrival heard from the system (WM_DEVICECHANGE), no USB work
// between arrivals, and the guide to the WinUSB driver offered for a handheld that has
// none.

#include <QMenu>
#include <QMessageBox>
#include <QtTest>

#include <windows.h>
// dbt.h needs the types windows.h declares.
#include <dbt.h>

#include "DeviceArrivals.h"
#include "HandheldAccess.h"
#include "LinkFailureText.h"
#include "ScriptedPlatform.h"
#include "Session.h"
#include "WindowFixture.h"

namespace {
// A message as the windows platform hands it to the native event filters.
bool Filter(DeviceArrivals& arrivals, UINT message, WPARAM kind, const void* broadcast) {
  MSG msg{};
  msg.message = message;
  msg.wParam = kind;
  msg.lParam = reinterpret_cast<LPARAM>(broadcast);
  qintptr result = 0;
  return arrivals.nativeEventFilter("windows_generic_MSG", &msg, &result);
}
}  // namespace

class TestWindowsDevices : public QObject {
  Q_OBJECT

 private slots:
  // Only a USB device interface arriving or leaving counts; the filter takes nothing
  // away from the window.
  void deviceChangesReachTheSession() {
    QWidget window;
    int changes = 0;
    DeviceArrivals arrivals(window, [&] { ++changes; });
    DEV_BROADCAST_DEVICEINTERFACE_W usb{};
    usb.dbcc_size = sizeof usb;
    usb.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    DEV_BROADCAST_VOLUME volume{};
    volume.dbcv_size = sizeof volume;
    volume.dbcv_devicetype = DBT_DEVTYP_VOLUME;

    QVERIFY(!Filter(arrivals, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, &usb));
    QCOMPARE(changes, 1);
    QVERIFY(!Filter(arrivals, WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, &usb));
    QCOMPARE(changes, 2);
    Filter(arrivals, WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, nullptr);
    Filter(arrivals, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, &volume);
    Filter(arrivals, WM_DEVICECHANGE, DBT_DEVICEQUERYREMOVE, &usb);
    Filter(arrivals, WM_PAINT, DBT_DEVICEARRIVAL, &usb);
    QCOMPARE(changes, 2);
  }

  // A backend whose news comes from the system looks for the handheld at start and then
  // only when the system tells of a device, however long the ticks run.
  void noUsbWorkBetweenArrivals() {
    auto owned = std::make_unique<ScriptedPlatform>();
    ScriptedPlatform& backend = *owned;
    backend.Hotplug = true;
    backend.Device.reset();
    Session session(std::move(owned));
    session.Start();
    session.RunTick();
    QCOMPARE(backend.DeviceSearches, 1);
    for (int tick = 0; tick < 20; ++tick) session.RunTick();
    // Idle time on the session's own timers is what is tested.
    QTest::qWait(300);
    QCOMPARE(backend.DeviceSearches, 1);

    session.DevicesChanged();
    QCOMPARE(backend.DeviceSearches, 2);
    QVERIFY(!session.Connected());
    backend.Device.emplace(1, 'P');
    session.DevicesChanged();
    QVERIFY(session.Connected());
  }

  // Panel 0's line for a handheld with no WinUSB driver, and File > Allow access to this
  // handheld…: Zadig's steps with its ids filled in.
  void driverGuideForAHandheldWithoutWinUsb() {
    const QString line = LinkFailureText({LinkFailureKind::NoDriver, {0x1234, 0xabcd, 1, 4}});
    QVERIFY2(line.startsWith(
                 QLatin1String("GP32: ERROR: the handheld 1234:abcd (USB bus 001, device 004) has no WinUSB driver")),
             qPrintable(line));
    QVERIFY(!line.contains(u'\n'));

    QWidget window;
    QMenu menu;
    QStringList status;
    AllowAccessItem item(menu, window, [&](const QString& text) { status << text; });
    QVERIFY(!item.Action()->isEnabled());
    item.HandheldSeen({0x1234, 0xabcd}, false);
    QVERIFY(item.Action()->isEnabled());

    QString shown;
    QString name;
    ModalWatch watch([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        shown = box->text();
        name = box->objectName();
        box->accept();
      }
    });
    item.Action()->trigger();
    QCOMPARE(name, QStringLiteral("DriverGuideBox"));
    for (const char* part : {"1234:abcd", "Zadig", "List All Devices", "1234 ABCD", "WinUSB", "Install Driver"})
      QVERIFY2(shown.contains(QLatin1String(part)), part);
    QVERIFY(status.isEmpty());

    item.HandheldSeen({0x1234, 0xabcd}, true);
    QVERIFY(!item.Action()->isEnabled());
  }
};

QTEST_MAIN(TestWindowsDevices)
#include "test_windows_devices.moc"
