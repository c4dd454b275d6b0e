#pragma once
// What a run of transfers came to, for the status bar's closing line: "Done." when
// every entry went through, otherwise which entries failed and why. A failed entry
// used to end in a bare "Done.", so the user never learnt a file was missing.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "TransferEntry.h"

class RunReport {
 public:
  // Takes each snapshot once, in queue order, as the status drain removes it.
  void Record(const TransferStatus& status);
  // "Done." or, e.g., "Done. 1 of 3 failed: 'SAVE.DAT' could not be written on the PC".
  QString ClosingText() const;
  // The failed entries of the last run, each as the progress dialog's "Failed Transfers"
  // lists it: source, destination, file name and reason, separated by " | ".
  QStringList FailedEntries() const;
  // The same, each as its four columns.
  const QList<QStringList>& FailedColumns() const { return FailedRows; }
  // An entry has started and the queue has not run empty since.
  bool RunGoesOn() const { return Phase == RunPhase::Running; }
  // The last run left card files that may be incomplete (an upload cut short after the
  // handheld began the file): its closing text names them.
  bool CardFilesInDoubt() const { return InDoubt; }

 private:
  // Ended: the queue ran empty. LastEntryFailed: an entry failed with nothing queued
  // behind it; the queue's end may or may not be reported after it, and whatever
  // starts next is a new run.
  enum class RunPhase { Running, LastEntryFailed, Ended };

  bool StartsEntry(const TransferStatus& status) const;
  void RecordStart(const TransferStatus& status);
  void RecordFailure(const TransferStatus& status);
  void Forget();

  RunPhase Phase = RunPhase::Ended;
  int Entries = 0;
  bool EntryRunning = false;
  // The running entry is counted among the run's entries: listings (a folder copy's
  // walk of the card) count only when they fail.
  bool EntryCounted = false;
  bool InDoubt = false;
  // The running entry, to tell its progress from the start of the next one.
  TransferStatus::EntryKey RunningEntry;
  std::uint32_t RunningBytesLeft = 0;
  QStringList Failures;
  QList<QStringList> FailedRows;
};
