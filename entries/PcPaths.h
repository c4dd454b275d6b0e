#pragma once
// The PC's paths as this system writes them, and each side's spelling of a name.
// Windows: drive letters and "\" (C:\GAMES\), Linux and macOS: "/" (/home/me/games/).
// The names the PC or the card cannot hold are link/CardRules.h's. What differs between
// the systems is in PcPathsPosix.cpp and PcPathsWindows.cpp.

#include <QDir>
#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The system's own: "\" on Windows, "/" elsewhere.
inline constexpr char PcSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

// Where the PC pane starts: the system drive's root on Windows, "/" elsewhere.
std::string PcRoot();
// A path from the root of a drive (or a share) on Windows, from "/" elsewhere.
bool IsAbsolutePcPath(std::string_view path);

// A PC path as Qt takes it, and back: UTF-8 on Windows, the file system's own bytes
// (QFile::encodeName) elsewhere.
QString PcPathToQt(std::string_view pcPath);
std::string PcPathFromQt(const QString& path);

// A folder as Qt names it ("C:/GAMES"), written as the PC pane writes its folders
// ("C:\GAMES\"), in 8-bit text.
inline std::string PcFolderText(const QString& folder) {
  std::string text = PcPathFromQt(QDir::toNativeSeparators(folder));
  if (text.empty() || text.back() != PcSeparator) text += PcSeparator;
  return text;
}

// The card names its files in 8-bit Latin-1, the PC in its own 8-bit text (UTF-8):
// every file that crosses takes the other side's spelling of the same name, so that
// "CAFÉ.GXB" reads the same in both panes and comes back as it went.
std::string PcNameOf(std::string_view cardName);
// Empty when the name holds a letter Latin-1 has not. Bytes the PC's text cannot
// read go as they are, as they came.
std::optional<std::string> CardNameOf(std::string_view pcName);
