#include "LinkWaker.h"

// Linux's and macOS's backends give descriptors alone, which socket notifiers watch.
bool LinkWaker::WatchWaitable(const WakeDescriptor&) { return false; }

void LinkWaker::RetireWaitableNotifiers() {}

void LinkWaker::EnableWaitableNotifiers() {}
