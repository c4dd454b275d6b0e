#pragma once
// The command line of the window programs: --help, --version, --log-link FILE,
// --log-file-data and --lang CODE. The description is the untranslated text, marked
// with QT_TRANSLATE_NOOP("WindowOptions", ...).

#include <QApplication>
#include <QString>
#include <QStringList>

#include <memory>

class Session;

struct WindowOptions {
  QString LinkLogPath;  // empty: no log
  bool LogFileData = false;
};

// Answers --help and --version, ending the program, before there is a window system:
// they work without a display. The application's name is set here.
void AnswerHelpAndVersion(int argc, char* argv[], const QString& name, const char* description);
// The whole command line, program name first, once the application has taken Qt's own
// options out of it; bad usage ends the program with status 1 and the reason on stderr.
WindowOptions ParseWindowOptions(const QStringList& arguments, const char* description);
struct WindowProgram {
  std::unique_ptr<QApplication> App;
  WindowOptions Options;
};
// What both window programs do first: answers --help and --version, makes the
// application under its name, speaks the chosen language and reads the options.
WindowProgram StartWindowProgram(int& argc, char* argv[], const QString& name, const char* description);
// Begins the link log the options ask for; false, with the reason on stderr, when its
// file cannot be written.
bool StartRequestedLinkLog(Session& session, const WindowOptions& options);
