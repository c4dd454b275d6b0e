/*
 * Builds queue entries and sorts a snapshot's state by two separate questions: both hold for
 * OpenFailed, only EndsEntryInFailure for TimedOut, only Finished for QueueDone.
 */
#include "TransferEntry.h"

#include <utility>

// Ended and KnownFailure start empty; whoever prepares the entry sets them before queuing it.
TransferEntry::TransferEntry(std::optional<std::string> sourceDir, std::optional<std::string> destDir,
                             std::optional<std::string> fileName, EntryKind kind, std::uint32_t size)
    : SourceDir(std::move(sourceDir)),
      DestDir(std::move(destDir)),
      FileName(std::move(fileName)),
      Kind(kind),
      Size(size) {}

bool TransferStatus::Finished() const {
  switch (State) {
    case EntryState::OpenFailed:
    case EntryState::FileIoFailed:
    case EntryState::SourceChanged:
    case EntryState::CannotStart:
    case EntryState::Refused:
    case EntryState::FolderInTheWay:
    case EntryState::FileInTheWay:
    case EntryState::FolderNotMade:
    case EntryState::FolderUnreadable:
    case EntryState::FolderNotListed:
    case EntryState::NameRefusedByPc:
    case EntryState::QueueDone:
      return true;
    case EntryState::Started:
    case EntryState::SizeReceived:
    case EntryState::UnexpectedReply:
    case EntryState::DeviceFailed:
    case EntryState::TimedOut:
    case EntryState::Disconnected:
      return false;
  }
  // Reached only by a value outside the enumerators; without a default label, compilers can warn
  // about a state not sorted above.
  return false;
}

bool TransferStatus::EndsEntryInFailure() const {
  switch (State) {
    case EntryState::Started:
    case EntryState::SizeReceived:
    case EntryState::QueueDone:
      return false;
    // A stray answer spoils an exchange that moves file data; the folder requests keep
    // waiting for theirs.
    case EntryState::UnexpectedReply:
      // False for MakeFolder, RemoveFolder and RemoveFile.
      return IsCopy() || Kind == EntryKind::ListFolder;
    // A state added to EntryState counts as a failure here unless it is listed above.
    default:
      return true;
  }
}
