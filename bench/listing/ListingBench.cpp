// How long the PC pane takes to list a folder of 100,000 files, against the floor
// that reading the folder costs: find printing each entry's size, type and name.
// Prints its figures; the last line is listing_ratio=R (median Refresh / median find).

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeView>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "PcFolder.h"

namespace {
constexpr int FileCount = 100000;
constexpr int Runs = 7;
constexpr off_t LargestSize = off_t{1} << 32;

using Clock = std::chrono::steady_clock;

std::string RandomName(std::mt19937_64& random) {
  static const std::string Characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-.";
  std::uniform_int_distribution<std::size_t> length(1, 24);
  // No leading dot: a hidden file would not be listed.
  std::uniform_int_distribution<std::size_t> first(0, Characters.size() - 2);
  std::uniform_int_distribution<std::size_t> any(0, Characters.size() - 1);
  std::string name(1, Characters[first(random)]);
  for (std::size_t i = length(random); i > 1; --i) name += Characters[any(random)];
  return name;
}

// Sparse files, so that random sizes up to 4 GiB cost no disk space.
bool MakeFolder(const std::string& folder) {
  std::mt19937_64 random(20240611);
  std::uniform_int_distribution<off_t> size(0, LargestSize);
  for (int made = 0; made < FileCount;) {
    const std::string path = folder + "/" + RandomName(random);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (file < 0) {
      if (errno == EEXIST) continue;
      std::perror(path.c_str());
      return false;
    }
    const bool sized = ftruncate(file, size(random)) == 0;
    close(file);
    if (!sized) return false;
    ++made;
  }
  return true;
}

double Milliseconds(const std::function<void()>& work) {
  const Clock::time_point start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void Find(const QString& folder) {
  QProcess find;
  find.setStandardOutputFile(QProcess::nullDevice());
  find.start("find", {folder, "-maxdepth", "1", "-printf", "%s %y %f\\n"});
  find.waitForFinished(-1);
}

void PrintTimes(const char* what, const std::vector<double>& times) {
  std::printf("%-8s", what);
  for (double time : times) std::printf(" %8.1f", time);
  std::printf("   median %8.1f ms\n", Median(times));
}
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);

  QTemporaryDir folder;
  if (!folder.isValid() || !MakeFolder(folder.path().toStdString())) return 1;
  std::printf("folder %s: %d files, random names of 1 to 24 characters, sizes 0 to 4 GiB\n", qPrintable(folder.path()),
              FileCount);

  QTreeView view;
  QLineEdit pathEdit;
  QLabel freeLabel;
  PcFolder pane(&view, &pathEdit, &freeLabel);
  pane.ChangeDir(folder.path().toLocal8Bit().constData());

  // One round of each first, so that both find the folder in the cache.
  pane.Refresh();
  Find(folder.path());
  std::vector<double> refreshTimes;
  std::vector<double> findTimes;
  for (int run = 0; run < Runs; ++run) {
    refreshTimes.push_back(Milliseconds([&] { pane.Refresh(); }));
    findTimes.push_back(Milliseconds([&] { Find(folder.path()); }));
  }
  std::printf("entries listed: %zu (with . and ..)\n", pane.EntryCount());
  std::printf("times in ms, %d runs each, interleaved:\n", Runs);
  PrintTimes("Refresh", refreshTimes);
  PrintTimes("find", findTimes);
  std::printf("listing_ratio=%.2f\n", Median(refreshTimes) / Median(findTimes));
  return 0;
}
