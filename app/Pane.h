#pragma once
// One of the window's two panes: its frame with the places, root and up buttons, the
// free-space label, the path edit and the list, the folder the list shows, and the
// list's keys and drops. The window decides what a command does; the pane tells it
// which rows and which folder the command is about.

#include <QObject>
#include <QRect>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeView;
class PaneFolder;
struct FolderEntry;

// Where the two panes differ.
struct PaneLook {
  // Starts every control's object name: "Card" gives "CardList", "CardPathEdit", ...
  const char* Side;
  QRect Frame;
  const char* PlacesCaption;
  int RootButtonLeft;
  int UpButtonLeft;
  int PathEditLeft;
  // What a screen reader says of the list, the path edit, the space label and the buttons.
  const char* ListName;
  const char* PathName;
  const char* SpaceDescription;
  const char* PlacesName;
  const char* RootName;
  const char* UpName;
  // The PC pane's places button opens a menu of drives and the user's folders.
  bool HasPlaces;
};

// What the window does when the user acts on the pane.
struct PaneActions {
  // A double-click or Enter on the row.
  std::function<void(int row)> Open;
  // "..", the root step, or a place's path: the window moves the pane and lists it.
  std::function<void(const char* step)> Step;
  // The list took the focus: the pane is now the active one.
  std::function<void()> Activated;
  // Rows dragged here from the other pane.
  std::function<void()> RowsDropped;
  // Files and folders dropped here from the desktop.
  std::function<void(const QStringList& localPaths)> FilesDropped;
};

class Pane : public QObject {
 public:
  using FolderMaker = std::function<std::unique_ptr<PaneFolder>(QTreeView*, QLineEdit*, QLabel*)>;

  // Makes the controls inside parent; the folder is made on them.
  Pane(QWidget& parent, const PaneLook& look, const FolderMaker& makeFolder);
  ~Pane() override;

  // Keys and drops, once both panes exist: Tab goes to the other pane's list, and rows
  // dragged from it are told apart from the desktop's files.
  void Connect(Pane& other, PaneActions actions);

  PaneFolder& Folder() const { return *ShownFolder; }
  QTreeView& List() const { return *ListView; }
  QGroupBox& Frame() const { return *FrameBox; }
  // The PC places; null on the card pane.
  QMenu* PlacesMenu() const { return Places; }

  // The active pane's path edit stands out.
  void ShowActive(bool active);
  // Fits the controls to the frame's new size.
  void Resize(int width, int height);

  // The entries of the selected rows, lowest first; "." and ".." are never taken:
  // copying or deleting gp:\GAMES\.. would act on the folder above.
  std::vector<const FolderEntry*> SelectedEntries() const;
  // The first selected row, as a double-click takes it; -1 when none is.
  int FirstSelectedRow() const;
  // The row under the cursor; -1 when there is none.
  int CursorRow() const;
  // The folder as the pane shows it.
  QString ShownPath() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls(QWidget& parent, const PaneLook& look);
  void NameForScreenReaders(const PaneLook& look);
  void FillPlacesMenu(const PaneLook& look);
  std::vector<int> SelectedRows() const;

  QGroupBox* FrameBox;
  QLabel* FreeSpace;
  QLabel* BottomText;
  QTreeView* ListView;
  QPushButton* PlacesButton;
  QPushButton* RootButton;
  QPushButton* UpButton;
  QLineEdit* PathEdit;
  QMenu* Places = nullptr;
  std::unique_ptr<PaneFolder> ShownFolder;
  PaneActions Actions;
};
