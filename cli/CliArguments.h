#pragma once
// quillmere-cli's command line: the commands, their options and operands, the usage text.

#include <QString>
#include <QStringList>

#include <optional>

// Exit statuses.
enum CliStatus : int { csDone = 0, csFailed = 1, csUsage = 2, csNoHandheld = 3 };
// How long a command waits for the handheld without --wait.
inline constexpr int DefaultWaitSeconds = 5;

struct CliRequest {
  QString Command;
  QStringList Operands;
  bool Long = false;
  bool Json = false;
  bool Recursive = false;
  bool Force = false;
  bool Quiet = false;
  int WaitSeconds = DefaultWaitSeconds;
};

// The command line without the program's name. Bad usage leaves Request empty and
// says why in Error.
struct CliArguments {
  std::optional<CliRequest> Request;
  bool Demo = false;
  bool Help = false;
  bool Version = false;
  QString LinkLogPath;  // --log-link FILE; empty: no log
  bool LogFileData = false;
  QString Error;
};
CliArguments ParseCliArguments(const QStringList& arguments);
QString CliUsage();
