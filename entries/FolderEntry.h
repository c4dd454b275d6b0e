#pragma once
// One entry of a folder listing and the order the panes show entries in. Free of
// widgets, so that a listing can be taken without a window.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A pane's path is 8-bit text of at most this many characters.
inline constexpr std::size_t MaxPanePathLength = 255;

struct FolderEntry {
  FolderEntry(std::string name, std::int64_t size, std::uint32_t attributes)
      : Name(std::move(name)), Size(size), Attributes(attributes) {}

  bool IsDirectory() const { return (Attributes & 1) != 0; }

  std::string Name;  // without any path
  std::int64_t Size;
  std::int32_t IconIndex = -1;  // -1: not looked up yet or not found
  std::uint32_t Attributes;     // bit 0: a folder
};

inline bool IsDotEntry(const FolderEntry& entry) { return entry.Name == "." || entry.Name == ".."; }

using FolderEntries = std::deque<std::unique_ptr<FolderEntry>>;

// Folders go to the front, files to the back, as they arrive.
void AddFolderEntry(FolderEntries& entries, std::unique_ptr<FolderEntry> entry);
// Byte order with a-z taken as A-Z; negative, zero or positive like strcmp.
int CompareNames(std::string_view left, std::string_view right);

// What a pane's rows are sorted by: the header's columns.
enum class EntrySortKey { Name = 0, Size = 1 };
struct EntryOrder {
  EntrySortKey Key = EntrySortKey::Name;
  bool Descending = false;
};

// "." and ".." on top, then the other folders, then the files, each group by the key.
// Folders show no size, so by size they stay in name order; files of one size go by
// name. Entries the order cannot tell apart keep their order. Gives, for each entry,
// the row it stands at now.
std::vector<std::size_t> SortFolderEntries(FolderEntries& entries, const EntryOrder& order = {});

// Decimal digits with "," between groups of three.
std::string FormatThousands(std::int64_t number);
