/*
 * Converts card names between single bytes and wide characters, and opens card files by their wide
 * paths.
 */
#include "CardFiles.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

std::filesystem::path FileOfCardName(std::string_view cardName) {
  std::wstring wide;
  // Through unsigned char, because a signed byte 0xE9 would widen to 0xFFE9 instead of the letter
  // 0xE9.
  for (const char byte : cardName) wide.push_back(static_cast<unsigned char>(byte));
  return wide;
}

std::optional<std::string> CardNameOfFile(const std::filesystem::path& fileName) {
  std::string bytes;
  for (const wchar_t letter : fileName.native()) {
    if (letter > 0xFF) return std::nullopt;
    bytes.push_back(static_cast<char>(letter));
  }
  return bytes;
}

std::FILE* OpenCardFileForReading(const std::filesystem::path& path) { return _wfopen(path.c_str(), L"rb"); }

// _O_EXCL fails on anything at the name, a link included, so none is followed.
std::FILE* CreateNewCardFile(const std::filesystem::path& path) {
  const int fd = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
  if (fd < 0) return nullptr;
  std::FILE* file = _fdopen(fd, "wb");
  // The stream takes over the descriptor only when _fdopen succeeds.
  if (file == nullptr) _close(fd);
  return file;
}
