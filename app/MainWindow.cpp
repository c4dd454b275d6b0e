#include "MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTreeView>

#include <filesystem>
#include <system_error>
#include <utility>

#include "CardCopies.h"
#include "CardFolder.h"
#include "CardListing.h"
#include "DesignedControls.h"
#include "FileOperation.h"
#include "HandheldInfoDialog.h"
#include "HelpMenu.h"
#include "LinkFailureText.h"
#include "Pane.h"
#include "PcFolder.h"
#include "PcPaths.h"
#include "Questions.h"
#include "RememberedPlaces.h"
#include "Session.h"
#include "SystemPath.h"

namespace {
constexpr QRect DesignedWindow(278, 209, 800, 600);
constexpr int FontPixelSize = 11;
constexpr int StatusPanel0Width = 600;
constexpr int DesignedStatusBarHeight = 17;
// QStatusBar's own: 3 pixels above its panels, 2 below.
constexpr int StatusBarPanelGaps = 5;

const char* const TransferRunningText = QT_TRANSLATE_NOOP(
    "MainWindow", "A transfer is already taking place. Please wait until the transfer is completed. ");
const char* const ListingUnansweredText =
    QT_TRANSLATE_NOOP("MainWindow", "The handheld stopped answering: the card folder is not listed in full");
const char* const SpaceUnansweredText =
    QT_TRANSLATE_NOOP("MainWindow", "The handheld stopped answering: the card's free space is not known");
const char* const NoConnectionText =
    QT_TRANSLATE_NOOP("MainWindow",
                      "There is currently no available connection to use. Ensure the lead is firmly plugged "
                      "in and that the drivers are installed.");

}  // namespace

MainWindow::MainWindow(std::unique_ptr<Gp32Platform> platform, QWidget* parent)
    : QMainWindow(parent), OwnedSession(std::make_unique<Session>(std::move(platform), this)) {
  CreateControls();
  connect(OwnedSession.get(), &Session::LinkFailed, this, &MainWindow::LinkFailed);
  connect(OwnedSession.get(), &Session::LinkStateChanged, this, &MainWindow::ShowLinkState);
  RestorePlaces();
  PcFiles().Refresh();
  connect(&OwnedSession->Listing(), &CardListing::Ended, this, &MainWindow::ConfirmCardFolder);
  // Queued: the listing ends inside the link's dispatch, and the command may open a
  // dialog with a loop of its own.
  connect(&OwnedSession->Listing(), &CardListing::Ended, this, &MainWindow::RunWaitingCommand, Qt::QueuedConnection);
  // The pane shows what came; the user must know that it is not all.
  connect(&OwnedSession->Listing(), &CardListing::Unanswered, this, [this](bool entriesComplete) {
    ShowStatusLine(entriesComplete ? tr(SpaceUnansweredText) : tr(ListingUnansweredText));
  });
  // A run that may have left an incomplete file on the card says so again each time
  // the card answers a listing (the handheld may have been out of step until then),
  // until the next run.
  connect(&OwnedSession->Listing(), &CardListing::SpaceReceived, this, [this] { Run->CardListed(); });
  InfoDialog = new HandheldInfoDialog(this, &OwnedSession->Info());
  OpenedCopies = std::make_unique<CardCopies>(
      OwnedSession->Engine(),
      CardCopyHooks{
          [this] { return LinkBusy(); },
          [this](const std::string& name, const std::string& folder) { return AskUploadChanged(this, name, folder); },
          [this] { return CheckTransfer(); }, [this](const QString& path) { ShowNotOpened(path); }});
  ConnectHandlers();
  ConnectPanes();
  CreateFileMenu();
  CreateRunDisplay();
  new HelpMenu(*this);
  OwnedSession->Start();
}

MainWindow::~MainWindow() {
  Operation.reset();
  PcPane.reset();
  CardPane.reset();
  OwnedSession.reset();
  // Its folder of copies goes now, the downloads that filled it gone before.
  OpenedCopies.reset();
  // The dialogs go with the window's children after the session.
}

// After the File menu, whose Show Transfers item it keeps.
void MainWindow::CreateRunDisplay() {
  Run = std::make_unique<RunDisplay>(
      *this, Caption, OwnedSession->Engine(), *ShowTransfersItem,
      RunDisplay::WindowHooks{[this](const QString& line) { ShowStatusLine(line); }, [this] { PcFiles().Refresh(); },
                              [this] { HandheldPaneStale = true; }, [this] { ListCardPaneIfStale(); }});
  OwnedSession->SetStatusSink([this](const TransferStatus& status) { return Run->TakeSnapshot(status); });
}

void MainWindow::CreateControls() {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(Caption);
  QFont windowFont = font();
  windowFont.setPixelSize(FontPixelSize);
  setFont(windowFont);
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);
  ClientFrame = MakeControl<QGroupBox>(client, "ClientFrame", QRect(0, 0, 792, 529));
  CreatePanes();
  CreateCommandButtons();
  CreateStatusBar(client);

  MenuBar = menuBar();
  MenuBar->setObjectName(QStringLiteral("MenuBar"));
  FileMenuTitle = MenuBar->addAction(tr("&File"));
  FileMenuTitle->setObjectName(QStringLiteral("FileMenuTitle"));

  // Last, so that the first sizing finds every control in place.
  move(DesignedWindow.topLeft());
  resize(DesignedWindow.size());
}

void MainWindow::CreatePanes() {
  // What screen readers say of the controls is translated by the pane.
  static constexpr PaneLook CardLook{"Card",
                                     QRect(8, 15, 388, 450),
                                     "GP",
                                     340,
                                     364,
                                     48,
                                     QT_TRANSLATE_NOOP("Pane", "Card files"),
                                     QT_TRANSLATE_NOOP("Pane", "Card folder"),
                                     QT_TRANSLATE_NOOP("Pane", "Card space"),
                                     QT_TRANSLATE_NOOP("Pane", "Handheld"),
                                     QT_TRANSLATE_NOOP("Pane", "Card root folder"),
                                     QT_TRANSLATE_NOOP("Pane", "Up one card folder"),
                                     false};
  static constexpr PaneLook PcLook{"Pc",
                                   QRect(405, 15, 380, 450),
                                   "PC",
                                   332,
                                   356,
                                   56,
                                   QT_TRANSLATE_NOOP("Pane", "PC files"),
                                   QT_TRANSLATE_NOOP("Pane", "PC folder"),
                                   QT_TRANSLATE_NOOP("Pane", "PC space"),
                                   QT_TRANSLATE_NOOP("Pane", "PC places"),
                                   QT_TRANSLATE_NOOP("Pane", "PC root folder"),
                                   QT_TRANSLATE_NOOP("Pane", "Up one PC folder"),
                                   true};
  CardPane = std::make_unique<Pane>(*ClientFrame, CardLook, [this](QTreeView* list, QLineEdit* path, QLabel* space) {
    return std::make_unique<CardFolder>(list, path, space, &OwnedSession->Listing());
  });
  PcPane = std::make_unique<Pane>(*ClientFrame, PcLook, [](QTreeView* list, QLineEdit* path, QLabel* space) {
    return std::make_unique<PcFolder>(list, path, space);
  });
  // As designed, the PC pane's path edit shows as the active one.
  PcPane->ShowActive(true);
  CardPane->ShowActive(false);
  ActivePane = PcPane.get();
}

CardFolder& MainWindow::CardFiles() const { return static_cast<CardFolder&>(CardPane->Folder()); }

PcFolder& MainWindow::PcFiles() const { return static_cast<PcFolder&>(PcPane->Folder()); }

void MainWindow::CreateCommandButtons() {
  struct ButtonDesign {
    QPushButton* MainWindow::*Member;
    const char* Name;
    const char* Caption;  // after the key: "F2 Refresh"
    int Left;
    // What a screen reader says of it, and the key that gives the same command.
    const char* Spoken;
    const char* Key;
  };
  static constexpr ButtonDesign Designs[] = {
      {&MainWindow::RefreshButton, "RefreshButton", QT_TR_NOOP("Refresh"), 16, QT_TR_NOOP("Refresh"), "F2"},
      {&MainWindow::ViewButton, "ViewButton", QT_TR_NOOP("View"), 104, QT_TR_NOOP("View"), "F3"},
      {&MainWindow::EditButton, "EditButton", QT_TR_NOOP("Edit"), 192, QT_TR_NOOP("Edit"), "F4"},
      {&MainWindow::CopyButton, "CopyButton", QT_TR_NOOP("Copy"), 288, QT_TR_NOOP("Copy"), "F5"},
      {&MainWindow::MoveButton, "MoveButton", QT_TR_NOOP("Move"), 384, QT_TR_NOOP("Move"), "F6"},
      {&MainWindow::NewFolderButton, "NewFolderButton", QT_TR_NOOP("New Folder"), 480, QT_TR_NOOP("New Folder"), "F7"},
      {&MainWindow::DeleteButton, "DeleteButton", QT_TR_NOOP("Delete"), 576, QT_TR_NOOP("Delete"), "F8"},
      {&MainWindow::InfoButton, "InfoButton", QT_TR_NOOP("Info"), 680, QT_TR_NOOP("Information"), "F9"},
  };
  for (const ButtonDesign& design : Designs) {
    // The key stays in every language.
    const QString caption = QLatin1String(design.Key) + QLatin1Char(' ') + tr(design.Caption);
    QPushButton* button = MakeButton(ClientFrame, QLatin1String(design.Name), caption, QRect(design.Left, 488, 97, 25));
    button->setAccessibleName(tr(design.Spoken));
    button->setAccessibleDescription(QLatin1String(design.Key));
    this->*design.Member = button;
  }
}

void MainWindow::CreateStatusBar(QWidget* client) {
  // Placed by the resize arithmetic like every other control, not docked.
  StatusBar = MakeControl<QStatusBar>(client, "StatusBar", QRect(0, 529, 792, DesignedStatusBarHeight));
  StatusBar->setSizeGripEnabled(false);
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    Panels[i] = new QLabel(StatusBar);
    Panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    Panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panels[i]->setTextFormat(Qt::PlainText);
  }
  // The design's bar leaves its panels less than a line inside their frames: it grows
  // to the line of the language.
  SetHeight(*StatusBar,
            HeightForLine(*StatusBar, DesignedStatusBarHeight, StatusBarPanelGaps + 2 * Panels[0]->frameWidth()));
  Panels[0]->setFixedWidth(StatusPanel0Width);
  // Read by their text; the description says what it is.
  Panels[0]->setAccessibleDescription(tr("Transfer status"));
  Panels[1]->setAccessibleDescription(tr("Connection"));
  StatusBar->addWidget(Panels[0]);
  StatusBar->addWidget(Panels[1], 1);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FitDesignedOuterSize();
  if (!event->spontaneous()) {
    FitOnScreen();
    FocusStartPane();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  SavePlaces(
      {PcFiles().GetPath(), CardFiles().GetPath(), geometry() != PlacedGeometry ? saveGeometry() : QByteArray()});
  QMainWindow::closeEvent(event);
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  FitDesignedOuterSize();
}

// The design's size and place are the outer ones, frame included, and the frame is
// known only once the window is up: the first time it is, the window is fitted to it.
void MainWindow::FitDesignedOuterSize() {
  if (OuterSizeFitted || !isVisible()) return;
  const QSize frame = frameGeometry().size() - size();
  if (frame.width() <= 0 && frame.height() <= 0) return;
  OuterSizeFitted = true;
  resize(DesignedWindow.size() - frame);
  move(DesignedWindow.topLeft());
  PlacedGeometry = geometry();
  FitOnScreen();
}

// The designed place lies partly off a small screen: the window moves, and shrinks
// if it must, into the screen's available area.
void MainWindow::FitOnScreen() {
  const QRect outer = frameGeometry();
  const QRect fitted = FitIntoArea(outer, screen()->availableGeometry());
  if (fitted == outer) return;
  resize(fitted.size() - (outer.size() - size()));
  move(fitted.topLeft());
  PlacedGeometry = geometry();
}

// A kept folder that is gone leaves its pane at the start folder, without a word; the
// card's is found out by its first listing. The place is kept only once the user has
// changed it.
void MainWindow::RestorePlaces() {
  const RememberedPlaces places = LoadPlaces();
  std::error_code error;
  if (IsAbsolutePcPath(places.PcFolder) && std::filesystem::is_directory(SystemPath(places.PcFolder), error))
    PcFiles().ChangeDir(places.PcFolder.c_str());
  const std::string cardRoot = CardFiles().GetPath();
  if (places.CardFolder.starts_with(cardRoot)) {
    CardFiles().ChangeDir(places.CardFolder.c_str());
    CardFolderUnconfirmed = CardFiles().GetPath() != cardRoot;
  }
  if (!places.Geometry.isEmpty() && restoreGeometry(places.Geometry)) OuterSizeFitted = true;
  PlacedGeometry = geometry();
}

// Every card folder but the root lists "." and ".." at least: a kept one that lists
// nothing is gone, and the root is listed instead.
void MainWindow::ConfirmCardFolder() {
  if (!CardFolderUnconfirmed || !OwnedSession->Connected()) return;
  CardFolderUnconfirmed = false;
  if (CardFiles().EntryCount() == 0) Step(*CardPane, CardFiles().RootStep());
}

void MainWindow::FocusStartPane() { PcPane->List().setFocus(); }

void MainWindow::ShowStatusLine(const QString& line) { Panels[0]->setText(line); }

QMenu& MainWindow::FileMenu() { return *FileMenuTitle->menu(); }

QStringList MainWindow::ShownFolders() const {
  return {QStringLiteral("card: ") + CardPane->ShownPath(), QStringLiteral("PC: ") + PcPane->ShownPath()};
}

// The snapshots queued so far are older than the line and must not hide it; a run
// that the failure cuts short carries the line into its closing text. The session
// tells the engine of the loss only after this.
void MainWindow::LinkFailed(const LinkFailure& failure) {
  const QString line = LinkFailureText(failure);
  ShowStatusLine(line);
  Run->LinkFailed(line);
}

// A copy that is still walking the card or asking the user is under way as well.
// So is an information exchange, whose late answers would land in anything started now.
bool MainWindow::LinkBusy() const {
  return Run->Running() || CardFiles().Busy() || Planning() || OwnedSession->Info().Busy();
}

bool MainWindow::CheckTransfer(const std::function<void()>& again) {
  if (RefusedWhileBusy(again)) return false;
  if (OwnedSession->Connected()) return true;
  QMessageBox::critical(this, tr("Error"), tr(NoConnectionText));
  return false;
}

// A listing, on connecting above all, is no transfer the user started: a command
// given during it waits for it.
bool MainWindow::RefusedWhileBusy(const std::function<void()>& again) {
  if (!LinkBusy()) return false;
  if (again && !WaitingCommand && OnlyListing()) {
    WaitingCommand = again;
    return true;
  }
  QMessageBox::warning(this, tr("Warning"), tr(TransferRunningText));
  return true;
}

bool MainWindow::OnlyListing() const {
  TransferEngine& engine = OwnedSession->Engine();
  return CardFiles().Busy() && !Run->Running() && !Planning() && !OwnedSession->Info().Busy() &&
         engine.CurrentState() == TransferEngine::stIdle && engine.QueueLength() == 0;
}

// A listing that ends by starting another one (the kept folder found gone) is waited
// for as well.
void MainWindow::RunWaitingCommand() {
  if (!WaitingCommand || CardFiles().Busy()) return;
  std::exchange(WaitingCommand, {})();
}

// A card pane that shows no listing yet is listed as soon as the link is up.
void MainWindow::ShowLinkState(bool connected) {
  Panels[1]->setText(connected ? tr("Connected") : tr("Disconnected"));
  if (connected && !HandheldPaneListed) ListHandheldPane();
}
