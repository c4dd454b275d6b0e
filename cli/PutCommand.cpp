#include "PutCommand.h"

#include <filesystem>
#include <system_error>

#include "CliRun.h"
#include "CliText.h"

namespace fs = std::filesystem;

void PutCommand::Run() {
  const CardPath destination = *CardPath::Parse(CardText(Request.Operands.back()));
  const std::string cardFolder = destination.FolderText();
  const auto listAndPut = [this, cardFolder] {
    Cli.ListFolders({cardFolder}, [this, cardFolder] {
      // Without the whole listing, a file on the card could be replaced unasked.
      if (!Cli.ListedInFull(cardFolder)) return Cli.Finish();
      PutInto(cardFolder);
    });
  };
  if (destination.IsRoot()) return listAndPut();
  Cli.WithCardEntry(destination, [this, destination, listAndPut](const CardItem& item) {
    if (item.IsFolder) return listAndPut();
    Cli.Fail(tr("%1 is not a folder on the card").arg(Quoted(destination.Text())));
    Cli.Finish();
  });
}

void PutCommand::PutInto(const std::string& cardFolder) {
  CopyRequest request;
  request.DestFolder = cardFolder;
  request.DestListing = Cli.Listing(cardFolder);
  if (Cli.Space()) request.CardFree = Cli.Space()->second;
  for (qsizetype i = 0; i + 1 < Request.Operands.size(); ++i) {
    if (std::optional<SelectedEntry> source = SourceOnPc(PcBytes(Request.Operands[i])))
      request.Selection.push_back(std::move(*source));
  }
  RunCopy(std::move(request));
}

// The PC entry a typed source names, or nothing when it cannot be copied as typed.
std::optional<SelectedEntry> PutCommand::SourceOnPc(const std::string& source) {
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
    Cli.Fail(tr("'%1' is not on the PC").arg(ShownPc(source)));
    return std::nullopt;
  }
  if (!Request.Recursive) {
    Cli.Fail(tr("'%1' is a folder: use -r to copy folders").arg(ShownPc(source)));
    return std::nullopt;
  }
  if (!named.has_filename()) {
    Cli.Fail(tr("'%1' has no name to give a card folder").arg(ShownPc(source)));
    return std::nullopt;
  }
  return SelectedEntry{name, true, 0, folder};
}
