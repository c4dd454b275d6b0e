#pragma once
// Names and paths from outside the program (the handheld, the disk) as they are shown,
// the same way wherever they appear: panes, status line, progress dialog, failures.

#include <QString>

#include <string_view>

// The handheld's 8-bit text of no known code page, shown byte for byte (Latin-1);
// control characters become the replacement character.
QString HandheldText(std::string_view bytes);
// The PC's names in the locale's 8-bit text; control characters become the
// replacement character.
QString PcText(std::string_view bytes);
