/*
 * Decodes 8-bit names for display, as Latin-1 or in the locale's encoding, then replaces control
 * characters one for one, so a line break in a name cannot split the line showing it.
 */
#include "DisplayText.h"

namespace {
QString WithoutControls(QString text) {
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control) c = QChar::ReplacementCharacter;
  }
  return text;
}

qsizetype Length(std::string_view bytes) { return static_cast<qsizetype>(bytes.size()); }
}  // namespace

QString HandheldText(std::string_view bytes) {
  return WithoutControls(QString::fromLatin1(bytes.data(), Length(bytes)));
}

QString PcText(std::string_view bytes) { return WithoutControls(QString::fromLocal8Bit(bytes.data(), Length(bytes))); }
