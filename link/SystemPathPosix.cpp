/*
 * Opens a PC path with std::fopen, its bytes unchanged.
 */
#include "SystemPath.h"

std::FILE* OpenPcFile(std::string_view pcPath, const char* mode) {
  return std::fopen(SystemPath(pcPath).c_str(), mode);
}
