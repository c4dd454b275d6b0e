/*
 * Maps paths on the simulated card to files under one PC folder and works on them there. Listing,
 * making and deleting each pass the card path through Resolve first, which checks it name by name
 * and then looks for links along the way. An operation whose path is turned down ends before it
 * touches the disk. Used space is summed from the files really in the folder, and free space is
 * the stated card size less that sum.
 */
#include "HandheldCard.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "CardFiles.h"
#include "CardRules.h"

namespace fs = std::filesystem;

namespace {
// Files this large cannot exist on a FAT card, and their size would not fit the wire.
constexpr std::uintmax_t LargestCardFile = std::numeric_limits<std::uint32_t>::max();

// The entry as the card would show it; nothing for what a FAT card cannot hold.
std::optional<CardEntry> ShownEntry(const fs::directory_entry& entry) {
  std::error_code error;
  const std::optional<std::string> name = CardNameOfFile(entry.path().filename());
  // The link test must come before the type tests, since is_directory and is_regular_file follow a
  // link and would report its target's type.
  if (!name || !IsCardName(*name) || entry.is_symlink(error)) return std::nullopt;
  if (entry.is_directory(error)) return CardEntry{*name, true, 0};
  if (!entry.is_regular_file(error)) return std::nullopt;
  const std::uintmax_t size = entry.file_size(error);
  if (error || size > LargestCardFile) return std::nullopt;
  return CardEntry{*name, false, static_cast<std::uint32_t>(size)};
}
}  // namespace

HandheldCard::HandheldCard(fs::path folder, std::uint64_t size, bool usedSummedOnce)
    : Root(std::move(folder)), Size(size), UsedSummedOnce(usedSummedOnce) {}

std::optional<fs::path> HandheldCard::ResolveFolder(std::string_view cardPath) const { return Resolve(cardPath, true); }

std::optional<fs::path> HandheldCard::ResolveEntry(std::string_view cardPath) const { return Resolve(cardPath, false); }

std::optional<fs::path> HandheldCard::Resolve(std::string_view cardPath, bool rootAllowed) const {
  if (!StartsWithCardDrive(cardPath)) return std::nullopt;
  fs::path relative;
  std::string_view rest = cardPath.substr(CardDrive.size());
  while (!rest.empty()) {
    const auto end = std::find_if(rest.begin(), rest.end(), IsCardSeparator);
    const std::string_view name = rest.substr(0, static_cast<std::size_t>(end - rest.begin()));
    // Drops the name and the separator behind it. The last name has no separator, so the count is
    // capped: with "ab" left it is min(2, 3) = 2, and the loop ends.
    rest.remove_prefix(std::min(rest.size(), name.size() + 1));
    // Empty steps and "." stay where they are; ".." and anything the card cannot
    // name (drive letters, control bytes) reject the whole path rather than guess.
    if (name.empty() || name == ".") continue;
    if (!IsCardName(name)) return std::nullopt;
    relative /= FileOfCardName(name);
  }
  // Nothing is left when the path was just the drive, or the drive with empty and "." steps.
  // Refusing that for ResolveEntry keeps the root itself from being deleted.
  if (relative.empty()) return rootAllowed ? std::optional(Root) : std::nullopt;
  if (CrossesLink(relative)) return std::nullopt;
  return Root / relative;
}

// A link inside the card folder could point anywhere on the PC.
bool HandheldCard::CrossesLink(const fs::path& relative) const {
  fs::path step = Root;
  for (const fs::path& name : relative) {
    step /= name;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(step, error);
    if (status.type() == fs::file_type::symlink) return true;
    // Nothing can exist below a missing step, so no link can follow. The path still resolves,
    // which MakeFolder needs for a new name.
    if (status.type() == fs::file_type::not_found) return false;
  }
  return false;
}

std::optional<std::vector<CardEntry>> HandheldCard::List(std::string_view cardPath) const {
  const std::optional<fs::path> folder = ResolveFolder(cardPath);
  std::error_code error;
  if (!folder || !fs::is_directory(*folder, error)) return std::nullopt;
  std::vector<CardEntry> entries;
  for (fs::directory_iterator it(*folder, error), end; !error && it != end; it.increment(error)) {
    if (std::optional<CardEntry> entry = ShownEntry(*it)) entries.push_back(std::move(*entry));
  }
  std::sort(entries.begin(), entries.end(), [](const CardEntry& a, const CardEntry& b) { return a.Name < b.Name; });
  if (*folder != Root) {
    // Added after the sort, so they stay first even when a name begins with a character that sorts
    // below ".".
    entries.insert(entries.begin(), {CardEntry{".", true, 0}, CardEntry{"..", true, 0}});
  }
  return entries;
}

std::uint64_t HandheldCard::UsedBytes() const {
  if (SummedUsed) return *SummedUsed;
  std::uint64_t used = 0;
  std::error_code error;
  for (fs::recursive_directory_iterator it(Root, error), end; !error && it != end; it.increment(error)) {
    // Kept apart from the loop's error, so a file whose size cannot be read is left out without
    // ending the walk.
    std::error_code entryError;
    if (it->is_regular_file(entryError) && !it->is_symlink(entryError)) {
      const std::uintmax_t size = it->file_size(entryError);
      if (!entryError) used += size;
    }
  }
  if (UsedSummedOnce) SummedUsed = used;
  return used;
}

std::uint32_t HandheldCard::TotalBytes() const {
  // A size of 4294967296 is reported as 4294967295 instead of wrapping to 0.
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(Size, LargestCardFile));
}

std::uint32_t HandheldCard::FreeBytes() const {
  const std::uint64_t used = UsedBytes();
  // The PC folder may hold more than the card's size, and the unsigned subtraction would then
  // wrap. With a total of 100, 40 used gives 60 and 130 used gives 0.
  return used >= TotalBytes() ? 0 : static_cast<std::uint32_t>(TotalBytes() - used);
}

bool HandheldCard::MakeFolder(std::string_view cardPath) const {
  const std::optional<fs::path> folder = ResolveEntry(cardPath);
  std::error_code error;
  // Makes one level only, so the parent must exist; a folder already there gives false.
  return folder && fs::create_directory(*folder, error);
}

bool HandheldCard::DeleteFolder(std::string_view cardPath) const {
  const std::optional<fs::path> folder = ResolveEntry(cardPath);
  std::error_code error;
  // remove would delete a file just as readily, so the type is checked first.
  if (!folder || fs::symlink_status(*folder, error).type() != fs::file_type::directory) return false;
  return fs::remove(*folder, error);
}

bool HandheldCard::DeleteFile(std::string_view cardPath) const {
  const std::optional<fs::path> file = ResolveEntry(cardPath);
  std::error_code error;
  if (!file || fs::symlink_status(*file, error).type() != fs::file_type::regular) return false;
  return fs::remove(*file, error);
}
