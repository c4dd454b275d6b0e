// The udev rule for exactly the handhelds seen, the ids kept in the settings, the grant
// through pkexec and the File menu item that makes it: a test program named pkexec on the
// PATH stands in for polkit, and one named udevadm records what udev was told.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "HandheldAccess.h"
#include "WindowFixture.h"

// Each case runs in a fresh temporary directory whose bin folder leads the PATH, so the shell
// scripts written there are what runs when pkexec, udevadm or sudo is looked up. Those scripts log
// their arguments beside bin, and the tests compare the logs and the rule file with text built
// from RuleHeader and RuleLine. Cases with an empty pkexec body cut the PATH down to bin alone.
// The settings directory outlives the cases, so init empties the settings before each one.
Q_DECLARE_METATYPE(UsbIds)

namespace {
// The ids come in as finished text, so the expected line does not depend on the number formatting
// being tested.
QString RuleLine(const char* vendor, const char* product) {
  return QStringLiteral(
             "SUBSYSTEM==\"usb\", ENV{DEVTYPE}==\"usb_device\", ATTR{idVendor}==\"%1\", "
             "ATTR{idProduct}==\"%2\", TAG+=\"uaccess\"\n")
      .arg(QLatin1String(vendor), QLatin1String(product));
}

const QString RuleHeader = QStringLiteral(
    "# Written by Quillmere (File > Allow access to this handheld): the user at the seat\n"
    "# may open these GP32 handhelds, and no other USB device.\n");

// A file that cannot be opened reads as a null string, which compares equal to an empty one;
// callers that must know a file is absent ask QFile::exists as well.
QString ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A QVERIFY that fails here leaves only this helper: the failure is recorded, but the calling
// function carries on.
void WriteScript(const QString& path, const QString& body) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("#!/bin/sh\n" + body.toUtf8());
  // Closed before anything runs it: this flushes the text, and Linux refuses to execute a file
  // still open for writing.
  file.close();
  QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
}
}  // namespace

class TestHandheldAccess : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();
  // Qt Test pairs a slot with the one named the same plus _data, and runs it once for each row
  // that one adds.
  void ruleText_data();
  void ruleText();
  void seenHandheldsKept();
  void grant_data();
  void grant();
  void shownCommandsDoTheSame();
  void menuItem_data();
  void menuItem();

 private:
  QString Bin() const { return Dir->filePath(QStringLiteral("bin")); }
  QString Log(const char* name) const { return Dir->filePath(QLatin1String(name)); }
  // Inside the temporary directory, so the rule can be written without root.
  QString RulePath() const { return Dir->filePath(QStringLiteral("70-quillmere.rules")); }

  QTemporaryDir Config;
  // Replaced by init before each case, so paths from Bin, Log and RulePath hold only within one
  // case.
  std::unique_ptr<QTemporaryDir> Dir;
  QByteArray SavedPath;
};

void TestHandheldAccess::initTestCase() {
  // The program's own settings, kept where the test can see them.
  QVERIFY(Config.isValid());
  // Set before the first QSettings is made, so that none of them touches the user's real
  // configuration.
  qputenv("XDG_CONFIG_HOME", Config.path().toLocal8Bit());
  QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
  QCoreApplication::setApplicationName(QStringLiteral("test_handheldaccess"));
}

void TestHandheldAccess::init() {
  QSettings().clear();
  // Assigning the new directory deletes the previous one with its scripts and logs; udevadm.log is
  // appended to, so each case has to start without it.
  Dir = std::make_unique<QTemporaryDir>();
  QVERIFY(Dir->isValid());
  QVERIFY(QDir(Dir->path()).mkdir(QStringLiteral("bin")));
  SavedPath = qgetenv("PATH");
  // udevadm records each call; its status comes from a file so a case can make it fail.
  WriteScript(Bin() + QStringLiteral("/udevadm"),
              QStringLiteral("echo \"$*\" >> '%1'\nexit \"$(cat '%2' 2>/dev/null || echo 0)\"\n")
                  .arg(Log("udevadm.log"), Log("udevadm.status")));
  // In front of the old PATH rather than in its place: the scripts win the lookup while tools such
  // as cat are still found.
  qputenv("PATH", Bin().toLocal8Bit() + ':' + SavedPath);
}

// Without this, the bare PATH of a "no pkexec" row would carry over into the cases after it.
void TestHandheldAccess::cleanup() { qputenv("PATH", SavedPath); }

void TestHandheldAccess::ruleText_data() {
  QTest::addColumn<QList<UsbIds>>("ids");
  QTest::addColumn<QString>("text");
  QTest::newRow("one handheld") << QList<UsbIds>{{0x1234, 0xabcd}} << RuleHeader + RuleLine("1234", "abcd");
  QTest::newRow("small ids keep their leading zeros")
      << QList<UsbIds>{{0x0001, 0x00f0}} << RuleHeader + RuleLine("0001", "00f0");
  QTest::newRow("largest ids") << QList<UsbIds>{{0xffff, 0xffff}} << RuleHeader + RuleLine("ffff", "ffff");
  // Sorted by vendor, then product: 2000:0001 comes first and twice in the input, but gives one
  // line, the last.
  QTest::newRow("several, in order, each once")
      << QList<UsbIds>{{0x2000, 0x0001}, {0x1000, 0x0002}, {0x2000, 0x0001}, {0x1000, 0x0001}}
      << RuleHeader + RuleLine("1000", "0001") + RuleLine("1000", "0002") + RuleLine("2000", "0001");
  QTest::newRow("none") << QList<UsbIds>{} << RuleHeader;
}

void TestHandheldAccess::ruleText() {
  QFETCH(QList<UsbIds>, ids);
  QFETCH(QString, text);
  QCOMPARE(HandheldRuleText(ids), text);
}

void TestHandheldAccess::seenHandheldsKept() {
  const QString file = Dir->filePath(QStringLiteral("quillmere.conf"));
  {
    // The inner scope ends this object, which writes the file out before the next one reads it.
    QSettings settings(file, QSettings::IniFormat);
    RememberHandheld(settings, {0x1234, 0x0001});
    RememberHandheld(settings, {0x0abc, 0xffff});
    RememberHandheld(settings, {0x1234, 0x0001});
  }
  QSettings settings(file, QSettings::IniFormat);
  // The repeated 1234:0001 is neither added again nor moved: the list keeps the order of first
  // sighting, unlike the sorted rule text.
  QCOMPARE(HandheldsSeen(settings), (QList<UsbIds>{{0x1234, 0x0001}, {0x0abc, 0xffff}}));

  // A hand-edited settings file: what is not a pair of ids is passed over.
  settings.setValue(QStringLiteral("handhelds/seen"),
                    QStringList{QStringLiteral("1234:0001"), QStringLiteral("12345:0001"), QStringLiteral("zzzz:0001"),
                                QStringLiteral("1234"), QStringLiteral("0abc:ffff:1"), QStringLiteral("0abc:FFFF")});
  // Of the six entries only the first and last survive: five digits, non-hex letters, a missing
  // product and a third part each rule one out, while upper-case FFFF is read as 0xffff.
  QCOMPARE(HandheldsSeen(settings), (QList<UsbIds>{{0x1234, 0x0001}, {0x0abc, 0xffff}}));
}

void TestHandheldAccess::grant_data() {
  QTest::addColumn<QString>("pkexec");  // the test program's body; empty: none on the PATH
  QTest::addColumn<QByteArray>("udevadmStatus");
  QTest::addColumn<HandheldAccess::Outcome>("outcome");
  // Whether the rule file is there afterwards, which is not the same as success: a failed trigger
  // leaves it written.
  QTest::addColumn<bool>("written");
  QTest::addColumn<QString>("udevadmCalls");

  // @ARGS@ is filled in by grant, because this data function runs before init has made the case's
  // directory. The exec hands the command's own exit status back as pkexec's.
  const QString runs = QStringLiteral("printf '%s\\n' \"$@\" > '@ARGS@'\nexec \"$@\"\n");
  const QString calls = QStringLiteral(
      "control --reload\n"
      "trigger --action=change --subsystem-match=usb --attr-match=idVendor=0b8d "
      "--attr-match=idProduct=0020\n");
  QTest::newRow("granted") << runs << QByteArray("0") << HandheldAccess::Outcome::Granted << true << calls;
  QTest::newRow("dismissed") << QStringLiteral("exit 126\n") << QByteArray("0") << HandheldAccess::Outcome::Refused
                             << false << QString();
  QTest::newRow("not authorised") << QStringLiteral("exit 127\n") << QByteArray("0") << HandheldAccess::Outcome::Refused
                                  << false << QString();
  // The script logs the call before it exits with 3, so the reload shows up in the log and the
  // trigger that would follow it does not.
  QTest::newRow("udev refuses the trigger")
      << runs << QByteArray("3") << HandheldAccess::Outcome::Failed << true << QStringLiteral("control --reload\n");
  QTest::newRow("no pkexec") << QString() << QByteArray("0") << HandheldAccess::Outcome::NoPkexec << false << QString();
}

void TestHandheldAccess::grant() {
  QFETCH(QString, pkexec);
  QFETCH(QByteArray, udevadmStatus);
  QFETCH(HandheldAccess::Outcome, outcome);
  QFETCH(bool, written);
  QFETCH(QString, udevadmCalls);

  if (pkexec.isEmpty())
    qputenv("PATH", Bin().toLocal8Bit());  // udevadm alone: no pkexec anywhere
  else
    WriteScript(Bin() + QStringLiteral("/pkexec"), pkexec.replace(QStringLiteral("@ARGS@"), Log("pkexec.args")));
  // Written before Grant, since the udevadm script reads its exit status from this file on each
  // call.
  QFile status(Log("udevadm.status"));
  QVERIFY(status.open(QIODevice::WriteOnly));
  status.write(udevadmStatus);
  status.close();

  HandheldAccess access(RulePath());
  QSignalSpy finished(&access, &HandheldAccess::Finished);
  // The handheld being granted is not in this list, yet the rule expected below names both.
  const QList<UsbIds> seen{{0x1234, 0x0001}};
  access.Grant(seen, {0x0b8d, 0x0020});
  // Finished may come from within Grant itself; wait only notices later signals, so the spy is
  // checked first.
  QVERIFY(!finished.isEmpty() || finished.wait(20000));
  QCOMPARE(finished.size(), 1);
  QCOMPARE(finished.at(0).at(0).value<HandheldAccess::Outcome>(), outcome);
  QVERIFY(!access.Running());

  const QString rule = RuleHeader + RuleLine("0b8d", "0020") + RuleLine("1234", "0001");
  QCOMPARE(ReadAll(RulePath()), written ? rule : QString());
  // No outcome may leave a half-finished file beside the rule.
  QVERIFY(!QFile::exists(RulePath() + QStringLiteral(".new")));
  QCOMPARE(ReadAll(Log("udevadm.log")), udevadmCalls);
  if (outcome == HandheldAccess::Outcome::Granted) {
    // Root runs a shell that pkexec names by its full path, never one found on the PATH.
    const QStringList args = ReadAll(Log("pkexec.args")).split(QLatin1Char('\n'));
    QCOMPARE(args.value(0), QStringLiteral("/bin/sh"));
    QCOMPARE(args.value(1), QStringLiteral("-c"));
  }
  // Whatever happened, the commands for doing it by hand are there to show.
  QVERIFY(access.Commands().contains(QStringLiteral("sudo tee ") + RulePath()));
}

void TestHandheldAccess::shownCommandsDoTheSame() {
  // The commands shown in the box, run by a shell whose sudo just runs the command,
  // leave the same file and tell udev the same as the grant does.
  WriteScript(Bin() + QStringLiteral("/sudo"), QStringLiteral("exec \"$@\"\n"));
  const QList<UsbIds> ids{{0x1234, 0x0001}, {0x0b8d, 0x0020}};
  const QString commands = HandheldRuleCommands(ids, {0x0b8d, 0x0020}, RulePath());

  QProcess shell;
  // With -e the shell stops at the first command that fails, so the exit code checked below covers
  // them all.
  shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-e"), QStringLiteral("-c"), commands});
  QVERIFY(shell.waitForFinished(20000));
  QCOMPARE(shell.exitCode(), 0);
  // The ids go in with 1234 first, and the file must still hold the sorted text.
  QCOMPARE(ReadAll(RulePath()), HandheldRuleText(ids));
  QCOMPARE(ReadAll(Log("udevadm.log")), QStringLiteral("control --reload\n"
                                                       "trigger --action=change --subsystem-match=usb "
                                                       "--attr-match=idVendor=0b8d --attr-match=idProduct=0020\n"));
}

void TestHandheldAccess::menuItem_data() {
  QTest::addColumn<QString>("pkexec");
  QTest::addColumn<bool>("granted");
  QTest::newRow("granted") << QStringLiteral("exec \"$@\"\n") << true;
  QTest::newRow("refused") << QStringLiteral("exit 126\n") << false;
  QTest::newRow("no pkexec") << QString() << false;
}

void TestHandheldAccess::menuItem() {
  QFETCH(QString, pkexec);
  QFETCH(bool, granted);
  if (pkexec.isEmpty())
    qputenv("PATH", Bin().toLocal8Bit());
  else
    WriteScript(Bin() + QStringLiteral("/pkexec"), pkexec);

  QWidget window;
  QMenu file(QStringLiteral("File"), &window);
  QStringList status;
  AllowAccessItem item(
      file, window, [&status](const QString& line) { status.append(line); }, RulePath());
  QAction* allow = nullptr;
  for (QAction* action : file.actions())
    if (action->objectName() == QStringLiteral("AllowAccessItem")) allow = action;
  QVERIFY(allow != nullptr);
  QCOMPARE(allow->text(), QStringLiteral("Allow access to this handheld\u2026"));

  // Handhelds that open are only remembered; the one that does not is offered.
  QVERIFY(!allow->isEnabled());
  item.HandheldSeen({0x1234, 0x0001}, true);
  QVERIFY(!allow->isEnabled());
  item.HandheldSeen({0x0b8d, 0x0020}, false);
  QVERIFY(allow->isEnabled());
  QSettings settings;
  // The handheld that opened is remembered too, which is why the rule checked below has a line for
  // each.
  QCOMPARE(HandheldsSeen(settings), (QList<UsbIds>{{0x1234, 0x0001}, {0x0b8d, 0x0020}}));

  QList<SeenBox> boxes;
  // The box may run its own event loop inside trigger, so a timer has to answer it; otherwise the
  // test would hang there.
  ModalWatch answer([&boxes](QWidget* modal) { AnswerMessageBox(modal, boxes); });
  allow->trigger();
  // Success shows up as a status line and failure as a box, so whichever comes first ends the
  // wait.
  QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty() || !boxes.isEmpty(), 20000);
  const QString rule = RuleHeader + RuleLine("0b8d", "0020") + RuleLine("1234", "0001");
  if (granted) {
    QCOMPARE(status, QStringList{QStringLiteral("Access to the handheld 0b8d:0020 allowed: it comes up in a moment "
                                                "(unplug and replug it if it does not).")});
    QVERIFY(boxes.isEmpty());
    QCOMPARE(ReadAll(RulePath()), rule);
  } else {
    QVERIFY(status.isEmpty());
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Icon, QMessageBox::Warning);
    QVERIFY2(boxes[0].Text.contains(QStringLiteral("the handheld 0b8d:0020")), qPrintable(boxes[0].Text));
    // The box shows the very commands that, run by hand, write this rule.
    QVERIFY(boxes[0].Text.contains(
        HandheldRuleCommands({{0x1234, 0x0001}, {0x0b8d, 0x0020}}, {0x0b8d, 0x0020}, RulePath()).toHtmlEscaped()));
    QVERIFY(!QFile::exists(RulePath()));
  }
  // Either outcome leaves the item enabled; only seeing the same handheld open, as below, turns it
  // off.
  QVERIFY(allow->isEnabled());
  item.HandheldSeen({0x0b8d, 0x0020}, true);
  QVERIFY(!allow->isEnabled());
}

// The menu and message box need a QApplication, which this main creates when Qt Widgets is in use.
QTEST_MAIN(TestHandheldAccess)
#include "test_handheldaccess.moc"
