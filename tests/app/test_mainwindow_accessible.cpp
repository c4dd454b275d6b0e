// What a screen reader is told of the main window and its dialogs, read through
// QAccessible as assistive technology reads it.

#include <QAccessible>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

#include "HandheldInfoDialog.h"
#include "TransferProgressDialog.h"
#include "WindowFixture.h"

namespace {
QString Spoken(QWidget* control, QAccessible::Text text = QAccessible::Name) {
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
  return spoken != nullptr ? spoken->text(text) : QStringLiteral("<none>");
}
}  // namespace

// Qt Test runs each private slot as a test and calls the one with _data first to fill its rows.
// Every test builds its own WindowFixture, so no window state passes from one to the next.
class TestMainWindowAccessible : public QObject {
  Q_OBJECT

 private slots:
  void controlsSayWhatTheyAre_data();
  void controlsSayWhatTheyAre();
  void statusPanelsAreRead();
  void progressFiguresAreRead();
  void informationIsReadUnderItsLabels();
};

// Each row pairs a widget's object name with the name and the description expected of it. Where a
// key works the control, the description is that key. "Ctrl+\\" is Ctrl and a single backslash
// once the C++ escape is read.
void TestMainWindowAccessible::controlsSayWhatTheyAre_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");
  QTest::newRow("card list") << "CardList" << QStringLiteral("Card files") << "";
  QTest::newRow("PC list") << "PcList" << QStringLiteral("PC files") << "";
  QTest::newRow("card path") << "CardPathEdit" << QStringLiteral("Card folder") << "";
  QTest::newRow("PC path") << "PcPathEdit" << QStringLiteral("PC folder") << "";
  QTest::newRow("F2") << "RefreshButton" << QStringLiteral("Refresh") << "F2";
  QTest::newRow("F3") << "ViewButton" << QStringLiteral("View") << "F3";
  QTest::newRow("F4") << "EditButton" << QStringLiteral("Edit") << "F4";
  QTest::newRow("F5") << "CopyButton" << QStringLiteral("Copy") << "F5";
  QTest::newRow("F6") << "MoveButton" << QStringLiteral("Move") << "F6";
  QTest::newRow("F7") << "NewFolderButton" << QStringLiteral("New Folder") << "F7";
  QTest::newRow("F8") << "DeleteButton" << QStringLiteral("Delete") << "F8";
  QTest::newRow("F9") << "InfoButton" << QStringLiteral("Information") << "F9";
  QTest::newRow("card up") << "CardUpButton" << QStringLiteral("Up one card folder") << "Backspace";
  QTest::newRow("card root") << "CardRootButton" << QStringLiteral("Card root folder") << "Ctrl+\\";
  QTest::newRow("PC up") << "PcUpButton" << QStringLiteral("Up one PC folder") << "Backspace";
  QTest::newRow("PC root") << "PcRootButton" << QStringLiteral("PC root folder") << "Ctrl+\\";
  QTest::newRow("PC places") << "PcPlacesButton" << QStringLiteral("PC places") << "";
  QTest::newRow("GP") << "CardPlacesButton" << QStringLiteral("Handheld") << "";
}

// Runs once per row on a fresh window. It does not wait for Ready(), so the texts have to be in
// place without waiting for the link.
void TestMainWindowAccessible::controlsSayWhatTheyAre() {
  QFETCH(QString, control);
  QFETCH(QString, name);
  QFETCH(QString, description);
  WindowFixture fixture;
  auto* widget = Find<QWidget>(*fixture.Window, qPrintable(control));
  QCOMPARE(Spoken(widget), name);
  QCOMPARE(Spoken(widget, QAccessible::Description), description);
}

// The panels and the free-space labels are read by what they show.
void TestMainWindowAccessible::statusPanelsAreRead() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  MainWindow& window = *fixture.Window;
  fixture.Window->ShowStatusLine(QStringLiteral("Done."));
  QCOMPARE(Spoken(window.StatusPanel(0)), QStringLiteral("Done."));
  QCOMPARE(Spoken(window.StatusPanel(0), QAccessible::Description), QStringLiteral("Transfer status"));
  QCOMPARE(Spoken(window.StatusPanel(1)), QStringLiteral("Connected"));
  QCOMPARE(Spoken(window.StatusPanel(1), QAccessible::Description), QStringLiteral("Connection"));
  auto* space = Find<QLabel>(window, "CardFreeSpace");
  // Without this an empty label would match an empty name below and prove nothing.
  QVERIFY(!space->text().isEmpty());
  QCOMPARE(Spoken(space), space->text());
  QCOMPARE(Spoken(space, QAccessible::Description), QStringLiteral("Card space"));
}

// Reads the dialog while a download is running: the watch fills the list from inside the transfer,
// and the checks follow once the run has ended.
void TestMainWindowAccessible::progressFiguresAreRead() {
  WindowFixture fixture(Paced());
  QVERIFY(fixture.Ready());
  WriteFile(fixture.CardPath() / "GAME.GXB", 600000);
  QStringList read;
  ModalWatch watch([&read](QWidget* modal) {
    auto* progress = qobject_cast<TransferProgressDialog*>(modal);
    auto* bar = progress != nullptr ? Find<QProgressBar>(*progress, "FileProgressBar") : nullptr;
    // The watch can be called many times and for other modals. Reading waits until the bar has
    // left 0, and happens once, or the list would grow past its seven entries.
    if (bar == nullptr || bar->value() == 0 || !read.isEmpty()) return;
    for (const char* label : {"FromLabel", "ToLabel", "QueueLeftLabel", "SpeedLabel", "BlockSizeLabel"}) {
      auto* shown = Find<QLabel>(*progress, label);
      // A QCOMPARE here would only leave the lambda, so results are collected as strings and
      // judged after the run.
      read << (Spoken(shown) == shown->text() ? shown->text() : QStringLiteral("misread ") + Spoken(shown));
    }
    QAccessibleInterface* spokenBar = QAccessible::queryAccessibleInterface(bar);
    read << spokenBar->text(QAccessible::Name);
    // Both figures are taken in one callback with no event handled between them, so the bar cannot
    // move on in the meantime.
    read << (spokenBar->valueInterface()->currentValue().toInt() == bar->value() ? QStringLiteral("value read")
                                                                                 : QStringLiteral("value misread"));
  });
  fixture.Window->LinkSession().Engine().AddTransfer("gp:\\", WindowFixture::PaneFolderText(fixture.PcPath()),
                                                     "GAME.GXB", EntryKind::Download, 600000);
  QVERIFY(fixture.RunEnded());
  // Five labels, then the bar's name and its value. An empty list means the dialog was never seen
  // with a moving bar; checking the count first also guards the indexing below.
  QCOMPARE(read.size(), 7);
  QVERIFY2(read[0].startsWith(QLatin1String("From: gp:\\GAME.GXB")), qPrintable(read.join(QLatin1Char('|'))));
  QVERIFY2(read[2].startsWith(QLatin1String("Remaining in queue")), qPrintable(read[2]));
  QCOMPARE(read[5], QStringLiteral("Progress of the file"));
  QCOMPARE(read[6], QStringLiteral("value read"));
}

// The list is checked straight after the click with no wait, so the dialog has to open, fill and
// close within it.
void TestMainWindowAccessible::informationIsReadUnderItsLabels() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  QStringList read;
  ModalWatch watch([&read](QWidget* modal) {
    auto* info = qobject_cast<HandheldInfoDialog*>(modal);
    if (info == nullptr) return;
    auto* bios = Find<QLineEdit>(*info, "BiosVersionEdit");
    auto* smcid = Find<QLineEdit>(*info, "CardIdEdit");
    // The dialog stays open until both answers have arrived; a later call of the watch then reads
    // and closes it.
    if (smcid->text() == QLatin1String("Retrieving...") || bios->text() == QLatin1String("Retrieving...")) return;
    // The + binds tighter than <<, so value and text become one entry, "value=text", and the list
    // ends at four. It is split at '=' below, which needs a BIOS text without that character.
    read << Spoken(bios) << Spoken(bios, QAccessible::Value) + QLatin1Char('=') + bios->text()
         << Spoken(Find<QLineEdit>(*info, "UnitIdEdit")) << Spoken(smcid);
    info->close();
  });
  QTest::mouseClick(Find<QPushButton>(*fixture.Window, "InfoButton"), Qt::LeftButton);
  QCOMPARE(read.size(), 4);
  QCOMPARE(read[0], QStringLiteral("BIOS Version:"));
  const QStringList value = read[1].split(QLatin1Char('='));
  QCOMPARE(value[0], value[1]);
  QCOMPARE(read[2], QStringLiteral("PDUID:"));
  QCOMPARE(read[3], QStringLiteral("SMCID:"));
}

QTEST_MAIN(TestMainWindowAccessible)
#include "test_mainwindow_accessible.moc"
