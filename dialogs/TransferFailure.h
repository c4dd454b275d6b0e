#pragma once
// Failed entries in plain words, for the progress dialog's list and the status
// bar's closing text.

#include <QString>

#include "gpxfer.h"

// True for a snapshot that reports the end of an entry that failed. A wrong
// acknowledgement of a folder or delete request is not one: the engine keeps
// waiting for the right one.
bool EndsEntryInFailure(const sXFerStatus& status);
// Why the entry failed, e.g. "could not be written on the PC".
QString FailureReason(const sXFerStatus& status);
// The entry's name and why it failed, e.g. "'SAVE.DAT' could not be written on the PC".
QString FailureText(const sXFerStatus& status);
// A snapshot's 8-bit text field as shown to the user.
QString SnapshotText(const char* field);
