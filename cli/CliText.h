#pragma once
// How quillmere-cli turns what is typed into card and PC paths, and paths into words.

#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "CardRules.h"
#include "DisplayText.h"
#include "FolderEntry.h"
#include "PcPaths.h"
#include "SystemPath.h"

inline QString Shown(const std::string& text) { return HandheldText(text); }
inline QString ShownPc(const std::string& text) { return PcText(text); }
// A card path as typed, in the card's own spelling of its names.
inline std::string CardText(const QString& typed) {
  const std::string local = PcPathFromQt(typed);
  return CardNameOf(local).value_or(local);
}
inline std::string PcBytes(const QString& typed) { return PcPathFromQt(QDir::toNativeSeparators(typed)); }
inline QString Quoted(const std::string& text) { return QLatin1Char('\'') + Shown(text) + QLatin1Char('\''); }
inline QString QuotedPc(const std::string& text) { return QLatin1Char('\'') + ShownPc(text) + QLatin1Char('\''); }

// The PC path of a file below a copied card folder: the card's separators become the
// PC's, its names the PC's spelling of them.
inline std::string PcRelative(const std::string& cardFolder, const std::string& below) {
  std::string relative = PcNameOf(cardFolder.substr(below.size()));
  std::replace(relative.begin(), relative.end(), CardSeparator, PcSeparator);
  return relative;
}

inline std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != PcSeparator) folder += PcSeparator;
  return folder;
}

inline bool IsPcFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(SystemPath(path), error);
}
