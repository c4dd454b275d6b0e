#pragma once
// Time of day as the speed and block-size measurements read it. Only seconds and
// hundredths take part in a measurement; the source can be replaced so that tests
// can set the clock instead of waiting for it.

#include <cstdint>
#include <functional>

struct TimeOfDay {
  std::uint8_t Minute = 0;
  std::uint8_t Hour = 0;
  std::uint8_t Hundredths = 0;
  // 60 to 119 once a measurement has carried a minute wrap into it.
  std::uint8_t Second = 0;
};

using TimeOfDaySource = std::function<TimeOfDay()>;

// Reads the current source: the local clock (milliseconds divided by 10) unless a
// test has replaced it.
TimeOfDay ReadTimeOfDay();
// Replaces the source and hands back the one before it; an empty source restores
// the local clock.
TimeOfDaySource SetTimeOfDaySource(TimeOfDaySource source);

// Hundredths of a second from `since` to `now`, within a minute's wrap: when the
// seconds went backwards, 60 is added to now's seconds in place, so that `now` can
// be kept as the next sample.
std::uint32_t HundredthsSince(const TimeOfDay& since, TimeOfDay& now);

// Hundredths of a second of the whole clock (hours and minutes too) from `since` to
// `now`; a reading before `since` counts as the next day.
std::uint32_t HundredthsApart(const TimeOfDay& since, const TimeOfDay& now);

// Whether a minute or more of the whole clock (hours and minutes too) lies between
// the two readings; a reading before `since` counts as the next day.
bool MinuteOrMoreApart(const TimeOfDay& since, const TimeOfDay& now);
