/*
 * Turns a snapshot of a running transfer into the texts and the percentage that describe the whole
 * run. Nothing is kept between calls: each result comes from the arguments alone. While the run is
 * still walking folders its totals are not used, so the texts name the folder being read and the
 * files found so far, and the percentage stays at 0. Once the walk is over, zero totals give empty
 * text rather than "0 of 0".
 */
#include "RunProgressText.h"

#include <algorithm>

#include "DisplayText.h"
#include "FolderEntry.h"

QString ReadingText(const TransferStatus& status) {
  std::string_view folder(status.SourceDir);
  // The folder by its name, as the card pane's path shows it; the root keeps its "\".
  if (folder.size() > 1 && folder.ends_with('\\') && !folder.ends_with(":\\")) folder.remove_suffix(1);
  return QStringLiteral("Reading %1…").arg(HandheldText(folder));
}

QString FileOfFilesText(const TransferStatus& status) {
  if (status.RunWalking) return ReadingText(status);
  if (status.FileCount == 0) return {};
  return QStringLiteral("File %1 of %2").arg(status.FileNumber).arg(status.FileCount);
}

QString RunBytesText(const TransferStatus& status) {
  if (status.RunWalking) {
    return QStringLiteral("%1 %2, %3 bytes found so far")
        .arg(QString::fromStdString(FormatThousands(status.RunFilesFound)),
             status.RunFilesFound == 1 ? QStringLiteral("file") : QStringLiteral("files"),
             QString::fromStdString(FormatThousands(static_cast<std::int64_t>(status.RunBytesFound))));
  }
  if (status.FileCount == 0) return {};
  return QStringLiteral("%1 of %2 bytes")
      .arg(QString::fromStdString(FormatThousands(static_cast<std::int64_t>(status.RunBytesDone))),
           QString::fromStdString(FormatThousands(static_cast<std::int64_t>(status.RunBytesTotal))));
}

QString TimeLeftText(double seconds) { return QStringLiteral("Time left: ") + MinutesAndSeconds(seconds); }

QString MinutesAndSeconds(double seconds) {
  // Rounds to the nearest second, so 59.6 becomes 60 and reads "1:00". Minutes are not split into
  // hours: 3725 seconds read "62:05".
  const auto whole = static_cast<long long>(seconds + 0.5);
  return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

int RunPercent(const TransferStatus& status) {
  // The total must not be 0, which the callers test first. Capping done at the total keeps the
  // result within 100, and the division rounds down: 199 of 200 gives 99.
  const auto percent = [](std::uint64_t done, std::uint64_t total) {
    return static_cast<int>(std::min<std::uint64_t>(done, total) * 100 / total);
  };
  if (status.RunWalking) return 0;
  if (status.RunBytesTotal != 0) return percent(status.RunBytesDone, status.RunBytesTotal);
  // With no bytes to measure by, the entries ended stand in: 3 of 4 give 75.
  if (status.RunEntries != 0) return percent(status.RunEntriesEnded, status.RunEntries);
  return 0;
}

QString PercentTitle(const TransferStatus& status, const QString& title) {
  // The title goes in last, so a "%1" inside it is left as it stands.
  return QStringLiteral("%1% - %2").arg(RunPercent(status)).arg(title);
}
