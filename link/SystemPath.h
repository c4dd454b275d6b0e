#pragma once
// Windows: the panes' 8-bit path texts are the ANSI code page's, as QFile::encodeName
// makes them (UTF-8 where the program's manifest asks for it), and the system's own
// calls take the same path in wide characters.
#ifdef _WIN32

#include <windows.h>

#include <string>
#include <string_view>

inline std::wstring WidePath(std::string_view path) {
  if (path.empty()) return {};
  const int length = MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), wide.data(), length);
  return wide;
}

inline std::string NarrowPath(std::wstring_view path) {
  if (path.empty()) return {};
  const int length =
      WideCharToMultiByte(CP_ACP, 0, path.data(), static_cast<int>(path.size()), nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, path.data(), static_cast<int>(path.size()), narrow.data(), length, nullptr, nullptr);
  return narrow;
}

#endif
