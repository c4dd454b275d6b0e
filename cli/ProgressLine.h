#pragma once
// quillmere-cli's progress line on a terminal: the file being copied, its bytes, the
// speed, the time left, drawn over itself as the copy goes on.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <optional>

#include "TransferEntry.h"

class QIODevice;

class ProgressLine {
  Q_DECLARE_TR_FUNCTIONS(CliRun)

 public:
  explicit ProgressLine(QIODevice& err) : Err(err) {}

  // A copy's status: the line follows its file.
  void Show(const TransferStatus& status);
  // The file went through: its line shows it whole.
  void End();
  // Leaves the line as it stands, for a failure or a link error to follow on a line of its own.
  void Close();

 private:
  void Draw(bool final);

  QIODevice& Err;
  // The file whose line is open.
  std::optional<TransferStatus::EntryKey> Entry;
  QString Name;
  std::uint32_t Total = 0;
  std::uint32_t Left = 0;
  QElapsedTimer Clock;
  QElapsedTimer SinceDrawn;
};
