// The PC pane on Windows: drives are the roots, paths are written with "\", entries
// marked hidden or system are left out, each drive shows its own space, and the drive
// menu lists every drive before the user's folders.

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <windows.h>

#include "PaneRows.h"
#include "PcFolder.h"
#include "PcPlaces.h"

namespace {
QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// The figures Windows gives for the drive, in the label's form; free space moves while
// others write, so only its form is checked.
bool ShowsSpaceOf(const QLabel& label, const QString& folder) {
  ULARGE_INTEGER total;
  if (!GetDiskFreeSpaceExW(reinterpret_cast<const wchar_t*>(folder.utf16()), nullptr, &total, nullptr)) return false;
  const QString totalText = QString::fromStdString(FormatThousands(static_cast<std::int64_t>(total.QuadPart / 1024)));
  const QRegularExpression form("^\\d{1,3}(,\\d{3})* k of " + QRegularExpression::escape(totalText) + "$");
  return form.match(label.text()).hasMatch();
}

void MarkFile(const QString& path, DWORD attributes) {
  QVERIFY(SetFileAttributesW(reinterpret_cast<const wchar_t*>(Native(path).utf16()), attributes));
}
}  // namespace

class TestPcFolderWindows : public QObject {
  Q_OBJECT

  QTemporaryDir Folder;
  QString In(const QString& name) const { return Folder.filePath(name); }

 private slots:
  void initTestCase() {
    QVERIFY(Folder.isValid());
    MakeSparseFile(In("b.txt"), 3);
    MakeSparseFile(In("A.txt"), 1000);
    MakeSparseFile(In("hidden.txt"), 1);
    MakeSparseFile(In("system.txt"), 1);
    QVERIFY(QDir(Folder.path()).mkdir("sub"));
    QVERIFY(QDir(Folder.path()).mkdir("HiddenFolder"));
    MarkFile(In("hidden.txt"), FILE_ATTRIBUTE_HIDDEN);
    MarkFile(In("system.txt"), FILE_ATTRIBUTE_SYSTEM);
    MarkFile(In("HiddenFolder"), FILE_ATTRIBUTE_HIDDEN);
  }

  void cleanupTestCase() {
    for (const char* name : {"hidden.txt", "system.txt"}) MarkFile(In(name), FILE_ATTRIBUTE_NORMAL);
  }

  void startsAtTheSystemDriveRoot() {
    PaneOnFolder pc;
    QVERIFY(pc.Pane.Refresh());
    const QString systemDrive = qEnvironmentVariable("SystemDrive", QStringLiteral("C:")) + u'\\';
    QCOMPARE(pc.Edit.text(), systemDrive);
    QVERIFY(!pc.Column(0).contains(".."));
    QVERIFY(ShowsSpaceOf(pc.Label, systemDrive));
  }

  // Entries marked hidden or system are left out. Paths read with "\".
  void listsFolderWithWindowsRules() {
    PaneOnFolder pc;
    pc.ListFolder(Native(Folder.path()));
    QCOMPARE(pc.Column(0), (QStringList{".", "..", "sub", "A.txt", "b.txt"}));
    QCOMPARE(pc.Column(1), (QStringList{"< DIR >", "< DIR >", "< DIR >", "1,000", "3"}));
    QCOMPARE(pc.Edit.text(), Native(Folder.path()) + u'\\');
    QVERIFY(ShowsSpaceOf(pc.Label, Native(Folder.path())));
  }

  // "..", the root step and another drive's path move the pane as on the card.
  void stepsBetweenFoldersAndDrives() {
    PaneOnFolder pc;
    pc.ListFolder(Native(Folder.path()));
    pc.ListFolder("sub");
    QCOMPARE(pc.Edit.text(), Native(In("sub")) + u'\\');
    pc.ListFolder("..");
    QCOMPARE(pc.Edit.text(), Native(Folder.path()) + u'\\');
    pc.ListFolder("\\");
    QCOMPARE(pc.Edit.text(), Native(Folder.path()).left(3));
    const QString lastDrive = PcPlacePaths().filter(QRegularExpression("^[A-Z]:\\\\$")).last();
    pc.ListFolder(lastDrive);
    QCOMPARE(pc.Edit.text(), lastDrive);
  }

  // The drive menu: every drive letter in use, in order, then documents, music and
  // desktop; drives named as Explorer names them.
  void driveMenuListsDrivesFirst() {
    QStringList drives;
    const DWORD used = GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter)
      if (used & (DWORD{1} << letter)) drives << QStringLiteral("%1:\\").arg(QChar(u'A' + letter));
    const QStringList places = PcPlacePaths();
    QVERIFY(drives.contains("C:\\"));
    QCOMPARE(places.mid(0, drives.size()), drives);
    for (const QString& folder : places.mid(drives.size())) {
      QVERIFY2(!folder.contains(u'/'), qPrintable(folder));
      QVERIFY(QDir(folder).exists());
    }
    const QString documents = Native(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(places.value(drives.size()), documents);
    const PcPlace system = DescribePcPlace("C:\\");
    QVERIFY2(system.DisplayName.endsWith("(C:)"), qPrintable(system.DisplayName));
  }
};

QTEST_MAIN(TestPcFolderWindows)
#include "test_pc_folder_windows.moc"
