// `cmake --install` into a temporary prefix, then every installed file checked: each in its
// standard place, nothing else installed, and each fit for what reads it.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Runs the project's own install step once into a temporary prefix, then judges the result against
// one table of expected files. InstalledFiles() is that table: it supplies a data row per file to
// installedFile(), whose checks depend on the row's Kind, and its paths are the full set that
// nothingElseInstalled() compares with what is on disk. QtTest calls initTestCase() before the
// other tests and skips them when it fails, so they may rely on a filled Prefix. A newly installed
// file therefore needs a row in the table, or the last test fails.
enum class Kind { Program, DesktopEntry, Png, Svg, Metainfo, ManPage, UdevRule, Text };

// A file that cannot be opened reads as empty, so the failure shows up in the caller's content
// check and not here.
QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Needs a gzip program on the path. A program that does not start, a run over 20 seconds and a
// damaged archive all give an empty result, which the callers' checks reject.
QByteArray Gunzip(const QString& path) {
  QProcess gzip;
  gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
  return gzip.waitForFinished(20000) && gzip.exitCode() == 0 ? gzip.readAllStandardOutput() : QByteArray();
}

// The pictures the README and the docs/ pages show, README first, each once, as paths
// from the top of the tree (docs/...).
QStringList DocumentedScreenshots() {
  QStringList pages{QStringLiteral(QUILLMERE_SOURCE_DIR "/README.md")};
  const QDir docs(QStringLiteral(QUILLMERE_SOURCE_DIR "/docs"));
  // Name order makes the result repeatable, and pages in subfolders of docs/ are not searched.
  for (const QString& page : docs.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name))
    pages.append(docs.filePath(page));
  QStringList shots;
  // Captures the target of a Markdown picture: "![Main](docs/main.png)" gives "docs/main.png". The
  // closing bracket must follow ".png" directly, so a picture with a title after its path is not
  // matched.
  const QRegularExpression picture(QStringLiteral("!\\[[^]]*\\]\\(([^)]+\\.png)\\)"));
  for (const QString& page : pages) {
    for (const auto& match : picture.globalMatch(QString::fromUtf8(Read(page)))) {
      // A link is relative to the page that holds it. "docs/a.png" in the README and "a.png" in a
      // page under docs/ both become "docs/a.png" and count once.
      const QString shot = QDir(QStringLiteral(QUILLMERE_SOURCE_DIR))
                               .relativeFilePath(QFileInfo(page).dir().filePath(match.captured(1)));
      if (!shots.contains(shot)) shots.append(shot);
    }
  }
  return shots;
}

struct Installed {
  QString Path;
  Kind What;
  int Size = 0;  // of a PNG icon
};

// Every file the install puts down, under the prefix.
QList<Installed> InstalledFiles() {
  QList<Installed> files{
      {QStringLiteral("bin/quillmere"), Kind::Program},
      {QStringLiteral("bin/quillmere-demo"), Kind::Program},
      {QStringLiteral("bin/quillmere-cli"), Kind::Program},
      {QStringLiteral("share/applications/quillmere.desktop"), Kind::DesktopEntry},
      {QStringLiteral("share/applications/quillmere-demo.desktop"), Kind::DesktopEntry},
      {QStringLiteral("share/icons/hicolor/scalable/apps/quillmere.svg"), Kind::Svg},
      {QStringLiteral("share/metainfo/io.github.quillmere.Quillmere.metainfo.xml"), Kind::Metainfo},
      {QStringLiteral("share/man/man1/quillmere.1.gz"), Kind::ManPage},
      {QStringLiteral("share/man/man1/quillmere-demo.1.gz"), Kind::ManPage},
      {QStringLiteral("share/man/man1/quillmere-cli.1.gz"), Kind::ManPage},
      {QStringLiteral("lib/udev/rules.d/70-quillmere.rules"), Kind::UdevRule},
      {QStringLiteral("share/doc/quillmere/copyright"), Kind::Text},
      {QStringLiteral("share/doc/quillmere/changelog.gz"), Kind::Text},
      {QStringLiteral("share/lintian/overrides/quillmere"), Kind::Text},
  };
  // The size names the folder and is also the expected edge in pixels: 48 gives
  // "share/icons/hicolor/48x48/apps/quillmere.png" with Size 48.
  for (const int size : {16, 32, 48, 64, 128, 256})
    files.append({QStringLiteral("share/icons/hicolor/%1x%1/apps/quillmere.png").arg(size), Kind::Png, size});
  return files;
}

// The lines of a rule file that are rules, not comments.
QStringList Rules(const QByteArray& text) {
  QStringList rules;
  for (const QString& line : QString::fromUtf8(text).split(QLatin1Char('\n'))) {
    const QString rule = line.trimmed();
    if (!rule.isEmpty() && !rule.startsWith(QLatin1Char('#'))) rules.append(rule);
  }
  return rules;
}
}  // namespace

// Lets Kind travel through a test data column; the macro has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Kind)

class TestInstall : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void installedFile_data();
  void installedFile();
  void nothingElseInstalled();

 private:
  QTemporaryDir Prefix;
};

void TestInstall::initTestCase() {
  QVERIFY(Prefix.isValid());
  QProcess install;
  // Passes the installer's error output through, so a failed install explains itself in the test
  // log.
  install.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The --prefix option overrides the prefix the build was configured with, so files with relative
  // destinations land in the temporary folder.
  install.start(QStringLiteral(QUILLMERE_CMAKE), {QStringLiteral("--install"), QStringLiteral(QUILLMERE_BUILD_DIR),
                                                  QStringLiteral("--prefix"), Prefix.path()});
  QVERIFY(install.waitForFinished(120000));
  QCOMPARE(install.exitCode(), 0);
}

void TestInstall::installedFile_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<Kind>("kind");
  QTest::addColumn<int>("size");

  for (const Installed& file : InstalledFiles())
    QTest::newRow(qPrintable(file.Path)) << file.Path << file.What << file.Size;
}

void TestInstall::installedFile() {
  QFETCH(QString, path);
  QFETCH(Kind, kind);
  QFETCH(int, size);
  const QDir prefix(Prefix.path());
  const QFileInfo info(prefix.filePath(path));
  QVERIFY2(info.isFile(), qPrintable(path + QStringLiteral(" is not installed")));
  QVERIFY(info.size() > 0);
  // Checks both directions: a program must be executable, and a data file must not be.
  QCOMPARE(info.isExecutable(), kind == Kind::Program);
  QVERIFY(info.permissions().testFlag(QFileDevice::ReadOther));
  const QByteArray text = Read(info.filePath());

  switch (kind) {
    case Kind::Program:
      // The literal is split because E is a hexadecimal digit: unsplit, the escape would swallow
      // it and no longer mean the byte 7F.
      QVERIFY(
          text.startsWith("\x7f"
                          "ELF"));
      break;
    case Kind::DesktopEntry: {
      QVERIFY(text.startsWith("[Desktop Entry]\n"));
      // The leading line break ties the match to the start of a line, so a longer key that ends in
      // "Categories" does not satisfy it.
      QVERIFY(text.contains("\nCategories=Utility;FileManager;\n"));
      QVERIFY(text.contains("\nIcon=quillmere\n"));
      // The entry starts a program that is installed beside it.
      const QString exec =
          QRegularExpression(QStringLiteral("\nExec=(\\S+)")).match(QString::fromUtf8(text)).captured(1);
      // Exec has to be the bare program name, without a folder: quillmere-demo.desktop must start
      // "quillmere-demo". Arguments after the first space are left out by the capture.
      QCOMPARE(exec, info.completeBaseName());
      QVERIFY(QFileInfo(prefix.filePath(QStringLiteral("bin/") + exec)).isExecutable());
      break;
    }
    case Kind::Png: {
      const QImage icon(info.filePath(), "PNG");
      // An icon that fails to load is a null image of size 0x0, so this comparison catches it too.
      QCOMPARE(icon.size(), QSize(size, size));
      QVERIFY(icon.hasAlphaChannel());
      break;
    }
    case Kind::Svg:
      QVERIFY(text.startsWith("<svg "));
      break;
    case Kind::Metainfo: {
      QVERIFY(text.contains("<id>io.github.quillmere.Quillmere</id>"));
      QVERIFY(text.contains("<launchable type=\"desktop-id\">quillmere.desktop</launchable>"));
      // The documentation's screenshots, every one of them, the README's first one first.
      const QStringList documented = DocumentedScreenshots();
      QStringList shots;
      // Drops whatever stands before "/docs/" in the address, which leaves paths in the form
      // DocumentedScreenshots() returns.
      for (const auto& match :
           QRegularExpression(QStringLiteral("<image>[^<]*/(docs/[^<]+)</image>")).globalMatch(QString::fromUtf8(text)))
        shots.append(match.captured(1));
      // Has to come before first(), which must not be called on an empty list.
      QVERIFY(!documented.isEmpty());
      // Compared before the sorting below, which loses the page order. value(0) gives an empty
      // string when the metainfo has no picture, so that case fails here without a crash.
      QCOMPARE(shots.value(0), documented.first());
      shots.sort();
      QStringList sorted = documented;
      sorted.sort();
      // Sorted lists also compare counts: a picture given twice in the metainfo fails, since the
      // documented list holds no duplicates.
      QCOMPARE(shots, sorted);
      break;
    }
    case Kind::ManPage: {
      const QByteArray page = Gunzip(info.filePath());
      // Either a full page or a one-line redirect to the main page will do. An archive that did
      // not unpack is empty and matches none of the three.
      QVERIFY(page.startsWith(".TH QUILLMERE 1 ") || page.startsWith(".TH QUILLMERE-CLI 1 ") ||
              page == ".so man1/quillmere.1\n");
      break;
    }
    case Kind::UdevRule:
      // No rule that hands over every device with a vendor-specific interface: each one
      // names a vendor and a product id.
      for (const QString& rule : Rules(text)) {
        // Both ids must be in the same line, since each line is checked by itself.
        QVERIFY2(
            rule.contains(QStringLiteral("ATTR{idVendor}==")) && rule.contains(QStringLiteral("ATTR{idProduct}==")),
            qPrintable(rule));
        QVERIFY(!rule.contains(QStringLiteral("ID_USB_INTERFACES")));
        QVERIFY(!rule.contains(QStringLiteral("bInterfaceClass")));
      }
      break;
    case Kind::Text:
      // A compressed text only has to unpack to something; a plain one must mention the program.
      QVERIFY(path.endsWith(QStringLiteral(".gz")) ? !Gunzip(info.filePath()).isEmpty() : text.contains("Quillmere"));
      break;
  }
}

void TestInstall::nothingElseInstalled() {
  QStringList installed;
  // Hidden files are included so that a stray dot file is noticed. Folders are not listed, so an
  // extra empty one does not count.
  QDirIterator files(Prefix.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) installed.append(QDir(Prefix.path()).relativeFilePath(files.next()));
  installed.sort();
  QStringList expected;
  for (const Installed& file : InstalledFiles()) expected.append(file.Path);
  expected.sort();
  QCOMPARE(installed, expected);
}

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
