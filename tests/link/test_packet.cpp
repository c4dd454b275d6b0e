// Every packet form laid out and read back: the bytes each one puts on the wire, and
// the value read from those bytes, at the edges of what each field holds.

#include <QByteArray>
#include <QtTest>

#include "Packet.h"

Q_DECLARE_METATYPE(ListingEntry)
Q_DECLARE_METATYPE(FreeSpace)
Q_DECLARE_METATYPE(BiosVersion)
// The ids and the keys are both 16 bytes: one type.
Q_DECLARE_METATYPE(HandheldId)
Q_DECLARE_METATYPE(Packet)

namespace {
// The whole packet, given its leading bytes in hex; the rest is zero.
Packet Wire(const char* hex) {
  const QByteArray bytes = QByteArray::fromHex(hex);
  Packet packet{};
  std::copy(bytes.begin(), bytes.end(), packet.begin());
  return packet;
}

HandheldId Counting(std::uint8_t first) {
  HandheldId bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
  return bytes;
}

RequestKey KeyOf(const char (&text)[KeyLength + 1]) {
  RequestKey key{};
  std::copy_n(text, KeyLength, key.begin());
  return key;
}
}  // namespace

class TestPacket : public QObject {
  Q_OBJECT

 private slots:
  void command();
  void string_data();
  void string();
  void stringTooLong();
  void value_data();
  void value();
  void listingEntry_data();
  void listingEntry();
  void listingEntryFromHandheld_data();
  void listingEntryFromHandheld();
  void freeSpace_data();
  void freeSpace();
  void keyedRequest();
  void idReply_data();
  void idReply();
  void biosVersion_data();
  void biosVersion();
};

void TestPacket::command() {
  const Packet packet = MakeCommandPacket(gpUploadWantBlockSize);
  QCOMPARE(packet, Wire("d2"));
  QCOMPARE(ReadOpcode(packet.data()), std::uint8_t{gpUploadWantBlockSize});
}

void TestPacket::string_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::newRow("path") << QByteArray("gp:\\GAMES\\");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("Latin-1") << QByteArray("CAF\xC9.GXB");
  // The terminating zero is the packet's last byte.
  QTest::newRow("254 characters") << QByteArray(254, 'n');
}

void TestPacket::string() {
  QFETCH(QByteArray, text);
  const std::optional<Packet> packet = MakeStringPacket(text.toStdString());
  QVERIFY(packet);
  QCOMPARE(int((*packet)[0]), int(text.size()));
  QCOMPARE(QByteArray(reinterpret_cast<const char*>(packet->data()) + 1, int(PacketSize) - 1),
           text.leftJustified(int(PacketSize) - 1, '\0'));
  QCOMPARE(ReadStringPacket(packet->data()), std::optional(text.toStdString()));
}

// A shortened path could name another file, and so could the text before a zero byte.
void TestPacket::stringTooLong() {
  QVERIFY(!MakeStringPacket(std::string(MaxStringLength + 1, 'x')));
  QVERIFY(!ReadStringPacket(Wire("03410042").data()));
  // A length byte of 255 reads no further than the packet's last text byte.
  Packet longest{};
  longest.fill('x');
  longest[0] = 255;
  QCOMPARE(ReadStringPacket(longest.data()), std::optional(std::string(MaxStringLength, 'x')));
}

void TestPacket::value_data() {
  QTest::addColumn<quint32>("value");
  QTest::addColumn<Packet>("wire");
  QTest::newRow("zero") << 0u << Wire("");
  QTest::newRow("little-endian") << 0x12345678u << Wire("78563412");
  QTest::newRow("2^32-1") << 0xFFFFFFFFu << Wire("ffffffff");
}

void TestPacket::value() {
  QFETCH(quint32, value);
  QFETCH(Packet, wire);
  QCOMPARE(MakeValuePacket(value), wire);
  QCOMPARE(ReadValuePacket(wire.data()), value);
}

void TestPacket::listingEntry_data() {
  QTest::addColumn<ListingEntry>("entry");
  QTest::addColumn<Packet>("wire");
  QTest::addColumn<ListingEntry>("read");
  const ListingEntry file{"A.GXB", false, 0x01020304};
  QTest::newRow("file") << file << Wire("960005412e47584204030201") << file;
  const ListingEntry folder{"SAVE", true, 0};
  QTest::newRow("folder, size 0") << folder << Wire("960104534156450000000000") << folder;
  const ListingEntry twelve{"ABCDEFGH.GXB", false, 0xFFFFFFFF};
  QTest::newRow("12 characters, size 2^32-1") << twelve
                                              << Wire(
                                                     "96000c4142434445464748"
                                                     "2e475842ffffffff")
                                              << twelve;
  // The card holds no longer name; it goes out cut, as the PC reads it.
  QTest::newRow("name over 12") << ListingEntry{"ABCDEFGHIJKLMN", false, 7}
                                << Wire("96000c4142434445464748494a4b4c07000000")
                                << ListingEntry{"ABCDEFGHIJKL", false, 7};
  QTest::newRow("empty name") << ListingEntry{"", false, 9} << Wire("96000009000000") << ListingEntry{"", false, 9};
}

void TestPacket::listingEntry() {
  QFETCH(ListingEntry, entry);
  QFETCH(Packet, wire);
  const Packet packet = MakeListingEntryPacket(entry);
  QCOMPARE(packet, wire);
  QTEST(ReadListingEntryPacket(packet.data()), "read");
}

// What a handheld may send: any attribute bits, any length byte, zeros in the name.
void TestPacket::listingEntryFromHandheld_data() {
  QTest::addColumn<Packet>("wire");
  QTest::addColumn<ListingEntry>("read");
  QTest::newRow("other attribute bits") << Wire("96fe0141050000") << ListingEntry{"A", false, 5};
  QTest::newRow("folder among other bits") << Wire("96ff0141050000") << ListingEntry{"A", true, 5};
  // Counted as 12: the size is read right after the twelfth character.
  QTest::newRow("length byte 20") << Wire("9600144142434445464748494a4b4c0403020158585858")
                                  << ListingEntry{"ABCDEFGHIJKL", false, 0x01020304};
  QTest::newRow("length byte 255") << Wire("9600ff4142434445464748494a4b4cffffffff")
                                   << ListingEntry{"ABCDEFGHIJKL", false, 0xFFFFFFFF};
  QTest::newRow("zero inside the name") << Wire("9600034100430a000000") << ListingEntry{"A", false, 10};
}

void TestPacket::listingEntryFromHandheld() {
  QFETCH(Packet, wire);
  QTEST(ReadListingEntryPacket(wire.data()), "read");
}

void TestPacket::freeSpace_data() {
  QTest::addColumn<FreeSpace>("space");
  QTest::addColumn<Packet>("wire");
  QTest::newRow("16 MiB, 1 MiB free") << FreeSpace{16 * 1024 * 1024, 1024 * 1024} << Wire("21000000010000000000001000");
  QTest::newRow("empty card") << FreeSpace{0, 0} << Wire("21");
  QTest::newRow("2^32-1") << FreeSpace{0xFFFFFFFF, 0xFFFFFFFF} << Wire("21ffffffff00000000ffffffff");
}

void TestPacket::freeSpace() {
  QFETCH(FreeSpace, space);
  QFETCH(Packet, wire);
  QCOMPARE(MakeFreeSpacePacket(space), wire);
  QCOMPARE(ReadFreeSpacePacket(wire.data()), space);
}

// The key follows the opcode with no length byte and no terminator.
void TestPacket::keyedRequest() {
  const KeyedRequest request{gpGetSmcId, KeyOf("0123456789ABCDEZ")};
  const Packet packet = MakeKeyedRequestPacket(request);
  QCOMPARE(packet, Wire("e0303132333435363738394142434445"
                        "5a"));
  QCOMPARE(ReadKeyedRequestPacket(packet.data()), request);
}

void TestPacket::idReply_data() {
  QTest::addColumn<HandheldId>("id");
  QTest::addColumn<RequestKey>("key");
  QTest::addColumn<Packet>("wire");
  QTest::newRow("all-zero key") << Counting(0x00) << RequestKey{} << Wire("000102030405060708090a0b0c0d0e0f");
  QTest::newRow("masked") << Counting(0xF0) << KeyOf("0000000000000000") << Wire("c0c1c2c3c4c5c6c7c8c9cacbcccdcecf");
  QTest::newRow("id equal to key") << Counting(0x30) << KeyOf("0123456789:;<=>?") << Wire("");
}

void TestPacket::idReply() {
  QFETCH(HandheldId, id);
  QFETCH(RequestKey, key);
  QFETCH(Packet, wire);
  QCOMPARE(MakeIdReplyPacket(id, key), wire);
  QCOMPARE(ReadIdReplyPacket(wire.data(), key), id);
}

void TestPacket::biosVersion_data() {
  QTest::addColumn<BiosVersion>("version");
  QTest::addColumn<Packet>("wire");
  // Third at byte 12, second at 13, first at 15.
  QTest::newRow("1.2.30") << BiosVersion{1, 2, 30} << Wire("0000000000000000000000001e020001");
  QTest::newRow("0.0.0") << BiosVersion{} << Wire("");
  QTest::newRow("255.255.255") << BiosVersion{255, 255, 255} << Wire("000000000000000000000000ffff00ff");
}

void TestPacket::biosVersion() {
  QFETCH(BiosVersion, version);
  QFETCH(Packet, wire);
  QCOMPARE(MakeBiosVersionPacket(version), wire);
  QCOMPARE(ReadBiosVersionPacket(wire.data()), version);
}

QTEST_APPLESS_MAIN(TestPacket)
#include "test_packet.moc"
