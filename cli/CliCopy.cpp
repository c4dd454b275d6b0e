// quillmere-cli get, backup and put: files and folder trees copied both ways. What is
// typed is checked here; the copy is planned by the window's own planner, whose
// questions the command answers by its options, naming on stderr each entry it skips
// or leaves out.

#include "CliRun.h"

#include <QIODevice>

#include <filesystem>
#include <system_error>

#include "CliText.h"
#include "FileOperation.h"
#include "SystemPath.h"
#include "TransferFailure.h"

namespace fs = std::filesystem;

namespace {
SelectedEntry SelectedOnCard(const CardItem& item) { return {item.Name, item.IsFolder, item.Size, item.Folder}; }
}  // namespace

// Asked nothing, the command answers for the user: a file already there is replaced
// only with --force, a second source of one destination name is always left out, and
// the copy goes on without the entries the other side cannot hold. The handheld
// refuses what does not fit on its card, and that refusal is told.
FileQuestions CliRun::CopyAnswers() {
  return {[this](const ReplaceQuestion& question) { return AnswerReplace(question); },
          [this](const std::vector<LeftOutEntry>& leftOut) {
            for (const LeftOutEntry& entry : leftOut) ReportLeftOut(entry);
            return true;
          },
          [](std::uint64_t, std::uint32_t) { return true; }};
}

ReplaceAnswer CliRun::AnswerReplace(const ReplaceQuestion& question) {
  if (question.WithinCopy) {
    const std::string written = question.DestFolder + question.EarlierName;
    const QString text = tr("'%1' was left out: '%2' of this command goes to %3 already");
    if (question.DestOnCard) {
      Fail(text.arg(ShownPc(question.NewSource), ShownPc(question.EarlierSource), Quoted(written)));
    } else {
      Fail(text.arg(Shown(question.NewSource), Shown(question.EarlierSource), QuotedPc(written)));
    }
    return ReplaceAnswer::Skip;
  }
  const std::string dest = question.DestFolder + question.Name;
  if (Request.Force) return ReplaceAnswer::Replace;
  if (question.DestOnCard) {
    Fail(tr("%1 is already on the card: skipped (--force replaces it)").arg(Quoted(dest)));
  } else {
    Fail(tr("'%1' is already in '%2': skipped (--force replaces it)")
             .arg(ShownPc(question.Name), ShownPc(question.DestFolder)));
  }
  return ReplaceAnswer::Skip;
}

void CliRun::ReportLeftOut(const LeftOutEntry& entry) {
  // Only a name from the handheld can be one the PC cannot hold.
  if (entry.Reason == LeftOutEntry::PcCannotHold) {
    Fail(tr("%1 was left out: its name cannot be used as a file name").arg(Quoted(entry.Path)));
    return;
  }
  Fail(tr("'%1' was left out: %2").arg(ShownPc(entry.Path), LeftOutReason(entry.Reason)));
}

// An entry that found the other kind at its destination, in the command's own words;
// empty for any other failure.
QString CliRun::InTheWayText(const TransferStatus& status) const {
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

void CliRun::RunCopy(CopyRequest request) {
  PlanRun([this] { Finish(); }).Copy(std::move(request));
}

void CliRun::RunGet() {
  const std::vector<CardPath> paths = CardOperands(Request.Operands.size() - 1);
  ListParents(paths, [this, paths] {
    const QString folderNeedsR = tr("%1 is a folder: use -r to copy folders");
    CopyRequest request;
    request.FromCard = true;
    request.DestFolder = WithSlash(PcBytes(Request.Operands.back()));
    for (const CardPath& path : paths) {
      if (!path.IsRoot()) {
        if (const std::optional<CardItem> item = OperandEntry(path, folderNeedsR))
          request.Selection.push_back(SelectedOnCard(*item));
      } else if (Request.Recursive) {
        SelectWholeFolder(CardRoot, request.Selection);
      } else {
        Fail(folderNeedsR.arg(Quoted(path.Text())));
      }
    }
    RunCopy(std::move(request));
  });
}

void CliRun::RunBackup() {
  const std::string pcFolder = PcBytes(Request.Operands.front());
  std::error_code error;
  fs::create_directories(SystemPath(pcFolder), error);
  if (!IsPcFolder(pcFolder)) {
    Fail(tr("'%1' could not be made as a folder on the PC").arg(Request.Operands.front()));
    return Finish();
  }
  ListFolders({CardRoot}, [this, pcFolder] {
    if (!ListedInFull(CardRoot)) return Finish();
    CopyRequest request;
    request.FromCard = true;
    request.DestFolder = WithSlash(pcFolder);
    SelectWholeFolder(CardRoot, request.Selection);
    RunCopy(std::move(request));
  });
}

// Everything the folder's listing found, names the PC cannot use included: the planner
// names those as left out.
void CliRun::SelectWholeFolder(const std::string& folder, std::vector<SelectedEntry>& selection) {
  for (const CardItem& item : Listings[folder]) selection.push_back(SelectedOnCard(item));
  for (const CardItem& item : UnusableNames[folder]) selection.push_back(SelectedOnCard(item));
}

void CliRun::RunPut() {
  const CardPath destination = *CardPath::Parse(CardText(Request.Operands.back()));
  const std::string cardFolder = destination.FolderText();
  const auto listAndPut = [this, cardFolder] {
    ListFolders({cardFolder}, [this, cardFolder] {
      // Without the whole listing, a file on the card could be replaced unasked.
      if (!ListedInFull(cardFolder)) return Finish();
      PutInto(cardFolder);
    });
  };
  if (destination.IsRoot()) return listAndPut();
  WithCardEntry(destination, [this, destination, listAndPut](const CardItem& item) {
    if (item.IsFolder) return listAndPut();
    Fail(tr("%1 is not a folder on the card").arg(Quoted(destination.Text())));
    Finish();
  });
}

void CliRun::PutInto(const std::string& cardFolder) {
  CopyRequest request;
  request.DestFolder = cardFolder;
  request.DestListing = Listings[cardFolder];
  if (Space) request.CardFree = Space->second;
  for (qsizetype i = 0; i + 1 < Request.Operands.size(); ++i) {
    if (std::optional<SelectedEntry> source = SourceOnPc(PcBytes(Request.Operands[i])))
      request.Selection.push_back(std::move(*source));
  }
  RunCopy(std::move(request));
}

// The PC entry a typed source names, or nothing when it cannot be copied as typed.
std::optional<SelectedEntry> CliRun::SourceOnPc(const std::string& source) {
  std::error_code error;
  // Made whole, so that "." or "dir/" give the folder's own name.
  const fs::path path = fs::absolute(SystemPath(source), error).lexically_normal();
  const fs::path named = path.has_filename() ? path : path.parent_path();
  const fs::file_status kind = fs::symlink_status(named, error);
  const std::string name = PcPathOf(named.filename());
  const std::string folder = WithSlash(PcPathOf(named.parent_path()));
  // A link, or a name the card cannot hold, goes to the planner, which names it as left out.
  if (named.has_filename() && (fs::is_symlink(kind) || CardCannotHold(name)))
    return SelectedEntry{name, false, 0, folder};
  if (fs::is_regular_file(kind)) return SelectedEntry{name, false, 0, folder};
  if (!fs::is_directory(kind)) {
    Fail(tr("'%1' is not on the PC").arg(ShownPc(source)));
    return std::nullopt;
  }
  if (!Request.Recursive) {
    Fail(tr("'%1' is a folder: use -r to copy folders").arg(ShownPc(source)));
    return std::nullopt;
  }
  if (!named.has_filename()) {
    Fail(tr("'%1' has no name to give a card folder").arg(ShownPc(source)));
    return std::nullopt;
  }
  return SelectedEntry{name, true, 0, folder};
}
