#include "CardWalk.h"

#include <utility>

#include "CardListing.h"

namespace {
// A name from the handheld may only ever stand for one entry of the folder it was
// listed in, on the card and on the PC alike.
bool UsableName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
         name.find('\0') == std::string::npos;
}
}  // namespace

TCardWalk::TCardWalk(TCardListing& listing) : Listing(listing) {
  connect(&Listing, &TCardListing::EntriesReceived, this, [this] {
    if (Running) TakeEntries();
  });
  connect(&Listing, &TCardListing::SpaceReceived, this, [this] { SpaceSeen = true; });
  connect(&Listing, &TCardListing::Ended, this, [this] {
    if (Running) ListingEnded();
  });
}

void TCardWalk::Start(std::string folder, bool deep) {
  Deep = deep;
  Found.clear();
  Incomplete.clear();
  BadNames.clear();
  Pending = {std::move(folder)};
  Running = true;
  ListNext();
}

void TCardWalk::ListNext() {
  while (!Pending.empty()) {
    Current = std::move(Pending.front());
    Pending.pop_front();
    SpaceSeen = false;
    if (Listing.List(Current)) return;
    // Too long a path for the handheld to take.
    Incomplete.push_back(Current);
  }
  Running = false;
  // Never from inside the listing's own signal: whoever waits may list again at once.
  QMetaObject::invokeMethod(this, &TCardWalk::Finished, Qt::QueuedConnection);
}

void TCardWalk::TakeEntries() {
  for (const auto& entry : Listing.TakeEntries()) {
    if (entry->Name == "." || entry->Name == "..") continue;
    TCardItem item{Current, entry->Name, static_cast<std::uint32_t>(entry->Size), entry->IsDirectory()};
    if (!UsableName(item.Name)) {
      BadNames.push_back(std::move(item));
      continue;
    }
    if (Deep && item.IsFolder) Pending.push_back(item.Path() + "\\");
    Found.push_back(std::move(item));
  }
}

// The space comes last: a listing that ended without it was cut short.
void TCardWalk::ListingEnded() {
  if (!SpaceSeen) Incomplete.push_back(Current);
  ListNext();
}
