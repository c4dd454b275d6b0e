#pragma once
// The main window: two panes (handheld card left, PC right), the function-key row,
// and the status bar. It owns the link and every long-lived object of the program.

#include <QMainWindow>

#include <array>
#include <memory>

#include "Gp32Comm.h"
#include "PostedCall.h"
#include "RunReport.h"

class LinkWaker;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QTimer;
class QTreeView;
class TCommonDirectory;
class TFileOpProgress;
class TGp32Info;
class TGPDir;
class TGPXFer;
class TPCDir;
struct sXFerStatus;

class TFrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFrmMain(std::unique_ptr<Gp32Platform> platform, QWidget* parent = nullptr);
  ~TFrmMain() override;

  bool IsTransfering() const;
  // The gate for commands that need the link: refuses with a message box while the
  // link is down or a transfer or handheld listing runs.
  bool CheckTransfer();
  void ApplicationIdle();
  void Timer1Timer();

  // Panel 0 carries transfer progress and link errors, panel 1 the link state.
  QLabel* StatusPanel(int index) const { return Panels.at(index); }
  void ShowStatusLine(const QString& line);

  // Commands, under the names of the buttons and keys that give them.
  void RefreshBtnClick();
  void CopyBtnClick();
  void MkDirBtnClick();
  void DeleteBtnClick();
  void InfoBtnClick();
  void LeftBoxDblClick();
  void RightBoxDblClick();
  void LeftUpDirClick();
  void LeftParDirClick();
  void RightUpDirClick();
  void RightParDirClick();
  void RightDriveSelectClick();

  // The controls, under the names the rest of the program and the tests use.
  QStatusBar* StatusBar;
  QGroupBox* MainGroupBox;
  QGroupBox* LeftGroupBox;
  QLabel* LeftBytesFree;
  QLabel* LeftBottomText;
  QTreeView* LeftBox;
  QPushButton* LeftDriveSelect;
  QPushButton* LeftParDir;
  QPushButton* LeftUpDir;
  QLineEdit* LeftBoxDirectoryName;
  QGroupBox* RightGroupBox;
  QLabel* RightBytesFree;
  QLabel* RightBottomText;
  QTreeView* RightBox;
  QPushButton* RightDriveSelect;
  QPushButton* RightUpDir;
  QPushButton* RightParDir;
  QLineEdit* RightBoxDirectoryName;
  QPushButton* RefreshBtn;
  QPushButton* ViewBtn;
  QPushButton* EditBtn;
  QPushButton* CopyBtn;
  QPushButton* MoveBtn;
  QPushButton* MkDirBtn;
  QPushButton* DeleteBtn;
  QPushButton* InfoBtn;
  QTimer* Timer1;
  QMenu* LeftPopupMenu;
  QMenu* RightPopupMenu;
  QMenuBar* MainMenu1;
  QAction* File1;

  // The window's own members; the link is shared by address and owned here.
  Gp32Comm Comm;
  std::unique_ptr<TPCDir> PCDir;
  std::unique_ptr<TGPDir> GPDir;
  std::unique_ptr<TGPXFer> XFer;
  TGp32Info* InfoDialog;
  bool LeftActive = false;
  TFileOpProgress* ProgressDialog = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  // Where the two panes' controls differ.
  struct PaneDesign {
    const char* Side;
    QRect Frame;
    const char* DriveCaption;
    int ParDirLeft;
    int UpDirLeft;
    int PathEditLeft;
  };
  // The controls of one pane, as the members that receive them.
  struct PaneControls {
    QGroupBox*& Frame;
    QLabel*& BytesFree;
    QLabel*& BottomText;
    QTreeView*& List;
    QPushButton*& DriveSelect;
    QPushButton*& ParDir;
    QPushButton*& UpDir;
    QLineEdit*& PathEdit;
  };

  void CreatePaneControls();
  void CreatePane(const PaneDesign& design, const PaneControls& pane);
  void CreateCommandButtons();
  void CreateStatusBar(QWidget* client);
  void ConnectHandlers();
  void FillDriveMenu();
  void AddPathMenuItem(const QString& path, QMenu& menu);
  void PathMenuItemClick(const QString& path);
  void FitDesignedOuterSize();
  void FormShow();
  void FormResize();
  void LayOutCommandButtons(int H, int W);
  bool FormKeyDown(int key);
  void LeftBoxEnter();
  void RightBoxEnter();
  void ShowActivePane(QLineEdit& active, QLineEdit& inactive);
  void OpenOrQueue(QTreeView& list, TCommonDirectory& pane, bool fromHandheld);
  void MoveAndRelist(TCommonDirectory& pane, const char* step);
  void ListHandheldPane();
  void MakePcFolder(const std::string& name);
  void DeletePcFiles();
  void QueueHandheldDeletes();
  void LinkFailed(const QString& line);
  void DrainStatus();
  bool DrainFront();
  void OpenProgressDialog();
  void RelistAfter(const sXFerStatus& finished);

  std::array<QLabel*, 2> Panels{};
  std::unique_ptr<LinkWaker> Waker;
  TRunReport RunReport;
  bool Transferring = false;
  bool HandheldPaneStale = false;
  // Snapshots queued before the last link failure line, not yet drained.
  std::size_t StaleSnapshots = 0;
  // The link failure line of the run in progress, if it had one.
  QString RunLinkError;
  // A timer does not fire again while its own handler runs, yet the tick must run
  // inside the progress dialog that it opens: each expiry posts the tick instead.
  TPostedCall Tick{this, [this] { Timer1Timer(); }};
  bool OuterSizeFitted = false;
};
