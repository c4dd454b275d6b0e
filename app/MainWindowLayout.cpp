// The window lays its controls out by arithmetic on its outer size, not by layouts,
// so that every control lands on the pixel the design gives at every size.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>

#include <cmath>

#include "DesignedControls.h"
#include "MainWindow.h"
#include "Pane.h"

namespace {
constexpr int StatusBarBottomGap = 72;
constexpr int FrameWidthAllowance = 8;
constexpr int PaneGap = 30;
constexpr int PaneSpacing = 10;
constexpr int PaneFooter = 60;
constexpr int ButtonCount = 8;
const QString Panel1Measure(24, QLatin1Char('X'));
}  // namespace

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayOutControls();
}

void MainWindow::LayOutControls() {
  const QSize outer = frameGeometry().size();

  const int statusTop = outer.height() - StatusBarBottomGap;
  const int statusWidth = outer.width() - FrameWidthAllowance;
  SetTop(*StatusBar, statusTop);
  SetWidth(*StatusBar, statusWidth);
  Panels[0]->setFixedWidth(
      Clamped(statusWidth - fontMetrics().horizontalAdvance(Panel1Measure)));

  const int H = statusTop - 2;
  const int W = statusWidth;
  SetHeight(*ClientFrame, H);
  SetWidth(*ClientFrame, W);

  const int half = (W - PaneGap) / 2;
  const int paneHeight = H - PaneFooter;
  CardPane->Resize(half, paneHeight);
  PcPane->Resize(half, paneHeight);
  SetLeft(PcPane->Frame(), CardPane->Frame().x() + half + PaneSpacing);

  LayOutCommandButtons(H, W);
}

void MainWindow::LayOutCommandButtons(int H, int W) {
  const std::array<QPushButton*, ButtonCount> row = {
      RefreshButton, ViewButton, EditButton, CopyButton, MoveButton, NewFolderButton, DeleteButton, InfoButton};
  for (QPushButton* button : row)
    SetTop(*button, static_cast<int>(std::trunc(H - 1.5 * button->height())));
  // The lefts step by (W - 8) / 8 while the widths come from W / 8.
  for (int i = 0; i < ButtonCount; ++i) SetLeft(*row[i], i == 0 ? 8 : i * ((W - 8) / 8) + 8);
  for (QPushButton* button : row) SetWidth(*button, W / 8 - 8);
}
