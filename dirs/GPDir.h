#pragma once
// The left pane: one folder of the handheld's card, listed through the link.

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <cstdint>

#include "Dircommon.h"

class Gp32Comm;

class TGPDir : public TCommonDirectory {
 public:
  // A listing that hears nothing for this long is ended with what it has.
  static constexpr std::chrono::milliseconds DefaultSilenceLimit{15000};

  // Starts at gp:\ and idle; nothing is listed until Refresh. The link is not owned.
  TGPDir(QTreeView* listView, QLineEdit* pathEdit, QLabel* freeLabel, Gp32Comm* comm,
         std::chrono::milliseconds silenceLimit = DefaultSilenceLimit);

  // Asks the handheld for Path; false, with nothing sent, when the path is too long.
  bool Refresh() override;
  // True when the packet belonged to a listing in progress; it takes every packet then.
  bool HandlePacket(const std::uint8_t* packet);
  // A listing has been asked for and has not ended yet.
  bool Busy() const { return IsBusy; }

 private:
  enum TListState : std::uint8_t { lsIdle = 0, lsListing = 1, lsAwaitFree = 2 };

  void AddReceivedEntry(const std::uint8_t* packet);
  void EndEntries();
  void ShowFreeSpace(const std::uint8_t* packet);
  void FinishListing();
  void WatchListing();

  Gp32Comm* Comm;
  TListState ListState = lsIdle;
  bool IsBusy = false;
  std::chrono::milliseconds SilenceLimit;
  QTimer ListingWatch;
  QElapsedTimer SinceLastPacket;
};
