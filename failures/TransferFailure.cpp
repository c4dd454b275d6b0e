/*
 * Builds the sentence for a failed entry from its status snapshot. A state gives a phrase without
 * a subject, a warning about the card file may be added, and the entry's name is put in front.
 * Paths and names pass through PcText or HandheldText according to the side they belong to, and
 * the entry's kind decides which. Reasons for entries left out before a copy are separate and need
 * no snapshot.
 */
#include "TransferFailure.h"

#include <QCoreApplication>

#include "CardRules.h"
#include "DisplayText.h"

namespace {
// The phrases have no subject, because FailureText puts the quoted name before them; a new one
// must read on from a name in the same way.
QString StatusReason(const TransferStatus& status) {
  switch (status.State) {
    case EntryState::OpenFailed:
      // The PC file is the target of a download and the source otherwise, so the same state is
      // told as creating or as opening, and below as writing or as reading.
      return status.Kind == EntryKind::Download
                 ? QCoreApplication::translate("TransferFailure", "could not be created on the PC")
                 : QCoreApplication::translate("TransferFailure", "could not be opened on the PC");
    case EntryState::FileIoFailed:
      return status.Kind == EntryKind::Download
                 ? QCoreApplication::translate("TransferFailure", "could not be written on the PC")
                 : QCoreApplication::translate("TransferFailure", "could not be read on the PC");
    case EntryState::SourceChanged:
      return QCoreApplication::translate("TransferFailure", "changed on the PC while it was being sent");
    case EntryState::CannotStart:
      return QCoreApplication::translate("TransferFailure",
                                         "could not be started: its name, path or size is not usable");
    case EntryState::Refused:
      return QCoreApplication::translate("TransferFailure", "was refused by the handheld");
    case EntryState::DeviceFailed:
      return QCoreApplication::translate("TransferFailure", "failed on the handheld");
    case EntryState::UnexpectedReply:
      return QCoreApplication::translate("TransferFailure", "got an unexpected answer from the handheld");
    case EntryState::TimedOut:
      return QCoreApplication::translate("TransferFailure", "got no answer from the handheld");
    case EntryState::Disconnected:
      return QCoreApplication::translate("TransferFailure", "did not finish: the handheld was disconnected");
    case EntryState::FolderInTheWay:
      return QCoreApplication::translate("TransferFailure", "was not copied: a folder of that name is in the way");
    case EntryState::FileInTheWay:
      return QCoreApplication::translate("TransferFailure", "was not copied: a file of that name is in the way");
    case EntryState::FolderNotMade:
      return QCoreApplication::translate("TransferFailure", "could not be made as a folder on the PC");
    case EntryState::FolderUnreadable:
      return QCoreApplication::translate("TransferFailure", "could not be read on the PC");
    case EntryState::FolderNotListed:
      return QCoreApplication::translate("TransferFailure", "was not deleted: its contents could not all be listed");
    case EntryState::NameRefusedByPc:
      return QCoreApplication::translate("TransferFailure",
                                         "was not copied: Windows cannot hold that name (a device name such as CON, "
                                         "NUL, COM1 or LPT1, or a dot or space at its end)");
    // A state with no words here gives an empty reason. Because of this default the compiler does
    // not warn about a missing case, so a new failure state has to be added above by hand.
    default:
      return QString();
  }
}
}  // namespace

// An upload the handheld may still be finishing with other bytes: the card file is named.
QString FailureReason(const TransferStatus& status) {
  QString reason = StatusReason(status);
  // Added to whatever reason stands before it, for example "got no answer from the handheld;
  // gp:\SAVES\A.DAT may be incomplete on the card: delete it or copy it again". Folder and name
  // are joined with nothing between them, so DestDir has to end with its backslash.
  if (status.CardFileInDoubt())
    reason +=
        QCoreApplication::translate("TransferFailure", "; %1 may be incomplete on the card: delete it or copy it again")
            .arg(HandheldText(status.DestDir) + FileNameText(status));
  return reason;
}

// Both places of the sentence are filled by one arg call, so a file name that itself contains "%2"
// is shown as it is and does not swallow the reason.
QString FailureText(const TransferStatus& status) {
  // A folder to make has no file name; its path names it, as a listing's names the
  // card folder it reads.
  QString name = !status.FileName.empty() ? FileNameText(status) : DestDirText(status);
  // This replaces whichever name was chosen above, even a file name: a listing is known by the
  // folder it reads.
  if (status.Kind == EntryKind::ListFolder) name = SourceDirText(status);
  //: A failed entry: its name, then why it failed ("could not be written on the PC").
  return QCoreApplication::translate("TransferFailure", "'%1' %2").arg(name, FailureReason(status));
}

// The side is asked of ReadsCard, not worked out by comparing with Download as DestDirText does;
// FailureText relies on it for the folder of a ListFolder entry.
QString SourceDirText(const TransferStatus& status) {
  return status.ReadsCard() ? HandheldText(status.SourceDir) : PcText(status.SourceDir);
}

QString DestDirText(const TransferStatus& status) {
  return status.Kind == EntryKind::Download ? PcText(status.DestDir) : HandheldText(status.DestDir);
}

// A download's name is still the card's, though the file is written on the PC, so only an upload
// takes the PC's text.
QString FileNameText(const TransferStatus& status) {
  return status.Kind == EntryKind::Upload ? PcText(status.FileName) : HandheldText(status.FileName);
}

// Unlike the phrases of StatusReason, these carry their own subject ("its name", "it"), so they
// are not meant to follow a quoted name.
QString LeftOutReason(LeftOutEntry::Cause reason) {
  switch (reason) {
    case LeftOutEntry::LongName:
      // The limit is filled in from MaxCardNameLength, so the text follows the rule if the number
      // changes.
      return QCoreApplication::translate("TransferFailure", "its name is longer than the card's %1 characters")
          .arg(MaxCardNameLength);
    case LeftOutEntry::BadCharacter:
      return QCoreApplication::translate("TransferFailure", "its name holds a character the card cannot hold");
    case LeftOutEntry::Link:
      return QCoreApplication::translate("TransferFailure", "it is a link, which is never followed or copied");
    case LeftOutEntry::PcCannotHold:
      return QCoreApplication::translate("TransferFailure", "its name cannot be a name on the PC");
    case LeftOutEntry::NotOneName:
      return QCoreApplication::translate("TransferFailure", "its name is \".\", \"..\" or a path, not one name");
  }
  // Reached only by a value outside the cases. With no default in the switch, the compiler can
  // warn when a new cause has no text.
  return QString();
}

// A missing file name is not replaced by a folder path as in FailureText, since both folders have
// columns of their own.
QStringList FailureColumns(const TransferStatus& status) {
  return {SourceDirText(status), DestDirText(status), FileNameText(status), FailureReason(status)};
}
