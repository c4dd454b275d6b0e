/*
 * Puts questions about copying, deleting and uploading to the user and returns the choice as a
 * value. Each question function words its text and hands it, with the button captions, to Ask,
 * which runs a modal box and returns the index of the button pressed. The callers turn that index
 * into a ReplaceAnswer or test it against 0, so the order of the captions is part of the logic.
 */
#include "Questions.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

#include "CardRules.h"
#include "DisplayText.h"
#include "FolderEntry.h"
#include "TransferFailure.h"

namespace {
// The cast to a signed type keeps any size up to 2^63 - 1 unchanged.
QString Bytes(std::uint64_t size) {
  return QCoreApplication::translate("Questions", "%1 bytes").arg(GroupedNumber(static_cast<std::int64_t>(size)));
}

// The flag must tell which side the text belongs to, since card and PC names are converted
// differently.
QString Shown(const std::string& text, bool onCard) { return onCard ? HandheldText(text) : PcText(text); }

// Longer lists go in the box's details.
constexpr std::size_t LongestListInText = 10;

// From the folder of the selection, in the card's separator whichever side it is on.
QString ShownFromSelection(const LeftOutEntry& entry) {
  // substr throws when its start lies past the end, so the length is capped at the path's size.
  // With "/music/a/b.mp3" and a length of 7, "a/b.mp3" is left; with a length of 20, nothing is.
  std::string path = entry.Path.substr(std::min(entry.SelectionFolderLength, entry.Path.size()));
  // This reason marks an entry that comes from the card. For the others the path is taken as a PC
  // one, and its slashes are changed to the card's separator.
  const bool onCard = entry.Reason == LeftOutEntry::PcCannotHold;
  if (!onCard) std::replace(path.begin(), path.end(), '/', CardSeparator);
  return Shown(path, onCard);
}

// A question box whose buttons are given in order; the answer is the index of the one pressed.
int Ask(QWidget* parent, const char* objectName, const QString& title, const QString& text, const QStringList& buttons,
        QMessageBox::Icon icon = QMessageBox::Question, const QString& details = {}) {
  // NoButton keeps standard buttons out, so the box offers only the captions given.
  QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
  box.setObjectName(QLatin1String(objectName));
  // The text holds file names; as plain text, a name such as "<b>x" is shown as it is and not read
  // as markup.
  box.setTextFormat(Qt::PlainText);
  if (!details.isEmpty()) box.setDetailedText(details);
  // Holds the buttons in caption order, so the answer depends on the position in this list and not
  // on where the platform's style places a button. At least one caption is needed, as back() is
  // called below.
  std::vector<QPushButton*> pressed;
  for (const QString& caption : buttons) pressed.push_back(box.addButton(caption, QMessageBox::ActionRole));
  // Closing the box is the last answer, which is always the one that does nothing.
  box.setEscapeButton(pressed.back());
  // Enter also gives the last answer unless the user moves to another button, so a hasty key press
  // replaces or deletes nothing.
  box.setDefaultButton(pressed.back());
  box.exec();
  const auto answer = std::find(pressed.begin(), pressed.end(), box.clickedButton());
  // If no button matches, the last answer is returned: with five captions, that is 4.
  return answer == pressed.end() ? static_cast<int>(pressed.size()) - 1 : static_cast<int>(answer - pressed.begin());
}
}  // namespace

FileQuestions WindowQuestions(QWidget* parent) {
  // The callbacks hold the bare parent pointer, so they must not be called once that widget is
  // gone.
  return {[parent](const ReplaceQuestion& question) { return AskReplaceFile(parent, question); },
          [parent](const std::vector<LeftOutEntry>& leftOut) { return AskGoOnWithout(parent, leftOut); },
          [parent](std::uint64_t needed, std::uint32_t free) { return AskGoOnDespiteSpace(parent, needed, free); }};
}

ReplaceAnswer AskReplaceFile(QWidget* parent, const ReplaceQuestion& question) {
  const bool onCard = question.DestOnCard;
  // One arg call fills all four markers in a single pass. With chained calls, a file named "%2"
  // would have its own name filled in by the next value.
  QString text = QCoreApplication::translate(
                     "Questions",
                     "'%1' already exists in '%2'.\n\nReplace the existing file (%3)\nwith the one being copied (%4)?")
                     .arg(Shown(question.Name, onCard), Shown(question.DestFolder, onCard),
                          Bytes(question.ExistingSize), Bytes(question.NewSize));
  // Both come from this copy: each is named by where it comes from.
  if (question.WithinCopy) {
    // The shared name and folder belong to the destination, but the two sources lie on the other
    // side, hence !onCard for them. In a copy to the card, the sources are shown as PC text and
    // the clashing name as card text.
    text = QCoreApplication::translate("Questions",
                                       "Two of the entries being copied would both be '%1' in '%2'%3.\n\n"
                                       "Replace '%4' (%5)\nwith '%6' (%7)?")
               .arg(Shown(question.Name, onCard), Shown(question.DestFolder, onCard),
                    onCard ? QCoreApplication::translate("Questions", " (the card does not tell upper from lower case)")
                           : QString(),
                    Shown(question.EarlierSource, !onCard), Bytes(question.ExistingSize),
                    Shown(question.NewSource, !onCard), Bytes(question.NewSize));
  }
  // Must keep the order of the captions below, since Ask returns a position: "Replace All" is
  // index 2 and gives ReplaceAll. Closing the box gives 4, Cancel.
  static constexpr ReplaceAnswer Answers[] = {ReplaceAnswer::Replace, ReplaceAnswer::Skip, ReplaceAnswer::ReplaceAll,
                                              ReplaceAnswer::SkipAll, ReplaceAnswer::Cancel};
  return Answers[Ask(
      parent, "ReplaceFileBox", QCoreApplication::translate("Questions", "Replace File"), text,
      {QCoreApplication::translate("Questions", "Replace"), QCoreApplication::translate("Questions", "Skip"),
       QCoreApplication::translate("Questions", "Replace All"), QCoreApplication::translate("Questions", "Skip All"),
       QCoreApplication::translate("Questions", "Cancel")})];
}

bool AskGoOnWithout(QWidget* parent, const std::vector<LeftOutEntry>& leftOut) {
  // The lines are built before the wording is chosen, because they go either into the text or into
  // the details.
  QStringList lines;
  for (const LeftOutEntry& entry : leftOut)
    //: An entry left out, then why ("its name holds a character the card cannot hold").
    lines << QCoreApplication::translate("Questions", "%1: %2")
                 .arg(ShownFromSelection(entry), LeftOutReason(entry.Reason));
  const int count = static_cast<int>(leftOut.size());
  // Ten entries are still listed in the text; from eleven on, the text gives only their number.
  const bool inDetails = leftOut.size() > LongestListInText;
  // Whole sentences, so that each language words them its own way.
  const QString text = inDetails
                           ? QCoreApplication::translate("Questions",
                                                         "These %n entries cannot be copied; the details list them.\n\n"
                                                         "Copy the rest without them?",
                                                         nullptr, count)
                       : count == 1 ? QCoreApplication::translate("Questions",
                                                                  "This entry cannot be copied:\n\n%1\n\n"
                                                                  "Copy the rest without it?")
                                          .arg(lines.join(QLatin1Char('\n')))
                                    : QCoreApplication::translate("Questions",
                                                                  "These entries cannot be copied:\n\n%1\n\n"
                                                                  "Copy the rest without them?",
                                                                  nullptr, count)
                                          .arg(lines.join(QLatin1Char('\n')));
  // Index 0 is "Copy the Rest", so true means go on. Cancel and closing the box both give 1, and
  // so false.
  return Ask(parent, "LeftOutBox", QCoreApplication::translate("Questions", "Entries Left Out"), text,
             {QCoreApplication::translate("Questions", "Copy the Rest"),
              QCoreApplication::translate("Questions", "Cancel")},
             QMessageBox::Warning, inDetails ? lines.join(QLatin1Char('\n')) : QString()) == 0;
}

bool AskGoOnDespiteSpace(QWidget* parent, std::uint64_t needed, std::uint32_t free) {
  // The need can be more than 32 bits hold, so it is not narrowed to the width of the free space;
  // Bytes widens the latter instead.
  const QString text =
      QCoreApplication::translate("Questions",
                                  "The copy needs %1, but the card had only %2 free when it was last listed.\n\n"
                                  "Copy anyway? The files that do not fit will fail.")
          .arg(Bytes(needed), Bytes(free));
  return Ask(parent, "CardSpaceBox", QCoreApplication::translate("Questions", "Card Space"), text,
             {QCoreApplication::translate("Questions", "Copy Anyway"),
              QCoreApplication::translate("Questions", "Cancel")},
             QMessageBox::Warning) == 0;
}

bool AskDelete(QWidget* parent, const QString& what, int count, bool withFolders) {
  // Whole sentences, so that each language words them its own way.
  QString text;
  // An empty name means that several entries are selected, and only then is the count used. A
  // count of 3 without folders asks "Delete the 3 selected entries?".
  if (what.isEmpty()) {
    text = withFolders
               ? QCoreApplication::translate("Questions",
                                             "Delete the %n selected entries, folders with everything inside them?\n\n"
                                             "This cannot be undone.",
                                             nullptr, count)
               : QCoreApplication::translate("Questions", "Delete the %n selected entries?\n\nThis cannot be undone.",
                                             nullptr, count);
  } else {
    // The wording is chosen before the name goes in, so the name is never part of the text looked
    // up for translation.
    text = (withFolders ? QCoreApplication::translate("Questions",
                                                      "Delete '%1' and everything inside it?\n\nThis cannot be undone.")
                        : QCoreApplication::translate("Questions", "Delete '%1'?\n\nThis cannot be undone."))
               .arg(what);
  }
  // True only when "Delete" itself is pressed; closing the box counts as Cancel.
  return Ask(parent, "DeleteBox", QCoreApplication::translate("Questions", "Delete"), text,
             {QCoreApplication::translate("Questions", "Delete"), QCoreApplication::translate("Questions", "Cancel")},
             QMessageBox::Warning) == 0;
}

// Both the name and the folder are shown as card text, since the file came from the card and would
// go back there.
bool AskUploadChanged(QWidget* parent, const std::string& name, const std::string& cardFolder) {
  const QString text = QCoreApplication::translate("Questions",
                                                   "'%1' has been changed since it was copied from the card.\n\n"
                                                   "Upload it to '%2', in place of the file on the card?")
                           .arg(HandheldText(name), HandheldText(cardFolder));
  // "Yes" is index 0; closing the box counts as "No", which leaves the changed file without an
  // upload.
  return Ask(parent, "FileChangedBox", QCoreApplication::translate("Questions", "File Changed"), text,
             {QCoreApplication::translate("Questions", "Yes"), QCoreApplication::translate("Questions", "No")}) == 0;
}
