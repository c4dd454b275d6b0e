#pragma once
// What a run of the transfer engine shows in the main window: the engine's snapshots,
// oldest first as the session drains them, go to the status line, the progress dialog
// and the title's percentage; the run's report keeps its failures; and the panes are
// listed again as the run ends. The window keeps the panes, the commands and the layout.
// The tick runs again inside the modal loop of the dialog this opens, so nothing here
// holds a snapshot across that call.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "RunReport.h"
#include "TransferProgressDialog.h"

class QAction;
class QMainWindow;
class TransferEngine;
struct TransferStatus;

class RunDisplay : public QObject {
  Q_OBJECT

 public:
  // What the window does for a run: its status line, and its panes listed again.
  struct WindowHooks {
    std::function<void(const QString&)> ShowStatusLine;
    std::function<void()> ListPcPane;
    // The card changed: its pane is listed again at the run's end.
    std::function<void()> MarkCardPaneStale;
    std::function<void()> ListCardPaneIfStale;
  };

  // `caption` is the window's title; `showTransfers` the File menu's item that brings a
  // run in the background back.
  RunDisplay(QMainWindow& window, QString caption, TransferEngine& engine, QAction& showTransfers, WindowHooks hooks);

  // The session's status sink: false when the snapshot opened the progress dialog, so
  // that it stays queued for the drain inside the dialog.
  bool TakeSnapshot(const TransferStatus& status);
  // The link failed with this line, shown already: the snapshots still queued are older
  // and must not hide it, and a run it cuts short carries it into its closing text.
  void LinkFailed(const QString& line);
  // A move from the PC removes its sources as their copies end: the PC pane is listed
  // again at the run's end.
  void PcSourcesMoving() { ListPcAtRunEnd = true; }
  // File > Show Transfers: the progress dialog of a run sent to the background, back.
  void ShowTransfers();
  // The card answered a listing: a run that may have left an incomplete file on the
  // card says so again (the handheld may have been out of step until then).
  void CardListed();

  // Snapshots of a run are being shown and its end is not yet.
  bool Running() const { return Transferring; }
  const RunReport& Report() const { return Summary; }
  const TransferProgressDialog* Dialog() const { return ProgressDialog; }

 private:
  void OpenProgressDialog();
  void ShowRunInTitle(const TransferStatus& status);
  void RelistAfter(const TransferStatus& finished);
  QString EndEntry(const TransferStatus& status);

  QMainWindow& Window;
  TransferEngine& Engine;
  QAction& ShowTransfersItem;
  WindowHooks Hooks;
  // While a run goes on behind the window, the run's percentage comes first in its title.
  const QString Caption;
  TransferProgressDialog* ProgressDialog = nullptr;
  ProgressDialogState ProgressShared;
  RunReport Summary;
  bool Transferring = false;
  // The engine's run the last snapshot belonged to, and the run the user sent to the
  // background: it stays there, failed entries and all, until the user brings it back.
  std::uint32_t LatestRun = 0;
  std::optional<std::uint32_t> BackgroundRun;
  bool ListPcAtRunEnd = false;
  // Snapshots queued before the last link failure line, not yet drained.
  std::size_t StaleSnapshots = 0;
  // The link failure line of the run in progress, if it had one.
  QString RunLinkError;
};
