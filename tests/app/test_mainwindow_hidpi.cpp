// The information dialog on a high-density screen (this suite runs at
// QT_SCALE_FACTOR=2): its labels clear of the edits, and every id whole in its edit.

#include <QLineEdit>
#include <QTest>

#include "HandheldInfoDialog.h"
#include "WindowFixture.h"

namespace {
// The frame, margins and cursor of a line edit around its text.
constexpr int EditChrome = 8;
}  // namespace

class TestMainWindowHidpi : public QObject {
  Q_OBJECT

 private slots:
  void informationFitsItsText();
};

void TestMainWindowHidpi::informationFitsItsText() {
  WindowFixture fixture;
  QVERIFY(fixture.Ready());
  QCOMPARE(fixture.Window->devicePixelRatio(), 2.0);
  QStringList misfits;
  bool seen = false;
  ModalWatch watch([&misfits, &seen](QWidget* modal) {
    auto* info = qobject_cast<HandheldInfoDialog*>(modal);
    if (info == nullptr || Find<QLineEdit>(*info, "CardIdEdit")->text() == QLatin1String("Retrieving...")) return;
    for (const char* name : {"BiosVersionEdit", "UnitIdEdit", "CardIdEdit"}) {
      auto* edit = Find<QLineEdit>(*info, name);
      if (edit->fontMetrics().horizontalAdvance(edit->text()) + EditChrome > edit->width())
        misfits << QLatin1String(name) + QStringLiteral(" cuts its text");
      if (edit->geometry().right() > info->width()) misfits << QLatin1String(name) + QStringLiteral(" runs off");
    }
    for (const char* name : {"BiosVersionLabel", "UnitIdLabel", "CardIdLabel"})
      if (Find<QLabel>(*info, name)->geometry().right() >= Find<QLineEdit>(*info, "BiosVersionEdit")->x())
        misfits << QLatin1String(name) + QStringLiteral(" runs into its edit");
    seen = true;
    info->close();
  });
  QTest::mouseClick(Find<QPushButton>(*fixture.Window, "InfoButton"), Qt::LeftButton);
  QVERIFY(seen);
  QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestMainWindowHidpi)
#include "test_mainwindow_hidpi.moc"
