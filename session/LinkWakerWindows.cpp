#include "LinkWaker.h"

#include <QWinEventNotifier>

#include "Gp32Platform.h"

// Completions only: Windows' news of devices comes from the system through the session.
bool LinkWaker::WatchWaitable(const WakeDescriptor& descriptor) {
  if (descriptor.WindowsHandle == nullptr) return false;
  auto* notifier = new QWinEventNotifier(descriptor.WindowsHandle, this);
  connect(notifier, &QWinEventNotifier::activated, this, &LinkWaker::Wake);
  WaitableNotifiers.push_back(notifier);
  return true;
}

// As the socket notifiers: the set can change from inside a notifier's own signal, so
// the old ones go once control is back in the event loop.
void LinkWaker::RetireWaitableNotifiers() {
  for (QWinEventNotifier* retired : WaitableNotifiers) {
    retired->setEnabled(false);
    retired->disconnect(this);
    retired->deleteLater();
  }
  WaitableNotifiers.clear();
}

void LinkWaker::EnableWaitableNotifiers() {
  for (QWinEventNotifier* notifier : WaitableNotifiers) notifier->setEnabled(IsEnabled);
}
