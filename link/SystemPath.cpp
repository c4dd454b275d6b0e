#include "SystemPath.h"

// char8_t text is read as UTF-8 on Windows and kept byte for byte elsewhere.
std::filesystem::path SystemPath(std::string_view pcPath) {
  return std::filesystem::path(std::u8string(pcPath.begin(), pcPath.end()));
}

std::string PcPathOf(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}
