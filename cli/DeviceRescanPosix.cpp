/*
 * A fixed no, since hotplug events end the wait here.
 */
#include "DeviceRescan.h"

bool RescansWhileWaiting() { return false; }
