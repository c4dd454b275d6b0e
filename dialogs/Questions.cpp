#include "Questions.h"

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

#include "FolderEntry.h"
#include "DisplayText.h"
#include "TransferFailure.h"

namespace {
QString Bytes(std::uint64_t size) {
  return QStringLiteral("%1 bytes").arg(QString::fromStdString(FormatThousands(static_cast<std::int64_t>(size))));
}

QString Shown(const std::string& text, bool onCard) { return onCard ? HandheldText(text) : PcText(text); }

// Longer lists go in the box's details.
constexpr std::size_t LongestListInText = 10;

// From the folder of the selection, in the card's separator whichever side it is on.
QString ShownFromSelection(const LeftOutEntry& entry) {
  std::string path = entry.Path.substr(std::min(entry.SelectionFolderLength, entry.Path.size()));
  const bool onCard = entry.Reason == LeftOutEntry::PcCannotHold;
  if (!onCard) std::replace(path.begin(), path.end(), '/', '\\');
  return Shown(path, onCard);
}

// A question box whose buttons are given in order; the answer is the index of the one pressed.
int Ask(QWidget* parent, const char* objectName, const QString& title, const QString& text,
        const QStringList& buttons, QMessageBox::Icon icon = QMessageBox::Question, const QString& details = {}) {
  QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
  box.setObjectName(QLatin1String(objectName));
  box.setTextFormat(Qt::PlainText);
  if (!details.isEmpty()) box.setDetailedText(details);
  std::vector<QPushButton*> pressed;
  for (const QString& caption : buttons) pressed.push_back(box.addButton(caption, QMessageBox::ActionRole));
  // Closing the box is the last answer, which is always the one that does nothing.
  box.setEscapeButton(pressed.back());
  box.setDefaultButton(pressed.back());
  box.exec();
  const auto answer = std::find(pressed.begin(), pressed.end(), box.clickedButton());
  return answer == pressed.end() ? static_cast<int>(pressed.size()) - 1 : static_cast<int>(answer - pressed.begin());
}
}  // namespace

FileQuestions WindowQuestions(QWidget* parent) {
  return {[parent](const ReplaceQuestion& question) { return AskReplaceFile(parent, question); },
          [parent](const std::vector<LeftOutEntry>& leftOut) { return AskGoOnWithout(parent, leftOut); },
          [parent](std::uint64_t needed, std::uint32_t free) { return AskGoOnDespiteSpace(parent, needed, free); }};
}

ReplaceAnswer AskReplaceFile(QWidget* parent, const ReplaceQuestion& question) {
  const bool onCard = question.DestOnCard;
  QString text =
      QStringLiteral("'%1' already exists in '%2'.\n\nReplace the existing file (%3)\nwith the one being copied (%4)?")
          .arg(Shown(question.Name, onCard), Shown(question.DestFolder, onCard), Bytes(question.ExistingSize),
               Bytes(question.NewSize));
  // Both come from this copy: each is named by where it comes from.
  if (question.WithinCopy) {
    text = QStringLiteral("Two of the entries being copied would both be '%1' in '%2'%3.\n\n"
                          "Replace '%4' (%5)\nwith '%6' (%7)?")
               .arg(Shown(question.Name, onCard), Shown(question.DestFolder, onCard),
                    onCard ? QStringLiteral(" (the card does not tell upper from lower case)") : QString(),
                    Shown(question.EarlierSource, !onCard), Bytes(question.ExistingSize),
                    Shown(question.NewSource, !onCard), Bytes(question.NewSize));
  }
  static constexpr ReplaceAnswer Answers[] = {ReplaceAnswer::Replace, ReplaceAnswer::Skip,
                                               ReplaceAnswer::ReplaceAll, ReplaceAnswer::SkipAll,
                                               ReplaceAnswer::Cancel};
  return Answers[Ask(parent, "ReplaceFileBox", QStringLiteral("Replace File"), text,
                     {QStringLiteral("Replace"), QStringLiteral("Skip"), QStringLiteral("Replace All"),
                      QStringLiteral("Skip All"), QStringLiteral("Cancel")})];
}

bool AskGoOnWithout(QWidget* parent, const std::vector<LeftOutEntry>& leftOut) {
  QStringList lines;
  for (const LeftOutEntry& entry : leftOut) lines << QStringLiteral("%1: %2").arg(ShownFromSelection(entry), LeftOutReason(entry.Reason));
  const bool one = leftOut.size() == 1;
  const bool inDetails = leftOut.size() > LongestListInText;
  const QString listed =
      inDetails ? QStringLiteral("These %1 entries cannot be copied; the details list them.").arg(leftOut.size())
                : QStringLiteral("%1 cannot be copied:\n\n%2")
                      .arg(one ? QStringLiteral("This entry") : QStringLiteral("These entries"), lines.join(QLatin1Char('\n')));
  const QString text =
      listed + QStringLiteral("\n\nCopy the rest without %1?").arg(one ? QStringLiteral("it") : QStringLiteral("them"));
  return Ask(parent, "LeftOutBox", QStringLiteral("Entries Left Out"), text,
             {QStringLiteral("Copy the Rest"), QStringLiteral("Cancel")}, QMessageBox::Warning,
             inDetails ? lines.join(QLatin1Char('\n')) : QString()) == 0;
}

bool AskGoOnDespiteSpace(QWidget* parent, std::uint64_t needed, std::uint32_t free) {
  const QString text = QStringLiteral("The copy needs %1, but the card had only %2 free when it was last listed.\n\n"
                                      "Copy anyway? The files that do not fit will fail.")
                           .arg(Bytes(needed), Bytes(free));
  return Ask(parent, "CardSpaceBox", QStringLiteral("Card Space"), text,
             {QStringLiteral("Copy Anyway"), QStringLiteral("Cancel")}, QMessageBox::Warning) == 0;
}

bool AskDelete(QWidget* parent, const QString& what, int count, bool withFolders) {
  QString subject = what.isEmpty() ? QStringLiteral("the %1 selected entries").arg(count) : QStringLiteral("'%1'").arg(what);
  if (withFolders) {
    subject += what.isEmpty() ? QStringLiteral(", folders with everything inside them")
                              : QStringLiteral(" and everything inside it");
  }
  const QString text = QStringLiteral("Delete %1?\n\nThis cannot be undone.").arg(subject);
  return Ask(parent, "DeleteBox", QStringLiteral("Delete"), text,
             {QStringLiteral("Delete"), QStringLiteral("Cancel")}, QMessageBox::Warning) == 0;
}

bool AskUploadChanged(QWidget* parent, const std::string& name, const std::string& cardFolder) {
  const QString text = QStringLiteral("'%1' has been changed since it was copied from the card.\n\n"
                                      "Upload it to '%2', in place of the file on the card?")
                           .arg(HandheldText(name), HandheldText(cardFolder));
  return Ask(parent, "FileChangedBox", QStringLiteral("File Changed"), text,
             {QStringLiteral("Yes"), QStringLiteral("No")}) == 0;
}
