#pragma once
// The left pane: one folder of the handheld's card, as the session's card listing
// delivers it.

#include <QMetaObject>

#include <array>
#include <optional>

#include "PaneFolder.h"

class CardListing;

class CardFolder : public PaneFolder {
 public:
  // Starts at gp:\ and idle; nothing is listed until Refresh. The listing is the session's.
  CardFolder(QTreeView* listView, QLineEdit* pathEdit, QLabel* freeLabel, CardListing* listing);
  ~CardFolder() override;

  // Asks the handheld for Path; false, with nothing sent, when the path is too long.
  bool Refresh() override;
  // A listing has been asked for and has not ended yet.
  bool Busy() const;
  // The card's free bytes as the last listing told them.
  std::optional<std::uint32_t> FreeBytes() const { return LastFree; }

 private:
  void ShowEntries();
  void ShowFreeSpace(std::uint32_t totalBytes, std::uint32_t freeBytes);

  CardListing* Listing;
  std::array<QMetaObject::Connection, 2> Shown;
  std::optional<std::uint32_t> LastFree;
};
