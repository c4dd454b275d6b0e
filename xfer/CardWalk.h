#pragma once
// Card folders and, when asked, every folder below them, listed one after another
// through the transfer engine's queue: what a copy or delete of whole folders needs
// to know before anything else is queued. The listings wait their turn like every
// other exchange, so they never cross a transfer or the card pane's own listing.

#include <QObject>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TransferEngine;
struct EntryOutcome;

// One entry found on the card. Folder is the card folder holding it, ending in "\".
struct CardItem {
  std::string Folder;
  std::string Name;
  std::uint32_t Size = 0;
  bool IsFolder = false;

  std::string Path() const { return Folder + Name; }
};

class CardWalk : public QObject {
  Q_OBJECT

 public:
  explicit CardWalk(TransferEngine& engine);

  // Lists each folder (ending in "\"), and with `deep` every folder below them.
  // Finished comes once, from the event loop, when the last listing has ended. With
  // `countFound`, the files found and their bytes are added to the engine's run as
  // each listing ends, for the progress shown while the walk goes on.
  void Start(std::vector<std::string> folders, bool deep, bool countFound = false);
  void Start(std::string folder, bool deep) { Start(std::vector<std::string>{std::move(folder)}, deep); }
  bool Running() const { return Pending != 0; }

  // Every entry found, "." and ".." left out, folders first in each folder and each
  // group in name order; a folder always stands before the entries it holds.
  const std::vector<CardItem>& Items() const { return Found; }
  // Folders whose listing did not complete (too long a path, the handheld fell
  // silent, the link went down, the run was aborted), and entries whose names
  // cannot be used as one entry of a folder.
  const std::vector<std::string>& Unlisted() const { return Incomplete; }
  const std::vector<CardItem>& Unusable() const { return BadNames; }
  // The card's total and free bytes, as the last complete listing told them.
  std::optional<std::pair<std::uint32_t, std::uint32_t>> Space() const { return CardSpace; }

 signals:
  void Finished();

 private:
  void List(const std::string& folder);
  void TakeListing(const std::string& folder, const EntryOutcome& outcome);

  TransferEngine& Engine;
  bool Deep = false;
  bool CountFound = false;
  int Pending = 0;
  // Tells the listings of an earlier walk, still queued, from this one's.
  unsigned Generation = 0;
  std::vector<CardItem> Found;
  std::vector<std::string> Incomplete;
  std::vector<CardItem> BadNames;
  std::optional<std::pair<std::uint32_t, std::uint32_t>> CardSpace;
};
