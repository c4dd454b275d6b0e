#pragma once
// A call run from the event loop, once however often it is asked for before it runs.
// It belongs to the object it runs on, so that both go together.

#include <QMetaObject>
#include <QObject>

#include <functional>

class PostedCall {
 public:
  PostedCall(QObject* context, std::function<void()> call) : Context(context), Call(std::move(call)) {}

  void Post() {
    if (Posted) return;
    Posted = true;
    QMetaObject::invokeMethod(
        Context,
        [this] {
          Posted = false;
          Call();
        },
        Qt::QueuedConnection);
  }

 private:
  QObject* Context;
  std::function<void()> Call;
  bool Posted = false;
};
