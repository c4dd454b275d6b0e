#pragma once
// Windows: a PC path (UTF-8) as the wide characters of the system's own calls, and back.

#include <string>
#include <string_view>

std::wstring WidePath(std::string_view pcPath);
std::string NarrowPath(std::wstring_view path);
