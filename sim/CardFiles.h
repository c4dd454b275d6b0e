#pragma once
// The card folder's files as the system names and opens them: by the path's own
// characters (wide on Windows), binary.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The card spells its names in 8-bit Latin-1. Windows names its files in wide
// characters: a card name's byte is the letter of that number, and a file whose name
// holds a letter past Latin-1 is no card file. Elsewhere a name is its bytes.
std::filesystem::path FileOfCardName(std::string_view cardName);
std::optional<std::string> CardNameOfFile(const std::filesystem::path& fileName);

std::FILE* OpenCardFileForReading(const std::filesystem::path& path);
// A new file, never one already there, made without following a link put at its name.
std::FILE* CreateNewCardFile(const std::filesystem::path& path);
