#pragma once
// quillmere-cli rm: files and folders deleted from the card. Each folder is walked,
// then deleted deepest first, by the window's own planner.

#include <QCoreApplication>

#include <vector>

#include "CardPath.h"
#include "CliCommand.h"

class RmCommand final : public CliCommand {
  Q_DECLARE_TR_FUNCTIONS(CliRun)

 public:
  using CliCommand::CliCommand;
  void Run() override;

 private:
  void Delete(const std::vector<CardPath>& paths);
  void CheckGone(std::vector<CardPath> paths);
};
