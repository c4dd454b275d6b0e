#include "RunReport.h"

#include <QCoreApplication>

#include "TransferEngine.h"
#include "TransferFailure.h"

namespace {
QByteArray EntryOf(const TransferStatus& status) {
  return QByteArray(status.SourceDir) + '\0' + status.DestDir + '\0' + status.FileName + '\0' + char(status.Kind);
}
}  // namespace

void RunReport::Record(const TransferStatus& status) {
  // Every run begins with an entry starting.
  if (StartsEntry(status)) {
    RecordStart(status);
    return;
  }
  // An upload's progress carries the start's code.
  if (status.Status == xsStarted) {
    RunningBytesLeft = status.BytesLeft;
    return;
  }
  if (Phase == RunPhase::Running && EndsEntryInFailure(status)) {
    RecordFailure(status);
    if (IsFinished(status) && status.QueueCount == 0) Phase = RunPhase::LastEntryFailed;
  }
  if (status.Status == xsQueueDone) Phase = RunPhase::Ended;
}

bool RunReport::StartsEntry(const TransferStatus& status) const {
  if (status.Status != xsStarted) return false;
  // The same entry queued again starts over from its whole size.
  return Phase != RunPhase::Running || !EntryRunning || EntryOf(status) != RunningEntry ||
         status.BytesLeft > RunningBytesLeft;
}

void RunReport::RecordStart(const TransferStatus& status) {
  if (Phase != RunPhase::Running) Forget();
  Phase = RunPhase::Running;
  EntryCounted = (status.Kind & 0x7F) != xkListFolder;
  if (EntryCounted) ++Entries;
  EntryRunning = true;
  RunningEntry = EntryOf(status);
  RunningBytesLeft = status.BytesLeft;
}

void RunReport::RecordFailure(const TransferStatus& status) {
  // Entries the watchdog drops from the queue fail without having started.
  if (!EntryRunning || !EntryCounted) ++Entries;
  EntryRunning = false;
  if (status.CardFileInDoubt) InDoubt = true;
  Failures.append(FailureText(status));
  FailedRows.append(FailureColumns(status));
}

void RunReport::Forget() {
  Phase = RunPhase::Ended;
  Entries = 0;
  EntryRunning = false;
  EntryCounted = false;
  InDoubt = false;
  Failures.clear();
  FailedRows.clear();
}

QStringList RunReport::FailedEntries() const {
  QStringList rows;
  for (const QStringList& columns : FailedRows) rows << columns.join(QStringLiteral(" | "));
  return rows;
}

QString RunReport::ClosingText() const {
  if (Failures.isEmpty()) return QCoreApplication::translate("RunReport", "Done.");
  return QCoreApplication::translate("RunReport", "Done. %1 of %2 failed: %3")
      .arg(Failures.size())
      .arg(Entries)
      //: Between two failed entries of the run's closing line.
      .arg(Failures.join(QCoreApplication::translate("RunReport", "; ")));
}
