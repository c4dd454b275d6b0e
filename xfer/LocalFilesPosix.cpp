#include "LocalFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <random>
#include <string_view>

namespace {
// Set by tests, to take the way of a file system without unnamed files.
bool HiddenFilesOnly = false;

constexpr int TemporaryNameAttempts = 16;

constexpr std::string_view TemporaryPrefix = ".quillmere-";
constexpr std::size_t LongestTemporarySuffix = 8;  // a 32-bit number in hexadecimal

// Hidden, so that the PC pane does not list a download that is still running.
std::string TemporaryNameIn(const std::filesystem::path& folder) {
  char suffix[16];
  const auto end = std::to_chars(suffix, suffix + sizeof suffix, std::random_device{}(), 16).ptr;
  return (folder / (std::string(TemporaryPrefix) + std::string(suffix, end))).string();
}

bool IsTemporaryName(std::string_view name) {
  if (!name.starts_with(TemporaryPrefix)) return false;
  const std::string_view suffix = name.substr(TemporaryPrefix.size());
  return !suffix.empty() && suffix.size() <= LongestTemporarySuffix &&
         suffix.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Makes a file of a name nobody else uses; "x" refuses to open one that exists. The
// file stays locked while it is written, which tells it from a killed download's.
std::FILE* CreateTemporaryIn(const std::filesystem::path& folder, std::string& temporaryPath) {
  for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
    temporaryPath = TemporaryNameIn(folder);
    if (std::FILE* file = std::fopen(temporaryPath.c_str(), "wbx")) {
      flock(fileno(file), LOCK_EX | LOCK_NB);
      return file;
    }
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

// The hidden files that downloads killed half-way left in the folder; one that a
// running download holds locked is left alone.
void RemoveLeftovers(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!IsTemporaryName(it->path().filename().string())) continue;
    const int fd = open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0) unlink(it->path().c_str());
    close(fd);
  }
}

// A file with no name in the folder; nothing where the file system cannot make one.
std::FILE* CreateUnnamedIn(const std::filesystem::path& folder) {
  const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) close(fd);
  return file;
}

// A file system without unnamed files says so with one of these.
bool UnnamedUnsupported(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// The unnamed file open as fd: as a new file it is linked under the target's name at
// once; one that replaces a file is linked under a hidden name first and renamed over
// it, so that the earlier file stays whole until the new one takes its place.
bool LinkIntoPlace(int fd, const std::string& targetPath, const std::string& folder, bool replaces) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (!replaces) {
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, targetPath.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) return false;
  }
  for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
    const std::string name = TemporaryNameIn(folder);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) continue;
      return false;
    }
    if (std::rename(name.c_str(), targetPath.c_str()) == 0) return true;
    unlink(name.c_str());
    return false;
  }
  return false;
}
}  // namespace

std::unique_ptr<UploadSource> UploadSource::Open(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return nullptr;
  struct stat info {};
  if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
    std::fclose(file);
    return nullptr;
  }
  return std::unique_ptr<UploadSource>(new UploadSource(file, static_cast<std::uint64_t>(info.st_size), info.st_mtim));
}

bool UploadSource::Unchanged() const {
  struct stat info {};
  // A file removed from its folder while it is sent is gone for the user: no link left.
  return fstat(fileno(File), &info) == 0 && info.st_nlink > 0 && static_cast<std::uint64_t>(info.st_size) == FileSize &&
         info.st_mtim.tv_sec == Modified.tv_sec && info.st_mtim.tv_nsec == Modified.tv_nsec;
}

void DownloadTarget::UseHiddenFilesOnly(bool on) { HiddenFilesOnly = on; }

std::unique_ptr<DownloadTarget> DownloadTarget::Create(const std::string& path) {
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
  std::filesystem::path folder = std::filesystem::path(targetPath).parent_path();
  if (folder.empty()) folder = ".";
  RemoveLeftovers(folder);
  std::string temporaryPath;
  std::FILE* file = HiddenFilesOnly ? nullptr : CreateUnnamedIn(folder);
  if (file == nullptr && (HiddenFilesOnly || UnnamedUnsupported(errno)))
    file = CreateTemporaryIn(folder, temporaryPath);
  if (file == nullptr) return nullptr;
  if (replaces) fchmod(fileno(file), existing.st_mode & 07777);
  return std::unique_ptr<DownloadTarget>(
      new DownloadTarget(std::move(targetPath), folder.string(), std::move(temporaryPath), file, replaces));
}

bool DownloadTarget::Commit() {
  bool written = std::fflush(File) == 0;
  // The earlier file goes away with the rename, so the new one must be on disk first.
  if (written && Replaces) written = fsync(fileno(File)) == 0;
  if (written && TemporaryPath.empty()) written = LinkIntoPlace(fileno(File), TargetPath, Folder, Replaces);
  written = std::fclose(File) == 0 && written;
  File = nullptr;
  if (!written) return false;
  // An unnamed file is in place once linked; a named one takes the target's name now.
  if (!TemporaryPath.empty() && std::rename(TemporaryPath.c_str(), TargetPath.c_str()) != 0) return false;
  Committed = true;
  return true;
}
