/*
 * Each function reads one TransferStatus snapshot, or a number taken from it, and keeps nothing
 * between calls, so they can be called in any order. The RunWalking flag is tested before the
 * totals: while it is set, the texts show what has been found so far and the percentage stays at
 * 0. After that, a zero count means there is nothing to show.
 */
#include "RunProgressText.h"

#include <QCoreApplication>

#include <algorithm>

#include "DisplayText.h"
#include "FolderEntry.h"

QString ReadingText(const TransferStatus& status) {
  std::string_view folder(status.SourceDir);
  // The folder by its name, as the card pane's path shows it; the root keeps its "\".
  if (folder.size() > 1 && folder.ends_with('\\') && !folder.ends_with(":\\")) folder.remove_suffix(1);
  return QCoreApplication::translate("RunProgressText", "Reading %1…").arg(HandheldText(folder));
}

QString FileOfFilesText(const TransferStatus& status) {
  if (status.RunWalking) return ReadingText(status);
  if (status.FileCount == 0) return {};
  // translate fills %n from FileCount and picks the plural form by it; %1 is left for the file's
  // number.
  return QCoreApplication::translate("RunProgressText", "File %1 of %n", nullptr, status.FileCount)
      .arg(status.FileNumber);
}

QString RunBytesText(const TransferStatus& status) {
  if (status.RunWalking) {
    // The count in words of its own, so that each language has its plural forms.
    const int files = static_cast<int>(status.RunFilesFound);
    // The singular is chosen here as well, since without a loaded translation the source text
    // comes back as it stands. The place is %1, not %n, so that the grouped number can go in.
    const QString filesFound = files == 1 ? QCoreApplication::translate("RunProgressText", "%1 file", nullptr, files)
                                          : QCoreApplication::translate("RunProgressText", "%1 files", nullptr, files);
    return QCoreApplication::translate("RunProgressText", "%1, %2 bytes found so far")
        .arg(filesFound.arg(GroupedNumber(files)), GroupedNumber(static_cast<std::int64_t>(status.RunBytesFound)));
  }
  if (status.FileCount == 0) return {};
  return QCoreApplication::translate("RunProgressText", "%1 of %2 bytes")
      .arg(GroupedNumber(static_cast<std::int64_t>(status.RunBytesDone)),
           GroupedNumber(static_cast<std::int64_t>(status.RunBytesTotal)));
}

QString TimeLeftText(double seconds) {
  return QCoreApplication::translate("RunProgressText", "Time left: %1").arg(MinutesAndSeconds(seconds));
}

QString MinutesAndSeconds(double seconds) {
  // Adds a half and cuts off the rest: 64.5 becomes 65, shown as "1:05". Minutes are not turned
  // into hours, so 3661 gives "61:01". The value must be finite, as converting NaN or infinity to
  // an integer is undefined.
  const auto whole = static_cast<long long>(seconds + 0.5);
  return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

int RunPercent(const TransferStatus& status) {
  // Rounds down, so 999 of 1000 is 99 and 100 appears only when all is done. A count past its
  // total is held at 100. The total must not be zero; both callers test it first.
  const auto percent = [](std::uint64_t done, std::uint64_t total) {
    return static_cast<int>(std::min<std::uint64_t>(done, total) * 100 / total);
  };
  if (status.RunWalking) return 0;
  if (status.RunBytesTotal != 0) return percent(status.RunBytesDone, status.RunBytesTotal);
  if (status.RunEntries != 0) return percent(status.RunEntriesEnded, status.RunEntries);
  return 0;
}

QString PercentTitle(const TransferStatus& status, const QString& title) {
  // The title goes in last, so a "%1" within it is left alone.
  return QStringLiteral("%1% - %2").arg(RunPercent(status)).arg(title);
}
