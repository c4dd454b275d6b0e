#pragma once
// Listing one folder of the handheld's card: the request, the entries as they come,
// then the card's space. Free of widgets; the card pane shows what it delivers.

#include <QObject>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "FolderEntry.h"
#include "SilenceWatch.h"

class Gp32Comm;
class ListingExchange;

class CardListing : public QObject {
  Q_OBJECT

 public:
  // A listing that hears nothing for this long is ended with what it has.
  static constexpr std::chrono::milliseconds DefaultSilenceLimit = SilenceWatch::DefaultLimit;

  explicit CardListing(Gp32Comm& comm, std::chrono::milliseconds silenceLimit = DefaultSilenceLimit);
  ~CardListing() override;

  // Asks the handheld for the folder; false, with nothing sent, when the path is too long.
  bool List(const std::string& path);
  // True when the packet belonged to a listing in progress; it takes every packet then.
  bool HandlePacket(const std::uint8_t* packet);
  // A listing has been asked for and has not ended yet.
  bool Busy() const { return Exchange != nullptr; }
  // The entries of the last listing, folders first, each group in name order.
  FolderEntries TakeEntries();
  // For the listings that follow.
  void SetSilenceLimit(std::chrono::milliseconds limit) { Watch.SetLimit(limit); }

 signals:
  // The entries are all in, or the listing was cut short: TakeEntries has them.
  void EntriesReceived();
  // The card's space in bytes, which ends the listing.
  void SpaceReceived(std::uint32_t totalBytes, std::uint32_t freeBytes);
  // The handheld fell silent with the link up, before the entries were all in or
  // before the space came; Ended follows.
  void Unanswered(bool entriesComplete);
  // Not busy any more, whether the space came or not.
  void Ended();

 private:
  void AddReceivedEntries();
  void EndEntries();
  void FinishListing();
  void CutShort(bool linkDown);

  Gp32Comm& Comm;
  FolderEntries Entries;
  // The exchange of the listing in progress; none while idle. A listing asked for
  // while one runs takes its place, and the entries still coming join the new one.
  std::unique_ptr<ListingExchange> Exchange;
  SilenceWatch Watch;
};
