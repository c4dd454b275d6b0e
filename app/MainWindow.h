#pragma once
// The main window: two panes (handheld card left, PC right), the function-key row,
// and the status bar. It owns the session, which holds the connection to the
// handheld, and shows what the session reports.

#include <QMainWindow>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Fileprogress.h"
#include "RunReport.h"

class Gp32Platform;
struct LinkFailure;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QTreeView;
class TCardCopies;
class TCommonDirectory;
class TFileOperation;
class TFileOpProgress;
class TGp32Info;
class TGPDir;
class TGPXFer;
class TPCDir;
class TSession;
struct sXFerStatus;
struct TDirEntry;
struct TSelected;

class TFrmMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit TFrmMain(std::unique_ptr<Gp32Platform> platform, QWidget* parent = nullptr);
  ~TFrmMain() override;

  bool IsTransfering() const;
  // The gate for commands that need the link: refuses with a message box while the
  // link is down or a transfer or handheld listing runs.
  bool CheckTransfer();
  // The connection the window shows.
  TSession& Session() { return *LinkSession; }

  // Panel 0 carries transfer progress and link errors, panel 1 the link state.
  QLabel* StatusPanel(int index) const { return Panels.at(index); }
  void ShowStatusLine(const QString& line);
  // The File menu: the window's commands, then the program's own items, then Quit.
  QMenu& FileMenu();
  // Puts a program's own item in the File menu, above Quit.
  void AddToFileMenu(QAction& item);
  // For a problem report: the folders the panes show, and the last run's failed entries.
  QStringList ShownFolders() const;
  const QStringList& LastRunFailures() const { return RunReport.FailedEntries(); }

  // Tests reach the panes and the active side through it; controls by object name.
  friend struct TFrmMainTestAccess;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Commands, under the names of the buttons and keys that give them.
  void RefreshBtnClick();
  void ViewBtnClick();
  void EditBtnClick();
  void CopyBtnClick();
  void MoveBtnClick();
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

  // The controls, under their object names.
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
  QMenu* LeftPopupMenu;
  QMenu* RightPopupMenu;
  QMenuBar* MainMenu1;
  QAction* File1;
  QAction* QuitSeparator = nullptr;

  // The window's own members.
  std::unique_ptr<TPCDir> PCDir;
  std::unique_ptr<TGPDir> GPDir;
  TGp32Info* InfoDialog;
  bool LeftActive = false;
  TFileOpProgress* ProgressDialog = nullptr;
  TProgressShared ProgressShared;
  std::unique_ptr<TFileOperation> Operation;
  // View and Edit's copies of card files; their folder goes with it.
  std::unique_ptr<TCardCopies> CardCopies;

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
  void FitOnScreen();
  void RestorePlaces();
  void ConfirmCardFolder();
  void FormShow();
  void FormResize();
  void LayOutCommandButtons(int H, int W);
  bool FormKeyDown(int key);
  void LeftBoxEnter();
  void RightBoxEnter();
  void ShowActivePane(QLineEdit& active, QLineEdit& inactive);
  void OpenOrQueue(QTreeView& list, TCommonDirectory& pane, bool fromHandheld);
  void OpenOrQueueRow(TCommonDirectory& pane, int row, bool fromHandheld);
  void CreateFileMenu();
  void NameControlsForScreenReaders();
  void ConnectDragDrop();
  void CopyRowsFrom(QTreeView& source);
  void UploadDropped(const QStringList& paths);
  void CopyDroppedToPc(const QStringList& paths);
  // The busy half of CheckTransfer: shows its box while a transfer or listing runs.
  bool RefusedWhileBusy();
  void ConnectPaneKeys();
  // Copies or moves the given entries of the active pane to the other pane's folder:
  // the one way F5, F6, a double-click and a drag all take.
  void CopyEntries(const std::vector<const TDirEntry*>& entries, bool fromHandheld, bool move);
  // The same for entries that need not be a pane's: each PC entry may name its own folder.
  void StartCopy(std::vector<TSelected> selection, bool fromHandheld, std::string sourceFolder, bool move);
  void CopySelection(bool move);
  // View and Edit: the file under the active pane's cursor opened with the desktop's
  // program for it; a folder is opened as Enter opens it, by View only.
  void OpenWithDesktop(bool edit);
  void ShowNotOpened(const QString& path);
  std::vector<const TDirEntry*> SelectedEntries(bool handheld) const;
  void MoveAndRelist(TCommonDirectory& pane, const char* step);
  void ListHandheldPane();
  void MakePcFolder(const std::string& name);
  void DeletePcEntries();
  void QueueHandheldDeletes();
  void LinkFailed(const LinkFailure& failure);
  void ShowLinkState(bool connected);
  bool DrainFront(const sXFerStatus& status);
  void OpenProgressDialog();
  void RelistAfter(const sXFerStatus& finished);
  void ShowRunInTitle(const sXFerStatus& status);

  // The window's title; while a run goes on behind it, the run's percentage comes first.
  const QString Caption = QStringLiteral("Quillmere :-)");
  std::array<QLabel*, 2> Panels{};
  // A child of the window, so that its timer is found among the window's; released
  // first when the window goes.
  std::unique_ptr<TSession> LinkSession;
  TRunReport RunReport;
  bool Transferring = false;
  bool HandheldPaneStale = false;
  // Snapshots queued before the last link failure line, not yet drained.
  std::size_t StaleSnapshots = 0;
  // The link failure line of the run in progress, if it had one.
  QString RunLinkError;
  bool HandheldPaneListed = false;
  bool OuterSizeFitted = false;
  // Where the window last placed itself: any other place is the user's.
  QRect PlacedGeometry;
  // The card folder kept from the last run has not been listed yet.
  bool CardFolderUnconfirmed = false;
};
