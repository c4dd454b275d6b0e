#include "CopyCommand.h"

#include "CliRun.h"
#include "CliText.h"
#include "TransferFailure.h"

CopyCommand::CopyCommand(CliRun& cli, const CliRequest& request) : CliCommand(cli, request), Line(cli.ErrorOutput()) {}

void CopyCommand::RunCopy(CopyRequest request) {
  Cli.PlanRun(Answers(), [this] { Cli.Finish(); }).Copy(std::move(request));
}

void CopyCommand::SelectWholeFolder(const std::string& folder, std::vector<SelectedEntry>& selection) {
  for (const CardItem& item : Cli.Listing(folder)) selection.push_back(SelectedOnCard(item));
  for (const CardItem& item : Cli.Unusable(folder)) selection.push_back(SelectedOnCard(item));
}

SelectedEntry CopyCommand::SelectedOnCard(const CardItem& item) {
  return {item.Name, item.IsFolder, item.Size, item.Folder};
}

// Asked nothing, the command answers for the user: a file already there is replaced
// only with --force, a second source of one destination name is always left out, and
// the copy goes on without the entries the other side cannot hold. The handheld
// refuses what does not fit on its card, and that refusal is told.
FileQuestions CopyCommand::Answers() {
  return {[this](const ReplaceQuestion& question) { return AnswerReplace(question); },
          [this](const std::vector<LeftOutEntry>& leftOut) {
            for (const LeftOutEntry& entry : leftOut) ReportLeftOut(entry);
            return true;
          },
          [](std::uint64_t, std::uint32_t) { return true; }};
}

ReplaceAnswer CopyCommand::AnswerReplace(const ReplaceQuestion& question) {
  if (question.WithinCopy) {
    const std::string written = question.DestFolder + question.EarlierName;
    const QString text = tr("'%1' was left out: '%2' of this command goes to %3 already");
    if (question.DestOnCard) {
      Cli.Fail(text.arg(ShownPc(question.NewSource), ShownPc(question.EarlierSource), Quoted(written)));
    } else {
      Cli.Fail(text.arg(Shown(question.NewSource), Shown(question.EarlierSource), QuotedPc(written)));
    }
    return ReplaceAnswer::Skip;
  }
  const std::string dest = question.DestFolder + question.Name;
  if (Request.Force) return ReplaceAnswer::Replace;
  if (question.DestOnCard) {
    Cli.Fail(tr("%1 is already on the card: skipped (--force replaces it)").arg(Quoted(dest)));
  } else {
    Cli.Fail(tr("'%1' is already in '%2': skipped (--force replaces it)")
                 .arg(ShownPc(question.Name), ShownPc(question.DestFolder)));
  }
  return ReplaceAnswer::Skip;
}

void CopyCommand::ReportLeftOut(const LeftOutEntry& entry) {
  // Only a name from the handheld can be one the PC cannot hold.
  if (entry.Reason == LeftOutEntry::PcCannotHold) {
    Cli.Fail(tr("%1 was left out: its name cannot be used as a file name").arg(Quoted(entry.Path)));
    return;
  }
  Cli.Fail(tr("'%1' was left out: %2").arg(ShownPc(entry.Path), LeftOutReason(entry.Reason)));
}

// An entry that found the other kind at its destination, in the command's own words;
// empty for any other failure.
QString CopyCommand::FailedEntryText(const TransferStatus& status) const {
  const bool fileInTheWay = status.State == EntryState::FileInTheWay;
  if (!fileInTheWay && status.State != EntryState::FolderInTheWay) return {};
  const std::string fileName = status.FileName;
  if (status.Kind == EntryKind::Upload) {
    const std::string cardPath = status.DestDir + CardNameOf(fileName).value_or(fileName);
    return fileInTheWay ? tr("%1 is the name of a file on the card").arg(Quoted(cardPath))
                        : tr("%1 is the name of a folder on the card").arg(Quoted(cardPath));
  }
  // A card folder whose PC folder a file holds the name of.
  if (fileInTheWay) {
    return tr("'%1' could not be made as a folder on the PC").arg(ShownPc(status.DestDir + PcNameOf(fileName)));
  }
  // Without --force, whatever holds the name is kept, as a file there would be.
  if (Request.Force) return {};
  return tr("'%1' is already in '%2': skipped (--force replaces it)").arg(Shown(fileName), ShownPc(status.DestDir));
}
