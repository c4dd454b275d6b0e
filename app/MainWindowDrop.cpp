// Drag and drop on the panes: rows dragged from one pane onto the other are copied as
// F5 copies them; files and folders from the desktop are uploaded to the card pane's
// folder as F5 uploads, or copied into the PC pane's folder off the user-interface thread.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QTreeView>
#include <QtConcurrent>

#include "FileOperation.h"
#include "MainWindow.h"
#include "Pane.h"
#include "PcCopy.h"
#include "PcFolder.h"
#include "PcPaths.h"

namespace {
QString CopyingText(int count, const QString& folder) {
  return MainWindow::tr("Copying %n dropped entries into '%1'", nullptr, count).arg(folder);
}

QString CopiedText(const PcCopyResult& result, int count, const QString& folder) {
  QString text =
      MainWindow::tr("Copied %1 of %n dropped entries into '%2'.", nullptr, count).arg(result.Copied).arg(folder);
  if (result.Failures.isEmpty()) return text;
  //: Between two entries not copied.
  const QString between = MainWindow::tr("; ");
  return text + MainWindow::tr(" Not copied: ") + result.Failures.join(between);
}
}  // namespace

// The rows came from the source's selection, so F5 with that pane active copies them.
void MainWindow::CopyRowsFrom(Pane& source) {
  source.List().setFocus(Qt::OtherFocusReason);
  Activate(source);
  CopySelected();
}

// Dropped files and folders go as F5 sends the PC pane's: whole folders, the same
// questions, links and names the card cannot hold left out.
void MainWindow::UploadDropped(const QStringList& paths) {
  if (!CheckTransfer([this, paths] { UploadDropped(paths); })) return;
  std::vector<SelectedEntry> selection;
  for (const QString& path : paths) {
    const QFileInfo entry(QDir::cleanPath(path));
    selection.push_back({PcPathFromQt(entry.fileName()), entry.isDir(), static_cast<std::uint64_t>(entry.size()),
                         PcFolderText(entry.absolutePath())});
  }
  StartCopy(std::move(selection), false, std::string(), false);
}

// No link is needed, but a drop waits for no transfer either: refused as F5 would be.
void MainWindow::CopyDroppedToPc(const QStringList& paths) {
  if (RefusedWhileBusy([this, paths] { CopyDroppedToPc(paths); })) return;
  const std::string folderPath = PcFiles().GetPath();
  const QString folder = PcPathToQt(folderPath);
  auto* copying = new QFutureWatcher<PcCopyResult>(this);
  connect(copying, &QFutureWatcherBase::finished, this, [this, copying, folderPath, folder, count = paths.size()] {
    ShowStatusLine(CopiedText(copying->result(), static_cast<int>(count), folder));
    if (PcFiles().GetPath() == folderPath) PcFiles().Refresh();
    copying->deleteLater();
  });
  ShowStatusLine(CopyingText(static_cast<int>(paths.size()), folder));
  copying->setFuture(QtConcurrent::run(CopyIntoFolder, paths, folder));
}
