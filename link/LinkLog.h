#pragma once
// A record of what crossed the link, for finding out what went wrong with a handheld
// we never saw: one line per packet and per link event, each written and flushed at
// once so that the file survives a crash.
//
//   14:03:27.118452 out 256 95 05 67 70 3a 5c 00 ...
//   14:03:27.119804 in 256 96 00 ...
//   14:03:27.120211 event disconnect: the handheld left the bus
//
// Data packets show only their first 16 bytes unless file data was asked for: the
// log must be safe to send without the files it moved. Past 20 MiB the file is moved
// to FILE.1 (replacing an older one) and a new FILE is begun.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

enum class LinkDirection { Out, In };

// Whether a packet carries a file's bytes; only the receiver knows that of an inbound one.
enum class PacketContent { Protocol, FileData };

struct LinkLogOptions {
  bool FileData = false;  // write data packets whole
};

class LinkLog {
 public:
  static constexpr std::uintmax_t RotationSize = 20 * 1024 * 1024;
  static constexpr std::size_t ShownDataBytes = 16;
  static constexpr std::size_t RecentLineCount = 200;

  // Appends to the file, made if need be; nothing and errno's value when it cannot be opened.
  struct Opened {
    std::unique_ptr<LinkLog> Log;
    int Error = 0;
  };
  static Opened Open(const std::string& path, LinkLogOptions options);

  ~LinkLog();
  LinkLog(const LinkLog&) = delete;
  LinkLog& operator=(const LinkLog&) = delete;

  void PacketCrossed(LinkDirection direction, const std::uint8_t* bytes, std::size_t length, PacketContent content);
  void Event(std::string_view what);

  // The last lines written, as a problem report quotes them: data packets show no bytes
  // at all, only FileDataMark, since a report must hold no file contents.
  static constexpr std::string_view FileDataMark = "[file data]";
  const std::deque<std::string>& ReportLines() const { return Recent; }

 private:
  LinkLog(std::string path, std::FILE* file, std::uintmax_t size, LinkLogOptions options);
  void Write(const std::string& line, std::string reportLine);
  void Rotate();

  const std::string Path;
  std::FILE* File;
  std::uintmax_t Size;
  const LinkLogOptions Options;
  std::deque<std::string> Recent;  // the last RecentLineCount lines, in their report form
};

// The line of a packet after its time: "out 256 03 00 ...". `shownBytes` cuts it.
std::string PacketLineBody(LinkDirection direction, const std::uint8_t* bytes, std::size_t length,
                           std::size_t shownBytes);
// "HH:MM:SS.ffffff" in local time.
std::string TimeStamp(std::chrono::system_clock::time_point when);
