#pragma once
// The figures of a whole run in words: the progress dialog's file count, bytes and
// time left, the window title's percentage, the command-line program's times.

#include <QString>

#include "TransferEngine.h"

// "File 2 of 3"; empty for a run that copies no file. While the run's command walks
// the card, what it reads: "Reading gp:\GPGAME\LEVELS…".
QString FileOfFilesText(const TransferStatus& status);
// "12,000 of 30,000 bytes"; empty for a run that copies no file. While the run's
// command walks the card, what it has found: "5 files, 3,829,225 bytes found so far".
QString RunBytesText(const TransferStatus& status);
// "Reading gp:\GPGAME\LEVELS…": the card folder a walking run lists.
QString ReadingText(const TransferStatus& status);
// "Time left: 1:05".
QString TimeLeftText(double seconds);
// Minutes and seconds, as "1:05", rounded to the second.
QString MinutesAndSeconds(double seconds);
// How far the run has come, 0 to 100: by bytes, or by entries for a run that moves
// none; 0 while the run's command walks the card.
int RunPercent(const TransferStatus& status);
// The window's title while the run goes on behind it: "42% - Quillmere".
QString PercentTitle(const TransferStatus& status, const QString& title);
