/*
 * Puts folder entries in the order the panes show and formats numbers. Entries come in through
 * AddFolderEntry, roughly placed, and SortFolderEntries then settles the order, comparing by group
 * first and by size or name within it.
 */
#include "FolderEntry.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {
// Only a-z change; bytes from 128 up stay as they are and, being unsigned, sort after ASCII.
unsigned char UpperByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'a' && byte <= 'z') ? byte - ('a' - 'A') : byte;
}

// The groups of the order, top first.
int Group(const FolderEntry& entry) {
  if (!entry.IsDirectory()) return 3;
  if (entry.Name == ".") return 0;
  if (entry.Name == "..") return 1;
  return 2;
}

// The groups ignore Descending, so folders stay on top either way. Equal entries compare false in
// both directions, as stable_sort requires.
bool Before(const FolderEntry& left, const FolderEntry& right, const EntryOrder& order) {
  const int leftGroup = Group(left);
  const int rightGroup = Group(right);
  if (leftGroup != rightGroup) return leftGroup < rightGroup;
  const int way = order.Descending ? -1 : 1;
  if (order.Key == EntrySortKey::Size) {
    // The sizes differ here: 5 against 9 gives true == true when ascending, so 5 goes first, and
    // true == false when descending, so it goes after.
    if (!left.IsDirectory() && left.Size != right.Size) return (left.Size < right.Size) == (way > 0);
    return CompareNames(left.Name, right.Name) < 0;
  }
  return way * CompareNames(left.Name, right.Name) < 0;
}
}  // namespace

void AddFolderEntry(FolderEntries& entries, std::unique_ptr<FolderEntry> entry) {
  if (entry->IsDirectory())
    entries.push_front(std::move(entry));
  else
    entries.push_back(std::move(entry));
}

int CompareNames(std::string_view left, std::string_view right) {
  const std::size_t common = std::min(left.size(), right.size());
  for (std::size_t i = 0; i < common; ++i) {
    const unsigned char a = UpperByte(left[i]);
    const unsigned char b = UpperByte(right[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  // The shorter name ends first: its terminating zero is the smaller byte.
  if (left.size() == right.size()) return 0;
  return left.size() < right.size() ? -1 : 1;
}

// Sorts indices rather than entries, so the old positions stay known: C, A, B gives sorted {1, 2,
// 0} and rowOf {2, 0, 1}. The entries move only after the sort, as a moved-from pointer is null
// and could not be compared.
std::vector<std::size_t> SortFolderEntries(FolderEntries& entries, const EntryOrder& order) {
  std::vector<std::size_t> sorted(entries.size());
  std::iota(sorted.begin(), sorted.end(), std::size_t{0});
  std::stable_sort(sorted.begin(), sorted.end(),
                   [&](std::size_t left, std::size_t right) { return Before(*entries[left], *entries[right], order); });
  std::vector<std::size_t> rowOf(entries.size());
  FolderEntries reordered;
  for (std::size_t row = 0; row < sorted.size(); ++row) {
    rowOf[sorted[row]] = row;
    reordered.push_back(std::move(entries[sorted[row]]));
  }
  entries.swap(reordered);
  return rowOf;
}

std::string FormatThousands(std::int64_t number) {
  // The magnitude as unsigned, so that the most negative number has one too.
  const std::uint64_t magnitude =
      number < 0 ? ~static_cast<std::uint64_t>(number) + 1 : static_cast<std::uint64_t>(number);
  const std::string digits = std::to_string(magnitude);
  std::string grouped;
  grouped.reserve(digits.size() + digits.size() / 3 + 1);
  if (number < 0) grouped += '-';
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // "1048576" has 7 digits, so commas go in at i = 1 and i = 4, where 6 and 3 digits remain; i =
    // 0 is left out so that "123456" does not start with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}
