// What a screen reader is told of the main window and its dialogs, read through
// QAccessible as assistive technology reads it.

#include <QAccessible>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

#include "Fileprogress.h"
#include "Gpinfo.h"
#include "WindowFixture.h"

namespace {
QString Spoken(QWidget* control, QAccessible::Text text = QAccessible::Name) {
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
  return spoken != nullptr ? spoken->text(text) : QStringLiteral("<none>");
}
}  // namespace

class TestMainWindowAccessible : public QObject {
  Q_OBJECT

 private slots:
  void controlsSayWhatTheyAre_data();
  void controlsSayWhatTheyAre();
  void statusPanelsAreRead();
  void progressFiguresAreRead();
  void informationIsReadUnderItsLabels();
};

void TestMainWindowAccessible::controlsSayWhatTheyAre_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");
  QTest::newRow("card list") << "LeftBox" << "Card files" << "";
  QTest::newRow("PC list") << "RightBox" << "PC files" << "";
  QTest::newRow("card path") << "LeftBoxDirectoryName" << "Card folder" << "";
  QTest::newRow("PC path") << "RightBoxDirectoryName" << "PC folder" << "";
  QTest::newRow("F2") << "RefreshBtn" << "Refresh" << "F2";
  QTest::newRow("F3") << "ViewBtn" << "View" << "F3";
  QTest::newRow("F4") << "EditBtn" << "Edit" << "F4";
  QTest::newRow("F5") << "CopyBtn" << "Copy" << "F5";
  QTest::newRow("F6") << "MoveBtn" << "Move" << "F6";
  QTest::newRow("F7") << "MkDirBtn" << "New Folder" << "F7";
  QTest::newRow("F8") << "DeleteBtn" << "Delete" << "F8";
  QTest::newRow("F9") << "InfoBtn" << "Information" << "F9";
  QTest::newRow("card up") << "LeftUpDir" << "Up one card folder" << "Backspace";
  QTest::newRow("card root") << "LeftParDir" << "Card root folder" << "Ctrl+\\";
  QTest::newRow("PC up") << "RightUpDir" << "Up one PC folder" << "Backspace";
  QTest::newRow("PC root") << "RightParDir" << "PC root folder" << "Ctrl+\\";
  QTest::newRow("PC places") << "RightDriveSelect" << "PC places" << "";
  QTest::newRow("GP") << "LeftDriveSelect" << "Handheld" << "";
}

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
  TFrmMain& window = *fixture.Window;
  fixture.Window->ShowStatusLine(QStringLiteral("Done."));
  QCOMPARE(Spoken(window.StatusPanel(0)), QStringLiteral("Done."));
  QCOMPARE(Spoken(window.StatusPanel(0), QAccessible::Description), QStringLiteral("Transfer status"));
  QCOMPARE(Spoken(window.StatusPanel(1)), QStringLiteral("Connected"));
  QCOMPARE(Spoken(window.StatusPanel(1), QAccessible::Description), QStringLiteral("Connection"));
  auto* space = Find<QLabel>(window, "LeftBytesFree");
  QVERIFY(!space->text().isEmpty());
  QCOMPARE(Spoken(space), space->text());
  QCOMPARE(Spoken(space, QAccessible::Description), QStringLiteral("Card space"));
}

void TestMainWindowAccessible::progressFiguresAreRead() {
  WindowFixture fixture(Paced());
  QVERIFY(fixture.Ready());
  WriteFile(fixture.CardPath() / "GAME.GXB", 600000);
  QStringList read;
  ModalWatch watch([&read](QWidget* modal) {
    auto* progress = qobject_cast<TFileOpProgress*>(modal);
    auto* bar = progress != nullptr ? Find<QProgressBar>(*progress, "ProgressBar1") : nullptr;
    if (bar == nullptr || bar->value() == 0 || !read.isEmpty()) return;
    for (const char* label : {"FromLbl", "ToLbl", "QueueRemainLbl", "SpeedLbl", "BlockSizeLbl"}) {
      auto* shown = Find<QLabel>(*progress, label);
      read << (Spoken(shown) == shown->text() ? shown->text() : QStringLiteral("misread ") + Spoken(shown));
    }
    QAccessibleInterface* spokenBar = QAccessible::queryAccessibleInterface(bar);
    read << spokenBar->text(QAccessible::Name);
    read << (spokenBar->valueInterface()->currentValue().toInt() == bar->value() ? QStringLiteral("value read")
                                                                                 : QStringLiteral("value misread"));
  });
  fixture.Window->Session().Engine().AddTransfer("gp:\\", fixture.PcPath().string() + "/", "GAME.GXB", xkDownload,
                                                 600000);
  QVERIFY(fixture.RunEnded());
  QCOMPARE(read.size(), 7);
  QVERIFY2(read[0].startsWith(QLatin1String("From: gp:\\GAME.GXB")), qPrintable(read.join(QLatin1Char('|'))));
  QVERIFY2(read[2].startsWith(QLatin1String("Remaining in queue")), qPrintable(read[2]));
  QCOMPARE(read[5], QStringLiteral("Progress of the file"));
  QCOMPARE(read[6], QStringLiteral("value read"));
}

void TestMainWindowAccessible::informationIsReadUnderItsLabels() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  QStringList read;
  ModalWatch watch([&read](QWidget* modal) {
    auto* info = qobject_cast<TGp32Info*>(modal);
    if (info == nullptr) return;
    auto* bios = Find<QLineEdit>(*info, "BIOSEdit");
    auto* smcid = Find<QLineEdit>(*info, "SMCIDEdit");
    if (smcid->text() == QLatin1String("Retrieving...") || bios->text() == QLatin1String("Retrieving...")) return;
    read << Spoken(bios) << Spoken(bios, QAccessible::Value) + QLatin1Char('=') + bios->text()
         << Spoken(Find<QLineEdit>(*info, "PDUIDEdit")) << Spoken(smcid);
    info->close();
  });
  QTest::mouseClick(Find<QPushButton>(*fixture.Window, "InfoBtn"), Qt::LeftButton);
  QCOMPARE(read.size(), 4);
  QCOMPARE(read[0], QStringLiteral("BIOS Version:"));
  const QStringList value = read[1].split(QLatin1Char('='));
  QCOMPARE(value[0], value[1]);
  QCOMPARE(read[2], QStringLiteral("PDUID:"));
  QCOMPARE(read[3], QStringLiteral("SMCID:"));
}

QTEST_MAIN(TestMainWindowAccessible)
#include "test_mainwindow_accessible.moc"
