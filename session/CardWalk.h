#pragma once
// A card folder and, when asked, every folder below it, listed one after another
// through the session's card listing: what a copy or delete of whole folders needs
// to know before anything is queued. Free of widgets.

#include <QObject>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class TCardListing;

// One entry found on the card. Folder is the card folder holding it, ending in "\".
struct TCardItem {
  std::string Folder;
  std::string Name;
  std::uint32_t Size = 0;
  bool IsFolder = false;

  std::string Path() const { return Folder + Name; }
};

class TCardWalk : public QObject {
  Q_OBJECT

 public:
  explicit TCardWalk(TCardListing& listing);

  // Lists `folder` (ending in "\"), and with `deep` every folder below it. The
  // listing must not be busy. Finished comes once, from the event loop.
  void Start(std::string folder, bool deep);

  // Every entry found, "." and ".." left out; a folder always stands before the
  // entries it holds.
  const std::vector<TCardItem>& Items() const { return Found; }
  // Folders whose listing did not complete (the handheld fell silent or the link
  // went down), and entries whose names cannot be used as one entry of a folder.
  const std::vector<std::string>& Unlisted() const { return Incomplete; }
  const std::vector<TCardItem>& Unusable() const { return BadNames; }

 signals:
  void Finished();

 private:
  void ListNext();
  void TakeEntries();
  void ListingEnded();

  TCardListing& Listing;
  bool Deep = false;
  bool Running = false;
  std::deque<std::string> Pending;
  std::string Current;
  bool SpaceSeen = false;
  std::vector<TCardItem> Found;
  std::vector<std::string> Incomplete;
  std::vector<TCardItem> BadNames;
};
