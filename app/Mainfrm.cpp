/*
 * Builds the main window by hand at fixed pixel positions and ties the panes, the transfer engine
 * and the information dialog to one shared link. Two paths drive it afterwards. The waker's
 * callback polls the link and offers each packet to those three in turn, while the timer posts a
 * tick that shows the link state, reconnects when needed and drains the transfer status.
 * Construction runs from controls to link users to the waker, and the timer starts last;
 * destruction takes the waker down first.
 */
#include "Mainfrm.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QMoveEvent>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>

#include "GPDir.h"
#include "Gpinfo.h"
#include "LinkWaker.h"
#include "PCDir.h"
#include "gpxfer.h"

namespace {
// The outer rectangle, frame included. CreateControls first applies it without the frame, and
// FitDesignedOuterSize corrects that later.
constexpr QRect DesignedWindow(278, 209, 800, 600);
constexpr int FontPixelSize = 11;
constexpr int TimerIntervalMs = 100;
constexpr int StatusPanel0Width = 600;

const QColor clBlue(0x00, 0x00, 0xFF);
const QColor clSkyBlue(0xA6, 0xCA, 0xF0);
const QColor clWhite(0xFF, 0xFF, 0xFF);

const char* const TransferRunningText =
    "A transfer is already taking place. Please wait until the transfer is completed. ";
const char* const NoConnectionText =
    "There is currently no available connection to use. Ensure the lead is firmly plugged "
    "in and that the drivers are installed.";

// The parent owns the new control, so callers keep plain pointers and delete nothing. Bounds count
// from the parent's top left corner.
template <typename Widget>
Widget* MakeControl(QWidget* parent, const char* objectName, const QRect& bounds) {
  auto* control = new Widget(parent);
  control->setObjectName(QLatin1String(objectName));
  control->setGeometry(bounds);
  return control;
}

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption,
                        const QRect& bounds) {
  auto* button = MakeControl<QPushButton>(parent, objectName, bounds);
  button->setText(caption);
  button->setAutoDefault(false);
  return button;
}

QLabel* MakeLabel(QWidget* parent, const char* objectName, const QPoint& topLeft) {
  // Room for the longest free-space text, clear of the small buttons.
  return MakeControl<QLabel>(parent, objectName, QRect(topLeft, QSize(280, 13)));
}

QLineEdit* MakePathEdit(QWidget* parent, const char* objectName, const QRect& bounds,
                        const QColor& base, const QColor& text) {
  auto* edit = MakeControl<QLineEdit>(parent, objectName, bounds);
  edit->setReadOnly(true);
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, text);
  edit->setPalette(palette);
  return edit;
}

QTreeView* MakeListView(QWidget* parent, const char* objectName, const QRect& bounds) {
  auto* view = MakeControl<QTreeView>(parent, objectName, bounds);
  view->setRootIsDecorated(false);
  view->setItemsExpandable(false);
  // Spares the view measuring every row, which holds only while all rows have the same height.
  view->setUniformRowHeights(true);
  view->setAllColumnsShowFocus(true);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::ExtendedSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->header()->setStretchLastSection(false);
  return view;
}
}  // namespace

// The controls come first because the error sink writes into a status panel and the panes are
// handed their widgets. Only the PC pane is listed here: the card needs the link, which the tick
// connects.
TFrmMain::TFrmMain(std::unique_ptr<Gp32Platform> platform, QWidget* parent)
    : QMainWindow(parent), Comm(std::move(platform)) {
  CreateControls();
  Comm.SetErrorSink([this](const std::string& line) { ShowStatusLine(QString::fromStdString(line)); });
  PCDir = std::make_unique<TPCDir>(RightBox, RightBoxDirectoryName, RightBytesFree);
  PCDir->Refresh();
  GPDir = std::make_unique<TGPDir>(LeftBox, LeftBoxDirectoryName, LeftBytesFree, &Comm);
  XFer = std::make_unique<TGPXFer>(&Comm);
  // A child of the window, so it has no smart pointer and no reset in the destructor.
  InfoDialog = new TGp32Info(this, &Comm);
  LeftActive = false;
  Transferring = false;
  ProgressDialog = nullptr;
  FillDriveMenu();
  Waker = std::make_unique<LinkWaker>(Comm, [this] { ApplicationIdle(); });
  ConnectHandlers();
  Timer1->start();
}

// The waker goes first because its callback uses XFer and GPDir. The panes hold on to widgets and
// the link, so they are released while both still exist.
TFrmMain::~TFrmMain() {
  Waker.reset();
  PCDir.reset();
  GPDir.reset();
  XFer.reset();
  RightPopupMenu->clear();
  // The link closes as a member; the dialogs go with the window's children after it.
}

void TFrmMain::CreateControls() {
  setObjectName(QStringLiteral("FrmMain"));
  setWindowTitle(QStringLiteral("Quillmere :-)"));
  QFont windowFont = font();
  // Pixels, not points, so that the text keeps its proportion to the fixed pixel bounds at any
  // screen resolution setting.
  windowFont.setPixelSize(FontPixelSize);
  setFont(windowFont);
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);
  MainGroupBox = MakeControl<QGroupBox>(client, "MainGroupBox", QRect(0, 0, 792, 529));
  CreatePaneControls();
  CreateCommandButtons();
  CreateStatusBar(client);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(TimerIntervalMs);
  // Never attached to a control, so it never shows.
  LeftPopupMenu = new QMenu(this);
  LeftPopupMenu->setObjectName(QStringLiteral("LeftPopupMenu"));
  RightPopupMenu = new QMenu(this);
  RightPopupMenu->setObjectName(QStringLiteral("RightPopupMenu"));
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  // A bare action at this point; CreateFileMenu attaches the menu to it.
  File1 = MainMenu1->addAction(QStringLiteral("File"));
  File1->setObjectName(QStringLiteral("File1"));

  // Last, so that the first sizing finds every control in place.
  move(DesignedWindow.topLeft());
  resize(DesignedWindow.size());
}

// Positions count from each pane's own group box, so moving a frame carries its controls along.
// The right pane starts white on blue, in step with LeftActive being false and FormShow focusing
// its list.
void TFrmMain::CreatePaneControls() {
  LeftGroupBox = MakeControl<QGroupBox>(MainGroupBox, "LeftGroupBox", QRect(8, 15, 388, 450));
  LeftBytesFree = MakeLabel(LeftGroupBox, "LeftBytesFree", QPoint(48, 12));
  LeftBottomText = MakeLabel(LeftGroupBox, "LeftBottomText", QPoint(4, 428));
  LeftBox = MakeListView(LeftGroupBox, "LeftBox", QRect(2, 52, 382, 393));
  LeftDriveSelect = MakeButton(LeftGroupBox, "LeftDriveSelect", QStringLiteral("GP"), QRect(2, 11, 33, 17));
  LeftParDir = MakeButton(LeftGroupBox, "LeftParDir", QStringLiteral("\\"), QRect(340, 11, 16, 17));
  LeftUpDir = MakeButton(LeftGroupBox, "LeftUpDir", QStringLiteral(".."), QRect(364, 11, 16, 17));
  LeftBoxDirectoryName = MakePathEdit(LeftGroupBox, "LeftBoxDirectoryName", QRect(48, 24, 321, 21),
                                      clSkyBlue, palette().color(QPalette::Text));

  RightGroupBox = MakeControl<QGroupBox>(MainGroupBox, "RightGroupBox", QRect(405, 15, 380, 450));
  RightBytesFree = MakeLabel(RightGroupBox, "RightBytesFree", QPoint(48, 12));
  RightBottomText = MakeLabel(RightGroupBox, "RightBottomText", QPoint(4, 428));
  RightBox = MakeListView(RightGroupBox, "RightBox", QRect(2, 52, 382, 393));
  RightDriveSelect = MakeButton(RightGroupBox, "RightDriveSelect", QStringLiteral("PC"), QRect(2, 11, 33, 17));
  RightUpDir = MakeButton(RightGroupBox, "RightUpDir", QStringLiteral(".."), QRect(356, 11, 16, 17));
  RightParDir = MakeButton(RightGroupBox, "RightParDir", QStringLiteral("\\"), QRect(332, 11, 16, 17));
  RightBoxDirectoryName = MakePathEdit(RightGroupBox, "RightBoxDirectoryName", QRect(56, 24, 321, 21),
                                       clBlue, clWhite);
}

void TFrmMain::CreateCommandButtons() {
  struct ButtonDesign {
    // A pointer to member lets one loop fill the separately named button fields.
    QPushButton* TFrmMain::*Member;
    const char* Name;
    const char* Caption;
    int Left;
    bool Enabled;
  };
  static constexpr ButtonDesign Designs[] = {
      {&TFrmMain::RefreshBtn, "RefreshBtn", "F2 Refresh", 16, true},
      {&TFrmMain::ViewBtn, "ViewBtn", "F3 View", 104, false},
      {&TFrmMain::EditBtn, "EditBtn", "F4 Edit", 192, false},
      {&TFrmMain::CopyBtn, "CopyBtn", "F5 Copy", 288, true},
      {&TFrmMain::MoveBtn, "MoveBtn", "F6 Move", 384, false},
      {&TFrmMain::MkDirBtn, "MkDirBtn", "F7 New Folder", 480, true},
      {&TFrmMain::DeleteBtn, "DeleteBtn", "F8 Delete", 576, true},
      {&TFrmMain::InfoBtn, "InfoBtn", "F9 Info", 680, true},
  };
  // Tags follow the table's order, from 1 for RefreshBtn to 8 for InfoBtn, so reordering the rows
  // renumbers the buttons.
  int tag = 1;
  for (const ButtonDesign& design : Designs) {
    QPushButton* button = MakeButton(MainGroupBox, design.Name, QLatin1String(design.Caption),
                                     QRect(design.Left, 488, 97, 25));
    button->setEnabled(design.Enabled);
    button->setProperty("Tag", tag++);
    this->*design.Member = button;
  }
}

void TFrmMain::CreateStatusBar(QWidget* client) {
  // Placed by the resize arithmetic like every other control, not docked.
  StatusBar = MakeControl<QStatusBar>(client, "StatusBar", QRect(0, 529, 792, 17));
  StatusBar->setSizeGripEnabled(false);
  // A reference to the pointer, so that the assignment fills the array itself.
  for (QLabel*& panel : Panels) {
    panel = new QLabel(StatusBar);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // File names and link errors may contain angle brackets; plain text shows them as they are
    // instead of reading them as markup.
    panel->setTextFormat(Qt::PlainText);
  }
  Panels[0]->setFixedWidth(StatusPanel0Width);
  StatusBar->addWidget(Panels[0]);
  // The stretch gives this panel what panel 0 leaves: about 192 of the designed 792 pixels.
  StatusBar->addWidget(Panels[1], 1);
}

void TFrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FitDesignedOuterSize();
  // A spontaneous event comes from the window system, such as a restore after minimising, and must
  // not pull the focus back to the PC list.
  if (!event->spontaneous()) FormShow();
}

// The frame may still be unknown at the show event, so a later move gives the fitting another
// chance.
void TFrmMain::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  FitDesignedOuterSize();
}

// The design's size and place are the outer ones, frame included, and the frame is
// known only once the window is up: the first time it is, the window is fitted to it.
void TFrmMain::FitDesignedOuterSize() {
  if (OuterSizeFitted || !isVisible()) return;
  const QSize frame = frameGeometry().size() - size();
  // No difference means no frame yet, so the flag stays unset and a later event tries again. With
  // a frame adding 8 by 27, the client becomes 792 by 573 and the outer size 800 by 600.
  if (frame.width() <= 0 && frame.height() <= 0) return;
  // Set before the resize and move, because the move can lead back here through moveEvent.
  OuterSizeFitted = true;
  resize(DesignedWindow.size() - frame);
  move(DesignedWindow.topLeft());
}

void TFrmMain::FormShow() { RightBox->setFocus(); }

void TFrmMain::ShowStatusLine(const QString& line) { Panels[0]->setText(line); }

bool TFrmMain::IsTransfering() const { return Transferring || GPDir->Busy(); }

// A running transfer is reported ahead of a missing link when both apply. The boxes are modal and
// ticks go on behind them, but the answer stays false even if the obstacle clears meanwhile.
bool TFrmMain::CheckTransfer() {
  if (!IsTransfering() && Comm.Connected()) return true;
  if (IsTransfering()) {
    QMessageBox::warning(this, QStringLiteral("Warning"), QLatin1String(TransferRunningText));
  } else {
    QMessageBox::critical(this, QStringLiteral("Error"), QLatin1String(NoConnectionText));
  }
  return false;
}

void TFrmMain::ApplicationIdle() {
  // A reference, so that clearing Packet below empties the link's own slot and not a copy.
  ReceivedPacketSlot& slot = Comm.Poll();
  if (const std::uint8_t* packet = slot.Packet) {
    // The first taker ends the chain. The dialog comes last and its answer is not looked at, so a
    // packet that nobody wants is dropped.
    if (!XFer->HandlePacket(packet) && !GPDir->HandlePacket(packet)) InfoDialog->HandlePacket(packet);
  }
  // Poll takes no new packet while the slot is full, taken or not.
  slot.Packet = nullptr;
}

// A timer does not fire again while its own handler runs, yet the tick must run inside
// the progress dialog that it opens. So each expiry posts the tick, one at a time, and
// the tick runs from the event loop, nested modal loops included.
void TFrmMain::PostTick() {
  // Expiries that come while a tick is still waiting are dropped, so a slow tick leaves no backlog
  // behind it.
  if (TickPosted) return;
  TickPosted = true;
  QMetaObject::invokeMethod(this, [this] {
    // Cleared before the tick runs. Cleared afterwards, it would block every new tick while the
    // tick sits in the progress dialog's modal loop, and the dialog would get no updates.
    TickPosted = false;
    Timer1Timer();
  }, Qt::QueuedConnection);
}

void TFrmMain::Timer1Timer() {
  if (Comm.Connected()) {
    Panels[1]->setText(QStringLiteral("Connected"));
    Waker->SetEnabled(true);
  } else {
    Panels[1]->setText(QStringLiteral("Disconnected"));
    Waker->SetEnabled(false);
    // Tried again on each tick while the link is down, at most about ten times a second. The panel
    // changes to Connected on the tick after a success.
    Comm.Connect();
  }
  // Runs with the link up or down, so snapshots queued before a disconnect still get shown. It
  // stays last because it may not return until a dialog closes.
  DrainStatus();
}
