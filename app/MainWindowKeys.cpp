// The keyboard beyond the function-key row: the File menu with every command and the
// keys that give it, and the keys of each pane's list (see PaneKeys.h).

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTreeView>

#include "CommandMenu.h"
#include "GPDir.h"
#include "Mainfrm.h"
#include "PCDir.h"
#include "PaneKeys.h"

// File1, RightPopupMenu and the command buttons must exist first; CreateControls makes them. Items
// stand in the order they are added, so Quit and its separator come last.
void TFrmMain::CreateFileMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("FileMenu"));
  File1->setMenu(menu);
  AddButtonItem(*menu, *RefreshBtn, QStringLiteral("Refresh"), {Qt::Key_F2});
  AddButtonItem(*menu, *ViewBtn, QStringLiteral("View"), {Qt::Key_F3});
  AddButtonItem(*menu, *EditBtn, QStringLiteral("Edit"), {Qt::Key_F4});
  AddButtonItem(*menu, *CopyBtn, QStringLiteral("Copy"), {Qt::Key_F5});
  AddButtonItem(*menu, *MoveBtn, QStringLiteral("Move"), {Qt::Key_F6});
  AddButtonItem(*menu, *MkDirBtn, QStringLiteral("New Folder"), {Qt::Key_F7});
  AddButtonItem(*menu, *DeleteBtn, QStringLiteral("Delete"), {Qt::Key_F8, Qt::Key_Delete});
  AddButtonItem(*menu, *InfoBtn, QStringLiteral("Information"), {Qt::Key_F9});
  menu->addSeparator();
  // The PC button's places, for the keyboard.
  RightPopupMenu->setTitle(QStringLiteral("PC Places"));
  menu->addMenu(RightPopupMenu);
  // Held in a member because AddToFileMenu uses it as its insertion point.
  QuitSeparator = menu->addSeparator();
  QAction* quit = menu->addAction(QStringLiteral("Quit"));
  quit->setObjectName(QStringLiteral("QuitItem"));
  quit->setShortcuts({QKeySequence(Qt::Key_F10), QKeySequence(Qt::CTRL | Qt::Key_Q)});
  // Goes through close(), so Quit meets the same close event as the window frame's own button.
  connect(quit, &QAction::triggered, this, &QWidget::close);
}

// Inserts just above Quit's separator, so items added one after another keep their order.
// CreateFileMenu must have run, since it sets QuitSeparator.
void TFrmMain::AddToFileMenu(QAction& item) { FileMenu().insertAction(QuitSeparator, &item); }

// Must run after GPDir and PCDir are made, as both are dereferenced here. Each pane's callbacks
// open a row, take the two folder steps and move the focus to the other list.
void TFrmMain::ConnectPaneKeys() {
  new TPaneKeys(*LeftBox, *GPDir,
                {[this](int row) { OpenOrQueueRow(*GPDir, row, true); }, [this] { LeftUpDirClick(); },
                 [this] { LeftParDirClick(); }, [this] { RightBox->setFocus(Qt::TabFocusReason); }});
  new TPaneKeys(*RightBox, *PCDir,
                {[this](int row) { OpenOrQueueRow(*PCDir, row, false); }, [this] { RightUpDirClick(); },
                 [this] { RightParDirClick(); }, [this] { LeftBox->setFocus(Qt::TabFocusReason); }});
}
