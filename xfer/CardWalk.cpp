/*
 * Lists card folders by queueing one engine entry per folder and gathering what each returns.
 * Start resets the results and queues the first folders; TakeListing files each listing's entries
 * and, in a deep walk, queues the folders among them through List. Pending counts the listings
 * still out, and Finished is posted when it falls to zero.
 */
#include "CardWalk.h"

#include <algorithm>

#include "CardRules.h"
#include "FolderEntry.h"
#include "TransferEngine.h"

namespace {
bool FolderOrder(const CardItem& left, const CardItem& right) {
  if (left.IsFolder != right.IsFolder) return left.IsFolder;
  return CompareNames(left.Name, right.Name) < 0;
}
}  // namespace

CardWalk::CardWalk(TransferEngine& engine) : Engine(engine) {}

void CardWalk::Start(std::vector<std::string> folders, bool deep, bool countFound) {
  // Raised before anything is queued, so a listing left from an earlier walk carries an older
  // number and is dropped when it ends, leaving Pending and the results alone.
  ++Generation;
  Deep = deep;
  CountFound = countFound;
  Pending = 0;
  Found.clear();
  Incomplete.clear();
  BadNames.clear();
  CardSpace.reset();
  for (const std::string& folder : folders) List(folder);
  // With no folders no listing would ever end, so the end is posted here.
  if (Pending == 0) QMetaObject::invokeMethod(this, &CardWalk::Finished, Qt::QueuedConnection);
}

void CardWalk::List(const std::string& folder) {
  ++Pending;
  TransferEntry entry(folder, std::nullopt, std::nullopt, EntryKind::ListFolder, 0);
  entry.Ended = [this, folder, generation = Generation](const EntryOutcome& outcome) {
    if (generation == Generation) TakeListing(folder, outcome);
  };
  Engine.AddEntry(std::move(entry));
}

// Runs inside the engine: the folders below are queued behind whatever waits, and
// the end is told from the event loop, never from inside the engine.
void CardWalk::TakeListing(const std::string& folder, const EntryOutcome& outcome) {
  --Pending;
  if (outcome.Result != EntryOutcome::Done) {
    Incomplete.push_back(folder);
  } else {
    CardSpace = std::make_pair(outcome.Space.Total, outcome.Space.Free);
    std::vector<CardItem> items;
    for (const ListingEntry& entry : outcome.Listed) {
      if (entry.Name == "." || entry.Name == "..") continue;
      CardItem item{folder, entry.Name, entry.Size, entry.IsFolder};
      // An unusable name is kept apart and never walked into, even when it is a folder.
      if (!IsSingleEntryName(item.Name)) {
        BadNames.push_back(std::move(item));
        continue;
      }
      items.push_back(std::move(item));
    }
    std::stable_sort(items.begin(), items.end(), FolderOrder);
    if (CountFound) {
      std::uint32_t files = 0;
      std::uint64_t bytes = 0;
      for (const CardItem& item : items) {
        if (item.IsFolder) continue;
        ++files;
        bytes += item.Size;
      }
      // Before the folders below are queued, so that the next listing's start shows it.
      Engine.AddRunFound(files, bytes);
    }
    for (CardItem& item : items) {
      // List raises Pending before the check below: one listing that finds two folders takes it
      // from 1 to 0 and then to 2, so the walk goes on. The path is read before the item is moved
      // away.
      if (Deep && item.IsFolder) List(item.Path() + "\\");
      Found.push_back(std::move(item));
    }
  }
  if (Pending == 0) QMetaObject::invokeMethod(this, &CardWalk::Finished, Qt::QueuedConnection);
}
