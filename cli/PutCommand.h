#pragma once
// quillmere-cli put: PC files, and with -r PC folders, copied into a card folder.

#include <optional>
#include <string>

#include "CopyCommand.h"

class PutCommand final : public CopyCommand {
  Q_DECLARE_TR_FUNCTIONS(CliRun)

 public:
  using CopyCommand::CopyCommand;
  void Run() override;

 private:
  void PutInto(const std::string& cardFolder);
  std::optional<SelectedEntry> SourceOnPc(const std::string& source);
};
