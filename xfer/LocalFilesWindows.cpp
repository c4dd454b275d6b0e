// Windows: the PC side of a transfer through the system's wide-character calls. A
// download is written to a hidden file of its own in the target's folder, opened for
// no one else, and replaces the earlier file in one step at the end (MoveFileEx with
// write-through); the hidden files of downloads killed half-way are removed by the next
// download into the folder, as on Linux. Windows lets no one delete a file that a running
// download holds open, which tells a live download's file from a killed one's.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string_view>

#include "LocalFiles.h"
#include "SystemPathWindows.h"

namespace {
constexpr int TemporaryNameAttempts = 16;
constexpr std::wstring_view TemporaryPrefix = L".quillmere-";
constexpr std::size_t LongestTemporarySuffix = 8;

HANDLE HandleOf(std::FILE* file) { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))); }

// The C library's stream over a handle of the system's own; the stream closes it.
std::FILE* StreamOver(HANDLE handle, int flags, const char* mode) {
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags);
  if (fd < 0) {
    CloseHandle(handle);
    return nullptr;
  }
  std::FILE* file = _fdopen(fd, mode);
  if (file == nullptr) _close(fd);
  return file;
}

bool IsTemporaryName(std::wstring_view name) {
  if (!name.starts_with(TemporaryPrefix)) return false;
  const std::wstring_view suffix = name.substr(TemporaryPrefix.size());
  return !suffix.empty() && suffix.size() <= LongestTemporarySuffix &&
         suffix.find_first_not_of(L"0123456789abcdef") == std::wstring_view::npos;
}

// "C:\" ends in its separator; other folders get one.
std::wstring InFolder(const std::wstring& folder, std::wstring_view name) {
  std::wstring path = folder;
  if (!path.empty() && path.back() != L'\\') path += L'\\';
  return path += name;
}

std::wstring TemporaryNameIn(const std::wstring& folder) {
  wchar_t suffix[16];
  std::swprintf(suffix, 16, L"%x", static_cast<unsigned>(std::random_device{}()));
  return InFolder(folder, std::wstring(TemporaryPrefix) + suffix);
}

// Hidden, so that the PC pane does not list a download that is still running, and shared
// with no one while it is written.
HANDLE CreateTemporaryIn(const std::wstring& folder, std::wstring& temporaryPath) {
  for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
    temporaryPath = TemporaryNameIn(folder);
    const HANDLE handle = CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return handle;
    if (GetLastError() != ERROR_FILE_EXISTS) return INVALID_HANDLE_VALUE;
  }
  return INVALID_HANDLE_VALUE;
}

// A download running into the folder holds its file open for itself alone: deleting
// that one fails, and it is left alone.
void RemoveLeftovers(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileExW(InFolder(folder, L".quillmere-*").c_str(), FindExInfoBasic, &found,
                                         FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
        IsTemporaryName(found.cFileName))
      DeleteFileW(InFolder(folder, found.cFileName).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

std::wstring FolderOf(const std::wstring& path) {
  const std::size_t separator = path.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return L".";
  // "C:\" keeps its separator; a folder below it does not need one.
  if (separator == 2 && path[1] == L':') return path.substr(0, 3);
  return path.substr(0, separator);
}

timespec ToTimespec(const FILETIME& time) {
  const std::uint64_t ticks = (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
  return timespec{static_cast<time_t>(ticks / 10'000'000), static_cast<long>(ticks % 10'000'000 * 100)};
}
}  // namespace

std::unique_ptr<UploadSource> UploadSource::Open(const std::string& path) {
  const HANDLE handle = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
      GetFileType(handle) != FILE_TYPE_DISK) {
    CloseHandle(handle);
    return nullptr;
  }
  std::FILE* file = StreamOver(handle, _O_RDONLY | _O_BINARY, "rb");
  if (file == nullptr) return nullptr;
  const std::uint64_t size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  return std::unique_ptr<UploadSource>(new UploadSource(file, size, ToTimespec(info.ftLastWriteTime)));
}

// Opened without sharing deletion, the file cannot be removed while it is sent.
bool UploadSource::Unchanged() const {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(HandleOf(File), &info)) return false;
  const timespec modified = ToTimespec(info.ftLastWriteTime);
  return ((std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow) == FileSize &&
         modified.tv_sec == Modified.tv_sec && modified.tv_nsec == Modified.tv_nsec;
}

// Downloads here always go through a hidden temporary file.
void DownloadTarget::UseHiddenFilesOnly(bool) {}

std::unique_ptr<DownloadTarget> DownloadTarget::Create(const std::string& path) {
  const std::wstring target = WidePath(path);
  const DWORD existing = GetFileAttributesW(target.c_str());
  const bool replaces = existing != INVALID_FILE_ATTRIBUTES;
  // A folder, a read-only file or a link stands in the way: the replacement would not
  // respect it.
  if (replaces && (existing & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
    return nullptr;
  const std::wstring folder = FolderOf(target);
  RemoveLeftovers(folder);
  std::wstring temporaryPath;
  const HANDLE handle = CreateTemporaryIn(folder, temporaryPath);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  std::FILE* file = StreamOver(handle, _O_WRONLY | _O_BINARY, "wb");
  if (file == nullptr) {
    DeleteFileW(temporaryPath.c_str());
    return nullptr;
  }
  return std::unique_ptr<DownloadTarget>(
      new DownloadTarget(path, NarrowPath(folder), NarrowPath(temporaryPath), file, replaces));
}

// The finished file loses its hidden mark while it is still its download's alone, then
// takes the target's name in one step: a file there before stays whole until then. A new
// file never replaces one that appeared meanwhile.
bool DownloadTarget::Commit() {
  bool written = std::fflush(File) == 0;
  FILE_BASIC_INFO basic{};
  basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
  if (written) written = SetFileInformationByHandle(HandleOf(File), FileBasicInfo, &basic, sizeof basic) != 0;
  written = std::fclose(File) == 0 && written;
  File = nullptr;
  if (!written) return false;
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (Replaces ? MOVEFILE_REPLACE_EXISTING : 0);
  if (!MoveFileExW(WidePath(TemporaryPath).c_str(), WidePath(TargetPath).c_str(), flags)) return false;
  Committed = true;
  return true;
}
