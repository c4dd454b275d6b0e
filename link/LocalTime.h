#pragma once
// The local time of day for the link log's stamps, through each system's own reentrant
// call: localtime_r (LocalTimePosix.cpp), localtime_s (LocalTimeWindows.cpp).

#include <ctime>

std::tm LocalTime(std::time_t seconds);
