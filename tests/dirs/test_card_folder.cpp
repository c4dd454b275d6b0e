// The handheld pane against the simulated handheld: the listing exchange byte for
// byte, what it shows, bad entries from the handheld, and listings that never end.

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QtTest>

#include <cstring>

#include "CardFolder.h"
#include "CardListing.h"
#include "PaneRows.h"
#include "SimulatedLink.h"

namespace {
// Runs a CardFolder pane against a simulated handheld and checks the rows, the path box, the
// free-space label and the packets sent. A test fills the card's folder on disk, usually connects,
// may then script the handheld to record, replace an answer, slow down, fall silent or drop off,
// and calls Refresh, which starts a listing and returns while it is still running. Packets are
// then pumped into the CardListing until the pane is no longer busy, and the rows are read after
// that. Connecting comes before the recording and scripting, so that packet positions count from
// the listing request.
constexpr std::uint64_t SixteenMiB = 16 * 1024 * 1024;

// The bytes behind the opcode are zeroed, so comparing whole packets also checks that nothing
// stray was sent after it.
Packet Command(std::uint8_t opcode) {
  Packet packet{};
  packet[0] = opcode;
  return packet;
}

// Byte 0 holds the length and the characters follow without a terminator: "gp:\DATA\" gives 9 in
// byte 0 and text in bytes 1 to 9. The text has to fit in the packet behind that byte.
Packet Text(const QByteArray& text) {
  Packet packet{};
  packet[0] = static_cast<std::uint8_t>(text.size());
  std::memcpy(packet.data() + 1, text.constData(), static_cast<std::size_t>(text.size()));
  return packet;
}

// An entry message as a handheld may send it: any length byte, any name bytes, the
// size wherever the length puts it.
Packet Entry(std::uint8_t attributes, std::uint8_t length, const QByteArray& nameBytes, std::size_t sizeOffset,
             std::uint32_t size) {
  Packet packet = Command(0x96);
  packet[1] = attributes;
  packet[2] = length;
  // All of nameBytes is copied whatever the length byte claims, which is how a row can send a
  // length of 255 with 12 real characters.
  std::memcpy(packet.data() + 3, nameBytes.constData(), static_cast<std::size_t>(nameBytes.size()));
  // The size goes low byte first, so 0x01020304 is sent as 04 03 02 01. It is written after the
  // name and would win where the two overlap.
  for (std::size_t i = 0; i < 4; ++i) packet[sizeOffset + i] = static_cast<std::uint8_t>(size >> (8 * i));
  return packet;
}

void MakeFile(const std::filesystem::path& path, qint64 size) {
  MakeSparseFile(QString::fromStdString(path.string()), size);
}

// Wires a pane to a simulated link with its own widgets. The silence limit can be shortened so
// that a test need not wait for the default one.
struct PaneOnLink {
  explicit PaneOnLink(SimulatedHandheldOptions options = {},
                      std::chrono::milliseconds silenceLimit = CardListing::DefaultSilenceLimit)
      : Link(options), Listing(Link.Comm, silenceLimit), Pane(&View, &Edit, &Label, &Listing) {}

  bool ListUntilIdle(int timeoutMs = 5000) {
    // Packets go to the listing, but the end is asked of the pane, so the rows are ready to read
    // once this succeeds.
    return Link.PumpUntil([this](const std::uint8_t* packet) { return Listing.HandlePacket(packet); },
                          [this] { return !Pane.Busy(); }, timeoutMs);
  }
  // The leading :: is needed: inside the struct the plain name finds this two-argument member and
  // hides the free function.
  QString Cell(int row, int column) const { return ::Cell(View, row, column); }
  QStringList Column(int column) const { return ::Column(View, column); }
  std::filesystem::path Card(const char* name) const { return Link.CardPath() / name; }

  // The order of these members matters. Listing is built from Link.Comm and Pane from pointers to
  // the four members before it, and destruction in reverse order removes the pane before anything
  // it points at.
  SimulatedLink Link;
  QTreeView View;
  QLineEdit Edit;
  QLabel Label;
  CardListing Listing;
  CardFolder Pane;
};
}  // namespace

class TestCardFolder : public QObject {
  Q_OBJECT

 private slots:
  void ListsFolderExactly() {
    PaneOnLink gp({SixteenMiB});
    QVERIFY(QDir().mkpath(QString::fromStdString((gp.Card("DATA") / "SAVE").string())));
    QVERIFY(QDir().mkpath(QString::fromStdString((gp.Card("DATA") / "C").string())));
    MakeFile(gp.Card("DATA") / "B.GXB", 5);
    MakeFile(gp.Card("DATA") / "a.txt", 2048);
    QVERIFY(gp.Link.Connect());
    // Recording starts after Connect, so the packets of the connection itself stay out of the
    // comparison below.
    gp.Link.Handheld->RecordPackets(true);

    gp.Pane.ChangeDir("DATA");
    QVERIFY(gp.Pane.Refresh());
    QVERIFY(gp.Pane.Busy());
    QVERIFY(gp.ListUntilIdle());

    // Folders come before files, and case is ignored: a.txt precedes B.GXB although "B" is the
    // smaller byte.
    QCOMPARE(gp.Column(0), (QStringList{".", "..", "C", "SAVE", "a.txt", "B.GXB"}));
    QCOMPARE(gp.Column(1), (QStringList{"< DIR >", "< DIR >", "< DIR >", "< DIR >", "2,048", "5"}));
    QCOMPARE(gp.Edit.text(), QString("gp:\\DATA\\"));
    // 16,777,216 - 2,053 leaves 16,775,163 bytes, or 16,381.99 k, and the label rounds down.
    QCOMPARE(gp.Label.text(), QString("16,381 k of 16,384 k free"));  // 2053 bytes used
    std::vector<Packet> expected{Command(0x95), Text("gp:\\DATA\\")};
    // One 0x03 for each of the six rows, the two dot entries included; the empty folder below gets
    // none.
    expected.insert(expected.end(), 6, Command(0x03));
    expected.push_back(Command(0x20));
    QVERIFY(gp.Link.Handheld->RecordedPackets() == expected);
  }

  void EmptyFolderListsNothing() {
    PaneOnLink gp({SixteenMiB});
    QVERIFY(gp.Link.Connect());
    gp.Link.Handheld->RecordPackets(true);
    QVERIFY(gp.Pane.Refresh());
    QVERIFY(gp.ListUntilIdle());
    // The card's root brings no "." or ".." rows, unlike the DATA folder above, so an empty card
    // really shows nothing.
    QCOMPARE(gp.View.model()->rowCount(), 0);
    QCOMPARE(gp.Pane.EntryCount(), std::size_t(0));
    QCOMPARE(gp.Label.text(), QString("16,384 k of 16,384 k free"));
    QVERIFY(gp.Link.Handheld->RecordedPackets() == (std::vector<Packet>{Command(0x95), Text("gp:\\"), Command(0x20)}));
  }

  // In these rows the size follows the name at byte 3 plus the length, with the length capped at
  // 12. The size sent is 0x01020304, which is 16,909,060; read in the wrong byte order it would
  // show as 67,305,985.
  void ReceivedEntriesReadSafely_data() {
    QTest::addColumn<quint8>("attributes");
    QTest::addColumn<quint8>("length");
    QTest::addColumn<QByteArray>("nameBytes");
    QTest::addColumn<int>("sizeOffset");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sizeShown");
    QTest::newRow("length 0") << quint8(0) << quint8(0) << QByteArray() << 3 << QByteArray() << ""
                              << QStringLiteral("16,909,060");
    // The explicit 8 keeps the bytes behind the zero. The name ends at the zero, but the size is
    // still found at 3 + 8 = 11, by the length byte.
    QTest::newRow("length 8, zero as fifth character") << quint8(0) << quint8(8) << QByteArray("ABCD\0FGH", 8) << 11
                                                       << QByteArray("ABCD") << "ABCD" << QStringLiteral("16,909,060");
    QTest::newRow("length 20 counts as 12")
        << quint8(0) << quint8(20) << QByteArray("ABCDEFGHIJKL") << 15 << QByteArray("ABCDEFGHIJKL") << "ABCDEFGHIJKL"
        << QStringLiteral("16,909,060");
    QTest::newRow("length 255 counts as 12")
        << quint8(0) << quint8(255) << QByteArray("ABCDEFGHIJKL") << 15 << QByteArray("ABCDEFGHIJKL") << "ABCDEFGHIJKL"
        << QStringLiteral("16,909,060");
    // The stored name keeps its raw bytes; in the shown text the two control bytes become
    // replacement characters, while the separators stay.
    QTest::newRow("separators and control bytes")
        << quint8(0) << quint8(7) << QByteArray("a\\b/c\x01\x7f") << 10 << QByteArray("a\\b/c\x01\x7f")
        << "a\\b/c\uFFFD\uFFFD" << QStringLiteral("16,909,060");
    // Each byte of 0x80 and above is shown as one Latin-1 character, so 0xE9 reads as U+00E9 and
    // not as broken UTF-8.
    QTest::newRow("8-bit name") << quint8(0) << quint8(3) << QByteArray("\xe9t\xe9") << 6 << QByteArray("\xe9t\xe9")
                                << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << "16,909,060";
    QTest::newRow("folder: only bit 0 counts") << quint8(0xFF) << quint8(3) << QByteArray("DIR") << 6
                                               << QByteArray("DIR") << "DIR" << QStringLiteral("< DIR >");
    QTest::newRow("file: other bits ignored") << quint8(0xFE) << quint8(3) << QByteArray("FIL") << 6
                                              << QByteArray("FIL") << "FIL" << QStringLiteral("16,909,060");
  }
  // The handheld's first entry is replaced by a hand-made one; the exchange goes on.
  void ReceivedEntriesReadSafely() {
    QFETCH(quint8, attributes);
    QFETCH(quint8, length);
    QFETCH(QByteArray, nameBytes);
    QFETCH(int, sizeOffset);
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QFETCH(QString, sizeShown);
    PaneOnLink gp;
    // The card needs one real file, so that there is an entry for the hand-made one to replace.
    MakeFile(gp.Card("X"), 1);
    QVERIFY(gp.Link.Connect());
    gp.Link.Handheld->AnswerNextWith(
        Entry(attributes, length, nameBytes, static_cast<std::size_t>(sizeOffset), 0x01020304));
    QVERIFY(gp.Pane.Refresh());
    QVERIFY(gp.ListUntilIdle());
    QCOMPARE(gp.Pane.EntryCount(), std::size_t(1));
    QCOMPARE(QByteArray::fromStdString(gp.Pane.GetEntry(0)->Name), name);
    // The size is kept for the folder row too, even though its cell shows "< DIR >".
    QCOMPARE(gp.Pane.GetEntry(0)->Size, 0x01020304);
    QCOMPARE(gp.Cell(0, 0), shown);
    QCOMPARE(gp.Cell(0, 1), sizeShown);
  }

  void FreeSpaceLabel_data() {
    QTest::addColumn<quint64>("cardSize");
    QTest::addColumn<qint64>("used");
    QTest::addColumn<QString>("label");
    QTest::newRow("1 MiB of 16 MiB") << quint64(SixteenMiB) << qint64(15 * 1024 * 1024) << "1,024 k of 16,384 k free";
    // 1,023 bytes are free, just short of one k, so rounding down gives 0.
    QTest::newRow("below 1024 bytes") << quint64(SixteenMiB) << qint64(SixteenMiB - 1023) << "0 k of 16,384 k free";
    // 3 GiB is 3,221,225,472 bytes, more than a signed 32-bit number holds.
    QTest::newRow("beyond 31 bits") << quint64(3) * 1024 * 1024 * 1024 << qint64(0)
                                    << "3,145,728 k of 3,145,728 k free";
  }
  void FreeSpaceLabel() {
    QFETCH(quint64, cardSize);
    QFETCH(qint64, used);
    QFETCH(QString, label);
    PaneOnLink gp({cardSize});
    MakeFile(gp.Card("USED"), used);
    QVERIFY(gp.Link.Connect());
    QVERIFY(gp.Pane.Refresh());
    QVERIFY(gp.ListUntilIdle());
    QCOMPARE(gp.Label.text(), label);
  }

  // Idle, the pane leaves every packet to the next receiver; listing, it takes every
  // packet and acts only on its own.
  void TakesPacketsOnlyWhileListing() {
    PaneOnLink gp;
    MakeFile(gp.Card("X"), 1);
    const Packet stray = Command(0x72);
    QVERIFY(!gp.Listing.HandlePacket(stray.data()));
    QVERIFY(gp.Link.Connect());
    QVERIFY(gp.Pane.Refresh());
    // The stray packet arrives in the middle of the listing: it is taken, yet adds no row and does
    // not end the listing.
    QVERIFY(gp.Listing.HandlePacket(stray.data()));
    QVERIFY(gp.ListUntilIdle());
    QCOMPARE(gp.Column(0), QStringList{"X"});
    // Once idle, even an entry packet is refused, and the count below shows that it added nothing.
    QVERIFY(!gp.Listing.HandlePacket(Command(0x96).data()));
    QCOMPARE(gp.Pane.EntryCount(), std::size_t(1));
  }

  // A path of 255 characters cannot be sent: nothing goes out, the view keeps its rows
  // and they draw blank.
  void TooLongPathIsNotSent() {
    PaneOnLink gp;
    MakeFile(gp.Card("X"), 1);
    QVERIFY(gp.Link.Connect());
    QVERIFY(gp.Pane.Refresh());
    QVERIFY(gp.ListUntilIdle());
    // "gp:\" and 251 characters make exactly 255. A closing backslash would be the 256th, so the
    // path goes without one.
    gp.Pane.ChangeDir(QByteArray(251, 'n').constData());
    QCOMPARE(gp.Pane.GetPath().size(), std::size_t(255));
    gp.Link.Handheld->RecordPackets(true);
    QVERIFY(!gp.Pane.Refresh());
    QVERIFY(!gp.Pane.Busy());
    QVERIFY(gp.Link.Handheld->RecordedPackets().empty());
    QCOMPARE(gp.View.model()->rowCount(), 1);
    QCOMPARE(gp.Cell(0, 0), QString());
    // The path box still shows the last folder listed, not the path that was refused.
    QCOMPARE(gp.Edit.text(), QString("gp:\\"));
  }

  // The handheld drops off the bus after the first acknowledgement: the listing ends
  // with what came, and the link commands are free again.
  void LinkDownEndsListing() {
    PaneOnLink gp;
    for (const char* name : {"C", "B", "A"}) MakeFile(gp.Card(name), 1);
    QVERIFY(gp.Link.Connect());
    // The request and its path are packets 1 and 2, so the first acknowledgement is packet 3.
    gp.Link.Handheld->DropOffBusAfterPacket(3);
    QVERIFY(gp.Pane.Refresh());
    QVERIFY(gp.ListUntilIdle(3000));
    QVERIFY(!gp.Link.Comm.Connected());
    // The first entry came before the acknowledgement; whether the second still gets through is
    // left open, but the third cannot.
    QVERIFY(gp.Pane.EntryCount() >= 1 && gp.Pane.EntryCount() < 3);
    QCOMPARE(gp.View.model()->rowCount(), static_cast<int>(gp.Pane.EntryCount()));
    QCOMPARE(gp.Cell(0, 0), QString("A"));
    QCOMPARE(gp.Label.text(), QString());
  }

  void LinkDownAtRequestEndsListing() {
    PaneOnLink gp;
    QVERIFY(gp.Pane.Refresh());
    QVERIFY(gp.Pane.Busy());
    // Without Connect the failure is reported during Refresh, yet the pane is still busy at this
    // point. The listing ends later from the event loop, hence the waiting check below.
    QVERIFY(std::ranges::find(gp.Link.Failures, LinkFailureKind::Unplugged) != gp.Link.Failures.end());
    QTRY_VERIFY_WITH_TIMEOUT(!gp.Pane.Busy(), 2000);
  }

  // A handheld that falls silent ends the listing once the silence lasts the limit,
  // not before.
  void SilenceEndsListing() {
    constexpr std::chrono::milliseconds limit{300};
    PaneOnLink gp({}, limit);
    for (const char* name : {"A", "B"}) MakeFile(gp.Card(name), 1);
    QVERIFY(gp.Link.Connect());
    // Packet 3 acknowledges A and gets no answer, so B never arrives.
    gp.Link.Handheld->StaySilentFromPacket(3);
    QElapsedTimer clock;
    // The clock starts before the request, so a listing given up before the limit would show as
    // too short a time.
    clock.start();
    QVERIFY(gp.Pane.Refresh());
    QVERIFY(gp.ListUntilIdle(3000));
    QVERIFY(clock.elapsed() >= limit.count());
    // Silence ends the listing but leaves the link connected, unlike a drop off the bus.
    QVERIFY(gp.Link.Comm.Connected());
    QCOMPARE(gp.Column(0), QStringList{"A"});
  }

  // Every packet restarts the silence limit, so a slow handheld that keeps answering
  // finishes its listing however long it takes in all.
  void SlowHandheldFinishesListing() {
    // Eight entries at 100 ms an answer take 800 ms or more, so a limit of 600 ms on the whole
    // listing would cut it short, while no single gap comes near it.
    PaneOnLink gp({SixteenMiB}, std::chrono::milliseconds(600));
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"}) MakeFile(gp.Card(name), 0);
    QVERIFY(gp.Link.Connect());
    gp.Link.Handheld->SetAnswerDelay(std::chrono::milliseconds(100));
    QVERIFY(gp.Pane.Refresh());
    QVERIFY(gp.ListUntilIdle(5000));
    QCOMPARE(gp.Pane.EntryCount(), std::size_t(8));
    QCOMPARE(gp.Label.text(), QString("16,384 k of 16,384 k free"));
  }
};

QTEST_MAIN(TestCardFolder)
#include "test_card_folder.moc"
