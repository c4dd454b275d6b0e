#pragma once
// The engine's snapshots on their way to the one reader that shows them, oldest first.

#include <cstddef>
#include <deque>
#include <functional>

#include "TransferEntry.h"

class SnapshotQueue {
 public:
  // Takes one snapshot; false leaves it first in line, to be offered again by the next
  // drain (the window does so as it opens its progress dialog, whose own event loop then
  // drains the queue from that snapshot on).
  using Reader = std::function<bool(const TransferStatus&)>;

  void Push(const TransferStatus& status) { Waiting.push_back(status); }
  // Offers the snapshots oldest first until the reader leaves one; a snapshot leaves the
  // queue once taken. The reader may drain the queue again from inside its call.
  void Drain(const Reader& reader) {
    while (!Waiting.empty()) {
      if (!reader(Waiting.front())) return;
      Waiting.pop_front();
    }
  }
  // Drops every snapshot, for a session that has no reader.
  void Clear() { Waiting.clear(); }
  bool Empty() const { return Waiting.empty(); }
  std::size_t Size() const { return Waiting.size(); }

 private:
  // A deque keeps the front snapshot in place while the reader pushes or drains.
  std::deque<TransferStatus> Waiting;
};
