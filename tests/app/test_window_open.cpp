// View (F3) and Edit (F4) through the main window on the simulated handheld, with the
// desktop's default program for plain text replaced, through the standard XDG
// default-application settings, by a script that records what it was asked to open.
// Qt hands files to the desktop only on a platform with desktop services: this suite
// runs on X, on a virtual display of its own.

#include <QDir>
#include <QTest>
#include <QTreeView>

#include "TransferEngine.h"
#include "TransferProgressDialog.h"
#include "WindowFixture.h"

namespace {
// The program that opens plain text files: it keeps the path it got and the bytes it
// found there, then, when told through its environment, changes the file as an editor
// does, writing into it or saving a new file and renaming it over the old one. The
// path is written last, so that its presence means the script is done.
const char RecorderScript[] = R"sh(#!/bin/sh
record="$(dirname "$0")"
cp "$1" "$record/seen"
case "$QUILLMERE_TEST_EDIT" in
  append) printf ' edited in place' >> "$1" ;;
  rename) cp "$1" "$1.new" && printf ' saved by rename' >> "$1.new" && mv "$1.new" "$1" ;;
  touch) touch -d '2001-02-03 04:05:06' "$1" ;;
  resave) cp "$1" "$1.new" && touch -d '2001-02-03 04:05:06' "$1.new" && mv "$1.new" "$1" ;;
esac
printf '%s' "$1" > "$record/opened.new" && mv "$record/opened.new" "$record/opened"
)sh";

void WriteText(const fs::path& path, const QByteArray& text) {
  QFile file(QString::fromStdString(path.string()));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// The desktop's settings for the fixture's window: text/plain opens with the
// recorder. The fixture's XDG_DATA_HOME holds the recorder's application entry.
class DesktopOpener {
 public:
  explicit DesktopOpener(const WindowFixture& fixture) {
    const fs::path script = fs::path(Record.path().toStdString()) / "open.sh";
    WriteText(script, RecorderScript);
    fs::permissions(script, fs::perms::owner_all);
    const fs::path applications = fs::path(fixture.Data.path().toStdString()) / "applications";
    fs::create_directories(applications);
    WriteText(applications / "quillmere-test-opener.desktop",
              "[Desktop Entry]\nType=Application\nName=Test opener\nExec=" +
                  QByteArray::fromStdString(script.string()) + " %f\nMimeType=text/plain;\n");
    WriteText(fs::path(Config.path().toStdString()) / "mimeapps.list",
              "[Default Applications]\ntext/plain=quillmere-test-opener.desktop\n");
    qputenv("XDG_CONFIG_HOME", Config.path().toLocal8Bit());
    qunsetenv("QUILLMERE_TEST_EDIT");
  }

  fs::path RecordPath(const char* name) const { return fs::path(Record.path().toStdString()) / name; }
  bool Opened() const { return fs::exists(RecordPath("opened")); }
  fs::path OpenedPath() const { return FileBytes(RecordPath("opened")).toStdString(); }
  QByteArray SeenBytes() const { return FileBytes(RecordPath("seen")); }

 private:
  QTemporaryDir Record;
  QTemporaryDir Config;
};

// The card pane active, its cursor on `name`.
void PutCursorOnCard(WindowFixture& fixture, const QString& name) {
  auto* left = Find<QTreeView>(*fixture.Window, "CardList");
  WindowFixture::SelectRows(*left, {name});
  QCOMPARE(left->currentIndex().data().toString(), name);
}

const QByteArray CardText = "Notes kept on the card.\n";
}  // namespace

class TestWindowOpen : public QObject {
  Q_OBJECT

 private slots:
  void viewOpensAPrivateCopyOfTheCardFile();
  void editOffersTheChangedCopyBack_data();
  void editOffersTheChangedCopyBack();
  void editOfAnUnchangedCopyAsksNothing_data();
  void editOfAnUnchangedCopyAsksNothing();
  void failedDownloadOpensNothing();
  void pcFileOpensInPlace_data();
  void pcFileOpensInPlace();
  void viewOpensAFolderAndEditLeavesItAlone();
};

// The copy is the card file byte for byte, in a folder only this user may enter, and
// it is gone with the window.
void TestWindowOpen::viewOpensAPrivateCopyOfTheCardFile() {
  fs::path privateFolder;
  {
    WindowFixture fixture;
    DesktopOpener opener(fixture);
    QVERIFY(fixture.Ready());
    fs::create_directories(fixture.CardPath() / "DOCS");
    WriteText(fixture.CardPath() / "DOCS" / "NOTES.TXT", CardText);
    QVERIFY(fixture.ListCard("gp:\\DOCS\\"));
    fixture.Handheld->RecordPackets(true);
    PutCursorOnCard(fixture, QStringLiteral("NOTES.TXT"));
    WindowFixture::PressKey(Qt::Key_F3);
    QVERIFY(QTest::qWaitFor([&] { return opener.Opened(); }, 10000));
    QVERIFY(fixture.Sent(gpDownloadFile));
    const fs::path opened = opener.OpenedPath();
    QCOMPARE(opened.filename().string(), std::string("NOTES.TXT"));
    QCOMPARE(opener.SeenBytes(), CardText);
    privateFolder = opened.parent_path().parent_path();
    QCOMPARE(privateFolder.parent_path(), fs::path(QDir::tempPath().toStdString()));
    QCOMPARE(fs::status(privateFolder).permissions(), fs::perms::owner_all);
    QCOMPARE(fs::status(opened.parent_path()).permissions(), fs::perms::owner_all);
    QVERIFY(QTest::qWaitFor([&] { return fixture.RunOver(); }, 10000));
    // Nothing is offered back from a view, whatever becomes of the copy.
    QList<SeenQuestion> asked;
    ModalWatch watch([&](QWidget* modal) { AnswerQuestion(modal, QStringLiteral("Yes"), asked); });
    WriteText(opened, "changed");
    // Only time shows that no question comes: well past the edit watch's settling.
    QTest::qWait(1000);
    QVERIFY(asked.isEmpty());
    QCOMPARE(FileBytes(fixture.CardPath() / "DOCS" / "NOTES.TXT"), CardText);
    QVERIFY(fs::exists(privateFolder));
  }
  QVERIFY(!fs::exists(privateFolder));
}

void TestWindowOpen::editOffersTheChangedCopyBack_data() {
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("answer");
  // The card's Latin-1 bytes of the name.
  QTest::addColumn<QByteArray>("cardName");
  QTest::newRow("written in place, uploaded") << "append" << QStringLiteral("Yes") << QByteArray("NOTES.TXT");
  QTest::newRow("written in place, kept") << "append" << QStringLiteral("No") << QByteArray("NOTES.TXT");
  QTest::newRow("saved by rename, uploaded") << "rename" << QStringLiteral("Yes") << QByteArray("NOTES.TXT");
  QTest::newRow("saved by rename, kept") << "rename" << QStringLiteral("No") << QByteArray("NOTES.TXT");
  QTest::newRow("Latin-1 name, uploaded") << "append" << QStringLiteral("Yes") << QByteArray("CAF\xC9.TXT");
  QTest::newRow("Latin-1 name, saved by rename") << "rename" << QStringLiteral("Yes") << QByteArray("CAF\xC9.TXT");
}

// Asked once the copy changed; Yes puts the changed bytes on the card in place of the
// file, No sends nothing. The copy takes the PC's spelling of the card's name, as a
// download does, and goes back under the card's own.
void TestWindowOpen::editOffersTheChangedCopyBack() {
  QFETCH(QString, edit);
  QFETCH(QString, answer);
  QFETCH(QByteArray, cardName);
  const QString shown = QString::fromLatin1(cardName);
  WindowFixture fixture;
  DesktopOpener opener(fixture);
  QVERIFY(fixture.Ready());
  fs::create_directories(fixture.CardPath() / "DOCS");
  const fs::path onCard = fixture.CardPath() / "DOCS" / cardName.toStdString();
  // Byte for byte: a QString path would not keep the name's Latin-1 byte.
  std::ofstream(onCard, std::ios::binary) << CardText.toStdString();
  QVERIFY(fixture.ListCard("gp:\\DOCS\\"));
  QList<SeenQuestion> asked;
  ModalWatch watch([&](QWidget* modal) { AnswerQuestion(modal, answer, asked); });
  qputenv("QUILLMERE_TEST_EDIT", edit.toLatin1());
  fixture.Handheld->RecordPackets(true);
  PutCursorOnCard(fixture, shown);
  WindowFixture::PressKey(Qt::Key_F4);
  QVERIFY(QTest::qWaitFor([&] { return opener.Opened(); }, 10000));
  QCOMPARE(QFile::decodeName(QByteArray::fromStdString(opener.OpenedPath().filename().string())), shown);
  QCOMPARE(opener.SeenBytes(), CardText);
  QVERIFY(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 10000));
  const QByteArray edited = FileBytes(opener.OpenedPath());
  QVERIFY(edited.startsWith(CardText) && edited != CardText);
  if (answer == QLatin1String("Yes"))
    QVERIFY(QTest::qWaitFor([&] { return FileBytes(onCard) == edited && fixture.RunOver(); }, 10000));
  // Only time shows that no second question comes: past the edit watch's settling.
  QTest::qWait(500);
  QCOMPARE(asked.size(), 1);
  QCOMPARE(asked[0].Title, QStringLiteral("File Changed"));
  QCOMPARE(asked[0].Buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
  QVERIFY(asked[0].Text.contains(QLatin1Char('\'') + shown + QLatin1Char('\'')));
  QVERIFY(asked[0].Text.contains(QLatin1String("'gp:\\DOCS\\'")));
  QCOMPARE(FileBytes(onCard), answer == QLatin1String("Yes") ? edited : CardText);
  QCOMPARE(fixture.Sent(gpUploadFile), answer == QLatin1String("Yes"));
  // Back in place of the file, under no other name.
  QCOMPARE(std::distance(fs::directory_iterator(onCard.parent_path()), fs::directory_iterator()), 1);
}

void TestWindowOpen::editOfAnUnchangedCopyAsksNothing_data() {
  QTest::addColumn<QString>("edit");
  QTest::newRow("modification time changed in place") << "touch";
  QTest::newRow("saved by rename, same bytes") << "resave";
}

// A copy whose modification time changed but whose bytes did not is not offered for
// upload; its bytes changing afterwards still are.
void TestWindowOpen::editOfAnUnchangedCopyAsksNothing() {
  QFETCH(QString, edit);
  WindowFixture fixture;
  DesktopOpener opener(fixture);
  QVERIFY(fixture.Ready());
  const fs::path onCard = fixture.CardPath() / "NOTES.TXT";
  WriteText(onCard, CardText);
  QVERIFY(fixture.ListCard());
  QList<SeenQuestion> asked;
  ModalWatch watch([&](QWidget* modal) { AnswerQuestion(modal, QStringLiteral("No"), asked); });
  qputenv("QUILLMERE_TEST_EDIT", edit.toLatin1());
  fixture.Handheld->RecordPackets(true);
  PutCursorOnCard(fixture, QStringLiteral("NOTES.TXT"));
  WindowFixture::PressKey(Qt::Key_F4);
  QVERIFY(QTest::qWaitFor([&] { return opener.Opened(); }, 10000));
  const fs::path copy = opener.OpenedPath();
  QCOMPARE(FileBytes(copy), CardText);
  QVERIFY(fs::last_write_time(copy) < fs::file_time_type::clock::now() - std::chrono::hours(24));
  // Long past the time an editor's save is given to settle: only time shows no question.
  QTest::qWait(1500);
  QCOMPARE(asked.size(), 0);
  QVERIFY(!fixture.Sent(gpUploadFile));
  // The watch goes on: a change of the bytes is asked about.
  WriteText(copy, CardText + " changed");
  QVERIFY(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 10000));
  QCOMPARE(asked[0].Title, QStringLiteral("File Changed"));
}

// A card file that is gone by the time its turn comes: the run names the failure and
// no program is started.
void TestWindowOpen::failedDownloadOpensNothing() {
  WindowFixture fixture;
  DesktopOpener opener(fixture);
  QVERIFY(fixture.Ready());
  WriteText(fixture.CardPath() / "GONE.TXT", CardText);
  QVERIFY(fixture.ListCard());
  fs::remove(fixture.CardPath() / "GONE.TXT");
  PutCursorOnCard(fixture, QStringLiteral("GONE.TXT"));
  WindowFixture::PressKey(Qt::Key_F3);
  QVERIFY(QTest::qWaitFor(
      [&] { return fixture.Panel(0).startsWith(QLatin1String("Done")) && !fixture.Window->LinkBusy(); }, 10000));
  QVERIFY2(fixture.Panel(0).contains(QLatin1String("1 of 1 failed")), qPrintable(fixture.Panel(0)));
  // The desktop's opener is a process of its own: only time shows it never started.
  QTest::qWait(1000);
  QVERIFY(!opener.Opened());
}

void TestWindowOpen::pcFileOpensInPlace_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("View") << int(Qt::Key_F3);
  QTest::newRow("Edit") << int(Qt::Key_F4);
}

// The PC's own file, not a copy; nothing goes near the handheld.
void TestWindowOpen::pcFileOpensInPlace() {
  QFETCH(int, key);
  WindowFixture fixture;
  DesktopOpener opener(fixture);
  QVERIFY(fixture.Ready());
  WriteText(fixture.PcPath() / "notes.txt", CardText);
  fixture.ShowPcFolder(fixture.PcPath().string());
  fixture.Handheld->RecordPackets(true);
  WindowFixture::SelectRows(*Find<QTreeView>(*fixture.Window, "PcList"), {QStringLiteral("notes.txt")});
  WindowFixture::PressKey(Qt::Key(key));
  QVERIFY(QTest::qWaitFor([&] { return opener.Opened(); }, 10000));
  QCOMPARE(opener.OpenedPath(), fixture.PcPath() / "notes.txt");
  QVERIFY(fixture.Handheld->RecordedPackets().empty());
}

// View on a folder opens it as Enter does; Edit on one does nothing at all.
void TestWindowOpen::viewOpensAFolderAndEditLeavesItAlone() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  fs::create_directories(fixture.CardPath() / "GPGAME");
  fs::create_directories(fixture.PcPath() / "saves");
  QVERIFY(fixture.ListCard());
  fixture.ShowPcFolder(fixture.PcPath().string());
  auto* right = Find<QTreeView>(*fixture.Window, "PcList");
  WindowFixture::SelectRows(*right, {QStringLiteral("saves")});
  WindowFixture::PressKey(Qt::Key_F4);
  QCOMPARE(MainWindowTestAccess::PcPaneFolder(*fixture.Window).GetPath(),
           WindowFixture::PaneFolderText(fixture.PcPath()));
  WindowFixture::PressKey(Qt::Key_F3);
  QCOMPARE(MainWindowTestAccess::PcPaneFolder(*fixture.Window).GetPath(),
           WindowFixture::PaneFolderText(fixture.PcPath() / "saves"));

  fixture.Handheld->RecordPackets(true);
  PutCursorOnCard(fixture, QStringLiteral("GPGAME"));
  WindowFixture::PressKey(Qt::Key_F4);
  QVERIFY(fixture.Settle());
  QVERIFY(fixture.Handheld->RecordedPackets().empty());
  WindowFixture::PressKey(Qt::Key_F3);
  QVERIFY(QTest::qWaitFor(
      [&] { return MainWindowTestAccess::CardPaneFolder(*fixture.Window).GetPath() == "gp:\\GPGAME\\"; }));
}

QTEST_MAIN(TestWindowOpen)
#include "test_window_open.moc"
