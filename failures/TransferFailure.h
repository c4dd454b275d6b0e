#pragma once
// Failed entries in plain words, for the progress dialog's list and the status
// bar's closing text.

#include <QString>
#include <QStringList>

#include "FileOperation.h"
#include "TransferEngine.h"

// Why the entry failed, e.g. "could not be written on the PC"; for an upload that left
// its card file in doubt, the card file too, and what to do about it.
QString FailureReason(const TransferStatus& status);
// The entry's name and why it failed, e.g. "'SAVE.DAT' could not be written on the PC".
QString FailureText(const TransferStatus& status);
// A failed entry as the progress dialog's "Failed Transfers" lists it: source,
// destination, file name and reason.
QStringList FailureColumns(const TransferStatus& status);
// A snapshot's text fields as shown, each in the text of the side it names: a
// download goes from the handheld to the PC; every other kind has the handheld as
// its destination, and an upload's file name is the PC's.
QString SourceDirText(const TransferStatus& status);
QString DestDirText(const TransferStatus& status);
QString FileNameText(const TransferStatus& status);
// Why an entry is left out of a copy before anything is sent, e.g. "its name is longer
// than the card's 12 characters".
QString LeftOutReason(LeftOutEntry::Cause reason);
