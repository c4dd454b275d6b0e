/*
 * Breaks a time into local calendar fields, which localtime_r writes into the caller's struct.
 */
#include "LocalTime.h"

std::tm LocalTime(std::time_t seconds) {
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return parts;
}
