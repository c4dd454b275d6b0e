/*
 * A fixed yes, since no arrival event would end the wait here.
 */
#include "DeviceRescan.h"

bool RescansWhileWaiting() { return true; }
