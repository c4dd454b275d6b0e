#include "LocalFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <random>

namespace {
// Large buffers keep a 256-byte-per-packet stream to a few system calls per block.
constexpr std::size_t StreamBufferSize = 64 * 1024;
constexpr int TemporaryNameAttempts = 16;

// The C library picks its own small buffer unless it is handed one.
std::unique_ptr<char[]> LargeBufferFor(std::FILE* file) {
  auto buffer = std::make_unique_for_overwrite<char[]>(StreamBufferSize);
  std::setvbuf(file, buffer.get(), _IOFBF, StreamBufferSize);
  return buffer;
}

// Hidden, so that the PC pane does not list a download that is still running.
std::string TemporaryNameIn(const std::filesystem::path& folder) {
  char suffix[16];
  const auto end = std::to_chars(suffix, suffix + sizeof suffix, std::random_device{}(), 16).ptr;
  return (folder / (".quillmere-" + std::string(suffix, end))).string();
}

// Makes a file of a name nobody else uses; "x" refuses to open one that exists.
std::FILE* CreateTemporaryIn(const std::filesystem::path& folder, std::string& temporaryPath) {
  for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
    temporaryPath = TemporaryNameIn(folder);
    if (std::FILE* file = std::fopen(temporaryPath.c_str(), "wbx")) return file;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}
}  // namespace

std::unique_ptr<TUploadSource> TUploadSource::Open(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  struct stat info {};
  if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
    std::fclose(file);
    return nullptr;
  }
  return std::unique_ptr<TUploadSource>(
      new TUploadSource(file, static_cast<std::uint64_t>(info.st_size), info.st_mtim));
}

TUploadSource::TUploadSource(std::FILE* file, std::uint64_t size, const timespec& modified)
    : File(file), FileSize(size), Modified(modified), Buffer(LargeBufferFor(file)) {}

bool TUploadSource::Unchanged() const {
  struct stat info {};
  return fstat(fileno(File), &info) == 0 && static_cast<std::uint64_t>(info.st_size) == FileSize &&
         info.st_mtim.tv_sec == Modified.tv_sec && info.st_mtim.tv_nsec == Modified.tv_nsec;
}

TUploadSource::~TUploadSource() { std::fclose(File); }

bool TUploadSource::Read(std::uint8_t* buffer, std::size_t length) {
  return std::fread(buffer, length, 1, File) == 1;
}

std::unique_ptr<TDownloadTarget> TDownloadTarget::Create(const std::string& path) {
  std::string targetPath = path;
  struct stat existing {};
  const bool replaces = stat(path.c_str(), &existing) == 0;
  if (replaces) {
    // Writing through the name would have kept a read-only file or a link's target;
    // the replacement must respect both.
    if (!S_ISREG(existing.st_mode) || access(path.c_str(), W_OK) != 0) return nullptr;
    std::error_code error;
    targetPath = std::filesystem::canonical(path, error).string();
    if (error) return nullptr;
  }
  std::string temporaryPath;
  std::FILE* file = CreateTemporaryIn(std::filesystem::path(targetPath).parent_path(), temporaryPath);
  if (file == nullptr) return nullptr;
  if (replaces) fchmod(fileno(file), existing.st_mode & 07777);
  return std::unique_ptr<TDownloadTarget>(
      new TDownloadTarget(std::move(targetPath), std::move(temporaryPath), file, replaces));
}

TDownloadTarget::TDownloadTarget(std::string targetPath, std::string temporaryPath, std::FILE* file,
                                 bool replaces)
    : TargetPath(std::move(targetPath)),
      TemporaryPath(std::move(temporaryPath)),
      File(file),
      Buffer(LargeBufferFor(file)),
      Replaces(replaces) {}

TDownloadTarget::~TDownloadTarget() {
  if (File != nullptr) std::fclose(File);
  if (!Committed) std::remove(TemporaryPath.c_str());
}

bool TDownloadTarget::Write(const std::uint8_t* data, std::size_t length) {
  return std::fwrite(data, length, 1, File) == 1;
}

bool TDownloadTarget::Commit() {
  bool written = std::fflush(File) == 0;
  // The earlier file goes away with the rename, so the new one must be on disk first.
  if (written && Replaces) written = fsync(fileno(File)) == 0;
  written = std::fclose(File) == 0 && written;
  File = nullptr;
  if (!written || std::rename(TemporaryPath.c_str(), TargetPath.c_str()) != 0) return false;
  Committed = true;
  return true;
}
