// What the PC side of a transfer does alike on every system: makes the folders copies
// go into, and streams through large buffers. Opening, checking and putting files in place are each system's own
// (LocalFilesPosix.cpp, LocalFilesWindows.cpp).

#include "LocalFiles.h"

#include <filesystem>
#include <system_error>

#include "SystemPath.h"

bool MakeFolderToCopyInto(const std::string& path) {
  std::error_code error;
  const std::filesystem::path folder = SystemPath(path);
  std::filesystem::create_directory(folder, error);
  return std::filesystem::symlink_status(folder, error).type() == std::filesystem::file_type::directory;
}

namespace {
// Large buffers keep a 256-byte-per-packet stream to a few system calls per block.
constexpr std::size_t StreamBufferSize = 64 * 1024;

// The C library picks its own small buffer unless it is handed one.
std::unique_ptr<char[]> LargeBufferFor(std::FILE* file) {
  auto buffer = std::make_unique_for_overwrite<char[]>(StreamBufferSize);
  std::setvbuf(file, buffer.get(), _IOFBF, StreamBufferSize);
  return buffer;
}
}  // namespace

UploadSource::UploadSource(std::FILE* file, std::uint64_t size, const timespec& modified)
    : File(file), FileSize(size), Modified(modified), Buffer(LargeBufferFor(file)) {}

UploadSource::~UploadSource() { std::fclose(File); }

bool UploadSource::Read(std::uint8_t* buffer, std::size_t length) { return std::fread(buffer, length, 1, File) == 1; }

DownloadTarget::DownloadTarget(std::string targetPath, std::string folder, std::string temporaryPath, std::FILE* file,
                               bool replaces)
    : TargetPath(std::move(targetPath)),
      Folder(std::move(folder)),
      TemporaryPath(std::move(temporaryPath)),
      File(file),
      Buffer(LargeBufferFor(file)),
      Replaces(replaces) {}

DownloadTarget::~DownloadTarget() {
  if (File != nullptr) std::fclose(File);
  std::error_code ignored;
  if (!Committed && !TemporaryPath.empty()) std::filesystem::remove(SystemPath(TemporaryPath), ignored);
}

bool DownloadTarget::Write(const std::uint8_t* data, std::size_t length) {
  return std::fwrite(data, length, 1, File) == 1;
}
