// View and Edit: the file under the cursor opened with the desktop's program for its
// type. A PC file opens where it is; a card file is copied into a private folder
// first (see CardCopies.h).

#include <QFile>

#include "CardCopies.h"
#include "CardFolder.h"
#include "DisplayText.h"
#include "MainWindow.h"
#include "Pane.h"
#include "PcFolder.h"
#include "PcPaths.h"

void MainWindow::ViewFile() { OpenWithDesktop(false); }

void MainWindow::EditFile() { OpenWithDesktop(true); }

// The row under the cursor, as Enter takes it: View on a folder opens it, as Enter
// does; Edit leaves a folder alone.
void MainWindow::OpenWithDesktop(bool edit) {
  Pane& pane = *ActivePane;
  const int row = pane.CursorRow();
  const FolderEntry* entry = row >= 0 ? pane.Folder().GetEntry(static_cast<std::size_t>(row)) : nullptr;
  if (entry == nullptr || (edit && entry->IsDirectory())) return;
  if (entry->IsDirectory()) {
    OpenRow(pane, row);
    return;
  }
  if (!CardActive()) {
    const QString path = PcPathToQt(PcFiles().GetPath() + entry->Name);
    if (!OpenOnDesktop(path)) ShowNotOpened(path);
    return;
  }
  if (!CheckTransfer([this, edit] { OpenWithDesktop(edit); })) return;
  OpenedCopies->Open(CardFiles().GetPath(), entry->Name, static_cast<std::uint32_t>(entry->Size), edit);
}

void MainWindow::ShowNotOpened(const QString& path) {
  ShowStatusLine(MainWindow::tr("No program could be started to open '%1'").arg(path));
}
