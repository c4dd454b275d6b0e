#include "PcPaths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace {
bool SameLetters(std::string_view a, std::string_view b) {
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

bool WindowsRefusesName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.back() == '.' || name.back() == ' ') return true;
  // The device name holds whatever follows its first dot, and spaces before the dot.
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  return IsDeviceName(stem);
}

std::string PcRoot() {
#ifdef _WIN32
  // SystemDrive is "C:" unless Windows was put on another drive.
  const char* drive = std::getenv("SystemDrive");
  return std::string(drive != nullptr && drive[0] != '\0' ? drive : "C:") + '\\';
#else
  return "/";
#endif
}

bool IsAbsolutePcPath(std::string_view path) {
#ifdef _WIN32
  return (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) || path.starts_with("\\\\");
#else
  return path.starts_with('/');
#endif
}

bool PcRefusesName(std::string_view name) {
#ifdef _WIN32
  return WindowsRefusesName(name);
#else
  (void)name;
  return false;
#endif
}

std::string PcNameOf(std::string_view cardName) {
  return QFile::encodeName(QString::fromLatin1(cardName.data(), static_cast<qsizetype>(cardName.size()))).toStdString();
}

std::optional<std::string> CardNameOf(std::string_view pcName) {
  const QByteArray bytes(pcName.data(), static_cast<qsizetype>(pcName.size()));
  const QString name = QFile::decodeName(bytes);
  if (QFile::encodeName(name) != bytes) return std::string(pcName);
  if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0xFF; })) return std::nullopt;
  return name.toLatin1().toStdString();
}
