// The folder model: number format, path steps, the order of entries.

#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTreeView>
#include <QtTest>

#include <cstring>
#include <limits>
#include <vector>

#include "PcFolder.h"
#include "PcPaths.h"

namespace {
// The order's definition as written: exchange passes over each group, comparing byte
// by byte with a-z taken as A-Z and the terminating zero taking part.
bool ComesAfter(const char* left, const char* right) {
  // Bytes are compared unsigned, so 0xE9 counts as 233 and sorts behind the letters; as a signed
  // char it would be negative and sort first. Folding up to A-Z also puts "_" (95) behind "Z"
  // (90).
  const auto upper = [](unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; };
  // No length is needed: the loop ends at the first difference or at the zero both names share.
  // For "a" and "ab" the second step compares 0 with 66, so the shorter name comes first.
  for (std::size_t i = 0;; ++i) {
    const int a = upper(static_cast<unsigned char>(left[i]));
    const int b = upper(static_cast<unsigned char>(right[i]));
    if (a != b) return a > b;
    // Equal names do not count as out of order, so the passes never exchange them and they keep
    // the order they had.
    if (a == 0) return false;
  }
}

// Sorts the half-open range from first up to, but not including, end, so that folders and files
// can be ordered apart within one list.
void ExchangePasses(std::vector<const FolderEntry*>& entries, std::size_t first, std::size_t end) {
  if (end - first < 2) return;
  // Each pass carries the greatest remaining name to the end, so as many passes as entries are
  // sure to suffice. From b, A, a the first pass makes A, b, a and then A, a, b, with A still
  // ahead of its twin a.
  for (std::size_t pass = 0; pass < end - first; ++pass) {
    for (std::size_t i = first; i + 1 < end; ++i) {
      if (ComesAfter(entries[i]->Name.c_str(), entries[i + 1]->Name.c_str())) std::swap(entries[i], entries[i + 1]);
    }
  }
}

// A file may be named "." too; it is no dot folder and sorts among the files.
bool IsDotFolder(const FolderEntry* entry) {
  return entry->IsDirectory() && (entry->Name == "." || entry->Name == "..");
}

// "." and ".." lifted to the top, in that order, each only once here.
std::vector<const FolderEntry*> ReferenceOrder(const PaneFolder& pane) {
  // These pointers are borrowed from the pane, which must outlive the result. Only the order is
  // worked out here; the pane itself is not changed.
  std::vector<const FolderEntry*> entries;
  std::vector<const FolderEntry*> dots;
  for (std::size_t i = 0; i < pane.EntryCount(); ++i) {
    const FolderEntry* entry = pane.GetEntry(i);
    (IsDotFolder(entry) ? dots : entries).push_back(entry);
  }
  // Counting stops at the first file, so this relies on the pane holding its folders ahead of its
  // files even before it is sorted.
  std::size_t folders = 0;
  while (folders < entries.size() && entries[folders]->IsDirectory()) ++folders;
  ExchangePasses(entries, 0, folders);
  ExchangePasses(entries, folders, entries.size());
  // The length alone decides: "." has one character and ".." has two.
  std::stable_sort(dots.begin(), dots.end(),
                   [](auto left, auto right) { return left->Name.size() < right->Name.size(); });
  entries.insert(entries.begin(), dots.begin(), dots.end());
  return entries;
}

// Arrivals are written "d:name" for a folder and "f:name" for a file, "f:name:size"
// for a file of that size.
void AddArrivals(PaneFolder& pane, const QByteArrayList& arrivals) {
  for (const QByteArray& arrival : arrivals) {
    const bool folder = arrival.startsWith("d:");
    // The first two characters are the kind. "f:e:5" leaves "e" and "5", while "d:" leaves one
    // empty part, so parts[0] exists even for an empty name.
    const QByteArrayList parts = arrival.mid(2).split(':');
    const qint64 size = parts.size() > 1 ? parts[1].toLongLong() : 0;
    // Attribute 1 makes the entry a folder and 0 a file. The pane takes ownership of the entry.
    pane.AddEntry(std::make_unique<FolderEntry>(parts[0].toStdString(), size, folder ? 1 : 0));
  }
}

QByteArrayList Names(const PaneFolder& pane) {
  QByteArrayList names;
  for (std::size_t i = 0; i < pane.EntryCount(); ++i) names << QByteArray::fromStdString(pane.GetEntry(i)->Name);
  return names;
}
}  // namespace

// The widgets are shared by the tests, while each test that needs a pane builds a fresh one on
// them, so no entries or paths carry over.
class TestFolderModel : public QObject {
  Q_OBJECT

  QTreeView View;
  QLineEdit Edit;
  QLabel Label;

 private slots:
  void FormatThousandsGroupsDigits_data() {
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("three digits") << qint64(999) << "999";
    QTest::newRow("four digits") << qint64(1000) << "1,000";
    QTest::newRow("65536") << qint64(65536) << "65,536";
    QTest::newRow("262144") << qint64(262144) << "262,144";
    QTest::newRow("1048576") << qint64(1048576) << "1,048,576";
    QTest::newRow("largest 32-bit") << qint64(4294967295) << "4,294,967,295";
    QTest::newRow("beyond 32 bits") << qint64(4294967296) << "4,294,967,296";
    // Nineteen digits give six commas, the longest positive result.
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "9,223,372,036,854,775,807";
    // A sign counted as a digit would give "-,100".
    QTest::newRow("negative, no comma after the sign") << qint64(-100) << "-100";
    // This number has no positive counterpart in 64 bits, so a formatter that simply negates its
    // input would overflow here.
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << "-9,223,372,036,854,775,808";
  }
  void FormatThousandsGroupsDigits() {
    QFETCH(qint64, number);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatThousands(number)), text);
  }

  // The rows with handheld true use "\" and drive prefixes, the others use "/". The long rows sit
  // on both sides of the 255-character limit, and a refused step leaves the path as it was.
  void PathSteps_data() {
    QTest::addColumn<bool>("handheld");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("result");
    // 3 + 246 + 1 = 250 characters, which leaves room for five more.
    const QByteArray path250 = "C:\\" + QByteArray(246, 'p') + "\\";
    // 254 characters, so a closing backslash just fits.
    const QByteArray long254 = "D:\\" + QByteArray(251, 'q');
    // 4 + 251 = 255 characters, with no room for a closing backslash.
    const QByteArray at255 = "gp:\\" + QByteArray(251, 'r');
    QTest::newRow("name") << true << QByteArray("C:\\a\\") << QByteArray("b") << QByteArray("C:\\a\\b\\");
    QTest::newRow("dot") << true << QByteArray("C:\\a\\") << QByteArray(".") << QByteArray("C:\\a\\");
    QTest::newRow("empty") << true << QByteArray("C:\\a\\") << QByteArray("") << QByteArray("C:\\a\\");
    // Under the handheld's rules a name that starts with a colon changes nothing; under the "/"
    // rules below it is an ordinary name.
    QTest::newRow("leading colon") << true << QByteArray("C:\\a\\") << QByteArray(":x") << QByteArray("C:\\a\\");
    QTest::newRow("dot name") << true << QByteArray("C:\\a\\") << QByteArray(".cfg") << QByteArray("C:\\a\\.cfg\\");
    QTest::newRow("root") << true << QByteArray("C:\\a\\b\\") << QByteArray("\\") << QByteArray("C:\\");
    QTest::newRow("handheld root") << true << QByteArray("gp:\\DATA\\") << QByteArray("\\") << QByteArray("gp:\\");
    // With no backslash in the path there is no root to cut back to, so it stays.
    QTest::newRow("root without backslash") << true << QByteArray("abc") << QByteArray("\\") << QByteArray("abc");
    QTest::newRow("up to root") << true << QByteArray("C:\\a\\") << QByteArray("..") << QByteArray("C:\\");
    QTest::newRow("up") << true << QByteArray("C:\\a\\b\\") << QByteArray("..") << QByteArray("C:\\a\\");
    QTest::newRow("up at root") << true << QByteArray("gp:\\") << QByteArray("..") << QByteArray("gp:\\");
    // A path at the limit has no closing backslash, and going up must still remove exactly its
    // last name.
    QTest::newRow("up from 255") << true << at255 << QByteArray("..") << QByteArray("gp:\\");
    QTest::newRow("bare drive") << true << QByteArray("C:\\a\\") << QByteArray("D:") << QByteArray("D:\\");
    QTest::newRow("absolute") << true << QByteArray("C:\\a\\") << QByteArray("D:\\x") << QByteArray("D:\\x\\");
    QTest::newRow("absolute of 254") << true << QByteArray("C:\\") << long254 << long254 + "\\";
    // With its closing backslash the path would have 256 characters. A whole path is refused in
    // that case, unlike the name in the next row.
    QTest::newRow("absolute of 255 refused") << true << QByteArray("C:\\") << long254 + "q" << QByteArray("C:\\");
    // 250 + 5 = 255: the name fits but a backslash does not, so the step is taken and the
    // backslash left off.
    QTest::newRow("to 255, no backslash") << true << path250 << QByteArray("abcde") << path250 + "abcde";
    QTest::newRow("past 255 refused") << true << path250 << QByteArray("abcdef") << path250;
    // A leading backslash starts again at the root of the current drive, so the A folder is
    // dropped and "gp:" is kept.
    QTest::newRow("from the root") << true << QByteArray("gp:\\A\\") << QByteArray("\\GP\\X")
                                   << QByteArray("gp:\\GP\\X\\");
    // The root's 4 characters and the 252 of the name make 256, one too many even without a
    // closing backslash.
    QTest::newRow("from the root, too long")
        << true << QByteArray("gp:\\A\\") << "\\" + QByteArray(252, 's') << QByteArray("gp:\\A\\");
    QTest::newRow("/ name") << false << QByteArray("/home/u/") << QByteArray("x") << QByteArray("/home/u/x/");
    QTest::newRow("/ root") << false << QByteArray("/home/u/") << QByteArray("/") << QByteArray("/");
    QTest::newRow("/ up") << false << QByteArray("/home/u/") << QByteArray("..") << QByteArray("/home/");
    QTest::newRow("/ up to root") << false << QByteArray("/home/") << QByteArray("..") << QByteArray("/");
    QTest::newRow("/ up at root") << false << QByteArray("/") << QByteArray("..") << QByteArray("/");
    QTest::newRow("/ absolute") << false << QByteArray("/home/") << QByteArray("/usr/share")
                                << QByteArray("/usr/share/");
    // 1 + 253 + 1 = 255, the longest path that still gets its closing slash.
    QTest::newRow("/ absolute of 254") << false << QByteArray("/") << "/" + QByteArray(253, 't')
                                       << "/" + QByteArray(253, 't') + "/";
    QTest::newRow("/ absolute of 255 refused")
        << false << QByteArray("/home/") << "/" + QByteArray(254, 't') << QByteArray("/home/");
    QTest::newRow("/ colon is a character")
        << false << QByteArray("/home/") << QByteArray("a:b") << QByteArray("/home/a:b/");
    QTest::newRow("/ leading colon") << false << QByteArray("/home/") << QByteArray(":x") << QByteArray("/home/:x/");
    QTest::newRow("/ backslash is a character")
        << false << QByteArray("/home/") << QByteArray("\\") << QByteArray("/home/\\/");
  }
  void PathSteps() {
    QFETCH(bool, handheld);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, result);
    std::string path = start.toStdString();
    // The path is changed in place, so a refused step shows as the starting path coming back
    // unchanged.
    ApplyPathStep(path, name.constData(), handheld ? HandheldPaths : PosixPaths);
    QCOMPARE(QByteArray::fromStdString(path), result);
    QVERIFY(path.size() <= MaxPanePathLength);
  }

  void NullStepChangesNothing() {
    PcFolder pane(&View, &Edit, &Label);
    pane.ChangeDir("tmp");
    pane.ChangeDir(nullptr);
    // The expected path is built from PcRoot and PcSeparator, so the test holds for either style
    // of PC path.
    QCOMPARE(pane.GetPath(), PcRoot() + "tmp" + PcSeparator);
    pane.ChangeDir(pane.RootStep());
    QCOMPARE(pane.GetPath(), PcRoot());
  }

  void SortOrder_data() {
    QTest::addColumn<QByteArrayList>("arrivals");
    QTest::addColumn<QByteArrayList>("order");
    QTest::newRow("nothing") << QByteArrayList() << QByteArrayList();
    QTest::newRow("one folder") << QByteArrayList{"d:x"} << QByteArrayList{"x"};
    QTest::newRow("one file") << QByteArrayList{"f:x"} << QByteArrayList{"x"};
    // "A" and "a" are equal once folded and stay in arrival order; only "b" moves.
    QTest::newRow("case folded") << QByteArrayList{"f:b", "f:A", "f:a"} << QByteArrayList{"A", "a", "b"};
    QTest::newRow("folders first") << QByteArrayList{"f:aa", "d:zz"} << QByteArrayList{"zz", "aa"};
    QTest::newRow("digits before letters") << QByteArrayList{"f:a", "f:1a"} << QByteArrayList{"1a", "a"};
    // This row tells the direction of folding: against lower-case letters, "_" (95) would come
    // before "z" (122).
    QTest::newRow("underscore after letters") << QByteArrayList{"f:_x", "f:zz"} << QByteArrayList{"zz", "_x"};
    QTest::newRow("prefix first") << QByteArrayList{"f:ab", "f:a"} << QByteArrayList{"a", "ab"};
    QTest::newRow("high bytes after letters") << QByteArrayList{"f:\xe9", "f:z"} << QByteArrayList{"z", "\xe9"};
    QTest::newRow("folders B a C, files behind")
        << QByteArrayList{"d:B", "d:a", "f:y", "d:C", "f:x"} << QByteArrayList{"a", "B", "C", "x", "y"};
    QTest::newRow("dot entries first") << QByteArrayList{"d:Adir", "d:0dir", "d:.", "d:.."}
                                       << QByteArrayList{".", "..", "0dir", "Adir"};
    // Folders with equal names come out last arrival first, whereas files in the next row keep
    // their arrival order. The sort has to preserve both.
    QTest::newRow("same folder names: reverse arrival") << QByteArrayList{"d:a", "d:A"} << QByteArrayList{"A", "a"};
    QTest::newRow("same file names: arrival") << QByteArrayList{"f:a", "f:A"} << QByteArrayList{"a", "A"};
    // The empty name sorts before ".", yet the dot entries stay on top.
    QTest::newRow("dot entries above an empty name")
        << QByteArrayList{"d:..", "d:", "d:."} << QByteArrayList{".", "..", ""};
    QTest::newRow("a file named . is a file") << QByteArrayList{"f:.", "d:a"} << QByteArrayList{"a", "."};
  }
  void SortOrder() {
    QFETCH(QByteArrayList, arrivals);
    QFETCH(QByteArrayList, order);
    PcFolder pane(&View, &Edit, &Label);
    AddArrivals(pane, arrivals);
    pane.SortEntries();
    QCOMPARE(Names(pane), order);
  }

  // The header's columns, each way: the dot entries and the folders stay on top.
  void SortByColumn_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QByteArrayList>("order");
    QTest::newRow("name up") << 0 << false << QByteArrayList{".", "..", "a", "B", "c", "D", "e", "F", "g"};
    // Each group is turned round by itself: the folders B and a stay ahead of the files, and the
    // dot entries do not turn at all.
    QTest::newRow("name down") << 0 << true << QByteArrayList{".", "..", "B", "a", "g", "F", "e", "D", "c"};
    // Folders show no size: they stay in name order; files of one size go by name.
    QTest::newRow("size up") << 1 << false << QByteArrayList{".", "..", "a", "B", "D", "e", "g", "F", "c"};
    // This is not the size-up order read backwards: D, e and g all have size 5 and still go by
    // rising name.
    QTest::newRow("size down") << 1 << true << QByteArrayList{".", "..", "a", "B", "c", "F", "D", "e", "g"};
  }
  void SortByColumn() {
    QFETCH(int, key);
    QFETCH(bool, descending);
    QFETCH(QByteArrayList, order);
    PcFolder pane(&View, &Edit, &Label);
    AddArrivals(pane, {"f:e:5", "d:B", "f:c:9", "d:..", "f:g:5", "f:D:5", "d:a", "f:F:7", "d:."});
    // The rows give the key as a number, 0 for the name and 1 for the size, so the values of
    // EntrySortKey must match.
    pane.SortBy({static_cast<EntrySortKey>(key), descending});
    QCOMPARE(Names(pane), order);
  }

  // Random names from an alphabet with case twins and the bytes around the letters, so
  // that equal names are frequent and their order shows.
  void SortMatchesExchangePasses() {
    const char alphabet[] = "aAbB_[0.\xe9";
    // The fixed seed gives the same names on every run, so a failure can be repeated.
    QRandomGenerator random(4711);
    for (int round = 0; round < 20; ++round) {
      PcFolder pane(&View, &Edit, &Label);
      const int count = random.bounded(1, 400);
      for (int i = 0; i < count; ++i) {
        std::string name;
        // Names have 0 to 3 characters, the empty name included. The bound of 9 covers the
        // alphabet's nine characters and leaves out its terminating zero.
        for (int length = random.bounded(4); length > 0; --length) name += alphabet[random.bounded(9)];
        pane.AddEntry(std::make_unique<FolderEntry>(name, i, random.bounded(2)));
      }
      // The reference order has to be taken before SortEntries, because entries with equal names
      // are expected in the order the pane held them until then.
      const std::vector<const FolderEntry*> expected = ReferenceOrder(pane);
      pane.SortEntries();
      // Pointers are compared, not names, so two equal names in the wrong order are noticed. This
      // needs a sort that moves the entries without copying them.
      for (std::size_t i = 0; i < expected.size(); ++i) QCOMPARE(pane.GetEntry(i), expected[i]);
    }
  }

  void GetEntryPastTheEnd() {
    PcFolder pane(&View, &Edit, &Label);
    AddArrivals(pane, {"f:a", "f:b"});
    QVERIFY(pane.GetEntry(1) != nullptr);
    QCOMPARE(pane.GetEntry(2), nullptr);
    // The largest possible index: a bounds check that adds one to it would wrap round to 0 and let
    // it through.
    QCOMPARE(pane.GetEntry(static_cast<std::size_t>(-1)), nullptr);
  }
};

QTEST_MAIN(TestFolderModel)
#include "test_folder_model.moc"
