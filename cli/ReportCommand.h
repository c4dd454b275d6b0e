#pragma once
// quillmere-cli report: the problem report, the window's own, with the handheld or
// without it.

#include "CliCommand.h"

class ReportCommand final : public CliCommand {
 public:
  using CliCommand::CliCommand;
  void Run() override;
};
