/*
 * Names and opens card files where a file name is plain bytes, so names pass through unchanged.
 */
#include "CardFiles.h"

#include <fcntl.h>
#include <unistd.h>

std::filesystem::path FileOfCardName(std::string_view cardName) { return std::string(cardName); }

std::optional<std::string> CardNameOfFile(const std::filesystem::path& fileName) { return fileName.string(); }

std::FILE* OpenCardFileForReading(const std::filesystem::path& path) { return std::fopen(path.c_str(), "rb"); }

std::FILE* CreateNewCardFile(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  std::FILE* file = fdopen(fd, "wb");
  // After a successful fdopen the stream owns the descriptor; only on failure is it closed here.
  if (file == nullptr) close(fd);
  return file;
}
