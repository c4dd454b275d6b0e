#pragma once
// The modal dialog that shows the running transfer: paths, progress, speed, block
// size, the queue, and the entries of the run that failed.

#include <vector>

#include "DialogForm.h"
#include "TimeOfDay.h"
#include "gpxfer.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class TFileOpProgress;

// What the progress dialogs of one window share, whichever of them is up. The speed
// sample outlives a dialog sent to the background: only the end of a run restarts it.
// A dialog opened over another one of the same run carries on its list of failed
// entries.
struct TProgressShared {
  bool MeasureStarted = false;
  TimeOfDay MeasureTime;
  std::uint32_t MeasureBytesLeft = 0;
  // The run whose time left is estimated: when its first snapshot was shown and the
  // bytes it had done then. Dialogs of the same run carry it on.
  bool RunClockStarted = false;
  std::uint32_t ClockRun = 0;
  TimeOfDay RunStart;
  std::uint64_t RunStartBytes = 0;
  // The dialogs up at the moment, latest last.
  std::vector<TFileOpProgress*> OpenDialogs;
};

class TFileOpProgress : public TFixedDialog {
  Q_OBJECT

 public:
  // The modal result of Background and of the end of the run.
  static constexpr int BackgroundResult = 99;

  TFileOpProgress(QWidget* owner, TGPXFer* xfer, TProgressShared& shared);
  ~TFileOpProgress() override;

  void UpdateProgress(const sXFerStatus& status);

 private:
  QLabel* FromLbl;
  QProgressBar* ProgressBar1;
  QPushButton* AbortBtn;
  QPushButton* BackgroundBtn;
  QLabel* ToLbl;
  QLabel* QueueRemainLbl;
  QGroupBox* GroupBox1;
  QTreeWidget* ListView1;
  QLabel* SpeedLbl;
  QLabel* BlockSizeLbl;
  QLabel* FileCountLbl;
  QLabel* RunBytesLbl;
  QLabel* TimeLeftLbl;

  void BackgroundBtnClick();
  void AbortBtnClick();
  void MeasureSpeed(const sXFerStatus& status);
  void ShowPaths(const sXFerStatus& status);
  void ShowProgress(const sXFerStatus& status);
  void ShowRunFigures(const sXFerStatus& status);
  void ShowTimeLeft(const sXFerStatus& status);
  void AddFailedTransfer(const sXFerStatus& status);
  void TakeFailedTransfers(const TFileOpProgress& beneath);
  void RestartSample(const TimeOfDay& now, std::uint32_t bytesLeft);

  TGPXFer* XFer;
  TProgressShared& Shared;
};
