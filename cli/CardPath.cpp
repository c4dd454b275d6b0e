/*
 * Splits a typed card path into names, resolving "." and ".." on the way, and joins them again as
 * folder or entry text.
 */
#include "CardPath.h"

#include <algorithm>

#include "CardRules.h"

std::optional<CardPath> CardPath::Parse(std::string_view typed) {
  if (StartsWithCardDrive(typed)) typed.remove_prefix(CardDrive.size());
  CardPath path;
  while (!typed.empty()) {
    const auto end = std::find_if(typed.begin(), typed.end(), IsCardSeparator);
    const std::string_view step = typed.substr(0, static_cast<std::size_t>(end - typed.begin()));
    // The last step has no separator after it: for SONG.MP3 the min removes 8 characters, not 9.
    typed.remove_prefix(std::min(typed.size(), step.size() + 1));
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      if (path.Steps.empty()) return std::nullopt;
      path.Steps.pop_back();
      continue;
    }
    path.Steps.emplace_back(step);
  }
  return path;
}

CardPath CardPath::Parent() const {
  CardPath parent = *this;
  if (!parent.Steps.empty()) parent.Steps.pop_back();
  return parent;
}

std::string CardPath::FolderText() const {
  std::string text(CardRoot);
  for (const std::string& step : Steps) text += step + CardSeparator;
  return text;
}

std::string CardPath::Text() const {
  std::string text = FolderText();
  // Drops the closing separator of an entry; the root's text stays CardRoot.
  if (!IsRoot()) text.pop_back();
  return text;
}
