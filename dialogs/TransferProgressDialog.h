#pragma once
// The modal dialog that shows the running transfer: paths, progress, speed, block
// size, the queue, and the entries of the run that failed.

#include <QList>
#include <QStringList>

#include <vector>

#include "FixedDialog.h"
#include "TimeOfDay.h"
#include "TransferEngine.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class TransferProgressDialog;

// What the progress dialogs of one window share, whichever of them is up. The speed
// sample outlives a dialog sent to the background: only the end of a run restarts it.
// A dialog opened over another one of the same run carries on its list of failed
// entries.
struct ProgressDialogState {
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
  std::vector<TransferProgressDialog*> OpenDialogs;
};

class TransferProgressDialog : public FixedDialog {
  Q_OBJECT

 public:
  // The modal result of Background and of the end of the run.
  static constexpr int BackgroundResult = 99;

  TransferProgressDialog(QWidget* owner, TransferEngine* engine, ProgressDialogState& shared);
  ~TransferProgressDialog() override;

  void UpdateProgress(const TransferStatus& status);
  // The run's entries that failed before the dialog opened, each as its four columns.
  void ListFailures(const QList<QStringList>& rows);
  // The user chose Background, as opposed to the run ending.
  bool SentToBackground() const { return UserSentBack; }

 private:
  QLabel* FromLabel;
  QProgressBar* FileProgressBar;
  QPushButton* AbortButton;
  QPushButton* BackgroundButton;
  QLabel* ToLabel;
  QLabel* QueueLeftLabel;
  QGroupBox* FailedTransfersBox;
  QTreeWidget* FailedTransfersList;
  QLabel* SpeedLabel;
  QLabel* BlockSizeLabel;
  QLabel* FileCountLabel;
  QLabel* RunBytesLabel;
  QLabel* TimeLeftLabel;

  void WidenButtonsForText();
  void SendToBackground();
  void AbortTransfers();
  void MeasureSpeed(const TransferStatus& status);
  void ShowPaths(const TransferStatus& status);
  void ShowProgress(const TransferStatus& status);
  void ShowRunFigures(const TransferStatus& status);
  void ShowTimeLeft(const TransferStatus& status);
  void AddFailedTransfer(const TransferStatus& status);
  void TakeFailedTransfers(const TransferProgressDialog& beneath);
  void RestartSample(const TimeOfDay& now, std::uint32_t bytesLeft);

  TransferEngine* Engine;
  ProgressDialogState& Shared;
  bool UserSentBack = false;
};
