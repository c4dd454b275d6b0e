#include "TransferEntry.h"

#include <utility>

TransferEntry::TransferEntry(std::optional<std::string> sourceDir, std::optional<std::string> destDir,
                             std::optional<std::string> fileName, std::uint8_t kind, std::uint32_t size)
    : SourceDir(std::move(sourceDir)),
      DestDir(std::move(destDir)),
      FileName(std::move(fileName)),
      Kind(kind),
      Size(size) {}
