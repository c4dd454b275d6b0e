#pragma once
// The modal dialog that shows the running transfer: paths, progress, speed, block
// size, the queue, and the entries of the run that failed.

#include "DialogForm.h"
#include "gpxfer.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class TFileOpProgress : public TFixedDialog {
  Q_OBJECT

 public:
  // The modal result of Background and of the end of the run.
  static constexpr int BackgroundResult = 99;

  TFileOpProgress(QWidget* owner, TGPXFer* xfer);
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

  void BackgroundBtnClick();
  void AbortBtnClick();
  void MeasureSpeed(const sXFerStatus& status);
  void ShowPaths(const sXFerStatus& status);
  void ShowProgress(const sXFerStatus& status);
  void AddFailedTransfer(const sXFerStatus& status);
  void TakeFailedTransfers(const TFileOpProgress& beneath);

  TGPXFer* XFer;
};
