#include "LinkWaker.h"

#include <QElapsedTimer>

#include "Gp32Comm.h"

LinkWaker::LinkWaker(Gp32Comm& comm, std::function<void()> dispatch, QObject* parent)
    : QObject(parent), Comm(comm), Dispatch(std::move(dispatch)) {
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

void LinkWaker::RebuildNotifiers() {
  // The set can change from inside a notifier's own signal (a failure closes the
  // device), so the old notifiers go once control is back in the event loop.
  for (auto& old : Notifiers) {
    QSocketNotifier* retired = old.release();
    retired->setEnabled(false);
    retired->disconnect(this);
    retired->setParent(this);
    retired->deleteLater();
  }
  Notifiers.clear();
  for (const WakeDescriptor& descriptor : Comm.Platform().WakeDescriptors()) {
    const auto type = descriptor.ForWrite ? QSocketNotifier::Write : QSocketNotifier::Read;
    auto notifier = std::make_unique<QSocketNotifier>(descriptor.Fd, type);
    connect(notifier.get(), &QSocketNotifier::activated, this, &LinkWaker::Wake);
    Notifiers.push_back(std::move(notifier));
  }
  UpdateNotifiers();
}

void LinkWaker::UpdateNotifiers() {
  // A write-direction descriptor is ready whenever nothing is in flight; watching it
  // then would spin the event loop. A read is always in flight while connected.
  const bool transferInFlight = Comm.Connected();
  for (const auto& notifier : Notifiers) {
    const bool forWrite = notifier->type() == QSocketNotifier::Write;
    notifier->setEnabled(IsEnabled && (!forWrite || transferInFlight));
  }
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
