/*
 * Answers for space and folder contents through the Win32 wide-character calls, turning the pane's
 * 8-bit paths into wide text on the way in and names back on the way out.
 */
#include "PcFileSystem.h"

#include <windows.h>

#include "SystemPathWindows.h"

PcSpace SpaceOf(const std::string& path) {
  std::wstring at = WidePath(path);
  for (;;) {
    ULARGE_INTEGER available;
    ULARGE_INTEGER total;
    if (GetDiskFreeSpaceExW(at.c_str(), &available, &total, nullptr))
      return {static_cast<std::int64_t>(available.QuadPart), static_cast<std::int64_t>(total.QuadPart)};
    // Up one folder; "C:\" is as far as it goes.
    while (!at.empty() && at.back() == L'\\') at.pop_back();
    // "C:\GAMES\OLD\" becomes "C:\GAMES\" here, then "C:\"; after that only "C:" is left, without
    // a separator, and the space stays unknown.
    const std::size_t separator = at.find_last_of(L'\\');
    if (separator == std::wstring::npos) return {};
    at.resize(separator + 1);
  }
}

void ListPcFolder(const std::string& path, const PcEntryFound& found) {
  std::wstring pattern = WidePath(path);
  if (!pattern.empty() && pattern.back() != L'\\') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                                         FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if ((entry.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0) continue;
    // Devices and the like are no files: only folders and files of data are listed.
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) != 0) continue;
    const bool folder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined;
    // high 1 and low 0 give 4294967296 bytes.
    const auto size = static_cast<std::int64_t>((std::uint64_t{entry.nFileSizeHigh} << 32) | entry.nFileSizeLow);
    found(NarrowPath(entry.cFileName).c_str(), folder ? 0 : size, folder);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
}
