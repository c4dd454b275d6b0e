#pragma once
// The PC side of a transfer: the file an upload reads and the file a download
// writes. Paths are the panes' 8-bit texts, passed to the system unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

// Makes a PC folder for a copy to go into, unless one is there: true when a folder
// stands at the path afterwards. An existing folder is copied into; a link to one is
// not, nor anything else.
bool MakeFolderToCopyInto(const std::string& path);

// A regular file opened for reading.
class UploadSource {
 public:
  // Nothing when the path cannot be opened or is not a regular file.
  static std::unique_ptr<UploadSource> Open(const std::string& path);
  ~UploadSource();
  UploadSource(const UploadSource&) = delete;
  UploadSource& operator=(const UploadSource&) = delete;

  // The size when the file was opened.
  std::uint64_t Size() const { return FileSize; }
  // Reads exactly `length` bytes, or reports failure.
  bool Read(std::uint8_t* buffer, std::size_t length);
  // The file is still in its folder, with the size and modification time it was opened with.
  bool Unchanged() const;

 private:
  UploadSource(std::FILE* file, std::uint64_t size, const timespec& modified);

  std::FILE* File;
  std::uint64_t FileSize;
  timespec Modified;
  std::unique_ptr<char[]> Buffer;
};

// A download in the making: the data goes into a file of no name in the target's
// folder (O_TMPFILE), linked into place only when Commit succeeds, so an earlier
// file of that name is never cut short and a program killed half-way leaves nothing.
// Where the file system has no such files, a hidden temporary file stands in, and
// what killed downloads left of those is removed by the next download into the folder.
// Windows has none: there the hidden file is always used, and it replaces the earlier
// file in one step (MoveFileEx, written through). Whatever is not committed is removed.
class DownloadTarget {
 public:
  // Nothing, and nothing created, when the target could not be written: a folder,
  // or a file that may not be written, stands in its place, or the folder refuses
  // new files.
  static std::unique_ptr<DownloadTarget> Create(const std::string& path);
  ~DownloadTarget();
  DownloadTarget(const DownloadTarget&) = delete;
  DownloadTarget& operator=(const DownloadTarget&) = delete;

  bool Write(const std::uint8_t* data, std::size_t length);
  // Puts the whole file in place of the target.
  bool Commit();

  // For tests: every download goes through a hidden temporary file, as where the file
  // system has no unnamed files.
  static void UseHiddenFilesOnly(bool on);

 private:
  DownloadTarget(std::string targetPath, std::string folder, std::string temporaryPath, std::FILE* file, bool replaces);

  std::string TargetPath;
  std::string Folder;
  // Empty while the file has no name.
  std::string TemporaryPath;
  std::FILE* File;
  std::unique_ptr<char[]> Buffer;
  bool Replaces;
  bool Committed = false;
};
