/*
 * Breaks a time into local calendar fields; localtime_s takes the destination first.
 */
#include "LocalTime.h"

std::tm LocalTime(std::time_t seconds) {
  std::tm parts{};
  localtime_s(&parts, &seconds);
  return parts;
}
