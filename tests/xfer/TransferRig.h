#pragma once
// The transfer engine on a link to the simulated handheld, with a temporary PC folder,
// driven as the main window drives it: every received packet goes to the engine, and
// its snapshots are taken off the status queue.

#include <QTemporaryDir>

#ifndef _WIN32
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "CardFiles.h"
#include "EntryStates.h"
#include "PcPaths.h"
#include "SimulatedLink.h"
#include "SystemPath.h"
#include "TimeOfDay.h"
#include "TransferEngine.h"

inline std::vector<char> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::vector<char>& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Bytes that differ from one position to the next, so that a shifted or repeated
// packet shows.
inline std::vector<char> SampleBytes(std::size_t size) {
  std::vector<char> bytes(size);
  std::uint32_t state = 2463534242u;
  for (char& byte : bytes) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    byte = static_cast<char>(state);
  }
  return bytes;
}

// Names everything a folder holds, hidden entries included, in the PC's 8-bit text.
inline std::vector<std::string> FolderContents(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(PcPathOf(entry.path().filename()));
  return names;
}

#ifndef _WIN32
// Runs `act` in a child process as an unprivileged user, where access checks apply
// even when the suite runs as root: true when it held there. Nothing when there is no
// such user to run it as.
inline std::optional<bool> HoldsAsUnprivileged(const std::function<bool()>& act) {
  const passwd* nobody = getpwnam("nobody");
  if (geteuid() == 0 && nobody == nullptr) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)) _exit(2);
    _exit(act() ? 0 : 1);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

class TransferRig {
 public:
  // As in the main window, a link failure reaches the engine at once.
  TransferRig() {
    Link.Comm.SetFailureSink([this](const LinkFailure& failure) {
      Link.Failures.push_back(failure.Kind);
      Engine.LinkLost();
    });
    Link.Connect();
  }

  std::string PcFolder() const { return PcFolderText(PcDir.path()); }
  // A path below the PC folder, from the PC's 8-bit text.
  std::filesystem::path PcPath(const std::string& name) const { return SystemPath(PcFolder() + name); }
  // A card name's file in the simulated card's folder.
  std::filesystem::path CardPath(const std::string& name) const { return Link.CardPath() / FileOfCardName(name); }
  SimulatedHandheld& Handheld() { return *Link.Handheld; }

  // Runs the link until done() holds.
  bool RunUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    return Link.PumpUntil([this](const std::uint8_t* packet) { return Engine.HandlePacket(packet); }, done, timeoutMs);
  }
  // Runs the link until the engine's queue is empty.
  bool RunUntilIdle(int timeoutMs = 5000) {
    return RunUntil([this] { return Engine.QueueLength() == 0; }, timeoutMs);
  }
  // Runs the link for a while, whatever the engine does.
  void PumpFor(int ms) {
    Link.PumpUntil([this](const std::uint8_t* packet) { return Engine.HandlePacket(packet); }, [] { return false; },
                   ms);
  }
  // Also lets the last packets the engine queued reach the handheld.
  void Settle() {
    RunUntilIdle();
    PumpFor(30);
  }

  std::vector<TransferStatus> TakeSnapshots() {
    std::vector<TransferStatus> taken;
    Engine.Snapshots().Drain([&taken](const TransferStatus& status) {
      taken.push_back(status);
      return true;
    });
    return taken;
  }
  QList<int> TakeCodes() {
    QList<int> codes;
    for (const TransferStatus& status : TakeSnapshots()) codes << int(status.State);
    return codes;
  }

  SimulatedLink Link;
  TransferEngine Engine{&Link.Comm};
  QTemporaryDir PcDir;
};

// The time of day the engine reads, in hundredths since midnight: first the given
// readings, then each one `step` after the one before.
class ScriptedClock {
 public:
  ScriptedClock(QList<int> readings, int step) : Readings(std::move(readings)), Step(step) {
    Previous = SetTimeOfDaySource([this] { return Next(); });
  }
  ~ScriptedClock() { SetTimeOfDaySource(std::move(Previous)); }
  ScriptedClock(const ScriptedClock&) = delete;
  ScriptedClock& operator=(const ScriptedClock&) = delete;

 private:
  TimeOfDay Next() {
    Now = Readings.isEmpty() ? Now + Step : Readings.takeFirst();
    return TimeOfDay{static_cast<std::uint8_t>(Now / 6000 % 60), static_cast<std::uint8_t>(Now / 360000 % 24),
                     static_cast<std::uint8_t>(Now % 100), static_cast<std::uint8_t>(Now / 100 % 60)};
  }

  QList<int> Readings;
  int Step;
  int Now = 0;
  TimeOfDaySource Previous;
};
