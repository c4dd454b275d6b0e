/*
 * Turns packets and events into stamped lines that all go through Write, which keeps the latest
 * ones in memory and appends to the file. A line has two forms, one for the file and one for
 * reports, and they differ for file data. Write calls Rotate when the next line would push the
 * file past its limit. Size follows the writes, so the disk is asked for the length only in Open.
 */
#include "LinkLog.h"

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "LocalTime.h"
#include "SystemPath.h"

namespace {
constexpr char HexDigits[] = "0123456789abcdef";
}  // namespace

std::string TimeStamp(std::chrono::system_clock::time_point when) {
  using namespace std::chrono;
  // Rounding down rather than towards zero keeps the remainder between 0 and 999999 microseconds,
  // even for times before the epoch.
  const auto seconds = floor<std::chrono::seconds>(when);
  const auto micros = duration_cast<microseconds>(when - seconds).count();
  const std::tm parts = LocalTime(system_clock::to_time_t(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%06lld", parts.tm_hour, parts.tm_min, parts.tm_sec,
                static_cast<long long>(micros));
  return text;
}

std::string PacketLineBody(LinkDirection direction, const std::uint8_t* bytes, std::size_t length,
                           std::size_t shownBytes) {
  std::string line = direction == LinkDirection::Out ? "out " : "in ";
  line += std::to_string(length);
  const std::size_t shown = std::min(length, shownBytes);
  // Each byte adds three characters, a space and two digits: 0x5c becomes " 5c".
  line.reserve(line.size() + 3 * shown);
  for (std::size_t i = 0; i < shown; ++i) {
    line += ' ';
    line += HexDigits[bytes[i] >> 4];
    line += HexDigits[bytes[i] & 0x0F];
  }
  return line;
}

LinkLog::Opened LinkLog::Open(const std::string& path, LinkLogOptions options) {
  std::FILE* file = OpenPcFile(path, "ab");
  if (file == nullptr) return {nullptr, errno};
  std::error_code error;
  // Appending continues an existing file, so its present length counts towards rotation; a length
  // that cannot be read counts as 0.
  const std::uintmax_t size = std::filesystem::file_size(SystemPath(path), error);
  return {std::unique_ptr<LinkLog>(new LinkLog(path, file, error ? 0 : size, options)), 0};
}

LinkLog::LinkLog(std::string path, std::FILE* file, std::uintmax_t size, LinkLogOptions options)
    : Path(std::move(path)), File(file), Size(size), Options(options) {}

LinkLog::~LinkLog() {
  if (File != nullptr) std::fclose(File);
}

void LinkLog::PacketCrossed(LinkDirection direction, const std::uint8_t* bytes, std::size_t length,
                            PacketContent content) {
  const std::string stamp = TimeStamp(std::chrono::system_clock::now()) + ' ';
  if (content == PacketContent::Protocol) {
    const std::string line = stamp + PacketLineBody(direction, bytes, length, length);
    Write(line, line);
    return;
  }
  const std::size_t shown = Options.FileData ? length : ShownDataBytes;
  // With 0 shown bytes only direction and length remain, so Options.FileData widens the file's
  // line but not the report's.
  std::string reportLine = stamp + PacketLineBody(direction, bytes, length, 0);
  reportLine += ' ';
  reportLine += FileDataMark;
  Write(stamp + PacketLineBody(direction, bytes, length, shown), std::move(reportLine));
}

void LinkLog::Event(std::string_view what) {
  std::string line = TimeStamp(std::chrono::system_clock::now()) + " event ";
  line += what;
  Write(line, line);
}

void LinkLog::Write(const std::string& line, std::string reportLine) {
  // Done before the file check, so report lines are still gathered when File is null.
  Recent.push_back(std::move(reportLine));
  if (Recent.size() > RecentLineCount) Recent.pop_front();
  if (File != nullptr && Size + line.size() + 1 > RotationSize) Rotate();
  if (File == nullptr) return;
  std::fputs(line.c_str(), File);
  std::fputc('\n', File);
  // Line by line: what the program did last before a crash is what matters most.
  std::fflush(File);
  Size += line.size() + 1;
}

void LinkLog::Rotate() {
  // Closed before the rename, since Windows does not move a file that is open this way.
  std::fclose(File);
  std::error_code ignored;
  std::filesystem::rename(SystemPath(Path), SystemPath(Path + ".1"), ignored);
  // If this gives null, Write skips the file from then on and the destructor has nothing to close.
  File = OpenPcFile(Path, "wb");
  Size = 0;
}
