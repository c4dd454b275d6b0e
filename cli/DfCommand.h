#pragma once
// quillmere-cli df: the card's size, what is used of it and what is free, as the
// handheld tells it with the root's listing.

#include <QCoreApplication>

#include "CliCommand.h"

class DfCommand final : public CliCommand {
  Q_DECLARE_TR_FUNCTIONS(CliRun)

 public:
  using CliCommand::CliCommand;
  void Run() override;
};
