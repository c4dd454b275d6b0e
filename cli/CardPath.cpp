#include "CardPath.h"

#include <algorithm>

namespace {
constexpr std::string_view Root = "gp:\\";

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool StartsWithRootName(std::string_view typed) {
  return typed.size() >= 3 && (typed[0] == 'g' || typed[0] == 'G') && (typed[1] == 'p' || typed[1] == 'P') &&
         typed[2] == ':';
}
}  // namespace

std::optional<CardPath> CardPath::Parse(std::string_view typed) {
  if (StartsWithRootName(typed)) typed.remove_prefix(3);
  CardPath path;
  while (!typed.empty()) {
    const auto end = std::find_if(typed.begin(), typed.end(), IsSeparator);
    const std::string_view step = typed.substr(0, static_cast<std::size_t>(end - typed.begin()));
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
  std::string text(Root);
  for (const std::string& step : Steps) text += step + '\\';
  return text;
}

std::string CardPath::Text() const {
  std::string text = FolderText();
  if (!IsRoot()) text.pop_back();
  return text;
}
