// View and Edit: the file under the cursor opened with the desktop's program for its
// type. A PC file opens where it is; a card file is copied into a private folder
// first (see CardCopies.h).

#include <QFile>
#include <QTreeView>

#include "CardCopies.h"
#include "DisplayText.h"
#include "GPDir.h"
#include "Mainfrm.h"
#include "PCDir.h"

void TFrmMain::ViewBtnClick() { OpenWithDesktop(false); }

void TFrmMain::EditBtnClick() { OpenWithDesktop(true); }

// The row under the cursor, as Enter takes it: View on a folder opens it, as Enter
// does; Edit leaves a folder alone.
void TFrmMain::OpenWithDesktop(bool edit) {
  const bool handheld = LeftActive;
  TCommonDirectory& pane = handheld ? static_cast<TCommonDirectory&>(*GPDir) : *PCDir;
  const QModelIndex cursor = (handheld ? LeftBox : RightBox)->currentIndex();
  const TDirEntry* entry = cursor.isValid() ? pane.GetEntry(static_cast<std::size_t>(cursor.row())) : nullptr;
  if (entry == nullptr || (edit && entry->IsDirectory())) return;
  if (entry->IsDirectory()) {
    OpenOrQueueRow(pane, cursor.row(), handheld);
    return;
  }
  if (!handheld) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(PCDir->GetPath() + entry->Name));
    if (!OpenOnDesktop(path)) ShowNotOpened(path);
    return;
  }
  if (!CheckTransfer()) return;
  CardCopies->Open(GPDir->GetPath(), entry->Name, static_cast<std::uint32_t>(entry->Size), edit);
}

void TFrmMain::ShowNotOpened(const QString& path) {
  ShowStatusLine(QStringLiteral("No program could be started to open '%1'").arg(path));
}
