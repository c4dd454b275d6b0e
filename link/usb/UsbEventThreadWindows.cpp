/*
 * Moves transfer completions from the thread that runs libusb's events to the thread that uses
 * them. Post queues a completion, signals the event object for an event loop and wakes a waiting
 * TakeFrom. One lock guards the queue and the event's state together, so the event is signalled
 * exactly while something is queued.
 */
#include "UsbEventThreadWindows.h"

#include <libusb.h>
#include <windows.h>

#include <algorithm>

// Manual reset (TRUE): waiting on the event does not clear it, only ClearWhenEmpty does.
CompletionPost::CompletionPost() : Event(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

CompletionPost::~CompletionPost() {
  if (Event != nullptr) CloseHandle(Event);
}

void CompletionPost::Post(const Completion& completion) {
  {
    std::lock_guard<std::mutex> hold(Lock);
    Queue.push_back(completion);
    SetEvent(Event);
  }
  Arrived.notify_all();
}

std::vector<CompletionPost::Completion> CompletionPost::TakeAll() {
  std::lock_guard<std::mutex> hold(Lock);
  std::vector<Completion> taken(Queue.begin(), Queue.end());
  Queue.clear();
  ClearWhenEmpty();
  return taken;
}

std::optional<CompletionPost::Completion> CompletionPost::TakeFrom(const void* from, std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> hold(Lock);
  const auto fromPipe = [from](const Completion& completion) { return completion.From == from; };
  // The wait gives up the lock while it sleeps, so Post can get in; completions of other pipes
  // wake it but do not end it.
  if (!Arrived.wait_for(hold, limit, [&] { return std::any_of(Queue.begin(), Queue.end(), fromPipe); }))
    return std::nullopt;
  const auto found = std::find_if(Queue.begin(), Queue.end(), fromPipe);
  const Completion taken = *found;
  Queue.erase(found);
  ClearWhenEmpty();
  return taken;
}

void CompletionPost::Forget(const void* from) {
  std::lock_guard<std::mutex> hold(Lock);
  std::erase_if(Queue, [from](const Completion& completion) { return completion.From == from; });
  ClearWhenEmpty();
}

// Under the lock, so that a completion posted meanwhile cannot lose its signal.
void CompletionPost::ClearWhenEmpty() {
  if (Queue.empty()) ResetEvent(Event);
}

// Thread is the last member, so Context and Stopping are set before Run reads them.
UsbEventThread::UsbEventThread(libusb_context* context) : Context(context), Thread([this] { Run(); }) {}

UsbEventThread::~UsbEventThread() {
  // Set before the interruption, so that Run sees it when its wait ends.
  Stopping = true;
  libusb_interrupt_event_handler(Context);
  Thread.join();
}

// Waits inside libusb until something happens; the interruption at the end, or a
// completion, ends each wait.
void UsbEventThread::Run() {
  while (!Stopping) {
    // Waits at most one second, after which Stopping is looked at again.
    timeval wait{1, 0};
    libusb_handle_events_timeout_completed(Context, &wait, nullptr);
  }
}
