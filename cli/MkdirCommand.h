#pragma once
// quillmere-cli mkdir: a folder made on the card, in a folder that is there, where
// nothing holds its name.

#include <QCoreApplication>

#include "CliCommand.h"

class CardPath;

class MkdirCommand final : public CliCommand {
  Q_DECLARE_TR_FUNCTIONS(CliRun)

 public:
  using CliCommand::CliCommand;
  void Run() override;

 private:
  void Make(const CardPath& path);
  void CheckMade(const CardPath& path);
};
