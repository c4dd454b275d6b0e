#pragma once
// What the PC pane asks of the system's file systems, through each system's own calls.
// Paths are the pane's 8-bit texts.

#include <cstdint>
#include <functional>
#include <string>

struct PcSpace {
  std::int64_t Free = -1;  // bytes available to this user; -1 when unknown
  std::int64_t Total = -1;
};

// The space of the file system that holds the path, or of the nearest folder above it
// that exists, as a drive still has its space when a folder on it is gone.
PcSpace SpaceOf(const std::string& path);

// Calls found for each folder and regular file in the folder, "." and ".." among them
// where the system lists them; hidden and system entries are left out (on Linux and
// macOS names that begin with a dot, on Windows entries marked hidden or system), and
// so is anything that is neither a folder nor a regular file. Links are followed. A
// folder that cannot be read lists nothing.
using PcEntryFound = std::function<void(const char* name, std::int64_t size, bool folder)>;
void ListPcFolder(const std::string& path, const PcEntryFound& found);
