// The three programs as processes: --version and --help, also without a display; a
// link log that cannot be written; quillmere-cli's report with a link log; the link
// log's options as each program reads them.

#include <QTemporaryDir>
#include <QTest>

#include "CliArguments.h"
#include "LogLines.h"
#include "ProgramRun.h"
#include "QuillmereVersion.h"
#include "WindowOptions.h"

// Most tests here start a program through RunProgram and judge its exit status and output; the
// option test calls the two parsers directly. No window is made in this process, so a main without
// a GUI is enough.
class TestPrograms : public QObject {
  Q_OBJECT

 private slots:
  void versionAndHelp_data() {
    // The program's path and its name are separate columns, because the version line must begin
    // with the bare name.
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
    // Three variables are taken out of a full copy of the environment, so whatever else the
    // programs need to start stays. QT_QPA_PLATFORM goes too: a value such as "offscreen" would
    // let a GUI program start without a display and hide a failure.
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      noDisplay.remove(QLatin1String(variable));
    const ProgramRun version = RunProgram(program, {QStringLiteral("--version")}, noDisplay);
    QCOMPARE(version.Status, 0);
    // The whole output is compared, so an extra line before or after the version fails the test.
    QCOMPARE(version.OutLines(), name + QLatin1Char(' ') + QLatin1String(QuillmereVersion) + QLatin1Char('\n'));

    const ProgramRun help = RunProgram(program, {QStringLiteral("--help")}, noDisplay);
    QCOMPARE(help.Status, 0);
    // The option is also the failure message, which tells which one the help text lacks.
    for (const char* option : {"--version", "--help", "--log-link", "--log-file-data"})
      QVERIFY2(help.OutLines().contains(QLatin1String(option)), option);
  }

  // Each program reads --log-file-data from its own option, never from --log-link's.
  void logFileDataHasItsOwnOption_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("fileData");
    const QString log = QStringLiteral("/tmp/link.log");
    QTest::newRow("log only") << QStringList{QStringLiteral("--log-link"), log} << false;
    QTest::newRow("log and data") << QStringList{QStringLiteral("--log-link"), log, QStringLiteral("--log-file-data")}
                                  << true;
    // With the flag first, a parser that took the next word as its value would swallow --log-link
    // and lose the path.
    QTest::newRow("data first") << QStringList{QStringLiteral("--log-file-data"), QStringLiteral("--log-link"), log}
                                << true;
  }

  void logFileDataHasItsOwnOption() {
    QFETCH(QStringList, options);
    QFETCH(bool, fileData);
    // The window's parser gets a list that begins with the program name; the command line's parser
    // gets the options alone, followed by a command.
    const WindowOptions window = ParseWindowOptions(QStringList{QStringLiteral("quillmere")} + options, "");
    QCOMPARE(window.LinkLogPath, QStringLiteral("/tmp/link.log"));
    QCOMPARE(window.LogFileData, fileData);
    const CliArguments cli = ParseCliArguments(options + QStringList{QStringLiteral("df")});
    // A parsed request shows that "df" was still read as the command and not used up as an
    // option's value.
    QVERIFY(cli.Request.has_value());
    QCOMPARE(cli.LinkLogPath, QStringLiteral("/tmp/link.log"));
    QCOMPARE(cli.LogFileData, fileData);
  }

  void linkLogThatCannotBeWrittenEndsTheProgram() {
    QTemporaryDir data;
    // Files cannot be created in /proc, even by root, so opening the log fails whatever rights the
    // test runs with.
    const ProgramRun run =
        RunProgram(QStringLiteral(QUILLMERE_DEMO),
                   {QStringLiteral("--log-link"), QStringLiteral("/proc/quillmere-link.log")}, WithDataIn(data.path()));
    // The message is then matched only up to its last colon, as the text after it is left open.
    QCOMPARE(run.Status, 2);
    // Qt may warn first of a missing runtime folder.
    QVERIFY2(run.ErrLines()
                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                 .last()
                 .startsWith(QLatin1String("quillmere-demo: The link log could not be written to "
                                           "/proc/quillmere-link.log: ")),
             qPrintable(run.ErrLines()));
  }

  void cliReportWithLinkLog() {
    // The temporary folder holds the link log as well as the program's data, and is removed when
    // the test returns.
    QTemporaryDir data;
    const QString log = data.filePath(QStringLiteral("link.log"));
    const ProgramRun run =
        RunProgram(QStringLiteral(QUILLMERE_CLI),
                   {QStringLiteral("--demo"), QStringLiteral("--log-link"), log, QStringLiteral("report")},
                   WithDataIn(data.path()));
    QCOMPARE(run.Status, 0);
    QVERIFY(run.OutLines().startsWith(QLatin1String("Quillmere problem report\n")));
    // The newline in front ties the heading to the start of a line.
    QVERIFY(run.OutLines().contains(QLatin1String("\nHandheld\n  link: connected\n")));
    QVERIFY(run.OutLines().contains(QLatin1String("\nLink log, last 200 lines\n  ")));
    QVERIFY(run.OutLines().contains(QLatin1String(" event connected sim:gp32\n")));
    // The report quotes the log's lines but must not give the path of the log file.
    QVERIFY(!run.OutLines().contains(log));
    const std::vector<std::string> lines = FileLines(log.toStdString());
    // Checked before front() is called, which is undefined on an empty vector.
    QVERIFY(!lines.empty());
    // The time differs from run to run, so it is cut off before the comparison. The connection
    // must be the first thing logged.
    QCOMPARE(WithoutTime(lines.front()), std::string("event connected sim:gp32"));
  }
};

QTEST_GUILESS_MAIN(TestPrograms)
#include "test_programs.moc"
