#pragma once
// Runs one quillmere-cli command in this process, on the given backend, and keeps its
// exit status and both outputs.

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>

#include <functional>
#include <memory>

#include "CliRun.h"
#include "Gp32Platform.h"

struct CliResult {
  int Status = -1;
  QByteArray Out;
  QByteArray Err;
};

// `ended` runs once the command has finished, while the backend still exists.
inline CliResult RunCli(std::unique_ptr<Gp32Platform> platform, const QStringList& arguments, bool terminal = false,
                        const std::function<void()>& ended = {}) {
  CliResult result;
  const CliArguments parsed = ParseCliArguments(arguments);
  if (!parsed.Request) {
    result.Status = csUsage;
    result.Err = parsed.Error.toLocal8Bit();
    return result;
  }
  QBuffer out(&result.Out);
  QBuffer err(&result.Err);
  out.open(QIODevice::WriteOnly);
  err.open(QIODevice::WriteOnly);
  CliRun run(std::move(platform), *parsed.Request, out, err, terminal);
  QObject::connect(&run, &CliRun::Finished, [&result](int status) { result.Status = status; });
  run.Start();
  const QDeadlineTimer deadline(120000);
  while (result.Status < 0 && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  if (ended) ended();
  return result;
}
