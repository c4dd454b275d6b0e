/*
 * Reads the clock through a replaceable source and measures the gap between two readings, either
 * within one minute's wrap or over the whole day.
 */
#include "TimeOfDay.h"

#include <QTime>

namespace {
TimeOfDaySource& CurrentSource() {
  static TimeOfDaySource source;
  return source;
}

TimeOfDay LocalTimeOfDay() {
  const QTime now = QTime::currentTime();
  return TimeOfDay{static_cast<std::uint8_t>(now.minute()), static_cast<std::uint8_t>(now.hour()),
                   static_cast<std::uint8_t>(now.msec() / 10), static_cast<std::uint8_t>(now.second())};
}
}  // namespace

TimeOfDay ReadTimeOfDay() {
  const TimeOfDaySource& source = CurrentSource();
  return source ? source() : LocalTimeOfDay();
}

TimeOfDaySource SetTimeOfDaySource(TimeOfDaySource source) {
  // Taken out before the new source overwrites it, so that the caller can put it back later.
  TimeOfDaySource previous = std::move(CurrentSource());
  CurrentSource() = std::move(source);
  return previous;
}

std::uint32_t HundredthsSince(const TimeOfDay& since, TimeOfDay& now) {
  // A sample that carried a wrap holds 60 to 119; compared as it stands, the next
  // wrap would read as a negative time, so it counts within its own minute.
  const std::uint32_t sinceSecond = since.Second % 60;
  // From second 58 to second 3, now becomes 63 and the gap 5 seconds; a since of 63 counts as 3.
  if (sinceSecond > now.Second) now.Second = static_cast<std::uint8_t>(now.Second + 60);
  const std::uint32_t nowHundredths = std::uint32_t{now.Second} * 100 + now.Hundredths;
  const std::uint32_t sinceHundredths = sinceSecond * 100 + since.Hundredths;
  return nowHundredths - sinceHundredths;
}

namespace {
constexpr std::uint32_t HundredthsPerDay = 24u * 60 * 60 * 100;

std::uint32_t HundredthsOfDay(const TimeOfDay& time) {
  // A second of 63 counts as 3 here, since the minute field has already moved on.
  const std::uint32_t seconds = (std::uint32_t{time.Hour} * 60 + time.Minute) * 60 + time.Second % 60;
  return seconds * 100 + time.Hundredths;
}
}  // namespace

std::uint32_t HundredthsApart(const TimeOfDay& since, const TimeOfDay& now) {
  // The added day keeps the unsigned difference from going below zero: 23:59:59.00 to 00:00:01.00
  // is 100 + 8640000 - 8639900 = 200.
  return (HundredthsOfDay(now) + HundredthsPerDay - HundredthsOfDay(since)) % HundredthsPerDay;
}

bool MinuteOrMoreApart(const TimeOfDay& since, const TimeOfDay& now) { return HundredthsApart(since, now) >= 60 * 100; }
