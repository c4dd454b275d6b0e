#include "ProgramInfo.h"

#include <QCoreApplication>
#include <QSysInfo>

#include "Gp32Platform.h"
#include "QuillmereVersion.h"

QString ProgramVersionLine() {
  return QCoreApplication::applicationName() + QLatin1Char(' ') + QLatin1String(QuillmereVersion);
}

QStringList VersionLines(const Gp32Platform& backend) {
  return {ProgramVersionLine(),
          QStringLiteral("Qt %1 (built with %2)").arg(QLatin1String(qVersion()), QLatin1String(QT_VERSION_STR)),
          QStringLiteral("USB: %1").arg(QString::fromStdString(backend.BackendName()))};
}

QString SystemDescription() {
  return QStringLiteral("%1, %2 %3, %4")
      .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
           QSysInfo::currentCpuArchitecture());
}

QString CopyrightLine() { return QStringLiteral("© ") + QString::fromUtf8(QuillmereCopyright); }

QString LicenceText() { return QString::fromUtf8(QuillmereLicence); }

QString LinkLogRefusedText(const QString& path, int error) {
  return QCoreApplication::translate("ProgramInfo", "The link log could not be written to %1: %2")
      .arg(path, qt_error_string(error));
}
