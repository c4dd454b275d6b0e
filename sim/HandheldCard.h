#pragma once
// The simulated handheld's SmartMedia card: a folder of the PC reached only through
// gp:\ paths. Every path comes from the PC and is treated as outside input: nothing
// outside the card folder is ever named, and symbolic links are never followed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Packet.h"

struct CardEntry {
  std::string Name;
  bool IsFolder = false;
  std::uint32_t Size = 0;
};

class HandheldCard {
 public:
  // With `usedSummedOnce`, the used space is summed at the first request for it and
  // kept, as a FAT card keeps its count of free clusters; changes made after that do
  // not move it. Benchmarks on trees of many thousand files take it, since summing
  // them for every listing's closing space request would cost more than the PC's side.
  HandheldCard(std::filesystem::path folder, std::uint64_t size, bool usedSummedOnce = false);

  const std::filesystem::path& Folder() const { return Root; }

  // The PC folder a card folder path stands for (the root included); nothing when the
  // path is not a well-formed card path.
  std::optional<std::filesystem::path> ResolveFolder(std::string_view cardPath) const;
  // Like ResolveFolder, but the path must name something inside the root.
  std::optional<std::filesystem::path> ResolveEntry(std::string_view cardPath) const;

  // The folder's entries as the card shows them, "." and ".." first below the root;
  // nothing when the path does not name a folder.
  std::optional<std::vector<CardEntry>> List(std::string_view cardPath) const;

  std::uint32_t TotalBytes() const;
  std::uint32_t FreeBytes() const;

  bool MakeFolder(std::string_view cardPath) const;
  // Only an empty folder goes: a FAT card's file system removes nothing recursively.
  bool DeleteFolder(std::string_view cardPath) const;
  bool DeleteFile(std::string_view cardPath) const;

 private:
  std::optional<std::filesystem::path> Resolve(std::string_view cardPath, bool rootAllowed) const;
  bool CrossesLink(const std::filesystem::path& relative) const;
  std::uint64_t UsedBytes() const;

  std::filesystem::path Root;
  std::uint64_t Size;
  bool UsedSummedOnce;
  mutable std::optional<std::uint64_t> SummedUsed;
};
