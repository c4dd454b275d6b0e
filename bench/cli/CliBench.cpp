// quillmere-cli's backup of a card of many small files against the simulated handheld,
// unpaced, in one process: how much of the run is spent outside the link.
//
//   quillmere-bench-cli [FILES]     (10000 by default)
//
// The link's time is the session's servicing of link completions (the link's poll and
// the engine's and card listing's handling of each packet, file writes included);
// everything else (walking, planning, making folders, output, waiting on timers and the
// event loop) is outside it. Prints files=, MB=, seconds=, link_seconds= and, last,
// outside_link_percent=.

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "CliRun.h"
#include "Session.h"
#include "SimulatedHandheld.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
constexpr std::size_t FilesPerFolder = 100;

// Folders of 100 files of 1 byte to 16 KiB, about 8 KiB on average: a full card's
// worth of saves, maps and small programs.
std::uint64_t FillCard(const fs::path& card, std::size_t files) {
  std::uint64_t bytes = 0;
  std::vector<char> data(16384);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 2654435761u >> 13);
  for (std::size_t i = 0; i < files; ++i) {
    const fs::path folder = card / ("DIR" + std::to_string(i / FilesPerFolder));
    if (i % FilesPerFolder == 0) fs::create_directories(folder);
    const std::size_t size = (i * 7919) % data.size() + 1;
    std::ofstream(folder / ("F" + std::to_string(i % FilesPerFolder) + ".BIN"), std::ios::binary)
        .write(data.data() + (i % 64), static_cast<std::streamsize>(size - std::min<std::size_t>(size, i % 64)));
    bytes += size - std::min<std::size_t>(size, i % 64);
  }
  return bytes;
}

bool SameTree(const fs::path& a, const fs::path& b) {
  std::map<std::string, std::string> left, right;
  for (const auto& [root, into] : {std::pair{a, &left}, std::pair{b, &right}}) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      std::ifstream in(entry.path(), std::ios::binary);
      (*into)[entry.path().lexically_relative(root).string()] =
          entry.is_directory() ? std::string("<folder>") : std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  return left == right;
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const std::size_t files = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000;
  const fs::path root = fs::temp_directory_path() / ("quillmere-bench-cli-" + std::to_string(::getpid()));
  const fs::path card = root / "card";
  const fs::path backup = root / "backup";
  fs::create_directories(card);
  const std::uint64_t bytes = FillCard(card, files);

  SimulatedHandheldOptions options;
  options.CardSize = 256 * 1024 * 1024;
  CliRequest request;
  request.Command = QStringLiteral("backup");
  request.Operands = {QString::fromStdString(backup.string())};
  QBuffer out, err;
  out.open(QIODevice::WriteOnly);
  err.open(QIODevice::WriteOnly);
  CliRun run(std::make_unique<SimulatedHandheld>(card, options), request, out, err, false);
  std::chrono::nanoseconds link{};
  run.LinkSession().MeasureDispatch(&link);
  int status = -1;
  QObject::connect(&run, &CliRun::Finished, [&status](int code) { status = code; });

  const Clock::time_point start = Clock::now();
  run.Start();
  while (status < 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  run.LinkSession().MeasureDispatch(nullptr);

  const bool intact = status == 0 && SameTree(card, backup);
  fs::remove_all(root);
  if (!intact) {
    std::fprintf(stderr, "the backup did not come out whole (status %d)\n%s", status, err.data().constData());
    return 1;
  }
  const double linkSeconds = std::chrono::duration<double>(link).count();
  std::printf("files=%zu\n", files);
  std::printf("MB=%.1f\n", static_cast<double>(bytes) / 1e6);
  std::printf("seconds=%.3f\n", seconds);
  std::printf("link_seconds=%.3f\n", linkSeconds);
  std::printf("outside_link_percent=%.1f\n", 100.0 * (seconds - linkSeconds) / seconds);
  return 0;
}
