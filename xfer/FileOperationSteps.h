#pragma once
// What the files of FileOperation share (FileOperation.cpp: the request, its questions
// and its queue; FileOperationDownloads.cpp: card to PC; FileOperationUploads.cpp: PC
// to card): a step of the plan and the PC lookups.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "CardRules.h"
#include "FileOperation.h"
#include "SystemPath.h"

inline bool Fits(const std::string& folder, const std::string& name) { return FitsPath(folder + name); }

// What stands at a PC path, links not followed.
inline std::filesystem::file_type PcTypeAt(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(SystemPath(path), error).type();
}

inline std::uint64_t PcSizeOf(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(SystemPath(path), error);
  return error ? 0 : size;
}

inline std::uint32_t SentSize(std::uint64_t size) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(size, 0xFFFFFFFFu));
}

// One thing the request will do, decided before anything is queued.
struct FileOperation::PlanStep {
  enum StepAction : std::uint8_t { MakePcFolder, MakeCardFolder, Download, Upload, Failure, Nothing };
  StepAction Action = Nothing;
  std::string SourceFolder;
  std::string DestFolder;
  std::string Name;
  std::uint64_t Size = 0;
  // Why a Failure step fails.
  EntryState FailsWith = EntryState::CannotStart;
  // The move's folder node that holds the source, and the node of a folder step.
  int Parent = -1;
  int Node = -1;
  std::uint64_t ReplacedSize = 0;

  bool IsFolder() const { return Action == MakePcFolder || Action == MakeCardFolder; }
};
