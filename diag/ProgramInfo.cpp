/*
 * Builds the texts in which the program describes itself and its system. Both sets of version
 * lines come from VersionLinesSaid, which is handed the function that words each text: InEnglish
 * returns the source text as it is, InUserLanguage looks up its translation. The two sets thus
 * hold the same facts in the same order.
 */
#include "ProgramInfo.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <string>

#include "Gp32Platform.h"
#include "QuillmereVersion.h"

QString ProgramVersionLine() {
  return QCoreApplication::applicationName() + QLatin1Char(' ') + QLatin1String(QuillmereVersion);
}

namespace {
// The simulated handheld's name is words a person reads; libusb's is the library's own
// name and version, the same in every language.
const char* const SimulatedBackendName = QT_TRANSLATE_NOOP("ProgramInfo", "simulated handheld (no USB)");

QString InEnglish(const char* text) { return QString::fromUtf8(text); }
QString InUserLanguage(const char* text) { return QCoreApplication::translate("ProgramInfo", text); }

QString BackendText(const Gp32Platform& backend, QString (*say)(const char*)) {
  return backend.IsSimulated() ? say(SimulatedBackendName) : QString::fromStdString(backend.BackendName());
}

// QT_TRANSLATE_NOOP leaves the literal unchanged and marks it for the translation tools, which
// could not otherwise find it behind a function pointer. qVersion() is the Qt loaded at run time
// and QT_VERSION_STR the one compiled against, so the two may differ.
QStringList VersionLinesSaid(const Gp32Platform& backend, QString (*say)(const char*)) {
  return {ProgramVersionLine(),
          say(QT_TRANSLATE_NOOP("ProgramInfo", "Qt %1 (built with %2)"))
              .arg(QLatin1String(qVersion()), QLatin1String(QT_VERSION_STR)),
          say(QT_TRANSLATE_NOOP("ProgramInfo", "USB: %1")).arg(BackendText(backend, say))};
}
}  // namespace

QStringList VersionLines(const Gp32Platform& backend) { return VersionLinesSaid(backend, InEnglish); }

QStringList TranslatedVersionLines(const Gp32Platform& backend) { return VersionLinesSaid(backend, InUserLanguage); }

QString SystemDescription() {
  return QStringLiteral("%1, %2 %3, %4")
      .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
           QSysInfo::currentCpuArchitecture());
}

QString CopyrightLine() { return QStringLiteral("© ") + QString::fromUtf8(QuillmereCopyright); }

QString LicenceText() { return QString::fromUtf8(QuillmereLicence); }

// The error is a system error code, which qt_error_string puts into words.
QString LinkLogRefusedText(const QString& path, int error) {
  return QCoreApplication::translate("ProgramInfo", "The link log could not be written to %1: %2")
      .arg(path, qt_error_string(error));
}
