/*
 * Translates file names between the card's Latin-1 and the PC's text, with QString in between.
 */
#include "PcPaths.h"

#include <algorithm>

std::string PcNameOf(std::string_view cardName) {
  return PcPathFromQt(QString::fromLatin1(cardName.data(), static_cast<qsizetype>(cardName.size())));
}

std::optional<std::string> CardNameOf(std::string_view pcName) {
  const QString name = PcPathToQt(pcName);
  // Tested before the Latin-1 check, which would take a replacement character for an unsupported
  // letter and give no name.
  if (PcPathFromQt(name) != pcName) return std::string(pcName);
  if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0xFF; })) return std::nullopt;
  return name.toLatin1().toStdString();
}
