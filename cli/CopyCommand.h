#pragma once
// What quillmere-cli get, backup and put share: the copy is planned by the window's own
// planner, whose questions the command answers by its options, naming on stderr each
// entry it skips or leaves out; its files are drawn on a progress line. Each command
// checks what is typed and selects what it copies (GetCommand, BackupCommand, PutCommand).

#include <QCoreApplication>
#include <QString>

#include <string>
#include <vector>

#include "CliCommand.h"
#include "FileOperation.h"
#include "ProgressLine.h"

class CopyCommand : public CliCommand {
  Q_DECLARE_TR_FUNCTIONS(CliRun)

 public:
  CopyCommand(CliRun& cli, const CliRequest& request);
  ProgressLine* Progress() override { return &Line; }
  QString FailedEntryText(const TransferStatus& status) const override;

 protected:
  // Plans and runs the copy; the command ends with its run.
  void RunCopy(CopyRequest request);
  // Everything the folder's listing found, names the PC cannot use included: the planner
  // names those as left out.
  void SelectWholeFolder(const std::string& folder, std::vector<SelectedEntry>& selection);
  static SelectedEntry SelectedOnCard(const CardItem& item);

 private:
  FileQuestions Answers();
  ReplaceAnswer AnswerReplace(const ReplaceQuestion& question);
  void ReportLeftOut(const LeftOutEntry& entry);

  ProgressLine Line;
};
