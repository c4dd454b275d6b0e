// quillmere-cli's progress line on a terminal: the file, its bytes, the speed, the time left.

#include "CliRun.h"

#include <QIODevice>

#include <algorithm>

#include "DisplayText.h"
#include "RunProgressText.h"
#include "TransferEngine.h"
#include "TransferFailure.h"

namespace {
constexpr int ProgressRedrawMs = 100;
}  // namespace

void CliRun::ShowProgress(const TransferStatus& status) {
  if (!status.IsCopy()) return;
  if (status.Finished()) return EndProgressLine();
  const TransferStatus::EntryKey entry = status.Entry();
  if (entry != ProgressEntry || status.BytesLeft > ProgressLeft) {
    EndProgressLine();
    ProgressEntry = entry;
    ProgressName = FileNameText(status);
    ProgressTotal = status.TotalSize;
    ProgressClock.start();
    SinceDrawn.invalidate();
  }
  ProgressLeft = status.BytesLeft;
  if (!SinceDrawn.isValid() || SinceDrawn.hasExpired(ProgressRedrawMs)) DrawProgress(false);
}

// The file went through: its line shows it whole.
void CliRun::EndProgressLine() {
  if (!ProgressEntry) return;
  ProgressLeft = 0;
  DrawProgress(true);
  CloseProgressLine();
}

// Leaves the line as it stands, for a failure or a link error to follow on a line of its own.
void CliRun::CloseProgressLine() {
  if (!ProgressEntry) return;
  Write(Err, QStringLiteral("\n"));
  ProgressEntry.reset();
}

void CliRun::DrawProgress(bool final) {
  SinceDrawn.start();
  const std::uint32_t done = ProgressTotal - std::min(ProgressLeft, ProgressTotal);
  const double seconds = std::max<qint64>(ProgressClock.elapsed(), 1) / 1000.0;
  const double rate = done / seconds;
  const QString remaining = final      ? tr("done")
                            : rate > 0 ? tr("%1 left").arg(MinutesAndSeconds(ProgressLeft / rate))
                                       : tr("--:-- left");
  const QString line = tr("%1  %2 of %3 bytes  %4 kB/s  %5")
                           .arg(ProgressName)
                           .arg(GroupedNumber(done))
                           .arg(GroupedNumber(ProgressTotal))
                           .arg(rate / 1000.0, 0, 'f', 1)
                           .arg(remaining);
  // Back to the line's start, and the line cleared.
  Write(Err, QStringLiteral("\r\x1b[K") + line);
}
