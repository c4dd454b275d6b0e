/*
 * Judges names and paths by their characters alone, without asking a file system. SameLetters
 * compares drive and device names whatever their case; IsCardName builds on CardRefusesName, and
 * WindowsRefusesName on IsDeviceName. No state is kept between calls.
 */
#include "CardRules.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {
bool SameLetters(std::string_view a, std::string_view b) {
  // Comparing sizes first keeps std::equal from reading past the end of b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

bool IsDeviceName(std::string_view stem) {
  static constexpr std::array<std::string_view, 4> devices{"CON", "PRN", "AUX", "NUL"};
  if (std::any_of(devices.begin(), devices.end(), [&](std::string_view device) { return SameLetters(stem, device); }))
    return true;
  // COM1 to COM9 and LPT1 to LPT9; COM0 and LPT0 are ordinary names.
  return stem.size() == 4 && (SameLetters(stem.substr(0, 3), "COM") || SameLetters(stem.substr(0, 3), "LPT")) &&
         stem[3] >= '1' && stem[3] <= '9';
}
}  // namespace

bool IsCardSeparator(char c) { return c == CardSeparator || c == '/'; }

bool StartsWithCardDrive(std::string_view path) {
  return path.size() >= CardDrive.size() && SameLetters(path.substr(0, CardDrive.size()), CardDrive);
}

bool FitsPath(std::string_view path) { return path.size() <= MaxPathLength; }

std::optional<CardNameFault> CardRefusesName(std::string_view cardName) {
  // Length is checked first, so a 13-character name holding "*" reports TooLong. An empty name
  // passes; IsCardName is what refuses it.
  if (cardName.size() > MaxCardNameLength) return CardNameFault::TooLong;
  for (const char c : cardName) {
    // Without the cast, Latin-1 letters above 0x7F would be negative where char is signed and pass
    // for control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || CardRefusedCharacters.find(c) != std::string_view::npos)
      return CardNameFault::RefusedCharacter;
  }
  return std::nullopt;
}

bool IsCardName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && !CardRefusesName(name);
}

bool IsSingleEntryName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

bool WindowsRefusesName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // back() needs a character, which the line above ensures.
  if (name.back() == '.' || name.back() == ' ') return true;
  // The device name holds whatever follows its first dot, and spaces before the dot.
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  // "aux .tar.gz" is cut to "aux ", then to "aux", and refused.
  return IsDeviceName(stem);
}
