#include "SystemPath.h"

#ifdef _WIN32
#include <windows.h>
#endif

// char8_t text is read as UTF-8 on Windows and kept byte for byte elsewhere.
std::filesystem::path SystemPath(std::string_view pcPath) {
  return std::filesystem::path(std::u8string(pcPath.begin(), pcPath.end()));
}

std::string PcPathOf(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::FILE* OpenPcFile(std::string_view pcPath, const char* mode) {
#ifdef _WIN32
  const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(SystemPath(pcPath).c_str(), wideMode.c_str());
#else
  return std::fopen(SystemPath(pcPath).c_str(), mode);
#endif
}

#ifdef _WIN32
std::wstring WidePath(std::string_view pcPath) {
  if (pcPath.empty()) return {};
  const int size = static_cast<int>(pcPath.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, pcPath.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, pcPath.data(), size, wide.data(), length);
  return wide;
}

std::string NarrowPath(std::wstring_view path) {
  if (path.empty()) return {};
  const int size = static_cast<int>(path.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, path.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, path.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}
#endif
