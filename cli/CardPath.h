#pragma once
// Card paths as the user types them: written as the window shows them
// (gp:\GPMM\SONG.MP3), "\" and "/" both separating, the leading "gp:" optional.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CardPath {
 public:
  // Nothing for a path that climbs above the root with "..".
  static std::optional<CardPath> Parse(std::string_view typed);

  bool IsRoot() const { return Steps.empty(); }
  // The last name; empty for the root.
  std::string Name() const { return IsRoot() ? std::string() : Steps.back(); }
  // The folder that holds it; the root for the root itself.
  CardPath Parent() const;
  // "gp:\GPMM\" for a folder request, "gp:\GPMM\SONG.MP3" for an entry.
  std::string FolderText() const;
  std::string Text() const;

 private:
  std::vector<std::string> Steps;
};
