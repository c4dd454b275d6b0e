#pragma once
// quillmere-cli backup: the whole card copied into a PC folder, made if it is not there.

#include "CopyCommand.h"

class BackupCommand final : public CopyCommand {
  Q_DECLARE_TR_FUNCTIONS(CliRun)

 public:
  using CopyCommand::CopyCommand;
  void Run() override;
};
