// The window lays its controls out by arithmetic on its outer size, not by layouts,
// so that every control lands on the pixel the design gives at every size.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>

#include <cmath>
#include <vector>

#include "CaptionWidth.h"
#include "DesignedControls.h"
#include "MainWindow.h"
#include "Pane.h"

namespace {
// From the status bar's bottom to the outer frame's: a bar taller than designed grows up.
constexpr int StatusBarBottomGap = 55;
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

  const int statusTop = outer.height() - StatusBarBottomGap - StatusBar->height();
  const int statusWidth = outer.width() - FrameWidthAllowance;
  SetTop(*StatusBar, statusTop);
  SetWidth(*StatusBar, statusWidth);
  Panels[0]->setFixedWidth(Clamped(statusWidth - fontMetrics().horizontalAdvance(Panel1Measure)));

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
  const std::array<QPushButton*, ButtonCount> row = {RefreshButton, ViewButton,      EditButton,   CopyButton,
                                                     MoveButton,    NewFolderButton, DeleteButton, InfoButton};
  for (QPushButton* button : row) SetTop(*button, static_cast<int>(std::trunc(H - 1.5 * button->height())));
  // The lefts step by (W - 8) / 8 while the widths come from W / 8.
  const int designed = W / 8 - 8;
  std::array<int, ButtonCount> widths;
  widths.fill(designed);
  WidenForText(row, widths);
  int left = 8;
  for (int i = 0; i < ButtonCount; ++i) {
    SetLeft(*row[i], left);
    SetWidth(*row[i], widths[i]);
    left += widths[i] + (W - 8) / 8 - designed;
  }
}

// A translated caption longer than its button widens it; the buttons whose captions
// leave room give it up in equal parts. In English the designed widths stay.
void MainWindow::WidenForText(const std::array<QPushButton*, 8>& row, std::array<int, 8>& widths) const {
  int wanted = 0;
  std::vector<int> spare;
  for (int i = 0; i < ButtonCount; ++i) {
    const int need = WidthForCaption(*row[i], widths[i]);
    if (need > widths[i]) {
      wanted += need - widths[i];
      widths[i] = need;
    } else {
      spare.push_back(i);
    }
  }
  if (wanted == 0 || spare.empty()) return;
  const int share = (wanted + static_cast<int>(spare.size()) - 1) / static_cast<int>(spare.size());
  for (const int i : spare) widths[i] -= share;
}
