/*
 * Fills a new folder with sample directories, files of generated bytes and a readme, to serve as a
 * demo card. SeedDemoCard works from the two tables, folders before files, and stops with false at
 * the first failure. A path that already exists is never written to.
 */
#include "DemoCard.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {
struct SampleFile {
  std::string_view Path;
  std::uintmax_t Size;
};

// A parent stands before its children, because create_directory makes one level only: GPGAME must
// come before GPGAME/SAVES.
constexpr std::array<std::string_view, 6> SampleFolders = {"GPMM",         "GPSMAP", "GPGAME",
                                                           "GPGAME/SAVES", "GPAPPS", "GPAPPS/EMPTY"};

// Sizes from a few bytes to a couple of megabytes, so that paced copies show progress.
constexpr std::array<SampleFile, 11> SampleFiles = {{
    {"GPMM/PLAYER.FXE", 187'392},
    {"GPMM/VIEWER.FXE", 96'768},
    {"GPMM/TUNE01.WAV", 1'411'200},
    {"GPSMAP/MAP_A.GPS", 65'536},
    {"GPSMAP/MAP_B.GPS", 256},
    {"GPGAME/QUEST.GXB", 2'359'296},
    {"GPGAME/PUZZLE.GXB", 412'160},
    {"GPGAME/RACER.GPE", 1'048'577},
    {"GPGAME/SAVES/QUEST.SAV", 8'192},
    {"GPGAME/SAVES/PUZZLE.SAV", 1'000},
    {"GPAPPS/NOTES.FXE", 23'552},
}};

constexpr std::string_view ReadmeText =
    "This card belongs to the simulated GP32 of the Quillmere demo.\r\n"
    "Copy files to and from it; nothing here leaves this folder.\r\n";

// Bytes that look like a program or a recording without being one.
bool WriteSample(const fs::path& path, std::uintmax_t size, std::uint32_t seed) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  std::array<char, 64 * 1024> block{};
  std::uint32_t state = seed;
  for (std::uintmax_t left = size; left > 0 && out;) {
    // The last block may be short: 187,392 bytes go out as two blocks of 65,536 and one of 56,320.
    const std::size_t length = static_cast<std::size_t>(std::min<std::uintmax_t>(left, block.size()));
    for (std::size_t i = 0; i < length; ++i) {
      // Unsigned arithmetic wraps at 32 bits, so the same seed gives the same bytes on every run;
      // the top eight bits of each state become the output.
      state = state * 1'664'525u + 1'013'904'223u;
      block[i] = static_cast<char>(state >> 24);
    }
    out.write(block.data(), static_cast<std::streamsize>(length));
    left -= length;
  }
  return static_cast<bool>(out);
}

bool WriteReadme(const fs::path& card) {
  std::ofstream out(card / "README.TXT", std::ios::binary | std::ios::trunc);
  out << ReadmeText;
  return static_cast<bool>(out);
}
}  // namespace

bool SeedDemoCard(const fs::path& card) {
  std::error_code error;
  // An existing directory counts as success with its contents left alone, so changes made to the
  // card last; anything else at that path gives false.
  if (fs::exists(card, error)) return fs::is_directory(card, error);
  if (!fs::create_directories(card, error)) return false;
  for (const std::string_view folder : SampleFolders) {
    if (!fs::create_directory(card / folder, error)) return false;
  }
  std::uint32_t seed = 1;
  for (const SampleFile& file : SampleFiles) {
    // Each file gets its own seed, 1 for the first and 11 for the last, so their contents differ.
    if (!WriteSample(card / file.Path, file.Size, seed++)) return false;
  }
  return WriteReadme(card);
}
