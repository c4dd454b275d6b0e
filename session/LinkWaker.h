#pragma once
// Wakes the event loop when the link has a completion to service: socket notifiers
// on the backend's descriptors, plus a queued call for transfers that completed at
// once. The window turns it on while the link is up, as it would install an idle hook.
// A backend with hotplug gives its news on a read descriptor, watched even while the
// link is down. Windows has no descriptors: its backends give waitable objects instead,
// signalled while a completion waits, and event notifiers watch them.

#include <QObject>
#include <QSocketNotifier>

#include <functional>
#include <memory>
#include <vector>

#include "PostedCall.h"

class Gp32Comm;
class QWinEventNotifier;
struct WakeDescriptor;

class LinkWaker : public QObject {
 public:
  // Dispatch services the link; news handles what the backend heard of handhelds
  // arriving and leaving.
  LinkWaker(Gp32Comm& comm, std::function<void()> dispatch, std::function<void()> news, QObject* parent = nullptr);
  ~LinkWaker() override;

  // The tick's view of the link: up turns the wake-up on, down turns it off.
  void SetEnabled(bool enabled);
  bool Enabled() const { return IsEnabled; }

 private:
  void RebuildNotifiers();
  void UpdateNotifiers();
  // A waitable object, which Windows' backends give in place of a descriptor, is watched
  // by an event notifier of Qt's for Windows (LinkWakerWindows.cpp); false for a
  // descriptor without one, as every descriptor is elsewhere (LinkWakerPosix.cpp).
  bool WatchWaitable(const WakeDescriptor& descriptor);
  void RetireWaitableNotifiers();
  void EnableWaitableNotifiers();
  void Wake();
  void WakeForNews();

  static constexpr qint64 DispatchSliceMs = 10;

  Gp32Comm& Comm;
  std::function<void()> Dispatch;
  std::function<void()> News;
  std::vector<std::unique_ptr<QSocketNotifier>> Notifiers;
  std::vector<QWinEventNotifier*> WaitableNotifiers;  // children of this; none but on Windows
  bool IsEnabled = false;
  // For transfers that complete at once: no descriptor announces them.
  PostedCall QueuedWake{this, [this] { Wake(); }};
};
