#pragma once
// Small helpers of the dialog suites: snapshots made to order and a clock the test sets.

#include <cstring>
#include <string>

#include "TimeOfDay.h"
#include "TransferEngine.h"

inline void CopyText(char (&field)[StatusTextSize], const std::string& text) {
  std::memset(field, 0, StatusTextSize);
  std::memcpy(field, text.data(), std::min(text.size(), StatusTextSize - 1));
}

struct SnapshotTexts {
  std::string SourceDir = "gp:\\GAMES\\";
  std::string DestDir = "/home/user/";
  std::string FileName = "SAVE.DAT";
};

inline TransferStatus MakeSnapshot(std::uint8_t status, std::uint32_t bytesLeft, std::uint32_t totalSize = 1000000,
                                   std::uint8_t kind = xkDownload, const SnapshotTexts& texts = {}) {
  TransferStatus snapshot;
  CopyText(snapshot.SourceDir, texts.SourceDir);
  CopyText(snapshot.DestDir, texts.DestDir);
  CopyText(snapshot.FileName, texts.FileName);
  snapshot.TotalSize = totalSize;
  snapshot.BytesLeft = bytesLeft;
  snapshot.Status = status;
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
