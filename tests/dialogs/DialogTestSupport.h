#pragma once
// Small helpers of the dialog suites: snapshots made to order and a clock the test sets.

#include <string>

#include "TimeOfDay.h"
#include "TransferEngine.h"

struct SnapshotTexts {
  std::string SourceDir = "gp:\\GAMES\\";
  std::string DestDir = "/home/user/";
  std::string FileName = "SAVE.DAT";
};

inline TransferStatus MakeSnapshot(EntryState state, std::uint32_t bytesLeft, std::uint32_t totalSize = 1000000,
                                   EntryKind kind = EntryKind::Download, const SnapshotTexts& texts = {}) {
  TransferStatus snapshot;
  snapshot.SourceDir = texts.SourceDir;
  snapshot.DestDir = texts.DestDir;
  snapshot.FileName = texts.FileName;
  snapshot.TotalSize = totalSize;
  snapshot.BytesLeft = bytesLeft;
  snapshot.State = state;
  snapshot.Kind = kind;
  return snapshot;
}

// Replaces the time of day for as long as it lives.
class SetClock {
 public:
  SetClock() : Previous(SetTimeOfDaySource([this] { return Now; })) {}
  ~SetClock() { SetTimeOfDaySource(std::move(Previous)); }
  SetClock(const SetClock&) = delete;
  SetClock& operator=(const SetClock&) = delete;

  void At(int minute, int second, int hundredths) {
    Now = TimeOfDay{static_cast<std::uint8_t>(minute), 12, static_cast<std::uint8_t>(hundredths),
                    static_cast<std::uint8_t>(second)};
  }

 private:
  TimeOfDay Now;
  TimeOfDaySource Previous;
};
