// The PC pane on real folders: what is listed, how rows read, icons, space.

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "PaneRows.h"
#include "PcFolder.h"

namespace {
// Free space moves while others write, so the free figure is only checked for its form.
bool ShowsSpaceOf(const QLabel& label, const QString& folder) {
  const QString total = QString::fromStdString(FormatThousands(QStorageInfo(folder).bytesTotal() / 1024));
  const QRegularExpression form("^\\d{1,3}(,\\d{3})* k of " + QRegularExpression::escape(total) + "$");
  return form.match(label.text()).hasMatch();
}
}  // namespace

class TestPcFolder : public QObject {
  Q_OBJECT

  QTemporaryDir Folder;

  QString In(const QString& name) const { return Folder.filePath(name); }

 private slots:
  void initTestCase() {
    QVERIFY(Folder.isValid());
    MakeSparseFile(In("b.txt"), 3);
    MakeSparseFile(In("A.txt"), 1000);
    MakeSparseFile(In("big.bin"), 4294967296);
    MakeSparseFile(In(".hidden"), 1);
    QVERIFY(QDir(Folder.path()).mkdir("sub"));
    QVERIFY(QDir(Folder.path()).mkdir(".git"));
    QVERIFY(QFile::link(In("sub"), In("linked")));
    QVERIFY(QFile::link(In("gone"), In("dangling")));
    QCOMPARE(mkfifo(QFile::encodeName(In("pipe")).constData(), 0600), 0);
  }

  // Hidden names and what is neither folder nor file are left out; a link counts as
  // what it points at; sizes beyond 32 bits are shown whole.
  void ListsFolderWithRows() {
    PaneOnFolder pc;
    pc.ListFolder(Folder.path());
    QCOMPARE(pc.Column(0), (QStringList{".", "..", "linked", "sub", "A.txt", "b.txt", "big.bin"}));
    QCOMPARE(pc.Column(1), (QStringList{"< DIR >", "< DIR >", "< DIR >", "< DIR >", "1,000", "3", "4,294,967,296"}));
    QCOMPARE(pc.Pane.GetEntry(6)->Size, 4294967296);
    QCOMPARE(pc.Edit.text(), Folder.path() + "/");
    QVERIFY(ShowsSpaceOf(pc.Label, Folder.path()));
  }

  // Each click sorts by its column, a second one the other way; the selected row
  // follows its entry, and the next listing keeps the order.
  void HeaderClicksSortByColumn() {
    PaneOnFolder pc;
    pc.View.resize(400, 300);
    pc.View.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pc.View));
    pc.ListFolder(Folder.path());
    pc.View.selectionModel()->select(pc.View.model()->index(5, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(pc.Cell(5, 0), QString("b.txt"));

    const QStringList nameDown{".", "..", "sub", "linked", "big.bin", "b.txt", "A.txt"};
    const QStringList sizeUp{".", "..", "linked", "sub", "b.txt", "A.txt", "big.bin"};
    const QStringList sizeDown{".", "..", "linked", "sub", "big.bin", "A.txt", "b.txt"};
    pc.ClickHeader(0);
    QCOMPARE(pc.Column(0), nameDown);
    QCOMPARE(pc.View.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    pc.ClickHeader(1);
    QCOMPARE(pc.Column(0), sizeUp);
    pc.ClickHeader(1);
    QCOMPARE(pc.Column(0), sizeDown);
    const QModelIndexList selected = pc.View.selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.front().data().toString(), QString("b.txt"));

    QVERIFY(pc.Pane.Refresh());
    QCOMPARE(pc.Column(0), sizeDown);
    pc.ClickHeader(0);
    QCOMPARE(pc.Column(0), (QStringList{".", "..", "linked", "sub", "A.txt", "b.txt", "big.bin"}));
  }

  void EmptyFolderListsDotEntries() {
    QTemporaryDir empty;
    PaneOnFolder pc;
    pc.ListFolder(empty.path());
    QCOMPARE(pc.Column(0), (QStringList{".", ".."}));
  }

  // A folder that cannot be read is empty; the label still shows the file system that
  // would hold it.
  void MissingFolderListsEmpty() {
    PaneOnFolder pc;
    pc.ListFolder(Folder.path());
    pc.ListFolder(In("no-such-folder"));
    QCOMPARE(pc.View.model()->rowCount(), 0);
    QCOMPARE(pc.Pane.EntryCount(), std::size_t(0));
    QVERIFY(ShowsSpaceOf(pc.Label, Folder.path()));
  }

  void StartsAtTheRoot() {
    PaneOnFolder pc;
    QVERIFY(pc.Pane.Refresh());
    QCOMPARE(pc.Edit.text(), QString("/"));
    QVERIFY(pc.Column(0).contains("tmp"));
    QVERIFY(ShowsSpaceOf(pc.Label, "/"));
  }

  // The raw name stays for operations on the file; the row shows no control bytes.
  void ControlCharactersShownSafely() {
    QTemporaryDir odd;
    MakeSparseFile(odd.filePath(QString::fromUtf8("bad\nname\x7f")), 1);
    PaneOnFolder pc;
    pc.ListFolder(odd.path());
    QCOMPARE(pc.Pane.GetEntry(2)->Name, std::string("bad\nname\x7f"));
    QCOMPARE(pc.Cell(2, 0), QString("bad\uFFFDname\uFFFD"));
  }

  // Until the next listing is shown the view keeps its row count; rows whose entries
  // are gone draw blank.
  void RowsPastTheEntriesStayBlank() {
    PaneOnFolder pc;
    pc.ListFolder(Folder.path());
    pc.Pane.ClearEntries();
    QCOMPARE(pc.View.model()->rowCount(), 7);
    QVERIFY(!pc.View.model()->data(pc.View.model()->index(0, 0)).isValid());
    QVERIFY(!pc.View.model()->data(pc.View.model()->index(6, 1)).isValid());
  }

  // A short view draws a few rows: only those get icons.
  void IconsOnlyForDrawnRows() {
    QTemporaryDir many;
    for (int i = 0; i < 200; ++i) MakeSparseFile(many.filePath(QString("f%1.txt").arg(i, 3, 10, QChar('0'))), i);
    PaneOnFolder pc;
    pc.View.resize(300, 150);
    pc.View.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pc.View));
    pc.ListFolder(many.path());
    QTRY_VERIFY(pc.Pane.GetEntry(2)->IconIndex != -1);
    QCOMPARE(pc.Pane.GetEntry(150)->IconIndex, -1);
    QCOMPARE(pc.Pane.GetEntry(201)->IconIndex, -1);
    const QIcon drawn = pc.View.model()->data(pc.View.model()->index(2, 0), Qt::DecorationRole).value<QIcon>();
    QVERIFY(!drawn.isNull());
    QVERIFY(!pc.View.model()->data(pc.View.model()->index(2, 1), Qt::DecorationRole).isValid());
  }

  void IconsLookedUpAgainAfterRefresh() {
    PaneOnFolder pc;
    pc.ListFolder(Folder.path());
    pc.View.model()->data(pc.View.model()->index(4, 0), Qt::DecorationRole);
    QVERIFY(pc.Pane.GetEntry(4)->IconIndex != -1);
    QVERIFY(pc.Pane.Refresh());
    QCOMPARE(pc.Pane.GetEntry(4)->IconIndex, -1);
  }
};

QTEST_MAIN(TestPcFolder)
#include "test_pc_folder.moc"
