// The window lays its controls out by arithmetic on its outer size, not by layouts,
// so that every control lands on the pixel the design gives at every size.

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTreeView>

#include <algorithm>
#include <cmath>

#include "Mainfrm.h"

namespace {
constexpr int StatusBarBottomGap = 72;
constexpr int FrameWidthAllowance = 8;
constexpr int PaneGap = 30;
constexpr int PaneSpacing = 10;
constexpr int PaneFooter = 60;
constexpr int PathEditTop = 30;
constexpr int PathEditHeight = 20;
constexpr int ListViewChrome = 84;
constexpr int PaneInset = 6;
constexpr int RootButtonOffset = 48;
constexpr int UpButtonOffset = 28;
constexpr int ButtonCount = 8;
const QString Panel1Measure(24, QLatin1Char('X'));

// The arithmetic may go below zero on a tiny window; widgets get zero instead.
int Clamped(int value) { return std::max(value, 0); }

void SetWidth(QWidget& widget, int width) { widget.resize(Clamped(width), widget.height()); }
void SetHeight(QWidget& widget, int height) { widget.resize(widget.width(), Clamped(height)); }
void SetLeft(QWidget& widget, int left) { widget.move(left, widget.y()); }
void SetTop(QWidget& widget, int top) { widget.move(widget.x(), top); }

void SetColumnWidths(QTreeView& list, int listWidth) {
  // Divide first: the widths are whole multiples of 50 and 25.
  list.header()->resizeSection(0, Clamped((listWidth / 100) * 50));
  list.header()->resizeSection(1, Clamped((listWidth / 100) * 25));
}
}  // namespace

void TFrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TFrmMain::FormResize() {
  const QSize outer = frameGeometry().size();

  const int statusTop = outer.height() - StatusBarBottomGap;
  const int statusWidth = outer.width() - FrameWidthAllowance;
  SetTop(*StatusBar, statusTop);
  SetWidth(*StatusBar, statusWidth);
  Panels[0]->setFixedWidth(
      Clamped(statusWidth - fontMetrics().horizontalAdvance(Panel1Measure)));

  const int H = statusTop - 2;
  const int W = statusWidth;
  SetHeight(*MainGroupBox, H);
  SetWidth(*MainGroupBox, W);

  const int half = (W - PaneGap) / 2;
  const int paneHeight = H - PaneFooter;
  SetWidth(*LeftGroupBox, half);
  SetHeight(*LeftGroupBox, paneHeight);
  SetHeight(*RightGroupBox, paneHeight);
  SetWidth(*RightGroupBox, half);
  SetLeft(*RightGroupBox, LeftGroupBox->x() + half + PaneSpacing);

  const int innerWidth = half - PaneInset;
  for (QLineEdit* edit : {LeftBoxDirectoryName, RightBoxDirectoryName})
    edit->setGeometry(2, PathEditTop, Clamped(innerWidth), PathEditHeight);
  for (QTreeView* list : {LeftBox, RightBox}) {
    SetHeight(*list, paneHeight - ListViewChrome);
    SetWidth(*list, innerWidth);
  }
  SetLeft(*LeftParDir, half - RootButtonOffset);
  SetLeft(*RightParDir, half - RootButtonOffset);
  SetLeft(*LeftUpDir, half - UpButtonOffset);
  SetLeft(*RightUpDir, half - UpButtonOffset);
  SetColumnWidths(*LeftBox, innerWidth);
  SetColumnWidths(*RightBox, innerWidth);

  LayOutCommandButtons(H, W);
}

void TFrmMain::LayOutCommandButtons(int H, int W) {
  const std::array<QPushButton*, ButtonCount> row = {
      RefreshBtn, ViewBtn, EditBtn, CopyBtn, MoveBtn, MkDirBtn, DeleteBtn, InfoBtn};
  for (QPushButton* button : row)
    SetTop(*button, static_cast<int>(std::trunc(H - 1.5 * button->height())));
  // The lefts step by (W - 8) / 8 while the widths come from W / 8.
  for (int i = 0; i < ButtonCount; ++i) SetLeft(*row[i], i == 0 ? 8 : i * ((W - 8) / 8) + 8);
  for (QPushButton* button : row) SetWidth(*button, W / 8 - 8);
}
