// The card's rules and the PC's refusals, written once for every front end: each rule
// at the edges of what it lets through.

#include <QtTest>

#include <string>

#include "CardRules.h"

// Lets std::string serve as a test column, which Qt does not register by itself.
Q_DECLARE_METATYPE(std::string)

class TestCardRules : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs a slot ending in _data first, then the slot of the same name once for each row it
  // added.
  void cardNames_data();
  void cardNames();
  void singleEntryNames_data();
  void singleEntryNames();
  void windowsNames_data();
  void windowsNames();
  void pathLimit();
};

void TestCardRules::cardNames_data() {
  QTest::addColumn<std::string>("name");
  // 0: taken, 1: too long, 2: a refused character.
  QTest::addColumn<int>("fault");
  // Eight characters, the dot and three more make 12, the longest name taken; the next row adds
  // one letter.
  QTest::newRow("twelve characters") << std::string("ABCDEFGH.GXB") << 0;
  QTest::newRow("thirteen characters") << std::string("ABCDEFGHI.GXB") << 1;
  // A byte above 0x7F counts as one character and is allowed, unlike the control characters below.
  QTest::newRow("Latin-1 letter") << std::string("CAF\xC9.GXB") << 0;
  for (const char c : std::string("\\/:*?\"<>|"))
    QTest::newRow(qPrintable(QStringLiteral("refused %1").arg(QLatin1Char(c)))) << std::string("A") + c + "B" << 2;
  QTest::newRow("control character") << std::string("A\tB") << 2;
  QTest::newRow("delete") << std::string("A\x7F") << 2;
  // A name both too long and holding a refused character is told as too long.
  QTest::newRow("long with a refused character") << std::string("ABCDEFGHIJK*M") << 1;
}

void TestCardRules::cardNames() {
  QFETCH(std::string, name);
  QFETCH(int, fault);
  const std::optional<CardNameFault> found = CardRefusesName(name);
  // Settles whether there is a fault before the value is read. A mismatch leaves the test here, so
  // the next line never compares a missing fault.
  QCOMPARE(found.has_value(), fault != 0);
  if (found) QCOMPARE(*found, fault == 1 ? CardNameFault::TooLong : CardNameFault::RefusedCharacter);
}

void TestCardRules::singleEntryNames_data() {
  QTest::addColumn<std::string>("name");
  QTest::addColumn<bool>("single");
  QTest::newRow("file") << std::string("SAVE.DAT") << true;
  // Leading dots alone do not refuse a name; the rows below refuse exactly "." and "..".
  QTest::newRow("dots inside") << std::string("...A") << true;
  QTest::newRow("empty") << std::string() << false;
  QTest::newRow("this folder") << std::string(".") << false;
  QTest::newRow("the folder above") << std::string("..") << false;
  QTest::newRow("slash") << std::string("A/B") << false;
  QTest::newRow("backslash") << std::string("A\\B") << false;
  // The length is given because a plain literal would end at the zero byte and test just "A".
  QTest::newRow("zero byte") << std::string("A\0B", 3) << false;
}

void TestCardRules::singleEntryNames() {
  QFETCH(std::string, name);
  QFETCH(bool, single);
  QCOMPARE(IsSingleEntryName(name), single);
}

void TestCardRules::windowsNames_data() {
  QTest::addColumn<std::string>("name");
  QTest::addColumn<bool>("refused");
  QTest::newRow("ordinary") << std::string("GAME.GXB") << false;
  QTest::newRow("device") << std::string("con") << true;
  QTest::newRow("device with an extension") << std::string("NUL.TXT") << true;
  QTest::newRow("device, spaces before the dot") << std::string("AUX  .TXT") << true;
  QTest::newRow("COM9") << std::string("COM9") << true;
  QTest::newRow("COM0") << std::string("COM0") << false;
  QTest::newRow("LPT1 inside a longer name") << std::string("LPT10") << false;
  QTest::newRow("trailing dot") << std::string("GAME.") << true;
  QTest::newRow("trailing space") << std::string("GAME ") << true;
  // Ends in a dot like "GAME." but is let through here; IsSingleEntryName is the rule that turns
  // it down.
  QTest::newRow("the folder above") << std::string("..") << false;
}

void TestCardRules::windowsNames() {
  QFETCH(std::string, name);
  QFETCH(bool, refused);
  QCOMPARE(WindowsRefusesName(name), refused);
#ifdef _WIN32
  // WindowsRefusesName gives the same answers on any system, so its table is checked everywhere.
  // PcRefusesName follows it on Windows and must accept even "con" elsewhere.
  QCOMPARE(PcRefusesName(name), refused);
#else
  QVERIFY(!PcRefusesName(name));
#endif
}

// A path goes out in one string packet, whole.
void TestCardRules::pathLimit() {
  QCOMPARE(MaxPathLength, MaxStringLength);
  // The longest path passes and one character more does not, which pins the limit from both sides.
  QVERIFY(FitsPath(std::string(MaxPathLength, 'x')));
  QVERIFY(!FitsPath(std::string(MaxPathLength + 1, 'x')));
}

QTEST_GUILESS_MAIN(TestCardRules)
#include "test_card_rules.moc"
