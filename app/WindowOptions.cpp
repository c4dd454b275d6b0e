#include "WindowOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#include "ProgramInfo.h"
#include "QuillmereVersion.h"
#include "Session.h"

namespace {
struct WindowCommandLine {
  explicit WindowCommandLine(const QString& description) {
    Parser.setApplicationDescription(description);
    Parser.addHelpOption();
    Parser.addVersionOption();
    Parser.addOptions({LogLink, LogFileData});
  }

  QCommandLineParser Parser;
  const QCommandLineOption LogLink{QStringLiteral("log-link"),
                                   QStringLiteral("Record every packet and link event in FILE (appended to)."),
                                   QStringLiteral("FILE")};
  const QCommandLineOption LogFileData{
      QStringLiteral("log-file-data"),
      QStringLiteral("Log data packets whole; without it they show only their first 16 bytes.")};
};
}  // namespace

void AnswerHelpAndVersion(int argc, char* argv[], const QString& name, const QString& description) {
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(name);
  QCoreApplication::setApplicationVersion(QLatin1String(QuillmereVersion));
  WindowCommandLine commandLine(description);
  // Qt's own options (-platform, -style) are not known yet: only these two count here.
  commandLine.Parser.parse(core.arguments());
  if (commandLine.Parser.isSet(QStringLiteral("version"))) commandLine.Parser.showVersion();
  if (commandLine.Parser.isSet(QStringLiteral("help"))) commandLine.Parser.showHelp();
}

WindowOptions ParseWindowOptions(const QStringList& arguments, const QString& description) {
  WindowCommandLine commandLine(description);
  commandLine.Parser.process(arguments);
  return {commandLine.Parser.value(commandLine.LogLink), commandLine.Parser.isSet(commandLine.LogFileData)};
}

bool StartRequestedLinkLog(Session& session, const WindowOptions& options) {
  if (options.LinkLogPath.isEmpty()) return true;
  const int error =
      session.StartLinkLog(QFile::encodeName(options.LinkLogPath).toStdString(), {options.LogFileData});
  if (error == 0) return true;
  std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
               qPrintable(LinkLogRefusedText(options.LinkLogPath, error)));
  return false;
}
