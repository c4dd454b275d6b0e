/*
 * Answers what a copy meets at a destination path, from two maps that share one name order.
 * AddExisting fills the first before paths are judged; Claim records each path the copy will
 * write, so that later calls to Judge see it.
 */
#include "DestinationNames.h"

#include "FolderEntry.h"

namespace {
bool CardNameLess(const std::string& left, const std::string& right) { return CompareNames(left, right) < 0; }

// Two entries of one name: a folder goes into a folder; a file and a folder stand in
// each other's way.
DestinationNames::Verdict Meeting(bool folder, bool thereFolder, DestinationNames::Verdict twoFiles) {
  if (folder && thereFolder) return DestinationNames::IntoFolder;
  if (folder) return DestinationNames::FileInTheWay;
  if (thereFolder) return DestinationNames::FolderInTheWay;
  return twoFiles;
}
}  // namespace

DestinationNames::DestinationNames() : Before(CardNameLess), Claimed(CardNameLess) {}

void DestinationNames::Clear() {
  Before.clear();
  Claimed.clear();
}

void DestinationNames::AddExisting(Existing entry) {
  // The key is copied out first, because the entry itself is moved into the map. A second entry
  // whose path differs only in case is not added.
  std::string path = entry.Path;
  Before.emplace(std::move(path), std::move(entry));
}

const DestinationNames::Existing* DestinationNames::ExistingAt(const std::string& path) const {
  const auto there = Before.find(path);
  return there == Before.end() ? nullptr : &there->second;
}

DestinationNames::Verdict DestinationNames::Judge(const std::string& path, bool folder, const Existing* there) const {
  // A claimed path hides what stood there before: a second file for a name gives ReplacesEarlier
  // even when `there` is also a file.
  if (const Writer* earlier = WriterOf(path)) return Meeting(folder, earlier->Folder, ReplacesEarlier);
  if (there != nullptr) return Meeting(folder, there->Folder, ReplacesExisting);
  return Free;
}

// A later step takes over the path, and WriterOf then returns that step.
void DestinationNames::Claim(const std::string& path, Writer writer) { Claimed.insert_or_assign(path, writer); }

const DestinationNames::Writer* DestinationNames::WriterOf(const std::string& path) const {
  const auto claimed = Claimed.find(path);
  return claimed == Claimed.end() ? nullptr : &claimed->second;
}
