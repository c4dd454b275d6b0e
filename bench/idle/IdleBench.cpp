// How much of one core the program takes while nothing happens (100 = one core):
// with no handheld, and with the simulated handheld connected and idle; and how long
// it takes from plug-in to "Connected". For the first and the last the window runs
// on its real libusb backend, the handheld faked on a umockdev test bed whose
// preloaded library the program needs, so it starts itself again under
// umockdev-wrapper. The test bed's device node always reads as ready, which no
// kernel's does, so the connected figure is taken on the simulated handheld, which
// wakes the program through a descriptor only when a transfer completes.
// Usage: quillmere-bench-idle [seconds of each idle phase, 30 by default]

// GLib first: it names members "signals", which Qt makes a keyword.
#include "FakeUsbHandheld.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "MainWindow.h"
#include "Session.h"
#include "SimulatedHandheld.h"
#include "UsbPlatform.h"

namespace {
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The event loop runs as the program's own would for that long.
void RunFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

double IdleCpuPercent(int seconds) {
  QElapsedTimer wall;
  const double before = CpuSeconds();
  wall.start();
  RunFor(seconds * 1000);
  return (CpuSeconds() - before) / (wall.nsecsElapsed() / 1e9) * 100.0;
}

// Runs the event loop until the condition holds, looking every millisecond.
bool RunUntil(const std::function<bool()>& condition, int limitMs = 10000) {
  QElapsedTimer waited;
  waited.start();
  while (!condition()) {
    if (waited.hasExpired(limitMs)) return false;
    QEventLoop loop;
    QTimer::singleShot(1, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!UsbTestbed::Preloaded()) {
    std::vector<char*> arguments{const_cast<char*>("umockdev-wrapper")};
    arguments.insert(arguments.end(), argv, argv + argc);
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    std::perror("umockdev-wrapper");
    return 1;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
  QApplication application(argc, argv);

  std::optional<UsbTestbed> testbed{std::in_place};
  std::optional<FakeUsbHandheld> handheld;
  {
    MainWindow window(std::make_unique<UsbPlatform>());
    window.show();
    RunFor(1000);
    std::printf("idle_cpu_percent_no_handheld=%.3f\n", IdleCpuPercent(seconds));
    std::fflush(stdout);

    QElapsedTimer plugged;
    plugged.start();
    handheld.emplace(*testbed, 5);
    if (!RunUntil([&] { return window.StatusPanel(1)->text() == QLatin1String("Connected"); })) return 1;
    std::printf("connect_ms=%.1f\n", plugged.nsecsElapsed() / 1e6);
    std::fflush(stdout);
  }
  handheld.reset();
  testbed.reset();

  QTemporaryDir card;
  MainWindow window(std::make_unique<SimulatedHandheld>(card.path().toStdString()));
  window.show();
  // Connected, and the card's first listing, made on connecting, done.
  if (!RunUntil([&] {
        return window.StatusPanel(1)->text() == QLatin1String("Connected") && !window.LinkSession().Listing().Busy();
      }))
    return 1;
  RunFor(1000);
  std::printf("idle_cpu_percent_connected=%.3f\n", IdleCpuPercent(seconds));
  return 0;
}
