#include "RunProgressText.h"

#include <algorithm>

#include "FolderEntry.h"

QString FileOfFilesText(const TransferStatus& status) {
  if (status.FileCount == 0) return {};
  return QStringLiteral("File %1 of %2").arg(status.FileNumber).arg(status.FileCount);
}

QString RunBytesText(const TransferStatus& status) {
  if (status.FileCount == 0) return {};
  return QStringLiteral("%1 of %2 bytes")
      .arg(QString::fromStdString(FormatThousands(static_cast<std::int64_t>(status.RunBytesDone))),
           QString::fromStdString(FormatThousands(static_cast<std::int64_t>(status.RunBytesTotal))));
}

QString TimeLeftText(double seconds) { return QStringLiteral("Time left: ") + MinutesAndSeconds(seconds); }

QString MinutesAndSeconds(double seconds) {
  const auto whole = static_cast<long long>(seconds + 0.5);
  return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

int RunPercent(const TransferStatus& status) {
  const auto percent = [](std::uint64_t done, std::uint64_t total) {
    return static_cast<int>(std::min<std::uint64_t>(done, total) * 100 / total);
  };
  if (status.RunBytesTotal != 0) return percent(status.RunBytesDone, status.RunBytesTotal);
  if (status.RunEntries != 0) return percent(status.RunEntriesEnded, status.RunEntries);
  return 0;
}

QString PercentTitle(const TransferStatus& status, const QString& title) {
  return QStringLiteral("%1% - %2").arg(RunPercent(status)).arg(title);
}
