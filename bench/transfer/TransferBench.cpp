// The whole PC side of a transfer against the simulated handheld, unpaced, in one
// process: the main window's session (descriptor wake-up, idle dispatch, engine,
// status drain with its progress dialog) carries one file up to the card and back.
// Before that, the card walk a folder copy or delete starts with lists a tree of
// 10,000 entries through the same engine.
//
//   quillmere-bench-transfer [MiB]     (256 by default)
//
// Prints folder_walk_entries_per_s=, download_MBps=, upload_MBps=, us_per_packet=,
// peak_rss_MiB= and, last, transfer_MBps= (the lower of the two rates). MB are 10^6 bytes.

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CardWalk.h"
#include "MainWindow.h"
#include "Session.h"
#include "SimulatedHandheld.h"
#include "TransferEngine.h"
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
constexpr std::uint64_t MiB = 1024 * 1024;
constexpr const char* FileName = "BIG.BIN";

// Streams pseudo-random bytes to disk, so that neither side can get away with
// holding the file whole.
void WriteSampleFile(const fs::path& path, std::uint64_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::vector<std::uint64_t> chunk(MiB / sizeof(std::uint64_t));
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  for (std::uint64_t written = 0; written < size; written += MiB) {
    for (std::uint64_t& word : chunk) {
      state ^= state << 13;
      state ^= state >> 7;
      state ^= state << 17;
      word = state;
    }
    std::fwrite(chunk.data(), MiB, 1, file);
  }
  std::fclose(file);
}

bool SameContents(const fs::path& a, const fs::path& b) {
  std::FILE* first = std::fopen(a.c_str(), "rb");
  std::FILE* second = std::fopen(b.c_str(), "rb");
  bool same = first != nullptr && second != nullptr;
  std::vector<char> left(MiB), right(MiB);
  while (same) {
    const std::size_t n = std::fread(left.data(), 1, MiB, first);
    same = std::fread(right.data(), 1, MiB, second) == n && std::equal(left.begin(), left.begin() + n, right.begin());
    if (n == 0) break;
  }
  if (first) std::fclose(first);
  if (second) std::fclose(second);
  return same;
}

struct Run {
  double Seconds = 0;
  bool Succeeded = false;
};

// Spins the window's event loop until `done` holds; the modal progress dialog the
// drain opens runs its own loop inside this one.
void RunUntil(const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  check.start(5);
  loop.exec();
}

Run Transfer(MainWindow& window, const std::string& source, const std::string& dest, EntryKind kind,
             std::uint32_t size) {
  Run run;
  const Clock::time_point start = Clock::now();
  window.LinkSession().Engine().AddTransfer(source, dest, std::string(FileName), kind, size);
  RunUntil([&] {
    return window.LinkSession().Engine().QueueLength() == 0 && window.LinkSession().Engine().Snapshots().Empty() &&
           !window.LinkBusy();
  });
  run.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
  run.Succeeded = window.StatusPanel(0)->text() == "Done." && window.LinkSession().Connected();
  return run;
}

// WALK holds 10 folders, each of them 10 and each of those 10 (1,110 folders, three
// levels below WALK); every one of them holds 8 files and WALK itself 10: 10,000
// entries in all. Files are empty: a
// listing carries only names and sizes.
constexpr std::size_t WalkEntries = 10000;

void WriteWalkTree(const fs::path& walk) {
  const auto fill = [](const fs::path& folder, int files) {
    fs::create_directories(folder);
    for (int file = 0; file < files; ++file) {
      std::FILE* made = std::fopen((folder / ("F" + std::to_string(file) + ".DAT")).c_str(), "wb");
      if (made != nullptr) std::fclose(made);
    }
  };
  fill(walk, 10);
  for (int a = 0; a < 10; ++a) {
    const fs::path first = walk / ("A" + std::to_string(a));
    fill(first, 8);
    for (int b = 0; b < 10; ++b) {
      const fs::path second = first / ("B" + std::to_string(b));
      fill(second, 8);
      for (int c = 0; c < 10; ++c) fill(second / ("C" + std::to_string(c)), 8);
    }
  }
}

// Entries listed per second, or 0 when the walk missed any.
double WalkTree(MainWindow& window) {
  CardWalk walk(window.LinkSession().Engine());
  bool finished = false;
  QObject::connect(&walk, &CardWalk::Finished, [&finished] { finished = true; });
  const Clock::time_point start = Clock::now();
  walk.Start("gp:\\WALK\\", true);
  RunUntil([&] { return finished && !window.LinkBusy(); });
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const bool whole = walk.Items().size() == WalkEntries && walk.Unlisted().empty() && walk.Unusable().empty();
  return whole ? static_cast<double>(WalkEntries) / seconds : 0;
}

double MBps(std::uint64_t bytes, double seconds) { return static_cast<double>(bytes) / 1e6 / seconds; }
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const std::uint64_t mebibytes = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 256;
  const std::uint64_t size = mebibytes * MiB;
  if (size == 0 || size > 0xFFFFFFFFu) {
    std::fprintf(stderr, "size must be 1 to 4095 MiB\n");
    return 2;
  }

  const fs::path root = fs::temp_directory_path() / ("quillmere-bench-" + std::to_string(::getpid()));
  const fs::path card = root / "card";
  const fs::path pc = root / "pc";
  const fs::path back = root / "back";
  for (const fs::path& folder : {card, pc, back}) fs::create_directories(folder);
  WriteSampleFile(pc / FileName, size);
  WriteWalkTree(card / "WALK");

  SimulatedHandheldOptions options;
  options.CardSize = size + 64 * MiB;
  // The card's space is answered after each of the walk's 1,111 listings; summing the
  // 10,000 files for each would measure the simulation, not the PC.
  options.UsedSummedOnce = true;
  auto handheld = std::make_unique<SimulatedHandheld>(card, options);
  SimulatedHandheld& sim = *handheld;
  MainWindow window(std::move(handheld));
  window.show();
  // The window's tick connects, and the tick after it turns the dispatch on.
  RunUntil([&] { return window.StatusPanel(1)->text() == "Connected"; });
  const auto size32 = static_cast<std::uint32_t>(size);

  const double walkRate = WalkTree(window);
  if (walkRate == 0) {
    fs::remove_all(root);
    std::fprintf(stderr, "the walk did not list the whole tree\n");
    return 1;
  }

  const std::size_t packetsBefore = sim.PacketsReceived() + sim.PacketsSent();
  const Run upload = Transfer(window, pc.string() + "/", "gp:\\", EntryKind::Upload, size32);
  const Run download = Transfer(window, "gp:\\", back.string() + "/", EntryKind::Download, size32);
  const std::uint64_t packets = sim.PacketsReceived() + sim.PacketsSent() - packetsBefore;

  const bool intact = upload.Succeeded && download.Succeeded && SameContents(pc / FileName, card / FileName) &&
                      SameContents(pc / FileName, back / FileName);
  fs::remove_all(root);
  if (!intact) {
    std::fprintf(stderr, "the file did not make the round trip intact\n");
    return 1;
  }

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double downloadRate = MBps(size, download.Seconds);
  const double uploadRate = MBps(size, upload.Seconds);
  std::printf("file_MiB=%llu\n", static_cast<unsigned long long>(mebibytes));
  std::printf("folder_walk_entries_per_s=%.0f\n", walkRate);
  std::printf("download_MBps=%.1f\n", downloadRate);
  std::printf("upload_MBps=%.1f\n", uploadRate);
  std::printf("us_per_packet=%.3f\n", (upload.Seconds + download.Seconds) * 1e6 / static_cast<double>(packets));
  std::printf("peak_rss_MiB=%.1f\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  std::printf("transfer_MBps=%.1f\n", std::min(downloadRate, uploadRate));
  return 0;
}
