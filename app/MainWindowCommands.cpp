// The user's commands: which pane is active, refresh, open and copy, the up and root
// buttons, the PC drive menu, new folder, delete, info, and the function keys.

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "DisplayText.h"
#include "FileOperation.h"
#include "GPDir.h"
#include "Gpinfo.h"
#include "Mainfrm.h"
#include "PCDir.h"
#include "PcPlaces.h"
#include "Questions.h"
#include "Session.h"

namespace {
const QColor clBlue(0x00, 0x00, 0xFF);
const QColor clSkyBlue(0xA6, 0xCA, 0xF0);
const QColor clWhite(0xFF, 0xFF, 0xFF);
const QColor clGray(0x80, 0x80, 0x80);

void SetEditColours(QLineEdit& edit, const QColor& base, const QColor& text) {
  QPalette palette = edit.palette();
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, text);
  edit.setPalette(palette);
}

// The selected rows of a list, lowest first.
std::vector<int> SelectedRows(const QTreeView& list) {
  std::vector<int> rows;
  const QAbstractItemModel* model = list.model();
  const QItemSelectionModel* selection = list.selectionModel();
  if (model == nullptr || selection == nullptr) return rows;
  for (int row = 0; row < model->rowCount(); ++row)
    if (selection->isRowSelected(row, QModelIndex())) rows.push_back(row);
  return rows;
}

std::vector<TSelected> AsSelection(const std::vector<const TDirEntry*>& entries) {
  std::vector<TSelected> selection;
  for (const TDirEntry* entry : entries)
    selection.push_back({entry->Name, entry->IsDirectory(), static_cast<std::uint64_t>(entry->Size), {}});
  return selection;
}

QString SystemReason(const std::error_code& error) { return QString::fromLocal8Bit(error.message()); }

// Sends a PC entry to the desktop's trash; false when there is no trash to take it.
// Qt 6.4, finding no trash it can use or make, takes the working folder for one: it
// moves the entry into a "files" folder there and reports success. Such an entry is
// put back where it was, its note in "info" removed.
bool MoveToTrash(const std::string& path) {
  QString inTrash;
  if (!QFile::moveToTrash(QFile::decodeName(path.c_str()), &inTrash)) return false;
  if (QDir::isAbsolutePath(inTrash)) return true;
  const QFileInfo misplaced(inTrash);
  std::error_code error;
  std::filesystem::rename(QFile::encodeName(misplaced.absoluteFilePath()).toStdString(), path, error);
  const QDir strayTrash = QFileInfo(misplaced.absolutePath()).dir();
  QFile::remove(strayTrash.filePath(QStringLiteral("info/%1.trashinfo").arg(misplaced.fileName())));
  return false;
}
}  // namespace

void TFrmMain::ConnectHandlers() {
  connect(RefreshBtn, &QPushButton::clicked, this, &TFrmMain::RefreshBtnClick);
  connect(ViewBtn, &QPushButton::clicked, this, &TFrmMain::ViewBtnClick);
  connect(EditBtn, &QPushButton::clicked, this, &TFrmMain::EditBtnClick);
  connect(CopyBtn, &QPushButton::clicked, this, &TFrmMain::CopyBtnClick);
  connect(MoveBtn, &QPushButton::clicked, this, &TFrmMain::MoveBtnClick);
  connect(MkDirBtn, &QPushButton::clicked, this, &TFrmMain::MkDirBtnClick);
  connect(DeleteBtn, &QPushButton::clicked, this, &TFrmMain::DeleteBtnClick);
  connect(InfoBtn, &QPushButton::clicked, this, &TFrmMain::InfoBtnClick);
  connect(LeftUpDir, &QPushButton::clicked, this, &TFrmMain::LeftUpDirClick);
  connect(LeftParDir, &QPushButton::clicked, this, &TFrmMain::LeftParDirClick);
  connect(RightUpDir, &QPushButton::clicked, this, &TFrmMain::RightUpDirClick);
  connect(RightParDir, &QPushButton::clicked, this, &TFrmMain::RightParDirClick);
  connect(RightDriveSelect, &QPushButton::clicked, this, &TFrmMain::RightDriveSelectClick);
  // The drive menu is also the PC button's context menu.
  RightDriveSelect->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(RightDriveSelect, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { RightPopupMenu->popup(RightDriveSelect->mapToGlobal(at)); });
  connect(LeftBox, &QAbstractItemView::doubleClicked, this, &TFrmMain::LeftBoxDblClick);
  connect(RightBox, &QAbstractItemView::doubleClicked, this, &TFrmMain::RightBoxDblClick);
  // The window sees every key before the control that has the focus, and the lists
  // gaining the focus.
  qApp->installEventFilter(this);
}

bool TFrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == LeftBox) LeftBoxEnter();
    if (watched == RightBox) RightBoxEnter();
  } else if (event->type() == QEvent::KeyPress) {
    // A key the focused control passes on reaches its parents too: act on it once,
    // where it first arrives.
    QWidget* first = focusWidget() != nullptr ? focusWidget() : this;
    if (watched == first) FormKeyDown(static_cast<QKeyEvent*>(event)->key());
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TFrmMain::FormKeyDown(int key) {
  switch (key) {
    case Qt::Key_F2:
      RefreshBtnClick();
      return true;
    case Qt::Key_F3:
      ViewBtnClick();
      return true;
    case Qt::Key_F4:
      EditBtnClick();
      return true;
    case Qt::Key_F5:
      CopyBtnClick();
      return true;
    case Qt::Key_F6:
      MoveBtnClick();
      return true;
    case Qt::Key_F7:
      MkDirBtnClick();
      return true;
    case Qt::Key_F8:
      DeleteBtnClick();
      return true;
    case Qt::Key_F9:
      InfoBtnClick();
      return true;
    default:
      return false;
  }
}

void TFrmMain::LeftBoxEnter() {
  ShowActivePane(*LeftBoxDirectoryName, *RightBoxDirectoryName);
  LeftActive = true;
}

void TFrmMain::RightBoxEnter() {
  ShowActivePane(*RightBoxDirectoryName, *LeftBoxDirectoryName);
  LeftActive = false;
}

void TFrmMain::ShowActivePane(QLineEdit& active, QLineEdit& inactive) {
  SetEditColours(active, clBlue, clWhite);
  SetEditColours(inactive, clSkyBlue, clGray);
}

void TFrmMain::RefreshBtnClick() {
  if (!LeftActive) {
    PCDir->Refresh();
  } else if (CheckTransfer()) {
    ListHandheldPane();
  }
}

void TFrmMain::LeftBoxDblClick() { OpenOrQueue(*LeftBox, *GPDir, true); }

void TFrmMain::RightBoxDblClick() { OpenOrQueue(*RightBox, *PCDir, false); }

void TFrmMain::OpenOrQueue(QTreeView& list, TCommonDirectory& pane, bool fromHandheld) {
  const std::vector<int> rows = SelectedRows(list);
  if (!rows.empty()) OpenOrQueueRow(pane, rows.front(), fromHandheld);
}

void TFrmMain::OpenOrQueueRow(TCommonDirectory& pane, int row, bool fromHandheld) {
  const TDirEntry* entry = pane.GetEntry(static_cast<std::size_t>(row));
  if (entry == nullptr) return;
  // The gate comes first on both panes: even a PC folder stays shut while it refuses.
  if (!CheckTransfer()) return;
  if (entry->IsDirectory()) {
    MoveAndRelist(pane, entry->Name.c_str());
    return;
  }
  CopyEntries({entry}, fromHandheld, false);
}

void TFrmMain::CopyEntries(const std::vector<const TDirEntry*>& entries, bool fromHandheld, bool move) {
  const TCommonDirectory& source = fromHandheld ? static_cast<const TCommonDirectory&>(*GPDir) : *PCDir;
  StartCopy(AsSelection(entries), fromHandheld, source.GetPath(), move);
}

void TFrmMain::StartCopy(std::vector<TSelected> selection, bool fromHandheld, std::string sourceFolder, bool move) {
  if (selection.empty()) return;
  const TCommonDirectory& destination = fromHandheld ? static_cast<const TCommonDirectory&>(*PCDir) : *GPDir;
  TCopyRequest request;
  request.FromCard = fromHandheld;
  request.SourceFolder = std::move(sourceFolder);
  request.DestFolder = destination.GetPath();
  request.Selection = std::move(selection);
  request.Move = move;
  // The card pane's listing tells what the destination holds, unless it was never listed.
  if (!fromHandheld && HandheldPaneListed && !HandheldPaneStale) {
    request.DestListing.emplace();
    for (std::size_t row = 0; row < GPDir->EntryCount(); ++row) {
      const TDirEntry* entry = GPDir->GetEntry(row);
      if (entry != nullptr && !IsDotEntry(*entry))
        request.DestListing->push_back(
            {GPDir->GetPath(), entry->Name, static_cast<std::uint32_t>(entry->Size), entry->IsDirectory()});
    }
    request.CardFree = GPDir->FreeBytes();
  }
  Operation->Copy(std::move(request));
}

// "." and ".." are never taken: copying or deleting gp:\GAMES\.. would act on the
// folder above.
std::vector<const TDirEntry*> TFrmMain::SelectedEntries(bool handheld) const {
  const TCommonDirectory& pane = handheld ? static_cast<const TCommonDirectory&>(*GPDir) : *PCDir;
  std::vector<const TDirEntry*> entries;
  for (int row : SelectedRows(handheld ? *LeftBox : *RightBox)) {
    const TDirEntry* entry = pane.GetEntry(static_cast<std::size_t>(row));
    if (entry != nullptr && !IsDotEntry(*entry)) entries.push_back(entry);
  }
  return entries;
}

void TFrmMain::MoveAndRelist(TCommonDirectory& pane, const char* step) {
  pane.ChangeDir(step);
  if (&pane == GPDir.get()) {
    ListHandheldPane();
  } else {
    pane.Refresh();
  }
}

// A listing request sent while the engine runs an entry would land in the middle of
// that exchange and spoil it: the card is then listed when the run ends. The up and
// root buttons pass no gate, so this is reached while transfers run.
void TFrmMain::ListHandheldPane() {
  if (LinkSession->Engine().EngineState() != TGPXFer::stIdle) {
    HandheldPaneStale = true;
    return;
  }
  HandheldPaneStale = false;
  HandheldPaneListed = true;
  GPDir->Refresh();
}

void TFrmMain::LeftUpDirClick() { MoveAndRelist(*GPDir, ".."); }

void TFrmMain::LeftParDirClick() { MoveAndRelist(*GPDir, GPDir->RootStep()); }

void TFrmMain::RightUpDirClick() { MoveAndRelist(*PCDir, ".."); }

void TFrmMain::RightParDirClick() { MoveAndRelist(*PCDir, PCDir->RootStep()); }

void TFrmMain::FillDriveMenu() {
  for (const QString& path : PcPlacePaths()) AddPathMenuItem(path, *RightPopupMenu);
}

void TFrmMain::AddPathMenuItem(const QString& path, QMenu& menu) {
  const TPcPlace place = DescribePcPlace(path);
  if (place.DisplayName.isEmpty()) return;
  QAction* item = menu.addAction(place.Icon, place.DisplayName);
  item->setData(path);
  connect(item, &QAction::triggered, this, [this, path] { PathMenuItemClick(path); });
}

void TFrmMain::PathMenuItemClick(const QString& path) {
  const QByteArray local = QFile::encodeName(path);
  MoveAndRelist(*PCDir, local.constData());
}

void TFrmMain::RightDriveSelectClick() { RightPopupMenu->popup(QCursor::pos()); }

void TFrmMain::CopyBtnClick() { CopySelection(false); }

void TFrmMain::MoveBtnClick() { CopySelection(true); }

void TFrmMain::CopySelection(bool move) {
  if (!CheckTransfer()) return;
  CopyEntries(SelectedEntries(LeftActive), LeftActive, move);
}

void TFrmMain::MkDirBtnClick() {
  if (LeftActive && !CheckTransfer()) return;
  const QString typed = QInputDialog::getText(this, QStringLiteral("Directory Name"),
                                              QStringLiteral("Enter directory/folder name to create:"));
  if (typed.isEmpty()) return;
  if (LeftActive) {
    // The card's names are 8-bit text; the folder is named by its full path.
    LinkSession->Engine().AddTransfer(PCDir->GetPath(), GPDir->GetPath() + typed.toLatin1().toStdString(), std::nullopt,
                      xkMakeFolder, 0);
  } else {
    MakePcFolder(QFile::encodeName(typed).toStdString());
  }
}

void TFrmMain::MakePcFolder(const std::string& name) {
  std::error_code error;
  const std::string path = PCDir->GetPath() + name;
  if (!std::filesystem::create_directory(path, error))
    ShowStatusLine(QStringLiteral("The folder '%1' could not be made: %2")
                       .arg(PcText(path), error ? SystemReason(error) : QStringLiteral("something of that name is there")));
  PCDir->Refresh();
}

void TFrmMain::DeleteBtnClick() {
  if (LeftActive) {
    if (CheckTransfer()) QueueHandheldDeletes();
  } else {
    DeletePcEntries();
  }
}

// Nothing is sent unless the user says so: a card file deleted is gone for good.
void TFrmMain::QueueHandheldDeletes() {
  const std::vector<const TDirEntry*> entries = SelectedEntries(true);
  if (entries.empty()) return;
  const bool folders =
      std::any_of(entries.begin(), entries.end(), [](const TDirEntry* entry) { return entry->IsDirectory(); });
  const QString what = entries.size() == 1 ? GPDir->DisplayText(entries.front()->Name) : QString();
  if (!AskDelete(this, what, static_cast<int>(entries.size()), folders)) return;
  Operation->DeleteFromCard(GPDir->GetPath(), AsSelection(entries));
}

// The PC's entries go to the desktop's trash, where they can be got back; what the
// trash does not take is deleted for good only once the user says so.
void TFrmMain::DeletePcEntries() {
  std::vector<std::string> notTrashed;
  for (const TDirEntry* entry : SelectedEntries(false)) {
    const std::string path = PCDir->GetPath() + entry->Name;
    if (!MoveToTrash(path)) notTrashed.push_back(path);
  }
  QStringList failures;
  if (!notTrashed.empty()) {
    const QString what =
        notTrashed.size() == 1 ? PcText(notTrashed.front().substr(PCDir->GetPath().size())) : QString();
    const bool folders = std::any_of(notTrashed.begin(), notTrashed.end(), [](const std::string& path) {
      std::error_code error;
      return std::filesystem::is_directory(std::filesystem::symlink_status(path, error));
    });
    if (AskDelete(this, what, static_cast<int>(notTrashed.size()), folders)) {
      for (const std::string& path : notTrashed) {
        std::error_code error;
        std::filesystem::remove_all(path, error);
        if (error) failures << QStringLiteral("'%1' (%2)").arg(PcText(path), SystemReason(error));
      }
    }
  }
  if (!failures.isEmpty()) ShowStatusLine(QStringLiteral("Could not delete %1").arg(failures.join(QStringLiteral(", "))));
  PCDir->Refresh();
}

void TFrmMain::InfoBtnClick() {
  if (CheckTransfer()) InfoDialog->exec();
}
