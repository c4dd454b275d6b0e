#pragma once
// The main window: two panes (handheld card left, PC right), the function-key row,
// and the status bar. It owns the session, which holds the connection to the
// handheld, and shows what the session reports.

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RunDisplay.h"

class Gp32Platform;
struct LinkFailure;
class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class CardCopies;
class CardFolder;
class FileOperation;
class HandheldInfoDialog;
class Pane;
class PcFolder;
class Session;
struct FolderEntry;
struct SelectedEntry;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(std::unique_ptr<Gp32Platform> platform, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Whether anything holds the link: a run, a card listing, a copy being planned or an
  // information exchange.
  bool LinkBusy() const;
  // The gate for commands that need the link: refuses with a message box while the
  // link is down or a transfer or handheld listing runs. A listing is over in a
  // moment: while only a listing runs, `again` (the command itself) waits for its end
  // and is given again then, with no box; a second command while one waits gets the box.
  bool CheckTransfer(const std::function<void()>& again = {});
  // The connection the window shows.
  Session& LinkSession() { return *OwnedSession; }

  // Panel 0 carries transfer progress and link errors, panel 1 the link state.
  QLabel* StatusPanel(int index) const { return Panels.at(index); }
  void ShowStatusLine(const QString& line);
  // The File menu: the window's commands, then the program's own items, then Quit.
  QMenu& FileMenu();
  // Puts a program's own item in the File menu, above Quit.
  void AddToFileMenu(QAction& item);
  // For a problem report: the folders the panes show, and the last run's failed entries.
  QStringList ShownFolders() const;
  QStringList LastRunFailures() const { return Run->Report().FailedEntries(); }

  // Tests reach the panes and the active side through it; controls by object name.
  friend struct MainWindowTestAccess;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The commands of the function keys and their buttons.
  void RefreshActivePane();
  void ViewFile();
  void EditFile();
  void CopySelected();
  void MoveSelected();
  void MakeNewFolder();
  void DeleteSelected();
  void ShowHandheldInfo();

  QStatusBar* StatusBar;
  // Holds both panes and the command row.
  QGroupBox* ClientFrame;
  QPushButton* RefreshButton;
  QPushButton* ViewButton;
  QPushButton* EditButton;
  QPushButton* CopyButton;
  QPushButton* MoveButton;
  QPushButton* NewFolderButton;
  QPushButton* DeleteButton;
  QPushButton* InfoButton;
  QMenuBar* MenuBar;
  QAction* FileMenuTitle;
  QAction* QuitSeparator = nullptr;
  // Shown while a run goes on behind the window.
  QAction* ShowTransfersItem = nullptr;

  std::unique_ptr<Pane> CardPane;
  std::unique_ptr<Pane> PcPane;
  // Commands act on the active pane, and copy to the other one.
  Pane* ActivePane = nullptr;
  HandheldInfoDialog* InfoDialog;
  // The copy, move or delete being planned, made for that request.
  std::unique_ptr<FileOperation> Operation;
  // View and Edit's copies of card files; their folder goes with it.
  std::unique_ptr<CardCopies> OpenedCopies;

  bool CardActive() const { return ActivePane == CardPane.get(); }
  Pane& OtherPane() const { return CardActive() ? *PcPane : *CardPane; }
  CardFolder& CardFiles() const;
  PcFolder& PcFiles() const;

  void CreateControls();
  void CreatePanes();
  void CreateCommandButtons();
  void CreateStatusBar(QWidget* client);
  void ConnectHandlers();
  void ConnectPanes();
  void FitDesignedOuterSize();
  void FitOnScreen();
  void RestorePlaces();
  void ConfirmCardFolder();
  void FocusStartPane();
  void LayOutControls();
  void LayOutCommandButtons(int H, int W);
  void WidenForText(const std::array<QPushButton*, 8>& row, std::array<int, 8>& widths) const;
  void Activate(Pane& pane);
  void OpenRow(Pane& pane, int row);
  void OpenNamed(Pane& pane, const std::string& name);
  void CreateFileMenu();
  void CopyRowsFrom(Pane& source);
  void UploadDropped(const QStringList& paths);
  void CopyDroppedToPc(const QStringList& paths);
  // The busy half of CheckTransfer: shows its box while a transfer or listing runs,
  // or keeps `again` for the listing's end.
  bool RefusedWhileBusy(const std::function<void()>& again);
  // Nothing but a card listing keeps the link busy.
  bool OnlyListing() const;
  void RunWaitingCommand();
  // Copies or moves the given entries of a pane to the other pane's folder: the one
  // way F5, F6, a double-click and a drag all take.
  void CopyEntries(const Pane& source, const std::vector<const FolderEntry*>& entries, bool move);
  // The same for entries that need not be a pane's: each PC entry may name its own folder.
  void StartCopy(std::vector<SelectedEntry> selection, bool fromHandheld, std::string sourceFolder, bool move);
  void CopySelection(bool move);
  // View and Edit: the file under the active pane's cursor opened with the desktop's
  // program for it; a folder is opened as Enter opens it, by View only.
  void OpenWithDesktop(bool edit);
  void ShowNotOpened(const QString& path);
  // Moves the pane by one path step and lists it again.
  void Step(Pane& pane, const char* step);
  void ListHandheldPane();
  QString AskNewFolderName(bool onCard);
  FileOperation& NewOperation();
  bool Planning() const;
  void MakePcFolder(const std::string& name);
  void DeletePcEntries();
  void QueueHandheldDeletes();
  void LinkFailed(const LinkFailure& failure);
  void ShowLinkState(bool connected);
  void CreateRunDisplay();
  void ListCardPaneIfStale();

  // The window's title; while a run goes on behind it, the run's percentage comes first.
  const QString Caption = QStringLiteral("Quillmere :-)");
  std::array<QLabel*, 2> Panels{};
  // A child of the window, so that its timer is found among the window's; released
  // first when the window goes.
  std::unique_ptr<Session> OwnedSession;
  // What the engine's runs show: the status line, progress dialog and title, and the
  // panes listed at a run's end.
  std::unique_ptr<RunDisplay> Run;
  bool HandheldPaneStale = false;
  bool HandheldPaneListed = false;
  bool OuterSizeFitted = false;
  // Where the window last placed itself: any other place is the user's.
  QRect PlacedGeometry;
  // The card folder kept from the last run has not been listed yet.
  bool CardFolderUnconfirmed = false;
  // The command given while a card listing ran, given again once it has ended.
  std::function<void()> WaitingCommand;
};
