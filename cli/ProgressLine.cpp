/*
 * Redraws one terminal line per file from the statuses passed to Show. Entry is set while a line
 * is open, so End and Close do nothing without one.
 */
#include "ProgressLine.h"

#include <QIODevice>

#include <algorithm>

#include "ConsoleText.h"
#include "DisplayText.h"
#include "RunProgressText.h"
#include "TransferFailure.h"

namespace {
constexpr int RedrawMs = 100;
}  // namespace

void ProgressLine::Show(const TransferStatus& status) {
  if (!status.IsCopy()) return;
  if (status.Finished()) return End();
  const TransferStatus::EntryKey entry = status.Entry();
  // Bytes left only fall within one copy, so a rise under the same key, say from 2000 to 9000,
  // starts a new line.
  if (entry != Entry || status.BytesLeft > Left) {
    End();
    Entry = entry;
    Name = FileNameText(status);
    Total = status.TotalSize;
    Clock.start();
    SinceDrawn.invalidate();
  }
  Left = status.BytesLeft;
  // A new line is drawn at once, later ones at most every 100 ms.
  if (!SinceDrawn.isValid() || SinceDrawn.hasExpired(RedrawMs)) Draw(false);
}

void ProgressLine::End() {
  if (!Entry) return;
  Left = 0;
  Draw(true);
  Close();
}

void ProgressLine::Close() {
  if (!Entry) return;
  WriteText(Err, QStringLiteral("\n"));
  Entry.reset();
}

void ProgressLine::Draw(bool final) {
  SinceDrawn.start();
  // Keeps the subtraction from wrapping when more is left than the total.
  const std::uint32_t done = Total - std::min(Left, Total);
  // At least 1 ms, so the rate never divides by zero: 500000 bytes in 2000 ms show as 250.0 kB/s.
  const double seconds = std::max<qint64>(Clock.elapsed(), 1) / 1000.0;
  const double rate = done / seconds;
  const QString remaining = final      ? tr("done")
                            : rate > 0 ? tr("%1 left").arg(MinutesAndSeconds(Left / rate))
                                       : tr("--:-- left");
  const QString line = tr("%1  %2 of %3 bytes  %4 kB/s  %5")
                           .arg(Name)
                           .arg(GroupedNumber(done))
                           .arg(GroupedNumber(Total))
                           .arg(rate / 1000.0, 0, 'f', 1)
                           .arg(remaining);
  // Back to the line's start, and the line cleared.
  WriteText(Err, QStringLiteral("\r\x1b[K") + line);
}
