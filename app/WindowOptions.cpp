/*
 * Reads the command line twice: first under a short-lived QCoreApplication that acts only on help
 * and version, then strictly, on what QApplication leaves of the arguments. Both passes build the
 * same WindowCommandLine, whose texts are translated as it is constructed, so the language is
 * chosen before each. The options that come out decide later whether the session starts a link
 * log.
 */
#include "WindowOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#include "LinkLog.h"
#include "PcPaths.h"
#include "ProgramInfo.h"
#include "QuillmereVersion.h"
#include "Session.h"
#include "UiLanguage.h"

namespace {
struct WindowCommandLine {
  explicit WindowCommandLine(const char* description) {
    Parser.setApplicationDescription(QCoreApplication::translate("WindowOptions", description));
    Parser.addHelpOption();
    Parser.addVersionOption();
    // Members are initialised before this body runs, so the options declared below are ready to be
    // added.
    Parser.addOptions({LogLink, LogFileData, Language});
  }

  QCommandLineParser Parser;
  const QCommandLineOption LogLink{
      QStringLiteral("log-link"),
      QCoreApplication::translate("WindowOptions", "Record every packet and link event in FILE (appended to)."),
      QStringLiteral("FILE")};
  const QCommandLineOption LogFileData{
      QStringLiteral("log-file-data"),
      QCoreApplication::translate("WindowOptions",
                                  "Log data packets whole; without it they show only their first %1 bytes.")
          .arg(LinkLog::ShownDataBytes)};
  // Read by SpeakChosenLanguage; known here so that it is no unknown option.
  const QCommandLineOption Language{
      QStringLiteral("lang"),
      QCoreApplication::translate("WindowOptions", "Speak the language CODE (%1 or en) whatever the desktop's.")
          .arg(TranslatedLanguageList()),
      QStringLiteral("CODE")};
};
}  // namespace

void AnswerHelpAndVersion(int argc, char* argv[], const QString& name, const char* description) {
  // Gone again on return, before the QApplication is made: Qt allows one application object at a
  // time. It refers to this function's own copy of argc.
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(name);
  SpeakChosenLanguage(core);
  QCoreApplication::setApplicationVersion(QLatin1String(QuillmereVersion));
  WindowCommandLine commandLine(description);
  // Qt's own options (-platform, -style) are not known yet: only these two count here.
  commandLine.Parser.parse(core.arguments());
  // showVersion and showHelp both end the process, so with both options given the version is
  // printed.
  if (commandLine.Parser.isSet(QStringLiteral("version"))) commandLine.Parser.showVersion();
  if (commandLine.Parser.isSet(QStringLiteral("help"))) commandLine.Parser.showHelp();
}

WindowOptions ParseWindowOptions(const QStringList& arguments, const char* description) {
  WindowCommandLine commandLine(description);
  // Unlike parse, process ends the program on an unknown option, so a -platform still among the
  // arguments would be refused.
  commandLine.Parser.process(arguments);
  return {commandLine.Parser.value(commandLine.LogLink), commandLine.Parser.isSet(commandLine.LogFileData)};
}

WindowProgram StartWindowProgram(int& argc, char* argv[], const QString& name, const char* description) {
  AnswerHelpAndVersion(argc, argv, name, description);
  // QApplication keeps a reference to argc, so the caller's own variable is passed on and must
  // outlive App.
  auto app = std::make_unique<QApplication>(argc, argv);
  QApplication::setApplicationName(name);
  QApplication::setOrganizationName(QStringLiteral("Quillmere"));
  SpeakChosenLanguage(*app);
  WindowOptions options = ParseWindowOptions(QApplication::arguments(), description);
  return {std::move(app), std::move(options)};
}

bool StartRequestedLinkLog(Session& session, const WindowOptions& options) {
  // Without a path, --log-file-data alone has no effect and still counts as success.
  if (options.LinkLogPath.isEmpty()) return true;
  const int error = session.StartLinkLog(PcPathFromQt(options.LinkLogPath), {options.LogFileData});
  if (error == 0) return true;
  std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
               qPrintable(LinkLogRefusedText(options.LinkLogPath, error)));
  return false;
}
