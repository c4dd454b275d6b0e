#pragma once
// quillmere-cli get: card files, and with -r card folders, copied into a PC folder.

#include <vector>

#include "CardPath.h"
#include "CopyCommand.h"

class GetCommand final : public CopyCommand {
  Q_DECLARE_TR_FUNCTIONS(CliRun)

 public:
  using CopyCommand::CopyCommand;
  void Run() override;

 private:
  void Get(const std::vector<CardPath>& paths);
};
