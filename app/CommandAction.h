#pragma once
// Menu items that stand for the window's buttons, so that every command can be chosen
// from the menu bar by keyboard alone and its keys are shown beside it.

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QMenu;
class QPushButton;

// An item that clicks the button when chosen and is enabled exactly while the button
// is; the first key is the one the menu shows. Its object name is the button's with
// "Item" added ("CopyButtonItem").
QAction* AddButtonItem(QMenu& menu, QPushButton& button, const QString& text, const QList<QKeySequence>& keys);
