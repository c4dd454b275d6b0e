#include "Mainfrm.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QMoveEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QTreeView>

#include <filesystem>
#include <system_error>

#include "CardCopies.h"
#include "CardListing.h"
#include "FileOperation.h"
#include "GPDir.h"
#include "Gpinfo.h"
#include "HelpMenu.h"
#include "LinkFailureText.h"
#include "PCDir.h"
#include "RememberedPlaces.h"
#include "Questions.h"
#include "Session.h"

namespace {
constexpr QRect DesignedWindow(278, 209, 800, 600);
constexpr int FontPixelSize = 11;
constexpr int StatusPanel0Width = 600;

const char* const TransferRunningText =
    "A transfer is already taking place. Please wait until the transfer is completed. ";
const char* const ListingUnansweredText =
    "The handheld stopped answering: the card folder is not listed in full";
const char* const SpaceUnansweredText = "The handheld stopped answering: the card's free space is not known";
const char* const NoConnectionText =
    "There is currently no available connection to use. Ensure the lead is firmly plugged "
    "in and that the drivers are installed.";

template <typename Widget>
Widget* MakeControl(QWidget* parent, const QString& objectName, const QRect& bounds) {
  auto* control = new Widget(parent);
  control->setObjectName(objectName);
  control->setGeometry(bounds);
  return control;
}

QPushButton* MakeButton(QWidget* parent, const QString& objectName, const QString& caption,
                        const QRect& bounds) {
  auto* button = MakeControl<QPushButton>(parent, objectName, bounds);
  button->setText(caption);
  button->setAutoDefault(false);
  return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QPoint& topLeft) {
  // Room for the longest free-space text, clear of the small buttons.
  return MakeControl<QLabel>(parent, objectName, QRect(topLeft, QSize(280, 13)));
}

QLineEdit* MakePathEdit(QWidget* parent, const QString& objectName, const QRect& bounds) {
  auto* edit = MakeControl<QLineEdit>(parent, objectName, bounds);
  edit->setReadOnly(true);
  return edit;
}

}  // namespace

TFrmMain::TFrmMain(std::unique_ptr<Gp32Platform> platform, QWidget* parent)
    : QMainWindow(parent), LinkSession(std::make_unique<TSession>(std::move(platform), this)) {
  CreateControls();
  connect(LinkSession.get(), &TSession::LinkFailed, this, &TFrmMain::LinkFailed);
  connect(LinkSession.get(), &TSession::LinkStateChanged, this, &TFrmMain::ShowLinkState);
  LinkSession->SetStatusSink([this](const sXFerStatus& status) { return DrainFront(status); });
  PCDir = std::make_unique<TPCDir>(RightBox, RightBoxDirectoryName, RightBytesFree);
  GPDir = std::make_unique<TGPDir>(LeftBox, LeftBoxDirectoryName, LeftBytesFree, &LinkSession->Listing());
  RestorePlaces();
  PCDir->Refresh();
  connect(&LinkSession->Listing(), &TCardListing::Ended, this, &TFrmMain::ConfirmCardFolder);
  // The pane shows what came; the user must know that it is not all.
  connect(&LinkSession->Listing(), &TCardListing::Unanswered, this, [this](bool entriesComplete) {
    ShowStatusLine(entriesComplete ? QLatin1String(SpaceUnansweredText) : QLatin1String(ListingUnansweredText));
  });
  InfoDialog = new TGp32Info(this, &LinkSession->Info());
  Operation = std::make_unique<TFileOperation>(LinkSession->Engine(), WindowQuestions(this));
  CardCopies = std::make_unique<TCardCopies>(
      LinkSession->Engine(),
      TCardCopyHooks{[this] { return IsTransfering(); },
                     [this](const std::string& name, const std::string& folder) {
                       return AskUploadChanged(this, name, folder);
                     },
                     [this] { return CheckTransfer(); }, [this](const QString& path) { ShowNotOpened(path); }});
  FillDriveMenu();
  ConnectHandlers();
  CreateFileMenu();
  NameControlsForScreenReaders();
  ConnectPaneKeys();
  ConnectDragDrop();
  new THelpMenu(*this);
  LinkSession->Start();
}

TFrmMain::~TFrmMain() {
  Operation.reset();
  PCDir.reset();
  GPDir.reset();
  LinkSession.reset();
  // Its folder of copies goes now, the downloads that filled it gone before.
  CardCopies.reset();
  RightPopupMenu->clear();
  // The dialogs go with the window's children after the session.
}

void TFrmMain::CreateControls() {
  setObjectName(QStringLiteral("FrmMain"));
  setWindowTitle(Caption);
  QFont windowFont = font();
  windowFont.setPixelSize(FontPixelSize);
  setFont(windowFont);
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);
  MainGroupBox = MakeControl<QGroupBox>(client, "MainGroupBox", QRect(0, 0, 792, 529));
  CreatePaneControls();
  CreateCommandButtons();
  CreateStatusBar(client);

  // Never attached to a control, so it never shows.
  LeftPopupMenu = new QMenu(this);
  LeftPopupMenu->setObjectName(QStringLiteral("LeftPopupMenu"));
  RightPopupMenu = new QMenu(this);
  RightPopupMenu->setObjectName(QStringLiteral("RightPopupMenu"));
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  File1 = MainMenu1->addAction(QStringLiteral("&File"));
  File1->setObjectName(QStringLiteral("File1"));

  // Last, so that the first sizing finds every control in place.
  move(DesignedWindow.topLeft());
  resize(DesignedWindow.size());
}

void TFrmMain::CreatePaneControls() {
  static constexpr PaneDesign LeftPane{"Left", QRect(8, 15, 388, 450), "GP", 340, 364, 48};
  static constexpr PaneDesign RightPane{"Right", QRect(405, 15, 380, 450), "PC", 332, 356, 56};
  CreatePane(LeftPane, {LeftGroupBox, LeftBytesFree, LeftBottomText, LeftBox, LeftDriveSelect, LeftParDir,
                        LeftUpDir, LeftBoxDirectoryName});
  CreatePane(RightPane, {RightGroupBox, RightBytesFree, RightBottomText, RightBox, RightDriveSelect, RightParDir,
                         RightUpDir, RightBoxDirectoryName});
  // As designed, the PC pane's path edit shows as the active one.
  ShowActivePane(*RightBoxDirectoryName, *LeftBoxDirectoryName);
}

void TFrmMain::CreatePane(const PaneDesign& design, const PaneControls& pane) {
  // Every control of a pane is named after its side.
  const auto named = [&design](const char* control) { return QLatin1String(design.Side) + QLatin1String(control); };
  pane.Frame = MakeControl<QGroupBox>(MainGroupBox, named("GroupBox"), design.Frame);
  pane.BytesFree = MakeLabel(pane.Frame, named("BytesFree"), QPoint(48, 12));
  pane.BottomText = MakeLabel(pane.Frame, named("BottomText"), QPoint(4, 428));
  // Its pane configures it.
  pane.List = MakeControl<QTreeView>(pane.Frame, named("Box"), QRect(2, 52, 382, 393));
  pane.DriveSelect =
      MakeButton(pane.Frame, named("DriveSelect"), QLatin1String(design.DriveCaption), QRect(2, 11, 33, 17));
  pane.ParDir = MakeButton(pane.Frame, named("ParDir"), QStringLiteral("\\"), QRect(design.ParDirLeft, 11, 16, 17));
  pane.UpDir = MakeButton(pane.Frame, named("UpDir"), QStringLiteral(".."), QRect(design.UpDirLeft, 11, 16, 17));
  pane.PathEdit = MakePathEdit(pane.Frame, named("BoxDirectoryName"), QRect(design.PathEditLeft, 24, 321, 21));
}

void TFrmMain::CreateCommandButtons() {
  struct ButtonDesign {
    QPushButton* TFrmMain::*Member;
    const char* Name;
    const char* Caption;
    int Left;
  };
  static constexpr ButtonDesign Designs[] = {
      {&TFrmMain::RefreshBtn, "RefreshBtn", "F2 Refresh", 16},
      {&TFrmMain::ViewBtn, "ViewBtn", "F3 View", 104},
      {&TFrmMain::EditBtn, "EditBtn", "F4 Edit", 192},
      {&TFrmMain::CopyBtn, "CopyBtn", "F5 Copy", 288},
      {&TFrmMain::MoveBtn, "MoveBtn", "F6 Move", 384},
      {&TFrmMain::MkDirBtn, "MkDirBtn", "F7 New Folder", 480},
      {&TFrmMain::DeleteBtn, "DeleteBtn", "F8 Delete", 576},
      {&TFrmMain::InfoBtn, "InfoBtn", "F9 Info", 680},
  };
  for (const ButtonDesign& design : Designs) {
    this->*design.Member = MakeButton(MainGroupBox, QLatin1String(design.Name), QLatin1String(design.Caption),
                                      QRect(design.Left, 488, 97, 25));
  }
}

void TFrmMain::CreateStatusBar(QWidget* client) {
  // Placed by the resize arithmetic like every other control, not docked.
  StatusBar = MakeControl<QStatusBar>(client, "StatusBar", QRect(0, 529, 792, 17));
  StatusBar->setSizeGripEnabled(false);
  for (QLabel*& panel : Panels) {
    panel = new QLabel(StatusBar);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setTextFormat(Qt::PlainText);
  }
  Panels[0]->setFixedWidth(StatusPanel0Width);
  StatusBar->addWidget(Panels[0]);
  StatusBar->addWidget(Panels[1], 1);
}

void TFrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FitDesignedOuterSize();
  if (!event->spontaneous()) {
    FitOnScreen();
    FormShow();
  }
}

void TFrmMain::closeEvent(QCloseEvent* event) {
  SavePlaces({PCDir->GetPath(), GPDir->GetPath(), geometry() != PlacedGeometry ? saveGeometry() : QByteArray()});
  QMainWindow::closeEvent(event);
}

void TFrmMain::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  FitDesignedOuterSize();
}

// The design's size and place are the outer ones, frame included, and the frame is
// known only once the window is up: the first time it is, the window is fitted to it.
void TFrmMain::FitDesignedOuterSize() {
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
void TFrmMain::FitOnScreen() {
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
void TFrmMain::RestorePlaces() {
  const TRememberedPlaces places = LoadPlaces();
  std::error_code error;
  if (places.PcFolder.starts_with('/') && std::filesystem::is_directory(places.PcFolder, error))
    PCDir->ChangeDir(places.PcFolder.c_str());
  const std::string cardRoot = GPDir->GetPath();
  if (places.CardFolder.starts_with(cardRoot)) {
    GPDir->ChangeDir(places.CardFolder.c_str());
    CardFolderUnconfirmed = GPDir->GetPath() != cardRoot;
  }
  if (!places.Geometry.isEmpty() && restoreGeometry(places.Geometry)) OuterSizeFitted = true;
  PlacedGeometry = geometry();
}

// Every card folder but the root lists "." and ".." at least: a kept one that lists
// nothing is gone, and the root is listed instead.
void TFrmMain::ConfirmCardFolder() {
  if (!CardFolderUnconfirmed || !LinkSession->Connected()) return;
  CardFolderUnconfirmed = false;
  if (GPDir->EntryCount() == 0) MoveAndRelist(*GPDir, GPDir->RootStep());
}

void TFrmMain::FormShow() { RightBox->setFocus(); }

void TFrmMain::ShowStatusLine(const QString& line) { Panels[0]->setText(line); }

QMenu& TFrmMain::FileMenu() { return *File1->menu(); }

QStringList TFrmMain::ShownFolders() const {
  return {QStringLiteral("card: ") + LeftBoxDirectoryName->text(), QStringLiteral("PC: ") + RightBoxDirectoryName->text()};
}

// The snapshots queued so far are older than the line and must not hide it; a run
// that the failure cuts short carries the line into its closing text. The session
// tells the engine of the loss only after this.
void TFrmMain::LinkFailed(const LinkFailure& failure) {
  const QString line = LinkFailureText(failure);
  ShowStatusLine(line);
  const TGPXFer& engine = LinkSession->Engine();
  StaleSnapshots = engine.StatusQueue.size();
  if (Transferring || engine.QueueLength() != 0) RunLinkError = line;
}

// A copy that is still walking the card or asking the user is under way as well.
// So is an information exchange, whose late answers would land in anything started now.
bool TFrmMain::IsTransfering() const {
  return Transferring || GPDir->Busy() || Operation->Planning() || LinkSession->Info().Busy();
}

bool TFrmMain::CheckTransfer() {
  if (RefusedWhileBusy()) return false;
  if (LinkSession->Connected()) return true;
  QMessageBox::critical(this, QStringLiteral("Error"), QLatin1String(NoConnectionText));
  return false;
}

bool TFrmMain::RefusedWhileBusy() {
  if (!IsTransfering()) return false;
  QMessageBox::warning(this, QStringLiteral("Warning"), QLatin1String(TransferRunningText));
  return true;
}

// A card pane that shows no listing yet is listed as soon as the link is up.
void TFrmMain::ShowLinkState(bool connected) {
  Panels[1]->setText(connected ? QStringLiteral("Connected") : QStringLiteral("Disconnected"));
  if (connected && !HandheldPaneListed) ListHandheldPane();
}
