#pragma once
// Windows: libusb gives no descriptors there for the event loop to watch. A thread of
// its own handles libusb's events, and each transfer's completion is posted to the UI
// thread: queued in the order the transfers completed, with an event object that stays
// signalled while any is queued, which the UI thread's event loop waits on.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct libusb_context;

class CompletionPost {
 public:
  // One transfer's end as libusb's callback saw it; From names the pipe it belongs to.
  struct Completion {
    const void* From = nullptr;
    int Status = 0;
    int Length = 0;
  };

  CompletionPost();
  ~CompletionPost();
  CompletionPost(const CompletionPost&) = delete;
  CompletionPost& operator=(const CompletionPost&) = delete;

  // Any thread.
  void Post(const Completion& completion);
  // The UI thread: everything queued, oldest first; the event is cleared with the queue.
  std::vector<Completion> TakeAll();
  // The UI thread, closing a pipe: takes that pipe's completion, waiting at most the
  // limit for it to come; the others stay queued.
  std::optional<Completion> TakeFrom(const void* from, std::chrono::milliseconds limit);
  // Drops whatever is queued for the pipe, which is about to go.
  void Forget(const void* from);
  void* Handle() const { return Event; }

 private:
  void ClearWhenEmpty();

  std::mutex Lock;
  std::condition_variable Arrived;
  std::deque<Completion> Queue;
  void* Event;
};

class UsbEventThread {
 public:
  // Starts handling the context's events; stops and joins when destroyed.
  explicit UsbEventThread(libusb_context* context);
  ~UsbEventThread();
  UsbEventThread(const UsbEventThread&) = delete;
  UsbEventThread& operator=(const UsbEventThread&) = delete;

 private:
  void Run();

  libusb_context* Context;
  std::atomic<bool> Stopping{false};
  std::thread Thread;
};
