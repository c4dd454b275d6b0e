// The Help menu of the window on the simulated handheld: Record Link Log… with its file
// chooser, checked while the log is written and stopping it when chosen again; Copy
// Problem Report onto the clipboard and, if asked, into a file; About Quillmere.

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QStandardPaths>

#include <fstream>

#include "LogLines.h"
#include "QuillmereVersion.h"
#include "UiLanguage.h"
#include "WindowFixture.h"

namespace {
// Chooses the file in the next file dialog (none: cancels it), and answers the problem
// report's box with the given button; every other box gets its OK.
struct ModalAnswers {
  explicit ModalAnswers(QString file = {}, QMessageBox::StandardButton reportAnswer = QMessageBox::Close)
      : Watch([this, file, reportAnswer](QWidget* modal) {
          if (auto* chooser = qobject_cast<QFileDialog*>(modal)) {
            Choosers << chooser->windowTitle();
            if (file.isEmpty()) return chooser->reject();
            chooser->selectFile(file);
            static_cast<QDialog*>(chooser)->accept();  // QFileDialog hides it
          } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Boxes << box->text();
            box->button(box->button(reportAnswer) != nullptr ? reportAnswer : QMessageBox::Ok)->click();
          }
        }) {}

  QStringList Choosers;
  QStringList Boxes;
  ModalWatch Watch;
};

QString ReadAll(const fs::path& path) {
  std::ifstream in(path);
  return QString::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
}
}  // namespace

class TestHelpMenu : public QObject {
  Q_OBJECT

 private slots:
  // The file dialogs remember their folders in the settings: the tests' own, not the user's.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void itemsInTheHelpMenu() {
    WindowFixture fixture;
    QStringList texts;
    for (const QAction* item : Find<QMenu>(*fixture.Window, "HelpMenu")->actions())
      if (!item->isSeparator()) texts << item->text();
    QCOMPARE(texts, (QStringList{"Record Link Log…", "Copy Problem Report", "About Quillmere"}));
    QVERIFY(Find<QAction>(*fixture.Window, "RecordLinkLogItem")->isCheckable());
  }

  void recordLinkLogStartsAndStops() {
    WindowFixture fixture;
    QVERIFY(fixture.Ready());
    QAction* item = Find<QAction>(*fixture.Window, "RecordLinkLogItem");
    const fs::path log = fixture.PcPath() / "link.log";
    {
      ModalAnswers answers(QString::fromStdString(log.string()));
      item->trigger();
      QCOMPARE(answers.Choosers, QStringList{"Record Link Log"});
    }
    QVERIFY(item->isChecked());
    QVERIFY(fixture.Window->LinkSession().Log() != nullptr);
    QVERIFY(fixture.ListCard());
    const std::vector<std::string> lines = FileLines(log);
    QVERIFY(!lines.empty());
    QCOMPARE(WithoutTime(lines.front()).substr(0, 7), std::string("out 256"));

    // Chosen again, the item stops the log at once.
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(fixture.Window->LinkSession().Log() == nullptr);
    QVERIFY(fixture.ListCard());
    QCOMPARE(FileLines(log), lines);
  }

  void recordLinkLogCancelled() {
    WindowFixture fixture;
    QAction* item = Find<QAction>(*fixture.Window, "RecordLinkLogItem");
    {
      ModalAnswers answers;
      item->trigger();
      QCOMPARE(answers.Choosers, QStringList{"Record Link Log"});
    }
    QVERIFY(!item->isChecked());
    QVERIFY(fixture.Window->LinkSession().Log() == nullptr);
  }

  // The report of a run with a failed entry, a link log on, both pane folders shown; it
  // is on the clipboard and, saved, in the file chosen.
  void copyProblemReport() {
    WindowFixture fixture;
    QVERIFY(fixture.Ready());
    MainWindow& window = *fixture.Window;
    const fs::path log = fixture.PcPath() / "link.log";
    QCOMPARE(window.LinkSession().StartLinkLog(log.string(), {}), 0);
    WriteFile(fixture.PcPath() / "SAVE.DAT", 600);
    fixture.ShowPcFolder(fixture.PcPath().string());
    fixture.Handheld->RefuseNextUpload();
    WindowFixture::DoubleClickRow(*Find<QTreeView>(window, "PcList"), QStringLiteral("SAVE.DAT"));
    QVERIFY(fixture.RunEnded());

    const fs::path saved = fixture.PcPath() / "report.txt";
    {
      ModalAnswers answers(QString::fromStdString(saved.string()), QMessageBox::Save);
      Find<QAction>(window, "CopyProblemReportItem")->trigger();
      QCOMPARE(answers.Choosers, QStringList{"Save Problem Report"});
    }
    const QString report = QApplication::clipboard()->text();
    QCOMPARE(ReadAll(saved), report);
    const QString pc = QString::fromStdString(WindowFixture::PaneFolderText(fixture.PcPath()));
    QVERIFY(report.contains(QStringLiteral("\nFolders shown\n  card: gp:\\\n  PC: %1\n").arg(pc)));
    QVERIFY(report.contains(QStringLiteral("\nFailed transfers of the last run\n  %1 | gp:\\ | SAVE.DAT | "
                                           "was refused by the handheld\n")
                                .arg(pc)));
    QVERIFY(report.contains(QLatin1String("\nLink log, last 200 lines\n  ")));
    QVERIFY(report.contains(QLatin1String(" out 256 d0 00 00")));
    QVERIFY(!report.contains(QLatin1String("link.log")));
    QVERIFY(report.contains(QLatin1String("\n  USB: simulated handheld (no USB)\n")));
  }

  void aboutQuillmere_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("backend");
    QTest::newRow("en") << "en" << QStringLiteral("USB: simulated handheld (no USB)");
    QTest::newRow("ko") << "ko" << QStringLiteral("USB: 가상 게임기(USB 없음)");
    QTest::newRow("ja") << "ja" << QStringLiteral("USB: 仮想の携帯ゲーム機 (USB なし)");
    QTest::newRow("fr") << "fr" << QStringLiteral("USB\u00a0: console simulée (sans USB)");
    QTest::newRow("de") << "de" << QStringLiteral("USB: simulierter Handheld (ohne USB)");
    QTest::newRow("es") << "es" << QStringLiteral("USB: consola simulada (sin USB)");
  }
  // The About box in the user's language, the backend's words too; the problem report
  // stays in English whatever the language, for the developers who read it.
  void aboutQuillmere() {
    QFETCH(QString, language);
    QFETCH(QString, backend);
    SpeakLanguage(*qApp, language);
    WindowFixture fixture;
    ModalAnswers answers;
    Find<QAction>(*fixture.Window, "AboutItem")->trigger();
    Find<QAction>(*fixture.Window, "CopyProblemReportItem")->trigger();
    SpeakLanguage(*qApp, QStringLiteral("en"));
    QCOMPARE(answers.Boxes.size(), 2);
    const QString about = answers.Boxes[0];
    QVERIFY(about.contains(QCoreApplication::applicationName() + QLatin1Char(' ') + QLatin1String(QuillmereVersion)));
    QVERIFY(about.contains(QStringLiteral("Qt %1").arg(QLatin1String(qVersion()))));
    QVERIFY2(about.contains(backend), qPrintable(about));
    QVERIFY(language == QLatin1String("en") || !about.contains(QLatin1String("built with")));
    QVERIFY(QApplication::clipboard()->text().contains(QLatin1String("\n  USB: simulated handheld (no USB)\n")));
    // The licence as the package's copyright file states it.
    const QString copyright = ReadAll(QUILLMERE_SOURCE_DIR "/packaging/debian/copyright");
    const qsizetype licence = copyright.indexOf(QLatin1String("\nLicense: "));
    const QString licenceText = copyright.mid(copyright.indexOf(QLatin1Char('\n'), licence + 1) + 2).trimmed();
    QVERIFY(!licenceText.isEmpty());
    QVERIFY(about.contains(licenceText));
    QVERIFY(about.contains(QStringLiteral("© 2026 The Quillmere developers")));
  }
};

QTEST_MAIN(TestHelpMenu)
#include "test_helpmenu.moc"
