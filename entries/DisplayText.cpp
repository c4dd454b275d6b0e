#include "DisplayText.h"

#include "FolderEntry.h"
#include "PcPaths.h"

namespace {
QString WithoutControls(QString text) {
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
  }
  return text;
}

qsizetype Length(std::string_view bytes) { return static_cast<qsizetype>(bytes.size()); }

// Empty while the designed format holds.
std::optional<QLocale> NumberLocale;
}  // namespace

QString HandheldText(std::string_view bytes) {
  return WithoutControls(QString::fromLatin1(bytes.data(), Length(bytes)));
}

QString PcText(std::string_view bytes) { return WithoutControls(PcPathToQt(bytes)); }

QString GroupedNumber(std::int64_t number) {
  QString grouped = QString::fromStdString(FormatThousands(number));
  // Groups of three, always: Qt leaves the first group of some locales unsplit ("1048.576").
  if (NumberLocale) grouped.replace(QLatin1Char(','), NumberLocale->groupSeparator());
  return grouped;
}

void GroupNumbersAs(const std::optional<QLocale>& locale) { NumberLocale = locale; }
