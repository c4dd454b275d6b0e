#pragma once
// One connection to the handheld, without a window: the link and its waker, the
// dispatch chain (transfer engine, card listing, information exchange), the engine's
// status queue and the tick that looks after them. The main window owns one and
// shows what it reports; a program without widgets can run one on a core event loop.
//
// How events flow, all on the one thread:
//  - Timer tick (TickTimer, every 100 ms). Each expiry posts the tick rather than running
//    it, because a timer does not fire again while its own handler runs and the tick
//    must also run inside the modal progress dialog it may open. The tick reports the
//    link's state; while the link is up it turns the waker on, while it is down it
//    turns the waker off and, where the backend has no hotplug or the handheld may be
//    there, tries to connect. Then it drains the status queue. With nothing left to
//    do it stops; the link's failure, a dispatch or hotplug news start it again.
//  - Hotplug news (libusb). The backend's event descriptor wakes the session even
//    while the link is down: an arrival connects, the handheld leaving takes the link
//    down, at once.
//  - Link wake. The waker's socket notifiers on the backend's descriptors (or a posted
//    call, for a transfer that completed at once) run the dispatch, again and again
//    while completions are pending, handing the event loop back after a 10 ms slice.
//  - Dispatch (ServiceLink). Poll services one completion without waiting; a packet
//    received is offered to the engine, then the card listing, then the information
//    exchange, and the first that takes it ends the chain.
//  - Status drain. The engine's snapshots, oldest first, go to the status sink. A sink
//    that does not take the front one (the window, as it opens its progress dialog)
//    ends the drain there; the snapshot stays queued, and the ticks that run inside
//    the dialog's own event loop hand it over again.

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "CardListing.h"
#include "Gp32Comm.h"
#include "InfoExchange.h"
#include "LinkLog.h"
#include "LinkWaker.h"
#include "PostedCall.h"
#include "TransferEngine.h"

class Session : public QObject {
  Q_OBJECT

 public:
  // Takes one snapshot; false leaves it first in line and ends the drain.
  using StatusSink = SnapshotQueue::Reader;

  explicit Session(std::unique_ptr<Gp32Platform> platform, QObject* parent = nullptr);
  ~Session() override;

  // Starts the tick; the first one tries to connect.
  void Start();
  // Where the snapshots go; without a sink they are dropped.
  void SetStatusSink(StatusSink sink) { Sink = std::move(sink); }

  bool Connected() const { return Comm.Connected(); }
  Gp32Comm& Link() { return Comm; }
  TransferEngine& Engine() { return Transfers; }
  CardListing& Listing() { return FolderListing; }
  InfoExchange& Info() { return HandheldInfo; }

  // Starts logging the link into the file (appended to), in place of any log before;
  // errno's value when the file cannot be opened, else 0.
  int StartLinkLog(const std::string& path, LinkLogOptions options);
  void StopLinkLog();
  // The log being written, or nullptr.
  const LinkLog* Log() const { return LinkRecord.get(); }

  // Adds the time spent servicing the link's completions to *total, for a benchmark
  // that tells the link's share of a run; nullptr stops it.
  void MeasureDispatch(std::chrono::nanoseconds* total) { DispatchTotal = total; }

  // One tick: reports the link, connects when due, drains the status queue. Public so
  // that programs and tests without a running timer can tick it.
  void RunTick();
  // The system tells of USB devices coming and going (Windows: WM_DEVICECHANGE, or the
  // command-line program's rescan): the handheld is looked for at once.
  void DevicesChanged();
  // Services one completion of the link and hands a received packet down the chain.
  void ServiceLink();

 signals:
  // The link went up or down; the first tick always reports it.
  void LinkStateChanged(bool connected);
  // The link has failed: the engine fails its run right after this signal.
  void LinkFailed(const LinkFailure& failure);
  // A link log was begun or ended.
  void LinkLogChanged(bool on);

 private:
  void DrainStatus();
  void Dispatch();
  bool ReportLinkState();
  void HandheldCameOrWent();
  bool TickHasWork() const;
  void WakeTick();

  // Before the link, which writes to it until its very end.
  std::unique_ptr<LinkLog> LinkRecord;
  Gp32Comm Comm;
  TransferEngine Transfers;
  CardListing FolderListing;
  InfoExchange HandheldInfo;
  LinkWaker Waker;
  QTimer* TickTimer;
  StatusSink Sink;
  std::optional<bool> ReportedState;
  std::chrono::nanoseconds* DispatchTotal = nullptr;
  bool Asleep = false;
  PostedCall PostedTick{this, [this] { RunTick(); }};
};
