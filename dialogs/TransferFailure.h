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
// A snapshot's text fields as shown, each in the text of the side it names: a
// download goes from the handheld to the PC; every other kind has the handheld as
// its destination, and an upload's file name is the PC's.
QString SourceDirText(const sXFerStatus& status);
QString DestDirText(const sXFerStatus& status);
QString FileNameText(const sXFerStatus& status);
