// Long runs that must leave the program as it started: no descriptor and no memory
// kept per connection, per cycle or per file.
//
//   quillmere-soak [connects] [cycles] [files]    (100000 1000 10000 by default)
//
// 1. `connects` connection attempts on the libusb backend with no handheld attached.
// 2. `cycles` times: the simulated handheld plugged in, one file sent up and back,
//    then unplugged.
// 3. One queue of `files` small files downloaded from the simulated card, each compared.
// Each prints its figures (open descriptors and resident memory at start and end)
// and a line `soak <name>: passed` or `soak <name>: failed (why)`; the exit status is
// the number of failures.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "Session.h"
#include "SimulatedHandheld.h"
#include "UsbPlatform.h"

namespace fs = std::filesystem;

namespace {
// Resident memory may settle a little as allocators warm up; more than this is growth.
constexpr long RssSlackKiB = 4096;

long OpenDescriptors() { return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()); }

long ResidentKiB() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Footprint {
  long Descriptors = OpenDescriptors();
  long Kib = ResidentKiB();
};

int Failures = 0;

// Prints the figures and the verdict of one soak.
void Report(const char* name, const Footprint& start, bool worked, const std::string& why = {}) {
  const Footprint end;
  std::printf("soak %s: fds %ld -> %ld, rss_KiB %ld -> %ld\n", name, start.Descriptors, end.Descriptors, start.Kib,
              end.Kib);
  std::string failure = worked ? std::string() : why;
  if (failure.empty() && end.Descriptors != start.Descriptors) failure = "descriptors grew";
  if (failure.empty() && end.Kib - start.Kib > RssSlackKiB) failure = "resident memory grew";
  if (failure.empty()) {
    std::printf("soak %s: passed\n", name);
  } else {
    std::printf("soak %s: failed (%s)\n", name, failure.c_str());
    ++Failures;
  }
  std::fflush(stdout);
}

bool RunUntil(const std::function<bool()>& done, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    usleep(200);
  }
  return true;
}

void WriteBytes(const fs::path& path, std::size_t size, unsigned seed) {
  std::ofstream out(path, std::ios::binary);
  for (std::size_t i = 0; i < size; ++i) out.put(static_cast<char>(seed * 131 + i * 7 + i / 253));
}

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ConnectsWithNoHandheld(int attempts) {
  Gp32Comm link(std::make_unique<UsbPlatform>());
  const Footprint start;
  bool neverConnected = true;
  for (int i = 0; i < attempts; ++i) neverConnected = !link.Connect() && neverConnected;
  Report("connects_without_handheld", start, neverConnected, "connected with no handheld");
}

// A session on the simulated handheld, as the window runs one.
class SimulatedSession {
 public:
  SimulatedSession() {
    auto handheld = std::make_unique<SimulatedHandheld>(Card.path().toStdString());
    Handheld = handheld.get();
    Connection = std::make_unique<Session>(std::move(handheld));
    Connection->Start();
  }
  bool Idle(int timeoutMs) {
    return RunUntil([this] { return Connection->Engine().QueueLength() == 0; }, timeoutMs);
  }
  std::string CardFolder() const { return Card.path().toStdString(); }
  std::string PcFolder() const { return Pc.path().toStdString() + "/"; }

  QTemporaryDir Card;
  QTemporaryDir Pc;
  SimulatedHandheld* Handheld = nullptr;  // owned by the session's link
  std::unique_ptr<Session> Connection;
};

void PlugCycles(int cycles) {
  SimulatedSession sim;
  WriteBytes(sim.PcFolder() + "UP.BIN", 20000, 1);
  const std::string sent = Bytes(sim.PcFolder() + "UP.BIN");
  Session& session = *sim.Connection;
  Footprint start;
  for (int cycle = 0; cycle < cycles; ++cycle) {
    sim.Handheld->PlugIn();
    // A tick at once rather than the next one: the cycle measures, not the timer.
    session.RunTick();
    if (!RunUntil([&] { return session.Connected(); }, 5000))
      return Report("plug_cycles", start, false, "no connection");
    session.Engine().AddTransfer(sim.PcFolder(), "gp:\\", std::string("UP.BIN"), EntryKind::Upload, 20000);
    session.Engine().AddTransfer("gp:\\", sim.PcFolder(), std::string("UP.BIN"), EntryKind::Download, 20000);
    if (!sim.Idle(10000)) return Report("plug_cycles", start, false, "a transfer did not end");
    if (Bytes(sim.PcFolder() + "UP.BIN") != sent)
      return Report("plug_cycles", start, false, "the file came back changed");
    sim.Handheld->Unplug();
    if (!RunUntil([&] { return !session.Connected(); }, 5000)) return Report("plug_cycles", start, false, "no unplug");
    // The first cycles warm the allocators; growth is measured from there on.
    if (cycle == 9) start = Footprint();
  }
  Report("plug_cycles", start, true);
}

void LongQueue(int files) {
  SimulatedSession sim;
  for (int i = 0; i < files; ++i) {
    const fs::path folder = fs::path(sim.CardFolder()) / ("D" + std::to_string(i / 500));
    fs::create_directories(folder);
    WriteBytes(folder / ("F" + std::to_string(i % 500) + ".BIN"), 100 + i % 300, static_cast<unsigned>(i));
  }
  Session& session = *sim.Connection;
  const Footprint start;
  if (!RunUntil([&] { return session.Connected(); }, 5000))
    return Report("queue_of_files", start, false, "no connection");
  for (int i = 0; i < files; ++i) {
    const std::string folder = "D" + std::to_string(i / 500);
    fs::create_directories(sim.PcFolder() + folder);
    session.Engine().AddTransfer("gp:\\" + folder + "\\", sim.PcFolder() + folder + "/",
                                 "F" + std::to_string(i % 500) + ".BIN", EntryKind::Download, 0);
  }
  if (!sim.Idle(600000)) return Report("queue_of_files", start, false, "the queue did not run to its end");
  int differing = 0;
  for (int i = 0; i < files; ++i) {
    const std::string relative = "D" + std::to_string(i / 500) + "/F" + std::to_string(i % 500) + ".BIN";
    if (Bytes(sim.PcFolder() + relative) != Bytes(fs::path(sim.CardFolder()) / relative)) ++differing;
  }
  std::printf("soak queue_of_files: %d files, %d differing\n", files, differing);
  Report("queue_of_files", start, differing == 0, "files differ");
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const int connects = argc > 1 ? std::atoi(argv[1]) : 100000;
  const int cycles = argc > 2 ? std::atoi(argv[2]) : 1000;
  const int files = argc > 3 ? std::atoi(argv[3]) : 10000;
  ConnectsWithNoHandheld(connects);
  PlugCycles(cycles);
  LongQueue(files);
  return Failures;
}
