// quillmere-cli ls and df: a card folder's entries, the card's space.

#include "CliRun.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "CliText.h"

// The root is an entry of no folder, so it is listed directly. Other paths are first looked up in
// their parent's listing, which tells a folder from a file; a file is then printed as a listing of
// one entry.
void CliRun::RunLs() {
  const CardPath path = *CardPath::Parse(Request.Operands.isEmpty() ? CardRoot : CardText(Request.Operands[0]));
  const auto listFolder = [this, path] {
    const std::string folder = path.FolderText();
    ListFolders({folder}, [this, folder] {
      // A listing cut short prints nothing: ListedInFull has already reported it and counted the
      // failure.
      if (ListedInFull(folder)) PrintListing(folder, Listings[folder]);
      Finish();
    });
  };
  if (path.IsRoot()) return listFolder();
  WithCardEntry(path, [this, listFolder](const CardItem& item) {
    if (item.IsFolder) return listFolder();
    PrintListing(item.Folder, {item});
    Finish();
  });
}

void CliRun::PrintListing(const std::string& folder, const std::vector<CardItem>& items) {
  if (Request.Json) {
    QJsonArray entries;
    for (const CardItem& item : items) {
      entries.append(QJsonObject{{QStringLiteral("name"), Shown(item.Name)},
                                 {QStringLiteral("folder"), item.IsFolder},
                                 {QStringLiteral("size"), static_cast<qint64>(item.Size)}});
    }
    const QJsonObject document{{QStringLiteral("path"), Shown(folder)}, {QStringLiteral("entries"), entries}};
    Write(Out, QJsonDocument(document).toJson(QJsonDocument::Indented));
    return;
  }
  QByteArray text;
  for (const CardItem& item : items) {
    // Plain text gives the card's own name bytes unconverted, where the JSON goes through Shown.
    // The trailing backslash marks a folder even without the long form.
    const QByteArray name = QByteArray::fromStdString(item.Name) + (item.IsFolder ? "\\" : "");
    if (Request.Long) {
      const QByteArray size =
          item.IsFolder ? QByteArray("<DIR>") : QByteArray::fromStdString(FormatThousands(item.Size));
      text += size.rightJustified(14) + "  " + name + '\n';
    } else {
      text += name + '\n';
    }
  }
  Write(Out, text);
}

void CliRun::RunDf() {
  // Cleared first, so that a value found below can only come from the listing asked for here.
  Space.reset();
  ListFolders({CardRoot}, [this] {
    if (!Space) {
      Fail(tr("the card's space: the handheld did not tell it"));
      return Finish();
    }
    const auto [total, free] = *Space;
    // Both numbers are unsigned: a total of 100 with 120 free would wrap round to 4294967276 used,
    // so 0 is shown instead.
    const std::uint32_t used = total >= free ? total - free : 0;
    Write(Out, QStringLiteral("%1 %2 %3\n%4 %5 %6\n")
                   .arg(QStringLiteral("Total bytes"), 16)
                   .arg(QStringLiteral("Used bytes"), 16)
                   .arg(QStringLiteral("Free bytes"), 16)
                   .arg(total, 16)
                   .arg(used, 16)
                   .arg(free, 16)
                   .toLatin1());
    Finish();
  });
}
