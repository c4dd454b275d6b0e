#pragma once
// The problem report's word on whether this user may open the handheld found, and what
// would let them: the udev rule (HandheldAccessLinesPosix.cpp) or, on Windows, the
// WinUSB driver and the steps that bind it (HandheldAccessLinesWindows.cpp).

#include <QStringList>

#include "Gp32Platform.h"

QStringList HandheldAccessLines(const HandheldSighting& handheld);
