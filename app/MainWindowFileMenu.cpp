// The File menu: every command with the keys that give it, the PC pane's places, the
// way back to a run sent to the background, and Quit. Each pane's list has keys of its
// own (see PaneKeys.h).

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "CommandAction.h"
#include "MainWindow.h"
#include "Pane.h"

void MainWindow::CreateFileMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("FileMenu"));
  FileMenuTitle->setMenu(menu);
  AddCommandAction(*menu, *RefreshButton, MainWindow::tr("Refresh"), {Qt::Key_F2});
  AddCommandAction(*menu, *ViewButton, MainWindow::tr("View"), {Qt::Key_F3});
  AddCommandAction(*menu, *EditButton, MainWindow::tr("Edit"), {Qt::Key_F4});
  AddCommandAction(*menu, *CopyButton, MainWindow::tr("Copy"), {Qt::Key_F5});
  AddCommandAction(*menu, *MoveButton, MainWindow::tr("Move"), {Qt::Key_F6});
  AddCommandAction(*menu, *NewFolderButton, MainWindow::tr("New Folder"), {Qt::Key_F7});
  AddCommandAction(*menu, *DeleteButton, MainWindow::tr("Delete"), {Qt::Key_F8, Qt::Key_Delete});
  AddCommandAction(*menu, *InfoButton, MainWindow::tr("Information"), {Qt::Key_F9});
  menu->addSeparator();
  // The PC button's places, for the keyboard.
  PcPane->PlacesMenu()->setTitle(MainWindow::tr("PC Places"));
  menu->addMenu(PcPane->PlacesMenu());
  // The Background button's way back.
  ShowTransfersItem = menu->addAction(MainWindow::tr("Show Transfers"));
  ShowTransfersItem->setObjectName(QStringLiteral("ShowTransfersItem"));
  ShowTransfersItem->setVisible(false);
  QuitSeparator = menu->addSeparator();
  QAction* quit = menu->addAction(MainWindow::tr("Quit"));
  quit->setObjectName(QStringLiteral("QuitItem"));
  quit->setShortcuts({QKeySequence(Qt::Key_F10), QKeySequence(Qt::CTRL | Qt::Key_Q)});
  connect(quit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::AddToFileMenu(QAction& item) { FileMenu().insertAction(QuitSeparator, &item); }
