#include "RunDisplay.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>

#include <memory>

#include "RunProgressText.h"
#include "TransferEngine.h"
#include "TransferFailure.h"
#include "TransferProgressDialog.h"

namespace {
QString TransferText(const TransferStatus& status) {
  // A folder's copy or delete walking the card: what it reads and has found.
  if (status.RunWalking)
    return FileOfFilesText(status) + QStringLiteral(" (") + RunBytesText(status) + QLatin1Char(')');
  // The window's words keep the window's translation context.
  return QCoreApplication::translate("MainWindow",
                                     "Transferring '%1' to '%2' (%3 bytes left, of %4 bytes total) (%5 left in queue)")
      .arg(FileNameText(status), DestDirText(status))
      .arg(static_cast<std::int32_t>(status.BytesLeft))
      .arg(static_cast<std::int32_t>(status.TotalSize))
      .arg(status.QueueCount);
}
}  // namespace

RunDisplay::RunDisplay(QMainWindow& window, QString caption, TransferEngine& engine, QAction& showTransfers,
                       WindowHooks hooks)
    : Window(window),
      Engine(engine),
      ShowTransfersItem(showTransfers),
      Hooks(std::move(hooks)),
      Caption(std::move(caption)) {
  connect(&ShowTransfersItem, &QAction::triggered, this, &RunDisplay::ShowTransfers);
}

bool RunDisplay::TakeSnapshot(const TransferStatus& status) {
  LatestRun = status.Run;
  if (Transferring && ProgressDialog != nullptr && ProgressDialog->isVisible()) ProgressDialog->UpdateProgress(status);
  // Progress older than a link failure line would hide it.
  const bool stale = StaleSnapshots != 0;
  QString text;
  if (status.Finished()) {
    text = EndEntry(status);
  } else {
    text = TransferText(status);
    if (!Transferring) {
      if (!stale) Hooks.ShowStatusLine(text);
      Transferring = true;
      // After a failed entry the rest of a run the user sent back stays behind.
      if (BackgroundRun != status.Run) {
        OpenProgressDialog();
        return false;
      }
    }
    Summary.Record(status);
  }
  if (!stale || status.Finished()) Hooks.ShowStatusLine(text);
  if (stale) --StaleSnapshots;
  ShowRunInTitle(status);
  return true;
}

// A finished snapshot is recorded, the panes listed as it asks, and the run's closing
// text returned. Ended before the relist: a link failure the relist meets belongs to no
// run, and must not be carried into the next run's closing text.
QString RunDisplay::EndEntry(const TransferStatus& status) {
  Summary.Record(status);
  if (!Summary.RunGoesOn()) BackgroundRun.reset();
  QString text = Summary.ClosingText();
  if (!RunLinkError.isEmpty()) text = RunLinkError + QStringLiteral(". ") + text;
  RunLinkError.clear();
  Transferring = false;
  RelistAfter(status);
  return text;
}

void RunDisplay::LinkFailed(const QString& line) {
  StaleSnapshots = Engine.Snapshots().Size();
  if (Transferring || Engine.QueueLength() != 0) RunLinkError = line;
}

void RunDisplay::CardListed() {
  if (Summary.CardFilesInDoubt() && !Transferring) Hooks.ShowStatusLine(Summary.ClosingText());
}

// Its failed entries so far come with the percentage: the dialog that would list
// them is not up.
void RunDisplay::ShowRunInTitle(const TransferStatus& status) {
  const bool runGoesOn = Transferring || BackgroundRun == status.Run;
  const bool behind = runGoesOn && (ProgressDialog == nullptr || !ProgressDialog->isVisible());
  ShowTransfersItem.setVisible(behind);
  if (!behind) {
    Window.setWindowTitle(Caption);
    return;
  }
  const qsizetype failed = Summary.RunGoesOn() ? Summary.FailedColumns().size() : 0;
  Window.setWindowTitle(PercentTitle(
      status, failed == 0
                  ? Caption
                  : QCoreApplication::translate("MainWindow", "%n failed - %1", nullptr, static_cast<int>(failed))
                        .arg(Caption)));
}

void RunDisplay::RelistAfter(const TransferStatus& finished) {
  const bool runEnded = finished.State == EntryState::QueueDone;
  if (runEnded && std::exchange(ListPcAtRunEnd, false)) Hooks.ListPcPane();
  // A listing changes nothing on the card.
  if (finished.Kind == EntryKind::ListFolder) return;
  if (finished.Kind == EntryKind::Download) {
    Hooks.ListPcPane();
  } else {
    Hooks.MarkCardPaneStale();
  }
  // A failed entry's snapshot may be drained while the engine runs the next entry, or,
  // on a tick that came late, with the engine idle and the run's end still queued behind
  // it: only that end lists the card, once.
  if (runEnded) Hooks.ListCardPaneIfStale();
}

// A dialog opened over none, in the middle of a run, lists the run's failures so far.
void RunDisplay::OpenProgressDialog() {
  const bool first = ProgressShared.OpenDialogs.empty();
  const auto dialog = std::make_unique<TransferProgressDialog>(&Window, &Engine, ProgressShared);
  if (first && Summary.RunGoesOn()) dialog->ListFailures(Summary.FailedColumns());
  ProgressDialog = dialog.get();
  const std::uint32_t run = LatestRun;
  ShowTransfersItem.setVisible(false);
  Window.setWindowTitle(Caption);
  dialog->exec();
  ProgressDialog = nullptr;
  if (dialog->SentToBackground() && (Transferring || Summary.RunGoesOn())) {
    BackgroundRun = run;
    ShowTransfersItem.setVisible(true);
  }
}

void RunDisplay::ShowTransfers() {
  if (ProgressDialog != nullptr || !(Transferring || Summary.RunGoesOn())) return;
  BackgroundRun.reset();
  OpenProgressDialog();
}
