#include "RunReport.h"

#include "TransferFailure.h"
#include "gpxfer.h"

namespace {
QByteArray EntryOf(const sXFerStatus& status) {
  return QByteArray(status.SourceDir) + '\0' + status.DestDir + '\0' + status.FileName + '\0' +
         char(status.Kind);
}
}  // namespace

void TRunReport::Record(const sXFerStatus& status) {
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
  if (Phase == TPhase::Running && EndsEntryInFailure(status)) {
    RecordFailure(status);
    if (IsFinished(status) && status.QueueCount == 0) Phase = TPhase::LastEntryFailed;
  }
  if (status.Status == xsQueueDone) Phase = TPhase::Ended;
}

bool TRunReport::StartsEntry(const sXFerStatus& status) const {
  if (status.Status != xsStarted) return false;
  // The same entry queued again starts over from its whole size.
  return Phase != TPhase::Running || !EntryRunning || EntryOf(status) != RunningEntry ||
         status.BytesLeft > RunningBytesLeft;
}

void TRunReport::RecordStart(const sXFerStatus& status) {
  if (Phase != TPhase::Running) Forget();
  Phase = TPhase::Running;
  ++Entries;
  EntryRunning = true;
  RunningEntry = EntryOf(status);
  RunningBytesLeft = status.BytesLeft;
}

void TRunReport::RecordFailure(const sXFerStatus& status) {
  // Entries the watchdog drops from the queue fail without having started.
  if (!EntryRunning) ++Entries;
  EntryRunning = false;
  Failures.append(FailureText(status));
  FailedRows.append(QStringList{SourceDirText(status), DestDirText(status), FileNameText(status), FailureReason(status)}
                        .join(QStringLiteral(" | ")));
}

void TRunReport::Forget() {
  Phase = TPhase::Ended;
  Entries = 0;
  EntryRunning = false;
  Failures.clear();
  FailedRows.clear();
}

QString TRunReport::ClosingText() const {
  if (Failures.isEmpty()) return QStringLiteral("Done.");
  return QStringLiteral("Done. %1 of %2 failed: %3")
      .arg(Failures.size())
      .arg(Entries)
      .arg(Failures.join(QStringLiteral("; ")));
}
