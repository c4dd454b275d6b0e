#include "Fileprogress.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "RunProgressText.h"
#include "TransferFailure.h"

namespace {
constexpr std::uint32_t SecondOfHundredths = 100;
constexpr std::size_t LongestShownText = 255;
// An estimate from the first moments of a run would jump about.
constexpr std::uint32_t TimeLeftAfterHundredths = 300;

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& bounds) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(bounds);
  button->setDefault(false);
  return button;
}

QTreeWidget* MakeFailureList(QGroupBox* parent) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QStringLiteral("ListView1"));
  list->setAccessibleName(QStringLiteral("Failed transfers"));
  list->setGeometry(8, 16, 569, 113);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setHeaderLabels({QStringLiteral("Source"), QStringLiteral("Dest"),
                         QStringLiteral("Filename"), QStringLiteral("Reason for failure")});
  list->header()->setStretchLastSection(false);
  const int widths[] = {100, 100, 100, 200};
  for (int column = 0; column < 4; ++column) list->setColumnWidth(column, widths[column]);
  return list;
}

// The bar holds ints; a size beyond their range is shown halved, which keeps the ratio.
int BarUnits(std::uint32_t bytes, std::uint32_t total) {
  return static_cast<int>(total > INT_MAX ? bytes >> 1 : bytes);
}
}  // namespace

TFileOpProgress::TFileOpProgress(QWidget* owner, TGPXFer* xfer, TProgressShared& shared)
    : TFixedDialog(owner, QStringLiteral("FileOpProgress"), QStringLiteral("File Operation"),
                   QSize(597, 282)),
      XFer(xfer),
      Shared(shared) {
  FromLbl = MakeFormLabel(this, "FromLbl", QStringLiteral("From:"), QPoint(8, 8));
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setGeometry(8, 48, 577, 17);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  // The labels are read by their text, figures included; the bar by its value.
  ProgressBar1->setAccessibleName(QStringLiteral("Progress of the file"));
  AbortBtn = MakeButton(this, "AbortBtn", QStringLiteral("Abort"), QRect(440, 104, 73, 25));
  BackgroundBtn =
      MakeButton(this, "BackgroundBtn", QStringLiteral("Background"), QRect(520, 104, 73, 25));
  ToLbl = MakeFormLabel(this, "ToLbl", QStringLiteral("To:"), QPoint(8, 24));
  QueueRemainLbl =
      MakeFormLabel(this, "QueueRemainLbl", QStringLiteral("Remaining in queue: "), QPoint(8, 72));
  GroupBox1 = new QGroupBox(QStringLiteral("Failed Transfers"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(8, 136, 585, 137);
  ListView1 = MakeFailureList(GroupBox1);
  SpeedLbl = MakeFormLabel(this, "SpeedLbl", QStringLiteral("Speed: "), QPoint(440, 8));
  BlockSizeLbl = MakeFormLabel(this, "BlockSizeLbl", QStringLiteral("Block size:"), QPoint(440, 28));
  FileCountLbl = MakeFormLabel(this, "FileCountLbl", QString(), QPoint(8, 88));
  RunBytesLbl = MakeFormLabel(this, "RunBytesLbl", QString(), QPoint(8, 104));
  TimeLeftLbl = MakeFormLabel(this, "TimeLeftLbl", QString(), QPoint(440, 72));

  setTabOrder(AbortBtn, BackgroundBtn);
  setTabOrder(BackgroundBtn, ListView1);
  connect(AbortBtn, &QPushButton::clicked, this, &TFileOpProgress::AbortBtnClick);
  connect(BackgroundBtn, &QPushButton::clicked, this, &TFileOpProgress::BackgroundBtnClick);

  if (!Shared.OpenDialogs.empty()) TakeFailedTransfers(*Shared.OpenDialogs.back());
  Shared.OpenDialogs.push_back(this);
}

TFileOpProgress::~TFileOpProgress() { std::erase(Shared.OpenDialogs, this); }

void TFileOpProgress::BackgroundBtnClick() { done(BackgroundResult); }

// The running entry goes on to its end; the dialog closes when the run ends.
void TFileOpProgress::AbortBtnClick() { XFer->AbortTransfers(); }

void TFileOpProgress::UpdateProgress(const sXFerStatus& status) {
  if (EndsEntryInFailure(status)) AddFailedTransfer(status);
  // The run's figures stand as the run ends, its last file's bytes included.
  ShowRunFigures(status);
  if (IsFinished(status)) {
    done(BackgroundResult);
    Shared.MeasureStarted = false;
    if (status.Status == xsQueueDone) Shared.RunClockStarted = false;
    return;
  }
  MeasureSpeed(status);
  ShowPaths(status);
  ShowProgress(status);
  ShowTimeLeft(status);
}

void TFileOpProgress::MeasureSpeed(const sXFerStatus& status) {
  TimeOfDay now = ReadTimeOfDay();
  if (!Shared.MeasureStarted) {
    RestartSample(now, status.BytesLeft);
    return;
  }
  // A new entry of the run, or a minute or more since the sample (which the seconds
  // alone cannot tell from a wrap), would show a meaningless speed: the labels keep
  // what they show and the measurement starts afresh from here.
  if (MinuteOrMoreApart(Shared.MeasureTime, now)) {
    RestartSample(now, status.BytesLeft);
    return;
  }
  const std::uint32_t elapsed = HundredthsSince(Shared.MeasureTime, now);
  if (elapsed <= SecondOfHundredths) return;
  if (status.BytesLeft > Shared.MeasureBytesLeft) {
    RestartSample(now, status.BytesLeft);
    return;
  }
  const std::uint32_t moved = Shared.MeasureBytesLeft - status.BytesLeft;
  const float bytesPerSecond = static_cast<float>(double(moved) / double(elapsed) * 100.0);
  const auto speed = static_cast<std::uint64_t>(bytesPerSecond);
  SetLabelCaption(*SpeedLbl, QStringLiteral("Speed: %1Kb/sec").arg(speed / 1024));
  SetLabelCaption(*BlockSizeLbl, QStringLiteral("Block Size: %1Kb").arg(status.BlockSize >> 10));
  RestartSample(now, status.BytesLeft);
}

void TFileOpProgress::RestartSample(const TimeOfDay& now, std::uint32_t bytesLeft) {
  Shared.MeasureStarted = true;
  Shared.MeasureTime = now;
  Shared.MeasureBytesLeft = bytesLeft;
}

// A path that would not fit the form's 255-character caption is left out.
void TFileOpProgress::ShowPaths(const sXFerStatus& status) {
  const std::size_t nameLength = std::strlen(status.FileName);
  const QString name = FileNameText(status);
  const bool fromFits = std::strlen(status.SourceDir) + nameLength + 7 < LongestShownText;
  SetLabelCaption(*FromLbl, fromFits ? QStringLiteral("From: %1%2").arg(SourceDirText(status), name)
                                     : QString());
  const bool toFits = std::strlen(status.DestDir) + nameLength + 5 < LongestShownText;
  SetLabelCaption(*ToLbl, toFits ? QStringLiteral("To: %1%2").arg(DestDirText(status), name)
                                 : QString());
}

void TFileOpProgress::ShowProgress(const sXFerStatus& status) {
  // An empty range would turn the bar into a busy indicator.
  const std::uint32_t total = std::max<std::uint32_t>(status.TotalSize, 1);
  ProgressBar1->setMaximum(BarUnits(total, total));
  ProgressBar1->setValue(BarUnits(status.TotalSize - status.BytesLeft, total));
  SetLabelCaption(*QueueRemainLbl,
                  QStringLiteral("Remaining in queue: %1").arg(status.QueueCount));
}

void TFileOpProgress::ShowRunFigures(const sXFerStatus& status) {
  SetLabelCaption(*FileCountLbl, FileOfFilesText(status));
  SetLabelCaption(*RunBytesLbl, RunBytesText(status));
}

// From the run's average speed since its first snapshot was shown; blank until a few
// seconds have passed and some bytes have moved.
void TFileOpProgress::ShowTimeLeft(const sXFerStatus& status) {
  const TimeOfDay now = ReadTimeOfDay();
  if (!Shared.RunClockStarted || Shared.ClockRun != status.Run || status.RunBytesDone < Shared.RunStartBytes) {
    Shared.RunClockStarted = true;
    Shared.ClockRun = status.Run;
    Shared.RunStart = now;
    Shared.RunStartBytes = status.RunBytesDone;
  }
  const std::uint32_t elapsed = HundredthsApart(Shared.RunStart, now);
  const std::uint64_t moved = status.RunBytesDone - Shared.RunStartBytes;
  if (elapsed < TimeLeftAfterHundredths || moved == 0) {
    SetLabelCaption(*TimeLeftLbl, QString());
    return;
  }
  const double bytesPerSecond = double(moved) * 100.0 / double(elapsed);
  SetLabelCaption(*TimeLeftLbl, TimeLeftText(double(status.RunBytesTotal - status.RunBytesDone) / bytesPerSecond));
}

void TFileOpProgress::AddFailedTransfer(const sXFerStatus& status) {
  ListView1->addTopLevelItem(new QTreeWidgetItem(
      QStringList{SourceDirText(status), DestDirText(status),
                  FileNameText(status), FailureReason(status)}));
}

void TFileOpProgress::TakeFailedTransfers(const TFileOpProgress& beneath) {
  for (int row = 0; row < beneath.ListView1->topLevelItemCount(); ++row)
    ListView1->addTopLevelItem(beneath.ListView1->topLevelItem(row)->clone());
}
