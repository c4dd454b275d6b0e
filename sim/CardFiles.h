#pragma once
// The card folder's files as the system opens them: by the path's own characters
// (wide on Windows), binary.

#include <cstdio>
#include <filesystem>

std::FILE* OpenCardFileForReading(const std::filesystem::path& path);
// A new file, never one already there, made without following a link put at its name.
std::FILE* CreateNewCardFile(const std::filesystem::path& path);
