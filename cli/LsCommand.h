#pragma once
// quillmere-cli ls: a card folder's entries, or one file's, as lines or JSON.

#include <string>
#include <vector>

#include "CardWalk.h"
#include "CliCommand.h"

class LsCommand final : public CliCommand {
 public:
  using CliCommand::CliCommand;
  void Run() override;

 private:
  void PrintListing(const std::string& folder, const std::vector<CardItem>& items);
};
