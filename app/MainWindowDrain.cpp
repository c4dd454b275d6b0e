// The window's status sink: the transfer engine's snapshots, oldest first, as the
// session's tick drains them, into the status bar and the progress dialog. The tick
// runs again inside the modal loop of the dialog it opens, so it holds no snapshot
// across that call.

#include <QLabel>

#include <memory>

#include "CardFolder.h"
#include "MainWindow.h"
#include "PcFolder.h"
#include "RunProgressText.h"
#include "Session.h"
#include "TransferFailure.h"
#include "TransferProgressDialog.h"

namespace {
QString TransferText(const TransferStatus& status) {
  // A folder's copy or delete walking the card: what it reads and has found.
  if (status.RunWalking)
    return FileOfFilesText(status) + QStringLiteral(" (") + RunBytesText(status) + QLatin1Char(')');
  return MainWindow::tr("Transferring '%1' to '%2' (%3 bytes left, of %4 bytes total) (%5 left in queue)")
      .arg(FileNameText(status), DestDirText(status))
      .arg(static_cast<std::int32_t>(status.BytesLeft))
      .arg(static_cast<std::int32_t>(status.TotalSize))
      .arg(status.QueueCount);
}
}  // namespace

// False when the front snapshot opened a progress dialog: the tick ends there, and
// the snapshot stays queued for the drain inside the dialog.
bool MainWindow::DrainFront(const TransferStatus& status) {
  LatestRun = status.Run;
  if (Transferring && ProgressDialog != nullptr && ProgressDialog->isVisible()) ProgressDialog->UpdateProgress(status);
  // Progress older than a link failure line would hide it.
  const bool stale = StaleSnapshots != 0;
  QString text;
  if (status.Finished()) {
    RunSummary.Record(status);
    if (!RunSummary.RunGoesOn()) BackgroundRun.reset();
    text = RunSummary.ClosingText();
    if (!RunLinkError.isEmpty()) text = RunLinkError + QStringLiteral(". ") + text;
    RunLinkError.clear();
    // Ended before the relist: a link failure the relist meets belongs to no run, and
    // must not be carried into the next run's closing text.
    Transferring = false;
    RelistAfter(status);
  } else {
    text = TransferText(status);
    if (!Transferring) {
      if (!stale) ShowStatusLine(text);
      Transferring = true;
      // After a failed entry the rest of a run the user sent back stays behind.
      if (BackgroundRun != status.Run) {
        OpenProgressDialog();
        return false;
      }
    }
    RunSummary.Record(status);
  }
  if (!stale || status.Finished()) ShowStatusLine(text);
  if (stale) --StaleSnapshots;
  ShowRunInTitle(status);
  return true;
}

// Its failed entries so far come with the percentage: the dialog that would list
// them is not up.
void MainWindow::ShowRunInTitle(const TransferStatus& status) {
  const bool runGoesOn = Transferring || BackgroundRun == status.Run;
  const bool behind = runGoesOn && (ProgressDialog == nullptr || !ProgressDialog->isVisible());
  ShowTransfersItem->setVisible(behind);
  if (!behind) {
    setWindowTitle(Caption);
    return;
  }
  const qsizetype failed = RunSummary.RunGoesOn() ? RunSummary.FailedColumns().size() : 0;
  setWindowTitle(PercentTitle(
      status, failed == 0 ? Caption : tr("%n failed - %1", nullptr, static_cast<int>(failed)).arg(Caption)));
}

void MainWindow::RelistAfter(const TransferStatus& finished) {
  if (finished.State == EntryState::QueueDone && PcSourcesMoving) {
    PcSourcesMoving = false;
    PcFiles().Refresh();
  }
  // A listing changes nothing on the card.
  if (finished.Kind == EntryKind::ListFolder) return;
  if (finished.Kind == EntryKind::Download) {
    PcFiles().Refresh();
  } else {
    HandheldPaneStale = true;
  }
  // A failed entry's snapshot may be drained while the engine runs the next entry, or,
  // on a tick that came late, with the engine idle and the run's end still queued behind
  // it: only that end lists the card, once.
  if (finished.State == EntryState::QueueDone && HandheldPaneStale && !CardFiles().Busy()) ListHandheldPane();
}

// A dialog opened over none, in the middle of a run, lists the run's failures so far.
void MainWindow::OpenProgressDialog() {
  const bool first = ProgressShared.OpenDialogs.empty();
  const auto dialog = std::make_unique<TransferProgressDialog>(this, &OwnedSession->Engine(), ProgressShared);
  if (first && RunSummary.RunGoesOn()) dialog->ListFailures(RunSummary.FailedColumns());
  ProgressDialog = dialog.get();
  const std::uint32_t run = LatestRun;
  ShowTransfersItem->setVisible(false);
  setWindowTitle(Caption);
  dialog->exec();
  ProgressDialog = nullptr;
  if (dialog->SentToBackground() && (Transferring || RunSummary.RunGoesOn())) {
    BackgroundRun = run;
    ShowTransfersItem->setVisible(true);
  }
}

void MainWindow::ShowTransfers() {
  if (ProgressDialog != nullptr || !(Transferring || RunSummary.RunGoesOn())) return;
  BackgroundRun.reset();
  OpenProgressDialog();
}
