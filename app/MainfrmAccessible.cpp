// What a screen reader says of each control: what it is, and for the buttons the key
// that gives the same command. Labels that show figures are read by their text, and
// the description says what the figures are.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include "Mainfrm.h"

namespace {
struct TSpoken {
  QWidget* Control;
  const char* Name;         // null: the control's own text is read
  const char* Description;  // null: none
};
}  // namespace

void TFrmMain::NameControlsForScreenReaders() {
  const TSpoken spoken[] = {
      {LeftBox, "Card files", nullptr},
      {RightBox, "PC files", nullptr},
      {LeftBoxDirectoryName, "Card folder", nullptr},
      {RightBoxDirectoryName, "PC folder", nullptr},
      {LeftBytesFree, nullptr, "Card space"},
      {RightBytesFree, nullptr, "PC space"},
      {Panels[0], nullptr, "Transfer status"},
      {Panels[1], nullptr, "Connection"},
      {LeftDriveSelect, "Handheld", nullptr},
      {LeftParDir, "Card root folder", "Ctrl+\\"},
      {LeftUpDir, "Up one card folder", "Backspace"},
      {RightDriveSelect, "PC places", nullptr},
      {RightParDir, "PC root folder", "Ctrl+\\"},
      {RightUpDir, "Up one PC folder", "Backspace"},
      {RefreshBtn, "Refresh", "F2"},
      {ViewBtn, "View", "F3"},
      {EditBtn, "Edit", "F4"},
      {CopyBtn, "Copy", "F5"},
      {MoveBtn, "Move", "F6"},
      {MkDirBtn, "New Folder", "F7"},
      {DeleteBtn, "Delete", "F8"},
      {InfoBtn, "Information", "F9"},
  };
  for (const TSpoken& control : spoken) {
    if (control.Name != nullptr) control.Control->setAccessibleName(QLatin1String(control.Name));
    if (control.Description != nullptr) control.Control->setAccessibleDescription(QLatin1String(control.Description));
  }
}
