// Each link failure in the words the status line shows for it.

#include <QtTest>

#include "LinkFailureText.h"

// Test columns store their values as QVariant, so Qt's metatype system has to know LinkFailure
// before addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(LinkFailure)

class TestLinkFailureText : public QObject {
  Q_OBJECT

 private slots:
  void words_data() {
    using enum LinkFailureKind;
    // The values streamed into a row fill the columns in this order, and words() finds them by
    // these names.
    QTest::addColumn<LinkFailure>("failure");
    QTest::addColumn<QString>("line");
    QTest::newRow("unplugged") << LinkFailure{Unplugged, {}} << "GP32: ERROR: SendData: GP32 is not connected";
    QTest::newRow("read pipe") << LinkFailure{ReadPipeNotOpened, {}} << "GP32: ERROR: couldn't open pipe for read";
    QTest::newRow("write pipe") << LinkFailure{WritePipeNotOpened, {}} << "GP32: ERROR: couldn't open pipe for write";
    QTest::newRow("read") << LinkFailure{ReadFailed, {}} << "GP32: ERROR: ASync Read Error";
    QTest::newRow("write") << LinkFailure{WriteFailed, {}} << "GP32: ERROR: SendData: WriteASync failure";
    // The ids name the handheld for the rule that gives it to the user.
    QTest::newRow("no permission")
        << LinkFailure{NoPermission, {0x1234, 0x5678, 3, 5}}
        << "GP32: ERROR: no permission to open the handheld 1234:5678 (USB bus 003, device 005): give your user "
           "access to it (in Quillmere, File, Allow access to this handheld; or see the README)";
    // Ids are padded to four lowercase hex digits, so 0x00AB reads 00ab. Bus and device take three
    // decimal digits, which leaves 255 and 127 as they are and turns the 3 and 5 of the row above
    // into 003 and 005.
    QTest::newRow("no permission, widest numbers")
        << LinkFailure{NoPermission, {0xFFFF, 0x00AB, 255, 127}}
        << "GP32: ERROR: no permission to open the handheld ffff:00ab (USB bus 255, device 127): give your user "
           "access to it (in Quillmere, File, Allow access to this handheld; or see the README)";
  }

  void words() {
    QFETCH(LinkFailure, failure);
    // QTEST compares with the "line" column of the current row, so the expected text needs no
    // QFETCH.
    QTEST(LinkFailureText(failure), "line");
  }
};

QTEST_APPLESS_MAIN(TestLinkFailureText)
#include "test_linkfailuretext.moc"
