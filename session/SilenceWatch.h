#pragma once
// Watches an exchange the handheld must answer: once the link goes down, or the
// handheld has sent nothing for the silence limit, the exchange is told to end, so
// that a silent handheld never holds the link.

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <functional>

class Gp32Comm;

class SilenceWatch {
 public:
  static constexpr std::chrono::milliseconds DefaultLimit{15000};
  // Told whether the link went down; otherwise the handheld fell silent.
  using Expired = std::function<void(bool linkDown)>;

  SilenceWatch(const Gp32Comm& comm, std::chrono::milliseconds limit, Expired expired);

  // From now on the silence is counted; every packet heard starts it afresh.
  void Start();
  void Heard() { SinceLastPacket.start(); }
  void Stop() { Timer.stop(); }
  void SetLimit(std::chrono::milliseconds limit) { Limit = limit; }

 private:
  void Look();

  const Gp32Comm& Comm;
  std::chrono::milliseconds Limit;
  Expired OnExpiry;
  QTimer Timer;
  QElapsedTimer SinceLastPacket;
};
