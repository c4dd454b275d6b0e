// The user's commands: which pane is active, refresh, open and copy, a pane's path
// steps, new folder, delete, info. Their keys are the File menu's (MainWindowFileMenu.cpp).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "CardFolder.h"
#include "DisplayText.h"
#include "FileOperation.h"
#include "HandheldInfoDialog.h"
#include "MainWindow.h"
#include "Pane.h"
#include "PcFolder.h"
#include "PcPaths.h"
#include "PcTrash.h"
#include "Questions.h"
#include "Session.h"
#include "SystemPath.h"
#include "TransferFailure.h"

namespace {
std::vector<SelectedEntry> AsSelection(const std::vector<const FolderEntry*>& entries) {
  std::vector<SelectedEntry> selection;
  for (const FolderEntry* entry : entries)
    selection.push_back({entry->Name, entry->IsDirectory(), static_cast<std::uint64_t>(entry->Size), {}});
  return selection;
}

QString SystemReason(const std::error_code& error) { return QString::fromLocal8Bit(error.message()); }

// Makes the folder and each missing folder above it, private as the desktop makes
// its data folder; true when it is there.
bool MakePrivateFolder(const QString& path) {
  if (QFileInfo(path).isDir()) return true;
  const QString above = QFileInfo(path).absolutePath();
  if (above == path || !MakePrivateFolder(above)) return false;
  return QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) || QFileInfo(path).isDir();
}

// Qt 6.4 finds no trash where the data folder ($XDG_DATA_HOME, ~/.local/share) is
// missing, and then makes its "files" and "info" folders in the working folder: the
// data folder is made first, and where the trash still cannot be had Qt is not asked
// at all. (A trash at the top of another partition goes unused then too: asking is
// the safe side.)
bool TrashAvailable() {
  const QString data = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
  if (!QDir::isAbsolutePath(data) || !MakePrivateFolder(data)) return false;
  const QFileInfo trash(QDir(data).filePath(QStringLiteral("Trash")));
  return trash.exists() ? trash.isDir() : QFileInfo(data).isWritable();
}
}  // namespace

void MainWindow::ConnectHandlers() {
  connect(RefreshButton, &QPushButton::clicked, this, &MainWindow::RefreshActivePane);
  connect(ViewButton, &QPushButton::clicked, this, &MainWindow::ViewFile);
  connect(EditButton, &QPushButton::clicked, this, &MainWindow::EditFile);
  connect(CopyButton, &QPushButton::clicked, this, &MainWindow::CopySelected);
  connect(MoveButton, &QPushButton::clicked, this, &MainWindow::MoveSelected);
  connect(NewFolderButton, &QPushButton::clicked, this, &MainWindow::MakeNewFolder);
  connect(DeleteButton, &QPushButton::clicked, this, &MainWindow::DeleteSelected);
  connect(InfoButton, &QPushButton::clicked, this, &MainWindow::ShowHandheldInfo);
}

void MainWindow::ConnectPanes() {
  for (Pane* pane : {CardPane.get(), PcPane.get()}) {
    Pane& other = pane == CardPane.get() ? *PcPane : *CardPane;
    const bool card = pane == CardPane.get();
    pane->Connect(
        other, {[this, pane](int row) { OpenRow(*pane, row); }, [this, pane](const char* step) { Step(*pane, step); },
                [this, pane] { Activate(*pane); }, [this, &other] { CopyRowsFrom(other); },
                [this, card](const QStringList& paths) {
                  if (card)
                    UploadDropped(paths);
                  else
                    CopyDroppedToPc(paths);
                }});
  }
}

void MainWindow::Activate(Pane& pane) {
  ActivePane = &pane;
  pane.ShowActive(true);
  OtherPane().ShowActive(false);
}

void MainWindow::RefreshActivePane() {
  if (!CardActive()) {
    PcFiles().Refresh();
  } else if (CheckTransfer([this] { RefreshActivePane(); })) {
    ListHandheldPane();
  }
}

void MainWindow::OpenRow(Pane& pane, int row) {
  const FolderEntry* entry = pane.Folder().GetEntry(static_cast<std::size_t>(row));
  if (entry == nullptr) return;
  // The gate comes first on both panes: even a PC folder stays shut while it refuses.
  // A card listing may replace the rows meanwhile: the entry is found again by name.
  if (!CheckTransfer([this, &pane, name = entry->Name] { OpenNamed(pane, name); })) return;
  if (entry->IsDirectory()) {
    Step(pane, entry->Name.c_str());
    return;
  }
  CopyEntries(pane, {entry}, false);
}

void MainWindow::OpenNamed(Pane& pane, const std::string& name) {
  const PaneFolder& folder = pane.Folder();
  for (std::size_t row = 0; row < folder.EntryCount(); ++row) {
    const FolderEntry* entry = folder.GetEntry(row);
    if (entry != nullptr && entry->Name == name) return OpenRow(pane, static_cast<int>(row));
  }
}

void MainWindow::CopyEntries(const Pane& source, const std::vector<const FolderEntry*>& entries, bool move) {
  StartCopy(AsSelection(entries), &source == CardPane.get(), source.Folder().GetPath(), move);
}

void MainWindow::StartCopy(std::vector<SelectedEntry> selection, bool fromHandheld, std::string sourceFolder,
                           bool move) {
  if (selection.empty()) return;
  const PaneFolder& destination = fromHandheld ? PcPane->Folder() : CardPane->Folder();
  CopyRequest request;
  request.FromCard = fromHandheld;
  request.SourceFolder = std::move(sourceFolder);
  request.DestFolder = destination.GetPath();
  request.Selection = std::move(selection);
  request.Move = move;
  if (move && !fromHandheld) Run->PcSourcesMoving();
  // The card pane's listing tells what the destination holds, unless it was never listed.
  if (!fromHandheld && HandheldPaneListed && !HandheldPaneStale) {
    request.DestListing.emplace();
    const CardFolder& card = CardFiles();
    for (std::size_t row = 0; row < card.EntryCount(); ++row) {
      const FolderEntry* entry = card.GetEntry(row);
      if (entry != nullptr && !IsDotEntry(*entry))
        request.DestListing->push_back(
            {card.GetPath(), entry->Name, static_cast<std::uint32_t>(entry->Size), entry->IsDirectory()});
    }
    request.CardFree = card.FreeBytes();
  }
  NewOperation().Copy(std::move(request));
}

// Gone once planned; queued, since it may be planned inside its own first call.
FileOperation& MainWindow::NewOperation() {
  Operation = std::make_unique<FileOperation>(OwnedSession->Engine(), WindowQuestions(this));
  FileOperation* const made = Operation.get();
  connect(
      made, &FileOperation::Planned, this,
      [this, made] {
        if (Operation.get() == made) Operation.reset();
      },
      Qt::QueuedConnection);
  return *made;
}

bool MainWindow::Planning() const { return Operation != nullptr && Operation->Planning(); }

void MainWindow::Step(Pane& pane, const char* step) {
  pane.Folder().ChangeDir(step);
  if (&pane == CardPane.get()) {
    ListHandheldPane();
  } else {
    pane.Folder().Refresh();
  }
}

// A listing request sent while the engine runs an entry would land in the middle of
// that exchange and spoil it: the card is then listed when the run ends. The up and
// root buttons pass no gate, so this is reached while transfers run. Into a link that
// is down (after a run it failed, say) nothing goes: the card is listed when it is
// back, as on connecting.
void MainWindow::ListHandheldPane() {
  if (!OwnedSession->Connected()) {
    HandheldPaneListed = false;
    return;
  }
  if (OwnedSession->Engine().CurrentState() != TransferEngine::stIdle) {
    HandheldPaneStale = true;
    return;
  }
  HandheldPaneStale = false;
  HandheldPaneListed = true;
  CardFiles().Refresh();
}

void MainWindow::ListCardPaneIfStale() {
  if (HandheldPaneStale && !CardFiles().Busy()) ListHandheldPane();
}

void MainWindow::CopySelected() { CopySelection(false); }

void MainWindow::MoveSelected() { CopySelection(true); }

void MainWindow::CopySelection(bool move) {
  if (!CheckTransfer([this, move] { CopySelection(move); })) return;
  CopyEntries(*ActivePane, ActivePane->SelectedEntries(), move);
}

void MainWindow::MakeNewFolder() {
  const bool onCard = CardActive();
  if (onCard && !CheckTransfer([this] { MakeNewFolder(); })) return;
  const QString typed = AskNewFolderName(onCard);
  if (typed.isEmpty()) return;
  if (onCard) {
    // The card's names are 8-bit text; the folder is named by its full path.
    OwnedSession->Engine().AddTransfer(PcFiles().GetPath(), CardFiles().GetPath() + typed.toLatin1().toStdString(),
                                       std::nullopt, EntryKind::MakeFolder, 0);
  } else {
    MakePcFolder(PcPathFromQt(typed));
  }
}

// A name the place cannot hold is refused before anything is sent or made, with the
// reason, and the user types again, the name as typed kept; empty when cancelled.
QString MainWindow::AskNewFolderName(bool onCard) {
  QString typed;
  for (;;) {
    typed = QInputDialog::getText(this, MainWindow::tr("Directory Name"),
                                  MainWindow::tr("Enter directory/folder name to create:"), QLineEdit::Normal, typed);
    if (typed.isEmpty()) return typed;
    const std::optional<LeftOutEntry::Cause> fault = TypedFolderNameFault(PcPathFromQt(typed), onCard);
    if (!fault) return typed;
    QMessageBox::warning(this, MainWindow::tr("Warning"),
                         MainWindow::tr("The folder '%1' could not be made: %2").arg(typed, LeftOutReason(*fault)));
  }
}

void MainWindow::MakePcFolder(const std::string& name) {
  std::error_code error;
  const std::string path = PcFiles().GetPath() + name;
  if (!std::filesystem::create_directory(SystemPath(path), error))
    ShowStatusLine(
        MainWindow::tr("The folder '%1' could not be made: %2")
            .arg(PcText(path), error ? SystemReason(error) : MainWindow::tr("something of that name is there")));
  PcFiles().Refresh();
}

void MainWindow::DeleteSelected() {
  if (CardActive()) {
    if (CheckTransfer([this] { DeleteSelected(); })) QueueHandheldDeletes();
  } else {
    DeletePcEntries();
  }
}

// Nothing is sent unless the user says so: a card file deleted is gone for good.
void MainWindow::QueueHandheldDeletes() {
  const std::vector<const FolderEntry*> entries = CardPane->SelectedEntries();
  if (entries.empty()) return;
  const bool folders =
      std::any_of(entries.begin(), entries.end(), [](const FolderEntry* entry) { return entry->IsDirectory(); });
  const QString what = entries.size() == 1 ? CardFiles().DisplayText(entries.front()->Name) : QString();
  if (!AskDelete(this, what, static_cast<int>(entries.size()), folders)) return;
  NewOperation().DeleteFromCard(CardFiles().GetPath(), AsSelection(entries));
}

// The PC's entries go to the desktop's trash, where they can be got back; what the
// trash does not take is deleted for good only once the user says so.
void MainWindow::DeletePcEntries() {
  std::vector<std::string> notTrashed;
  const std::string folder = PcFiles().GetPath();
  const std::vector<const FolderEntry*> entries = PcPane->SelectedEntries();
  const bool trash = !entries.empty() && TrashAvailable();
  for (const FolderEntry* entry : entries) {
    const std::string path = folder + entry->Name;
    if (!trash || !MoveToTrash(path)) notTrashed.push_back(path);
  }
  QStringList failures;
  if (!notTrashed.empty()) {
    const QString what = notTrashed.size() == 1 ? PcText(notTrashed.front().substr(folder.size())) : QString();
    const bool folders = std::any_of(notTrashed.begin(), notTrashed.end(), [](const std::string& path) {
      std::error_code error;
      return std::filesystem::is_directory(std::filesystem::symlink_status(SystemPath(path), error));
    });
    if (AskDelete(this, what, static_cast<int>(notTrashed.size()), folders)) {
      for (const std::string& path : notTrashed) {
        std::error_code error;
        std::filesystem::remove_all(SystemPath(path), error);
        if (error) failures << QStringLiteral("'%1' (%2)").arg(PcText(path), SystemReason(error));
      }
    }
  }
  if (!failures.isEmpty())
    ShowStatusLine(MainWindow::tr("Could not delete %1").arg(failures.join(QStringLiteral(", "))));
  PcFiles().Refresh();
}

void MainWindow::ShowHandheldInfo() {
  if (CheckTransfer([this] { ShowHandheldInfo(); })) InfoDialog->exec();
}
