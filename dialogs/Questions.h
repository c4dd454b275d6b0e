#pragma once
// The boxes that ask before a copy, move or delete goes ahead: what to do with a file
// that already exists, entries that cannot be copied, too little room on the card,
// and a delete that cannot be undone. Every word the user reads is chosen here.

#include <QString>

#include <cstdint>
#include <vector>

#include "FileOperation.h"

class QWidget;

// The planner's questions, each answered with one of the boxes below.
TFileQuestions WindowQuestions(QWidget* parent);

// "Replace File": "Replace", "Skip", "Replace All", "Skip All", "Cancel".
TReplaceAnswer AskReplaceFile(QWidget* parent, const TReplaceQuestion& question);
// Lists the entries left out; true goes on without them.
bool AskGoOnWithout(QWidget* parent, const std::vector<TLeftOut>& leftOut);
// True uploads although the card looks too small.
bool AskGoOnDespiteSpace(QWidget* parent, std::uint64_t needed, std::uint32_t free);
// "Delete": what goes, that it cannot be undone; true for "Delete". `what` is the
// entry's shown name, or empty when `count` entries are selected.
bool AskDelete(QWidget* parent, const QString& what, int count, bool withFolders);
