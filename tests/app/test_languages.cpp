// The five translations: every message finished; the language chosen from --lang or
// the desktop's; the window speaking it on its buttons and status bar; the programs
// carrying their translations; the command-line program's scripting surface the same
// in every language.

#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>

#include "DisplayText.h"
#include "HandheldInfoDialog.h"
#include "ProgramRun.h"
#include "TransferProgressDialog.h"
#include "UiLanguage.h"
#include "WindowFixture.h"

namespace {
// The text `source` of `context` as the language's compiled translation gives it.
QString Translated(const QString& language, const char* context, const char* source) {
  QTranslator translator;
  if (!translator.load(QStringLiteral(":/i18n/quillmere_") + language)) return {};
  return translator.translate(context, source);
}

// The %1, %2 ... and %n a text holds, in order of number.
QStringList Placeholders(const QString& text) {
  QStringList found;
  for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%(\\d+|n)")).globalMatch(text))
    found << match.captured();
  found.sort();
  found.removeDuplicates();
  return found;
}

// The height one line of `text` takes in the widget's font, faces drawn in for the
// letters it lacks included: a Korean or Japanese face is taller than a Latin one.
int LineHeight(const QWidget& widget, const QString& text) {
  QTextLayout layout(text, widget.font());
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  return std::max(widget.fontMetrics().height(), qCeil(line.height()));
}

// The height a button leaves its caption inside its frame.
int CaptionRoom(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).height();
}

// The height a line edit leaves its text: inside its frame, less the pixel it keeps
// above and below.
int EditRoom(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
  return edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).height() - 2;
}

// Every text of `top` and its children that has less room than it needs, across or
// down, by name.
QStringList CutTexts(const QWidget& top) {
  QStringList cut;
  const auto need = [](const QWidget& widget, const QString& text) {
    return widget.fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&')));
  };
  const auto check = [&](const QWidget& widget, const QString& text, int room) {
    if (!text.isEmpty() && need(widget, text) > room)
      cut << QStringLiteral("%1 '%2': %3 > %4").arg(widget.objectName(), text).arg(need(widget, text)).arg(room);
  };
  const auto checkHeight = [&](const QWidget& widget, const QString& text, int room) {
    if (!text.isEmpty() && LineHeight(widget, text) > room)
      cut << QStringLiteral("%1 '%2': %3 high > %4")
                 .arg(widget.objectName(), text)
                 .arg(LineHeight(widget, text))
                 .arg(room);
  };
  for (const QAbstractButton* button : top.findChildren<QAbstractButton*>())
    if (button->isVisibleTo(&top)) check(*button, button->text(), button->width() - 4);
  for (const QPushButton* button : top.findChildren<QPushButton*>())
    if (button->isVisibleTo(&top)) checkHeight(*button, button->text(), CaptionRoom(*button));
  for (const QLabel* label : top.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&top) || label->textFormat() == Qt::RichText || label->wordWrap()) continue;
    // Within its own width and within its parent's; down, inside its frame and above
    // its parent's bottom edge.
    const int room = std::min(label->width(), label->parentWidget()->width() - label->x());
    const int frames = label->height() - label->contentsRect().height();
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    const int lineRoom =
        (std::min(label->height(), label->parentWidget()->height() - label->y()) - frames) / int(lines.size());
    for (const QString& line : lines) {
      check(*label, line, room);
      checkHeight(*label, line, lineRoom);
    }
  }
  for (const QLineEdit* edit : top.findChildren<QLineEdit*>())
    if (edit->isVisibleTo(&top)) checkHeight(*edit, edit->text(), EditRoom(*edit));
  for (const QGroupBox* box : top.findChildren<QGroupBox*>()) check(*box, box->title(), box->width() - 16);
  for (const QHeaderView* header : top.findChildren<QHeaderView*>()) {
    if (!header->isVisibleTo(&top)) continue;
    for (int section = 0; section < header->count(); ++section)
      check(*header, header->model()->headerData(section, Qt::Horizontal).toString(), header->sectionSize(section) - 8);
  }
  for (const QTreeView* list : top.findChildren<QTreeView*>()) {
    if (!list->isVisibleTo(&top) || list->model() == nullptr) continue;
    const QAbstractItemModel& model = *list->model();
    for (int row = 0; row < model.rowCount(); ++row)
      for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex index = model.index(row, column);
        checkHeight(*list, index.data().toString(), list->visualRect(index).height());
      }
  }
  return cut;
}

// The command row's buttons in their order, each clear of the next and all inside the
// frame that holds them: a widened button pushes its neighbours, never over them.
QStringList CrowdedButtons(const QWidget& window) {
  static const char* const Row[] = {"RefreshButton", "ViewButton",      "EditButton",   "CopyButton",
                                    "MoveButton",    "NewFolderButton", "DeleteButton", "InfoButton"};
  QStringList crowded;
  const QWidget* previous = nullptr;
  for (const char* name : Row) {
    const auto* button = window.findChild<QAbstractButton*>(QLatin1String(name));
    if (!button) return {QStringLiteral("%1 missing").arg(QLatin1String(name))};
    const QRect place = button->geometry();
    if (place.left() < 0 || place.right() >= button->parentWidget()->width())
      crowded << QStringLiteral("%1 at %2..%3 outside its frame of %4")
                     .arg(QLatin1String(name))
                     .arg(place.left())
                     .arg(place.right())
                     .arg(button->parentWidget()->width());
    if (previous && previous->geometry().right() >= place.left())
      crowded << QStringLiteral("%1 over %2").arg(previous->objectName(), QLatin1String(name));
    previous = button;
  }
  return crowded;
}

void AddLanguageRows() {
  QTest::addColumn<QString>("language");
  for (const QString& language : TranslatedLanguages()) QTest::newRow(qPrintable(language)) << language;
}
}  // namespace

class TestLanguages : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { SpeakLanguage(*qApp, QStringLiteral("en")); }

  void everyMessageFinished_data() { AddLanguageRows(); }
  // Each message translated, plural forms included, with the source's placeholders;
  // nothing left over from texts the program no longer has.
  void everyMessageFinished() {
    QFETCH(QString, language);
    QFile file(QStringLiteral(QUILLMERE_SOURCE_DIR "/translations/quillmere_%1.ts").arg(language));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader ts(&file);
    QString source;
    QStringList unfinished;
    int messages = 0;
    while (!ts.atEnd()) {
      if (ts.readNext() != QXmlStreamReader::StartElement) continue;
      if (ts.name() == QLatin1String("source")) {
        source = ts.readElementText();
        ++messages;
      } else if (ts.name() == QLatin1String("translation")) {
        const QString type = ts.attributes().value(QLatin1String("type")).toString();
        if (!type.isEmpty()) {
          unfinished << type + QStringLiteral(": ") + source;
          continue;
        }
        if (ts.readNext() == QXmlStreamReader::Characters && !ts.isWhitespace()) {
          const QString text = ts.text().toString();
          if (Placeholders(text) != Placeholders(source)) unfinished << QStringLiteral("placeholders: ") + source;
        }
      } else if (ts.name() == QLatin1String("numerusform")) {
        const QString form = ts.readElementText();
        if (form.isEmpty()) unfinished << QStringLiteral("plural form: ") + source;
      }
    }
    QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
    QVERIFY(messages > 100);
    QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join(QLatin1Char('\n'))));
  }

  void languageChosen_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("language");
    const QString program = QStringLiteral("quillmere");
    QTest::newRow("desktop German") << QStringList{program} << QStringList{QStringLiteral("de-DE")} << "de";
    QTest::newRow("first desktop language with a translation")
        << QStringList{program} << QStringList{QStringLiteral("pt-BR"), QStringLiteral("es-ES"), QStringLiteral("fr")}
        << "es";
    QTest::newRow("English before a translation")
        << QStringList{program} << QStringList{QStringLiteral("en-GB"), QStringLiteral("ko-KR")} << "en";
    QTest::newRow("no translation fits") << QStringList{program} << QStringList{QStringLiteral("pt-PT")} << "en";
    QTest::newRow("nothing known") << QStringList{program} << QStringList{} << "en";
    QTest::newRow("--lang over the desktop") << QStringList{program, QStringLiteral("--lang"), QStringLiteral("ja")}
                                             << QStringList{QStringLiteral("de")} << "ja";
    QTest::newRow("--lang=") << QStringList{program, QStringLiteral("--lang=ko_KR")} << QStringList{} << "ko";
    QTest::newRow("--lang en over the desktop") << QStringList{program, QStringLiteral("--lang"), QStringLiteral("en")}
                                                << QStringList{QStringLiteral("fr-FR")} << "en";
    // The code's case does not matter, as it does not in a locale name.
    QTest::newRow("--lang DE") << QStringList{program, QStringLiteral("--lang"), QStringLiteral("DE")}
                               << QStringList{QStringLiteral("ko")} << "de";
    QTest::newRow("--lang=FR") << QStringList{program, QStringLiteral("--lang=FR")} << QStringList{} << "fr";
    QTest::newRow("--lang=Ja-JP") << QStringList{program, QStringLiteral("--lang=Ja-JP")} << QStringList{} << "ja";
    QTest::newRow("--lang without a translation")
        << QStringList{program, QStringLiteral("--lang"), QStringLiteral("pt")} << QStringList{QStringLiteral("de")}
        << "en";
  }
  void languageChosen() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, desktop);
    QFETCH(QString, language);
    QCOMPARE(ChooseUiLanguage(arguments, desktop), language);
  }

  void numbersGrouped_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("grouped");
    QTest::newRow("en") << "en" << QStringLiteral("1,048,576");
    QTest::newRow("de") << "de" << QStringLiteral("1.048.576");
    QTest::newRow("es") << "es" << QStringLiteral("1.048.576");
    QTest::newRow("ja") << "ja" << QStringLiteral("1,048,576");
  }
  // English keeps the designed format whatever the desktop's locale; the others take theirs.
  void numbersGrouped() {
    QFETCH(QString, language);
    QFETCH(QString, grouped);
    SpeakLanguage(*qApp, language);
    QCOMPARE(GroupedNumber(1048576), grouped);
  }

  void windowSpeaksLanguage_data() { AddLanguageRows(); }
  // The buttons keep their keys before the language's words; the status bar says the
  // connection in it; Qt's own buttons speak it too.
  void windowSpeaksLanguage() {
    QFETCH(QString, language);
    SpeakLanguage(*qApp, language);
    const QString copy = Translated(language, "MainWindow", "Copy");
    const QString connected = Translated(language, "MainWindow", "Connected");
    QVERIFY(!copy.isEmpty() && copy != QLatin1String("Copy"));
    QVERIFY(!connected.isEmpty() && connected != QLatin1String("Connected"));
    WindowFixture fixture;
    MainWindow& window = *fixture.Window;
    QCOMPARE(Find<QPushButton>(window, "CopyButton")->text(), QStringLiteral("F5 ") + copy);
    QCOMPARE(Find<QPushButton>(window, "NewFolderButton")->text(),
             QStringLiteral("F7 ") + Translated(language, "MainWindow", "New Folder"));
    QVERIFY(QTest::qWaitFor([&] { return fixture.Panel(1) == connected; }));
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
  }

  void nothingCut_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    for (const QString& language : TranslatedLanguages()) QTest::newRow(qPrintable(language)) << language;
  }
  // At the designed size (and at twice it, in the suite run with QT_SCALE_FACTOR=2) the
  // window and its dialogs show every button, label, status bar panel, edit, box title,
  // column header and list row whole, across and down.
  void nothingCut() {
    QFETCH(QString, language);
    SpeakLanguage(*qApp, language);
    WindowFixture fixture;
    MainWindow& window = *fixture.Window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitFor([&] { return !fixture.Panel(1).isEmpty(); }));
    // A status line of the language's letters and a name with a descender.
    window.StatusPanel(0)->setText(QStringLiteral("QUEST.GXB ") +
                                   QCoreApplication::translate("MainWindow", "Connected"));
    QStringList cut = CutTexts(window) + CrowdedButtons(window);
    ProgressDialogState shared;
    TransferProgressDialog progress(&window, &window.LinkSession().Engine(), shared);
    progress.show();
    cut << CutTexts(progress);
    HandheldInfoDialog info(&window, &window.LinkSession().Info());
    info.show();
    cut << CutTexts(info);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
  }

  void programsCarryTranslations_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    const QByteArray window = "WindowOptions";
    for (const QString& language : TranslatedLanguages()) {
      QTest::addRow("quillmere %s", qPrintable(language))
          << QStringLiteral(QUILLMERE) << language << window
          << QByteArray("File manager for the GP32 handheld, over its USB lead.");
      QTest::addRow("quillmere-demo %s", qPrintable(language))
          << QStringLiteral(QUILLMERE_DEMO) << language << window
          << QByteArray("Quillmere on a simulated GP32 handheld whose card is a folder of this PC.");
      QTest::addRow("quillmere-cli %s", qPrintable(language))
          << QStringLiteral(QUILLMERE_CLI) << language << QByteArray("CliArguments") << QByteArray("no command given");
    }
  }
  // Started with --lang, each program says its words in that language from the
  // translations built into it.
  void programsCarryTranslations() {
    QFETCH(QString, program);
    QFETCH(QString, language);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QTemporaryDir data;
    const bool cli = program == QLatin1String(QUILLMERE_CLI);
    QStringList arguments{QStringLiteral("--lang"), language};
    if (!cli) arguments << QStringLiteral("--help");
    const ProgramRun run = RunProgram(program, arguments, WithDataIn(data.path()));
    QString expected = Translated(language, context.constData(), source.constData());
    QVERIFY(!expected.isEmpty() && expected != QLatin1String(source));
    const QByteArray said = cli ? run.Err : run.Out;
    // Into a pipe every program speaks UTF-8, on Windows too.
    QVERIFY2(QString::fromUtf8(said).contains(expected), qPrintable(expected));
  }

  void scriptingSurfaceUnchanged_data() {
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<int>("status");
    QTest::newRow("ls --json") << QStringList{QStringLiteral("ls"), QStringLiteral("--json")} << 0;
    QTest::newRow("ls --json of a folder")
        << QStringList{QStringLiteral("ls"), QStringLiteral("--json"), QStringLiteral("gp:/GPGAME")} << 0;
    QTest::newRow("info --json") << QStringList{QStringLiteral("info"), QStringLiteral("--json")} << 0;
    QTest::newRow("ls of a missing path") << QStringList{QStringLiteral("ls"), QStringLiteral("gp:/NOTHERE")} << 1;
    QTest::newRow("bad usage") << QStringList{QStringLiteral("frobnicate")} << 2;
  }
  // Output a script reads and exit statuses the same byte for byte in every language.
  void scriptingSurfaceUnchanged() {
    QFETCH(QStringList, command);
    QFETCH(int, status);
    QTemporaryDir data;
    const QStringList demo{QStringLiteral("--demo")};
    const ProgramRun english = RunProgram(QStringLiteral(QUILLMERE_CLI), demo + command, WithDataIn(data.path()));
    QCOMPARE(english.Status, status);
    for (const QString& language : TranslatedLanguages()) {
      const ProgramRun translated =
          RunProgram(QStringLiteral(QUILLMERE_CLI), QStringList{QStringLiteral("--lang"), language} + demo + command,
                     WithDataIn(data.path()));
      QCOMPARE(translated.Status, english.Status);
      QCOMPARE(translated.Out, english.Out);
    }
  }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
