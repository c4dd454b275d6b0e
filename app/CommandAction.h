#pragma once
// The window's commands, one action each: the button in the command row, the File
// menu item and the keys all give the command through it, so that every command can
// be chosen by keyboard alone and its keys are shown beside it in the menu.

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QMenu;
class QPushButton;

// An item that clicks the button when chosen or when one of its keys is pressed, and
// is enabled exactly while the button is; the first key is the one the menu shows.
// A function key among them works with Shift, Ctrl or both held too, wherever the
// focus is in the window. Its object name is the button's with "Item" added
// ("CopyButtonItem").
QAction* AddCommandAction(QMenu& menu, QPushButton& button, const QString& text, const QList<QKeySequence>& keys);
