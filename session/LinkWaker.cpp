#include "LinkWaker.h"

#include <QElapsedTimer>

#include "Gp32Comm.h"

LinkWaker::LinkWaker(Gp32Comm& comm, std::function<void()> dispatch, std::function<void()> news, QObject* parent)
    : QObject(parent), Comm(comm), Dispatch(std::move(dispatch)), News(std::move(news)) {
  Comm.Platform().SetWakeDescriptorsChanged([this] { RebuildNotifiers(); });
  Comm.SetSelfWake([this] { QueuedWake.Post(); });
  RebuildNotifiers();
}

LinkWaker::~LinkWaker() {
  Comm.Platform().SetWakeDescriptorsChanged({});
  Comm.SetSelfWake({});
}

void LinkWaker::SetEnabled(bool enabled) {
  IsEnabled = enabled;
  UpdateNotifiers();
  // A completion collected earlier has no descriptor left to announce it.
  if (IsEnabled && Comm.CompletionPending()) QueuedWake.Post();
}

namespace {
// The set can change from inside a notifier's own signal (a failure closes the device),
// so the old notifiers go once control is back in the event loop.
template <class Notifier>
void Retire(std::vector<std::unique_ptr<Notifier>>& notifiers, QObject* owner) {
  for (auto& old : notifiers) {
    Notifier* retired = old.release();
    retired->setEnabled(false);
    retired->disconnect(owner);
    retired->setParent(owner);
    retired->deleteLater();
  }
  notifiers.clear();
}
}  // namespace

void LinkWaker::RebuildNotifiers() {
  Retire(Notifiers, this);
  RetireWaitableNotifiers();
  for (const WakeDescriptor& descriptor : Comm.Platform().WakeDescriptors()) {
    if (WatchWaitable(descriptor)) continue;
    const auto type = descriptor.ForWrite ? QSocketNotifier::Write : QSocketNotifier::Read;
    auto notifier = std::make_unique<QSocketNotifier>(descriptor.Fd, type);
    const bool mayBringNews = !descriptor.ForWrite && Comm.WatchesPresence();
    connect(notifier.get(), &QSocketNotifier::activated, this,
            mayBringNews ? &LinkWaker::WakeForNews : &LinkWaker::Wake);
    Notifiers.push_back(std::move(notifier));
  }
  UpdateNotifiers();
}

void LinkWaker::UpdateNotifiers() {
  // A write-direction descriptor is ready whenever nothing is in flight; watching it
  // then would spin the event loop. A read is always in flight while connected.
  const bool transferInFlight = Comm.Connected();
  const bool watchNews = Comm.WatchesPresence();
  for (const auto& notifier : Notifiers) {
    const bool forWrite = notifier->type() == QSocketNotifier::Write;
    notifier->setEnabled(forWrite ? IsEnabled && transferInFlight : IsEnabled || watchNews);
  }
  EnableWaitableNotifiers();
}

void LinkWaker::WakeForNews() {
  News();
  Wake();
}

// Dispatches while transfers keep completing, but a link that streams must not
// starve the window: after a slice the rest waits for the event loop's next turn.
void LinkWaker::Wake() {
  if (!IsEnabled) return;
  QElapsedTimer slice;
  slice.start();
  do {
    Dispatch();
    if (slice.hasExpired(DispatchSliceMs)) {
      QueuedWake.Post();
      break;
    }
  } while (IsEnabled && Comm.CompletionPending());
  UpdateNotifiers();
}
