#include "TransferProgressDialog.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <climits>
#include <vector>

#include "CaptionWidth.h"
#include "RunProgressText.h"
#include "TransferFailure.h"

namespace {
constexpr std::uint32_t SecondOfHundredths = 100;
constexpr std::size_t LongestShownText = 255;
// An estimate from the first moments of a run would jump about.
constexpr std::uint32_t TimeLeftAfterHundredths = 300;
constexpr int ButtonGap = 7;

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& bounds) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(bounds);
  button->setDefault(false);
  return button;
}

QTreeWidget* MakeFailureList(QGroupBox* parent) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(QStringLiteral("FailedTransfersList"));
  list->setAccessibleName(TransferProgressDialog::tr("Failed transfers"));
  list->setGeometry(8, 16, 569, 113);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setHeaderLabels({TransferProgressDialog::tr("Source"), TransferProgressDialog::tr("Dest"),
                         TransferProgressDialog::tr("Filename"), TransferProgressDialog::tr("Reason for failure")});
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

TransferProgressDialog::TransferProgressDialog(QWidget* owner, TransferEngine* engine, ProgressDialogState& shared)
    : FixedDialog(owner, QStringLiteral("TransferProgressDialog"), tr("File Operation"), QSize(597, 282)),
      Engine(engine),
      Shared(shared) {
  FromLabel = MakeFormLabel(this, "FromLabel", tr("From:"), QPoint(8, 8));
  FileProgressBar = new QProgressBar(this);
  FileProgressBar->setObjectName(QStringLiteral("FileProgressBar"));
  FileProgressBar->setGeometry(8, 48, 577, 17);
  FileProgressBar->setRange(0, 100);
  FileProgressBar->setValue(0);
  FileProgressBar->setTextVisible(false);
  // The labels are read by their text, figures included; the bar by its value.
  FileProgressBar->setAccessibleName(tr("Progress of the file"));
  AbortButton = MakeButton(this, "AbortButton", tr("Abort"), QRect(440, 104, 73, 25));
  BackgroundButton = MakeButton(this, "BackgroundButton", tr("Background"), QRect(520, 104, 73, 25));
  ToLabel = MakeFormLabel(this, "ToLabel", tr("To:"), QPoint(8, 24));
  QueueLeftLabel = MakeFormLabel(this, "QueueLeftLabel", tr("Remaining in queue: "), QPoint(8, 72));
  FailedTransfersBox = new QGroupBox(tr("Failed Transfers"), this);
  FailedTransfersBox->setObjectName(QStringLiteral("FailedTransfersBox"));
  FailedTransfersBox->setGeometry(8, 136, 585, 137);
  FailedTransfersList = MakeFailureList(FailedTransfersBox);
  SpeedLabel = MakeFormLabel(this, "SpeedLabel", tr("Speed: "), QPoint(440, 8));
  BlockSizeLabel = MakeFormLabel(this, "BlockSizeLabel", tr("Block size:"), QPoint(440, 28));
  FileCountLabel = MakeFormLabel(this, "FileCountLabel", QString(), QPoint(8, 88));
  RunBytesLabel = MakeFormLabel(this, "RunBytesLabel", QString(), QPoint(8, 104));
  TimeLeftLabel = MakeFormLabel(this, "TimeLeftLabel", QString(), QPoint(440, 72));

  WidenButtonsForText();
  setTabOrder(AbortButton, BackgroundButton);
  setTabOrder(BackgroundButton, FailedTransfersList);
  connect(AbortButton, &QPushButton::clicked, this, &TransferProgressDialog::AbortTransfers);
  connect(BackgroundButton, &QPushButton::clicked, this, &TransferProgressDialog::SendToBackground);

  if (!Shared.OpenDialogs.empty()) TakeFailedTransfers(*Shared.OpenDialogs.back());
  Shared.OpenDialogs.push_back(this);
}

// A translated caption longer than its button widens it leftwards from the dialog's right
// edge, Abort moving along; in English the designed places stay.
void TransferProgressDialog::WidenButtonsForText() {
  int right = BackgroundButton->geometry().right();
  for (QPushButton* button : {BackgroundButton, AbortButton}) {
    const int width = WidthForCaption(*button, button->width());
    const int left = std::min(button->x(), right - width + 1);
    button->setGeometry(left, button->y(), width, button->height());
    right = left - ButtonGap - 1;
  }
}

TransferProgressDialog::~TransferProgressDialog() { std::erase(Shared.OpenDialogs, this); }

void TransferProgressDialog::SendToBackground() {
  UserSentBack = true;
  done(BackgroundResult);
}

// The running entry goes on to its end; the dialog closes when the run ends.
void TransferProgressDialog::AbortTransfers() { Engine->AbortTransfers(); }

void TransferProgressDialog::UpdateProgress(const TransferStatus& status) {
  if (status.EndsEntryInFailure()) AddFailedTransfer(status);
  // The run's figures stand as the run ends, its last file's bytes included.
  ShowRunFigures(status);
  if (status.Finished()) {
    done(BackgroundResult);
    Shared.MeasureStarted = false;
    if (status.State == EntryState::QueueDone) Shared.RunClockStarted = false;
    return;
  }
  MeasureSpeed(status);
  ShowPaths(status);
  ShowProgress(status);
  ShowTimeLeft(status);
}

void TransferProgressDialog::MeasureSpeed(const TransferStatus& status) {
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
  SetLabelCaption(*SpeedLabel, tr("Speed: %1Kb/sec").arg(speed / 1024));
  SetLabelCaption(*BlockSizeLabel, tr("Block Size: %1Kb").arg(status.BlockSize >> 10));
  RestartSample(now, status.BytesLeft);
}

void TransferProgressDialog::RestartSample(const TimeOfDay& now, std::uint32_t bytesLeft) {
  Shared.MeasureStarted = true;
  Shared.MeasureTime = now;
  Shared.MeasureBytesLeft = bytesLeft;
}

// A path that would not fit the form's 255-character caption is left out.
void TransferProgressDialog::ShowPaths(const TransferStatus& status) {
  const std::size_t nameLength = status.FileName.size();
  const QString name = FileNameText(status);
  const bool fromFits = status.SourceDir.size() + nameLength + 7 < LongestShownText;
  SetLabelCaption(*FromLabel, fromFits ? tr("From: %1%2").arg(SourceDirText(status), name) : QString());
  const bool toFits = status.DestDir.size() + nameLength + 5 < LongestShownText;
  SetLabelCaption(*ToLabel, toFits ? tr("To: %1%2").arg(DestDirText(status), name) : QString());
}

void TransferProgressDialog::ShowProgress(const TransferStatus& status) {
  // An empty range would turn the bar into a busy indicator.
  const std::uint32_t total = std::max<std::uint32_t>(status.TotalSize, 1);
  FileProgressBar->setMaximum(BarUnits(total, total));
  FileProgressBar->setValue(BarUnits(status.TotalSize - status.BytesLeft, total));
  SetLabelCaption(*QueueLeftLabel, tr("Remaining in queue: %1").arg(status.QueueCount));
}

void TransferProgressDialog::ShowRunFigures(const TransferStatus& status) {
  SetLabelCaption(*FileCountLabel, FileOfFilesText(status));
  SetLabelCaption(*RunBytesLabel, RunBytesText(status));
}

// From the run's average speed since its first snapshot was shown; blank until a few
// seconds have passed and some bytes have moved. A run that walks the card first knows
// nothing of its bytes yet: its clock starts with its first copy, and goes on from
// there to the run's end.
void TransferProgressDialog::ShowTimeLeft(const TransferStatus& status) {
  if (status.RunWalking) {
    SetLabelCaption(*TimeLeftLabel, QString());
    return;
  }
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
    SetLabelCaption(*TimeLeftLabel, QString());
    return;
  }
  const double bytesPerSecond = double(moved) * 100.0 / double(elapsed);
  SetLabelCaption(*TimeLeftLabel, TimeLeftText(double(status.RunBytesTotal - status.RunBytesDone) / bytesPerSecond));
}

void TransferProgressDialog::AddFailedTransfer(const TransferStatus& status) { ListFailures({FailureColumns(status)}); }

void TransferProgressDialog::ListFailures(const QList<QStringList>& rows) {
  for (const QStringList& columns : rows) FailedTransfersList->addTopLevelItem(new QTreeWidgetItem(columns));
}

void TransferProgressDialog::TakeFailedTransfers(const TransferProgressDialog& beneath) {
  for (int row = 0; row < beneath.FailedTransfersList->topLevelItemCount(); ++row)
    FailedTransfersList->addTopLevelItem(beneath.FailedTransfersList->topLevelItem(row)->clone());
}
