#pragma once
// Names and paths from outside the program (the handheld, the disk) as they are shown,
// the same way wherever they appear: panes, status line, progress dialog, failures.

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

// The handheld's 8-bit text of no known code page, shown byte for byte (Latin-1);
// control characters become the replacement character.
QString HandheldText(std::string_view bytes);
// The PC's names in its 8-bit text (PcPathToQt); control characters become the
// replacement character.
QString PcText(std::string_view bytes);

// A count or size with its digits grouped: "1,048,576" as designed, or as the language
// chosen with GroupNumbersAs writes it ("1.048.576" in German).
QString GroupedNumber(std::int64_t number);
// From now on GroupedNumber groups digits as `locale` does; the designed format stays
// until this is called, and comes back with no locale.
void GroupNumbersAs(const std::optional<QLocale>& locale);
