// Windows: completions handed from libusb's event thread to the UI thread. Each reaches
// the UI thread's event loop without polling, in the order the transfers completed, and
// the signal that wakes the loop stays on exactly while one waits.

#include <QEventLoop>
#include <QTimer>
#include <QWinEventNotifier>
#include <QtTest>

#include <libusb.h>
#include <windows.h>

#include <thread>
#include <vector>

#include "UsbEventThreadWindows.h"

namespace {
bool Signalled(const CompletionPost& post) { return WaitForSingleObject(post.Handle(), 0) == WAIT_OBJECT_0; }

// Two pipes' transfers ending by turns, as a read and a write do.
const int ReadPipe = 0;
const int WritePipe = 2;
}  // namespace

class TestUsbEventThread : public QObject {
  Q_OBJECT

 private slots:
  // Completions posted from another thread wake the event loop through the waitable
  // object and are taken in the order they came, none lost.
  void completionsReachTheEventLoopInOrder() {
    CompletionPost post;
    constexpr int Count = 2000;
    std::vector<int> taken;
    QWinEventNotifier notifier(post.Handle());
    QEventLoop loop;
    connect(&notifier, &QWinEventNotifier::activated, &loop, [&] {
      for (const CompletionPost::Completion& completion : post.TakeAll()) taken.push_back(completion.Length);
      if (taken.size() == Count) loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    std::thread events([&] {
      for (int i = 0; i < Count; ++i) {
        post.Post({i % 2 == 0 ? &ReadPipe : &WritePipe, LIBUSB_TRANSFER_COMPLETED, i});
        if (i % 64 == 0) std::this_thread::yield();
      }
    });
    loop.exec();
    events.join();
    QCOMPARE(int(taken.size()), Count);
    for (int i = 0; i < Count; ++i) QCOMPARE(taken[std::size_t(i)], i);
    QVERIFY(!Signalled(post));
  }

  // A pipe being closed takes its own completion, waiting for it; the other pipe's stays
  // queued and keeps the signal on until it is taken. A pipe that goes leaves nothing.
  void closingAPipeTakesOnlyItsOwn() {
    CompletionPost post;
    post.Post({&WritePipe, LIBUSB_TRANSFER_COMPLETED, 256});
    std::thread late([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      post.Post({&ReadPipe, LIBUSB_TRANSFER_CANCELLED, 0});
    });
    const auto cancelled = post.TakeFrom(&ReadPipe, std::chrono::milliseconds(2000));
    late.join();
    QVERIFY(cancelled.has_value());
    QCOMPARE(cancelled->Status, int(LIBUSB_TRANSFER_CANCELLED));
    QVERIFY(Signalled(post));
    QVERIFY(!post.TakeFrom(&ReadPipe, std::chrono::milliseconds(50)).has_value());
    post.Forget(&WritePipe);
    QVERIFY(!Signalled(post));
    QVERIFY(post.TakeAll().empty());
  }

  // The thread waits inside libusb and ends at once when told, with nothing to handle.
  void eventThreadStopsAtOnce() {
    libusb_context* context = nullptr;
    QCOMPARE(libusb_init(&context), int(LIBUSB_SUCCESS));
    QElapsedTimer stopping;
    {
      UsbEventThread thread(context);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      stopping.start();
    }
    QVERIFY2(stopping.elapsed() < 900, qPrintable(QString::number(stopping.elapsed())));
    libusb_exit(context);
  }
};

QTEST_GUILESS_MAIN(TestUsbEventThread)
#include "test_usb_event_thread_windows.moc"
