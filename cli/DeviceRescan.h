#pragma once
// Whether quillmere-cli looks for the handheld again, once a second, while it waits:
// Windows tells a program without a window nothing of devices arriving
// (DeviceRescanWindows.cpp); elsewhere libusb's hotplug does (DeviceRescanPosix.cpp).

bool RescansWhileWaiting();
