/*
 * Finds out what the path names before printing it. The root is listed at once; any other path is
 * looked up first, and then a folder is listed while a file is printed from the entry already
 * found. Both ways meet in PrintListing.
 */
#include "LsCommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "CliRun.h"
#include "CliText.h"

void LsCommand::Run() {
  // The parsed path is used unchecked, so the operand must be a valid card path by now.
  const CardPath path = *CardPath::Parse(Request.Operands.isEmpty() ? CardRoot : CardText(Request.Operands[0]));
  const auto listFolder = [this, path] {
    const std::string folder = path.FolderText();
    Cli.ListFolders({folder}, [this, folder] {
      // A listing that is not whole prints nothing, so a script never takes a part for the folder.
      if (Cli.ListedInFull(folder)) PrintListing(folder, Cli.Listing(folder));
      Cli.Finish();
    });
  };
  if (path.IsRoot()) return listFolder();
  Cli.WithCardEntry(path, [this, listFolder](const CardItem& item) {
    if (item.IsFolder) return listFolder();
    PrintListing(item.Folder, {item});
    Cli.Finish();
  });
}

void LsCommand::PrintListing(const std::string& folder, const std::vector<CardItem>& items) {
  if (Request.Json) {
    QJsonArray entries;
    for (const CardItem& item : items) {
      entries.append(QJsonObject{{QStringLiteral("name"), Shown(item.Name)},
                                 {QStringLiteral("folder"), item.IsFolder},
                                 {QStringLiteral("size"), static_cast<qint64>(item.Size)}});
    }
    const QJsonObject document{{QStringLiteral("path"), Shown(folder)}, {QStringLiteral("entries"), entries}};
    Cli.Print(QJsonDocument(document).toJson(QJsonDocument::Indented));
    return;
  }
  QByteArray text;
  for (const CardItem& item : items) {
    // Plain lines carry the card's own name bytes, where JSON has the display text; the backslash
    // marks a folder.
    const QByteArray name = QByteArray::fromStdString(item.Name) + (item.IsFolder ? "\\" : "");
    if (Request.Long) {
      const QByteArray size =
          item.IsFolder ? QByteArray("<DIR>") : QByteArray::fromStdString(FormatThousands(item.Size));
      // Sizes end in one column: "<DIR>" gets nine spaces before it to fill 14.
      text += size.rightJustified(14) + "  " + name + '\n';
    } else {
      text += name + '\n';
    }
  }
  Cli.Print(text);
}
