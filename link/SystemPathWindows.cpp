/*
 * Carries PC paths between UTF-8 and the UTF-16 that Windows calls take. Both conversions call the
 * system twice, first to measure and then to fill a string of that size.
 */
#include "SystemPathWindows.h"

#include <windows.h>

#include "SystemPath.h"

std::FILE* OpenPcFile(std::string_view pcPath, const char* mode) {
  // The mode is plain ASCII such as "ab", so widening it character by character is enough.
  const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(SystemPath(pcPath).c_str(), wideMode.c_str());
}

std::wstring WidePath(std::string_view pcPath) {
  // The system call treats a length of 0 as an error, so empty text is answered here.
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
  // Given an explicit size, the call counts no terminator in the result.
  const int length = WideCharToMultiByte(CP_UTF8, 0, path.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, path.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}
