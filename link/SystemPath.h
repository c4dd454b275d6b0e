#pragma once
// Inside the program a PC path is 8-bit text: UTF-8 on Windows, the file system's own
// bytes elsewhere. It meets the system only through these: as a std::filesystem::path
// and, on Windows, as wide characters for the system's own calls (SystemPathWindows.h).
// mingw's libstdc++ would read a path from plain 8-bit text byte by byte, so a path is
// never made from one any other way.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

std::filesystem::path SystemPath(std::string_view pcPath);
std::string PcPathOf(const std::filesystem::path& path);
// std::fopen for a PC path (SystemPathPosix.cpp, SystemPathWindows.cpp).
std::FILE* OpenPcFile(std::string_view pcPath, const char* mode);
