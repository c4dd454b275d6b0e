#pragma once
// The boxes that ask before a copy, move or delete goes ahead: what to do with a file
// that already exists, entries that cannot be copied, too little room on the card,
// a delete that cannot be undone, and an edited copy of a card file that changed.
// Every word the user reads is chosen here.

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "FileOperation.h"

class QWidget;

// The planner's questions, each answered with one of the boxes below.
FileQuestions WindowQuestions(QWidget* parent);

// "Replace File": "Replace", "Skip", "Replace All", "Skip All", "Cancel".
ReplaceAnswer AskReplaceFile(QWidget* parent, const ReplaceQuestion& question);
// Lists the entries left out; true goes on without them.
bool AskGoOnWithout(QWidget* parent, const std::vector<LeftOutEntry>& leftOut);
// True uploads although the card looks too small.
bool AskGoOnDespiteSpace(QWidget* parent, std::uint64_t needed, std::uint32_t free);
// "Delete": what goes, that it cannot be undone; true for "Delete". `what` is the
// entry's shown name, or empty when `count` entries are selected.
bool AskDelete(QWidget* parent, const QString& what, int count, bool withFolders);
// "File Changed": the edited copy of the card file `name` changed on disk; true
// uploads it into `cardFolder` in place of the card's file.
bool AskUploadChanged(QWidget* parent, const std::string& name, const std::string& cardFolder);
