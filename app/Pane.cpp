/*
 * Builds one pane's controls in a group box and turns clicks, focus and menu choices into calls of
 * the window's actions. The constructor makes the controls, hands the list, path edit and
 * free-space label to the folder maker and connects the buttons. The actions arrive later through
 * Connect, which also adds the keys and drops; the handlers look them up as they run, so Connect
 * must come before the user can click. The selection queries read the list afresh on each call.
 */
#include "Pane.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTreeView>

#include "DesignedControls.h"
#include "FolderEntry.h"
#include "PaneDragDrop.h"
#include "PaneFolder.h"
#include "PaneKeys.h"
#include "PcPaths.h"
#include "PcPlaces.h"

namespace {
// The path edit covers 30 to 50, just above the list, which starts at 52.
constexpr int PathEditTop = 30;
constexpr int PathEditHeight = 20;
// With its top at 52, the list leaves 32 pixels free below it: a frame 449 high gives a list 365
// high that ends at 417.
constexpr int ListViewChrome = 84;
constexpr int PaneInset = 6;
// Both buttons are 16 wide: in a frame 388 wide the root button covers 340 to 356 and the up
// button 360 to 376.
constexpr int RootButtonOffset = 48;
constexpr int UpButtonOffset = 28;

// The active pane's path edit is white on blue, the other pane's grey on sky blue.
const QColor ActivePathBase(0x00, 0x00, 0xFF);
const QColor InactivePathBase(0xA6, 0xCA, 0xF0);
const QColor ActivePathText(0xFF, 0xFF, 0xFF);
const QColor InactivePathText(0x80, 0x80, 0x80);

void SetEditColours(QLineEdit& edit, const QColor& base, const QColor& text) {
  // Starts from the edit's own palette so that its other colours stay; setColor without a group
  // sets active, inactive and disabled alike.
  QPalette palette = edit.palette();
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, text);
  edit.setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QPoint& topLeft) {
  // Room for the longest free-space text, clear of the small buttons; as tall as the
  // language's line, which stays clear of the path edit below.
  auto* label = MakeControl<QLabel>(parent, objectName, QRect(topLeft, QSize(280, 13)));
  SetHeight(*label, HeightForLine(*label, label->height(), 0));
  return label;
}

// A list 382 wide gives 382 / 100 = 3, so the columns get 150 and 75.
void SetColumnWidths(QTreeView& list, int listWidth) {
  // Divide first: the widths are whole multiples of 50 and 25.
  list.header()->resizeSection(0, Clamped((listWidth / 100) * 50));
  list.header()->resizeSection(1, Clamped((listWidth / 100) * 25));
}

// The names and descriptions are marked with QT_TRANSLATE_NOOP("Pane", ...).
void Speak(QWidget& control, const char* name, const char* description) {
  // Null leaves the control's own value alone; a text with no translation is used as it stands.
  if (name != nullptr) control.setAccessibleName(QCoreApplication::translate("Pane", name));
  if (description != nullptr) control.setAccessibleDescription(QCoreApplication::translate("Pane", description));
}
}  // namespace

Pane::Pane(QWidget& parent, const PaneLook& look, const FolderMaker& makeFolder) {
  CreateControls(parent, look);
  // Follows CreateControls because the folder is made on finished controls, and comes before
  // Connect, which passes the folder to the keys.
  ShownFolder = makeFolder(ListView, PathEdit, FreeSpace);
  NameForScreenReaders(look);
  if (look.HasPlaces) FillPlacesMenu(look);
  ListView->installEventFilter(this);
  // The root step is asked for at each click, so it is the one the folder gives at that moment.
  connect(RootButton, &QPushButton::clicked, this, [this] { Actions.Step(ShownFolder->RootStep()); });
  connect(UpButton, &QPushButton::clicked, this, [this] { Actions.Step(".."); });
  connect(ListView, &QAbstractItemView::doubleClicked, this, [this] {
    const int row = FirstSelectedRow();
    if (row >= 0) Actions.Open(row);
  });
}

// The folder's model goes before the list it is set on.
Pane::~Pane() = default;

void Pane::CreateControls(QWidget& parent, const PaneLook& look) {
  // The list's object name is more than a label: PaneDropTarget marks dragged rows with it, so the
  // two panes need different Side texts.
  const auto named = [&look](const char* control) { return QLatin1String(look.Side) + QLatin1String(control); };
  FrameBox = MakeControl<QGroupBox>(&parent, named("Frame"), look.Frame);
  FreeSpace = MakeLabel(FrameBox, named("FreeSpace"), QPoint(48, 12));
  BottomText = MakeLabel(FrameBox, named("BottomText"), QPoint(4, 428));
  // The folder configures it.
  ListView = MakeControl<QTreeView>(FrameBox, named("List"), QRect(2, 52, 382, 393));
  PlacesButton = MakeButton(FrameBox, named("PlacesButton"), QLatin1String(look.PlacesCaption), QRect(2, 11, 33, 17));
  RootButton = MakeButton(FrameBox, named("RootButton"), QStringLiteral("\\"), QRect(look.RootButtonLeft, 11, 16, 17));
  UpButton = MakeButton(FrameBox, named("UpButton"), QStringLiteral(".."), QRect(look.UpButtonLeft, 11, 16, 17));
  PathEdit = MakeControl<QLineEdit>(FrameBox, named("PathEdit"), QRect(look.PathEditLeft, 24, 321, 21));
  PathEdit->setReadOnly(true);
}

void Pane::NameForScreenReaders(const PaneLook& look) {
  Speak(*ListView, look.ListName, nullptr);
  Speak(*PathEdit, look.PathName, nullptr);
  // Read by its text; the description says what the figures are.
  Speak(*FreeSpace, nullptr, look.SpaceDescription);
  Speak(*PlacesButton, look.PlacesName, nullptr);
  Speak(*RootButton, look.RootName, "Ctrl+\\");
  Speak(*UpButton, look.UpName, QT_TRANSLATE_NOOP("Pane", "Backspace"));
}

// The places pop up under the mouse from the button, and as its context menu.
void Pane::FillPlacesMenu(const PaneLook& look) {
  // The window owns the menu and deletes it; on a pane without places the pointer stays null.
  Places = new QMenu(FrameBox->window());
  Places->setObjectName(QLatin1String(look.Side) + QLatin1String("PlacesMenu"));
  for (const QString& path : PcPlacePaths()) {
    const PcPlace place = DescribePcPlace(path);
    // An empty name means that the place is not there, so it gets no menu item.
    if (place.DisplayName.isEmpty()) continue;
    QAction* item = Places->addAction(place.Icon, place.DisplayName);
    item->setData(path);
    // The converted path is a temporary that lasts only until Step returns; a receiver that needs
    // it longer must copy the text.
    connect(item, &QAction::triggered, this, [this, path] { Actions.Step(PcPathFromQt(path).c_str()); });
  }
  connect(PlacesButton, &QPushButton::clicked, this, [this] { Places->popup(QCursor::pos()); });
  PlacesButton->setContextMenuPolicy(Qt::CustomContextMenu);
  // The signal gives a point within the button, while popup wants one on the screen.
  connect(PlacesButton, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { Places->popup(PlacesButton->mapToGlobal(at)); });
}

// The Tab handler keeps a reference to the other pane, so that pane must live as long as this list
// can get keys.
void Pane::Connect(Pane& other, PaneActions actions) {
  Actions = std::move(actions);
  // Neither object is kept here: each makes itself a child of the list and is deleted with it.
  new PaneKeys(*ListView, *ShownFolder,
               {Actions.Open, [this] { Actions.Step(".."); }, [this] { Actions.Step(ShownFolder->RootStep()); },
                [&other] { other.List().setFocus(Qt::TabFocusReason); }});
  new PaneDropTarget(*ListView, other.List(), {Actions.RowsDropped, Actions.FilesDropped});
}

bool Pane::eventFilter(QObject* watched, QEvent* event) {
  // The list can take the focus before Connect has set the actions, hence the test for an empty
  // function. Returning false lets the list handle the focus as well.
  if (watched == ListView && event->type() == QEvent::FocusIn && Actions.Activated) Actions.Activated();
  return false;
}

void Pane::ShowActive(bool active) {
  if (active)
    SetEditColours(*PathEdit, ActivePathBase, ActivePathText);
  else
    SetEditColours(*PathEdit, InactivePathBase, InactivePathText);
}

void Pane::Resize(int width, int height) {
  SetWidth(*FrameBox, width);
  SetHeight(*FrameBox, height);
  const int innerWidth = width - PaneInset;
  // Sets the whole rectangle, unlike the calls for the list and the buttons, which change only a
  // size or a left edge.
  PathEdit->setGeometry(2, PathEditTop, Clamped(innerWidth), PathEditHeight);
  SetHeight(*ListView, height - ListViewChrome);
  SetWidth(*ListView, innerWidth);
  SetLeft(*RootButton, width - RootButtonOffset);
  SetLeft(*UpButton, width - UpButtonOffset);
  SetColumnWidths(*ListView, innerWidth);
}

std::vector<int> Pane::SelectedRows() const {
  std::vector<int> rows;
  const QAbstractItemModel* model = ListView->model();
  const QItemSelectionModel* selection = ListView->selectionModel();
  if (model == nullptr || selection == nullptr) return rows;
  // Walking the rows from the top gives ascending order, whatever order the user selected them in.
  for (int row = 0; row < model->rowCount(); ++row)
    if (selection->isRowSelected(row, QModelIndex())) rows.push_back(row);
  return rows;
}

std::vector<const FolderEntry*> Pane::SelectedEntries() const {
  std::vector<const FolderEntry*> entries;
  for (int row : SelectedRows()) {
    // The pointers are the folder's own entries, not copies. With ".." and one file selected, only
    // the file is returned.
    const FolderEntry* entry = ShownFolder->GetEntry(static_cast<std::size_t>(row));
    if (entry != nullptr && !IsDotEntry(*entry)) entries.push_back(entry);
  }
  return entries;
}

// Dot rows count here, unlike in SelectedEntries, so that a double-click on ".." can open it.
int Pane::FirstSelectedRow() const {
  const std::vector<int> rows = SelectedRows();
  return rows.empty() ? -1 : rows.front();
}

// The cursor is not the selection: after Insert it stands on the next row, which may be
// unselected.
int Pane::CursorRow() const {
  const QModelIndex cursor = ListView->currentIndex();
  return cursor.isValid() ? cursor.row() : -1;
}

QString Pane::ShownPath() const { return PathEdit->text(); }
