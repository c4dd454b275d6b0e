// The three programs as processes: --version and --help, also without a display; a
// link log that cannot be written; quillmere-cli's report with a link log; the link
// log's options as each program reads them.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "CliArguments.h"
#include "LogLines.h"
#include "QuillmereVersion.h"
#include "WindowOptions.h"

namespace {
struct Finished {
  int Status = -1;
  QString Out;
  QString Err;
};

Finished Run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) return {};
  QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
  QString err = QString::fromLocal8Bit(process.readAllStandardError());
#ifdef Q_OS_WIN
  // Windows' console programs end their lines with CR LF.
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  err.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
  return {process.exitCode(), out, err};
}

// The demo's card goes under a data folder of the test's own.
QProcessEnvironment WithDataIn(const QTemporaryDir& folder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), folder.path());
  return environment;
}
}  // namespace

class TestPrograms : public QObject {
  Q_OBJECT

 private slots:
  void versionAndHelp_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    QTest::newRow("quillmere") << QStringLiteral(QUILLMERE) << QStringLiteral("quillmere");
    QTest::newRow("quillmere-demo") << QStringLiteral(QUILLMERE_DEMO) << QStringLiteral("quillmere-demo");
    QTest::newRow("quillmere-cli") << QStringLiteral(QUILLMERE_CLI) << QStringLiteral("quillmere-cli");
  }

  // Both answer without a window system: a package script or a bug report may ask
  // where there is no display.
  void versionAndHelp() {
    QFETCH(QString, program);
    QFETCH(QString, name);
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      noDisplay.remove(QLatin1String(variable));
    const Finished version = Run(program, {QStringLiteral("--version")}, noDisplay);
    QCOMPARE(version.Status, 0);
    QCOMPARE(version.Out, name + QLatin1Char(' ') + QLatin1String(QuillmereVersion) + QLatin1Char('\n'));

    const Finished help = Run(program, {QStringLiteral("--help")}, noDisplay);
    QCOMPARE(help.Status, 0);
    for (const char* option : {"--version", "--help", "--log-link", "--log-file-data"})
      QVERIFY2(help.Out.contains(QLatin1String(option)), option);
  }

  // Each program reads --log-file-data from its own option, never from --log-link's.
  void logFileDataHasItsOwnOption_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("fileData");
    const QString log = QStringLiteral("/tmp/link.log");
    QTest::newRow("log only") << QStringList{QStringLiteral("--log-link"), log} << false;
    QTest::newRow("log and data") << QStringList{QStringLiteral("--log-link"), log, QStringLiteral("--log-file-data")}
                                  << true;
    QTest::newRow("data first") << QStringList{QStringLiteral("--log-file-data"), QStringLiteral("--log-link"), log}
                                << true;
  }

  void logFileDataHasItsOwnOption() {
    QFETCH(QStringList, options);
    QFETCH(bool, fileData);
    const WindowOptions window = ParseWindowOptions(QStringList{QStringLiteral("quillmere")} + options, "");
    QCOMPARE(window.LinkLogPath, QStringLiteral("/tmp/link.log"));
    QCOMPARE(window.LogFileData, fileData);
    const CliArguments cli = ParseCliArguments(options + QStringList{QStringLiteral("df")});
    QVERIFY(cli.Request.has_value());
    QCOMPARE(cli.LinkLogPath, QStringLiteral("/tmp/link.log"));
    QCOMPARE(cli.LogFileData, fileData);
  }

  void linkLogThatCannotBeWrittenEndsTheProgram() {
    QTemporaryDir data;
    const Finished run =
        Run(QStringLiteral(QUILLMERE_DEMO), {QStringLiteral("--log-link"), QStringLiteral("/proc/quillmere-link.log")},
            WithDataIn(data));
    QCOMPARE(run.Status, 2);
    // Qt may warn first of a missing runtime folder.
    QVERIFY2(run.Err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                 .last()
                 .startsWith(QLatin1String("quillmere-demo: The link log could not be written to "
                                           "/proc/quillmere-link.log: ")),
             qPrintable(run.Err));
  }

  void cliReportWithLinkLog() {
    QTemporaryDir data;
    const QString log = data.filePath(QStringLiteral("link.log"));
    const Finished run =
        Run(QStringLiteral(QUILLMERE_CLI),
            {QStringLiteral("--demo"), QStringLiteral("--log-link"), log, QStringLiteral("report")}, WithDataIn(data));
    QCOMPARE(run.Status, 0);
    QVERIFY(run.Out.startsWith(QLatin1String("Quillmere problem report\n")));
    QVERIFY(run.Out.contains(QLatin1String("\nHandheld\n  link: connected\n")));
    QVERIFY(run.Out.contains(QLatin1String("\nLink log, last 200 lines\n  ")));
    QVERIFY(run.Out.contains(QLatin1String(" event connected sim:gp32\n")));
    QVERIFY(!run.Out.contains(log));
    const std::vector<std::string> lines = FileLines(log.toStdString());
    QVERIFY(!lines.empty());
    QCOMPARE(WithoutTime(lines.front()), std::string("event connected sim:gp32"));
  }
};

QTEST_GUILESS_MAIN(TestPrograms)
#include "test_programs.moc"
