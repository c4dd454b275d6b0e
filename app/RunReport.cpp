#include "RunReport.h"

#include <QCoreApplication>

#include "TransferEngine.h"
#include "TransferFailure.h"

void RunReport::Record(const TransferStatus& status) {
  // Every run begins with an entry starting.
  if (StartsEntry(status)) {
    RecordStart(status);
    return;
  }
  // An upload's progress carries the start's code.
  if (status.State == EntryState::Started) {
    RunningBytesLeft = status.BytesLeft;
    return;
  }
  if (Phase == RunPhase::Running && status.EndsEntryInFailure()) {
    RecordFailure(status);
    if (status.Finished() && status.QueueCount == 0) Phase = RunPhase::LastEntryFailed;
  }
  if (status.State == EntryState::QueueDone) Phase = RunPhase::Ended;
}

bool RunReport::StartsEntry(const TransferStatus& status) const {
  if (status.State != EntryState::Started) return false;
  // The same entry queued again starts over from its whole size.
  return Phase != RunPhase::Running || !EntryRunning || status.Entry() != RunningEntry ||
         status.BytesLeft > RunningBytesLeft;
}

void RunReport::RecordStart(const TransferStatus& status) {
  if (Phase != RunPhase::Running) Forget();
  Phase = RunPhase::Running;
  EntryCounted = status.Kind != EntryKind::ListFolder;
  if (EntryCounted) ++Entries;
  EntryRunning = true;
  RunningEntry = status.Entry();
  RunningBytesLeft = status.BytesLeft;
}

void RunReport::RecordFailure(const TransferStatus& status) {
  // Entries the watchdog drops from the queue fail without having started.
  if (!EntryRunning || !EntryCounted) ++Entries;
  EntryRunning = false;
  if (status.CardFileInDoubt()) InDoubt = true;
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
