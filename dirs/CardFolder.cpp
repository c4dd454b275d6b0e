/*
 * Fills the pane from a card listing that answers later. Refresh empties the pane and sends the
 * request; the entries and the card's space then arrive through two signals, whose handlers fill
 * the list and the free space label.
 */
#include "CardFolder.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "CardListing.h"
#include "CardRules.h"
#include "DisplayText.h"

namespace {
constexpr int KibibyteShift = 10;

// The shift divides by 1024 and drops the remainder, so 2047 bytes read as 1.
QString Kibibytes(std::uint32_t bytes) { return GroupedNumber(bytes >> KibibyteShift); }
}  // namespace

CardFolder::CardFolder(QTreeView* listView, QLineEdit* pathEdit, QLabel* freeLabel, CardListing* listing)
    : PaneFolder(listView, pathEdit, freeLabel, HandheldPaths, CardRoot), Listing(listing) {
  // The lambdas capture this without a context object, so Qt would not drop the connections when
  // the pane goes; they are kept for the destructor to cut.
  Shown = {QObject::connect(Listing, &CardListing::EntriesReceived, [this] { ShowEntries(); }),
           QObject::connect(Listing, &CardListing::SpaceReceived,
                            [this](std::uint32_t total, std::uint32_t free) { ShowFreeSpace(total, free); })};
}

// The listing may outlive the pane.
CardFolder::~CardFolder() {
  for (const QMetaObject::Connection& connection : Shown) QObject::disconnect(connection);
}

bool CardFolder::Refresh() {
  ClearEntries();
  // When the request is refused the entries are already cleared, but the path edit keeps its old
  // text.
  if (!Listing->List(Path)) return false;
  PathEdit->setText(DisplayText(Path));
  return true;
}

bool CardFolder::Busy() const { return Listing->Busy(); }

// In the order the user picked for this pane.
void CardFolder::ShowEntries() {
  Entries = Listing->TakeEntries();
  SortEntries();
  ShowEntryCount();
}

void CardFolder::ShowFreeSpace(std::uint32_t totalBytes, std::uint32_t freeBytes) {
  LastFree = freeBytes;
  FreeLabel->setText(
      QCoreApplication::translate("CardFolder", "%1 k of %2 k free").arg(Kibibytes(freeBytes), Kibibytes(totalBytes)));
}
