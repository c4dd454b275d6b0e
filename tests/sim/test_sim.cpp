// The simulated handheld, driven through the real link as the PC drives a GP32:
// exact answer bytes of every exchange, confinement to the card folder, and faults.

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <fstream>
#include <iterator>
#include <string>

#include "AnyNames.h"
#include "CardRules.h"
#include "DemoCard.h"
#include "SimulatedLink.h"
#include "WakeWait.h"

namespace fs = std::filesystem;

namespace {
// Pc plays the computer's half of the protocol: small helpers send packets and wait for one
// answer, while List(), Fetch() and Put() run whole exchanges and return a record of them. A
// typical test fills the card folder on disk, connects, runs an exchange, then compares the record
// with expected packets and the folder with Tree(). Silence counts as a result as well, so Quiet()
// often closes an exchange to show that no further answer follows. Faults are armed through
// Handheld() before the request they should hit, and those that count packets count from the start
// of that exchange's traffic in these tests.
constexpr int AnswerTimeoutMs = 2000;
// Long enough for any answer the simulation would still give; it answers in microseconds.
constexpr int QuietMs = 40;

// Reads PacketSize bytes whatever the packet's content, so the pointer must lead to a whole
// packet. The copy lets a test keep an answer after the link has its buffer back.
Packet CopyPacket(const std::uint8_t* bytes) {
  Packet packet{};
  std::copy_n(bytes, PacketSize, packet.begin());
  return packet;
}

// The string packet the PC would send, byte for byte, embedded zeros and all.
Packet RawStringPacket(const std::string& text) {
  // The first byte is the length, the text follows and the rest stays zero: "gp:\" becomes 4, its
  // four characters, then zeros. The text may be at most 255 bytes, to fit both the length byte
  // and the packet. Nothing else is checked, which is what lets tests send names and paths the
  // card must refuse.
  Packet packet{};
  packet[0] = static_cast<std::uint8_t>(text.size());
  std::copy(text.begin(), text.end(), packet.begin() + 1);
  return packet;
}

Packet FolderEntryPacket(const std::string& name, bool folder, std::uint32_t size) {
  return MakeListingEntryPacket({name, folder, size});
}

// "D:NAME" for a folder, "F:NAME:SIZE" for a file, as the data tables write them.
Packet EntryFromText(const QString& text) {
  // value(2) is empty for a folder, which has no third part, so its size becomes 0: "D:SUB" is a
  // folder SUB of size 0. A name with a colon cannot be written in this form.
  const QStringList parts = text.split(':');
  return FolderEntryPacket(parts[1].toStdString(), parts[0] == "D", parts.value(2).toUInt());
}

std::string FileBytes(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  // The term i * 7 repeats after 256 bytes, the length of a packet, so i / 256 shifts each
  // packet's pattern by one. With seed 5, byte 0 is 65 and byte 256 is 66. Swapped or repeated
  // neighbouring packets thus change the content and fail a comparison.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + seed * 13 + i / 256) & 0xFF);
  return bytes;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  // The stream is a temporary that closes at the end of the statement, so the bytes are in the
  // file before the test goes on.
  std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file reads as an empty string; a test that expects an empty file cannot tell the two
// apart by this alone.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every name under a folder, so that a test can see nothing was added or removed.
QStringList Tree(const fs::path& folder) {
  // Gives names with forward slashes, such as "GPMM/A", for files and folders alike. The sort is
  // needed because a directory is walked in no fixed order. Contents are not looked at, so a test
  // that cares about them also uses ReadFile().
  QStringList names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    names << QString::fromStdString(fs::relative(entry.path(), folder).generic_string());
  }
  names.sort();
  return names;
}

// "F:NAME:SIZE" files and "D:NAME" folders made in the card.
void MakeCard(const fs::path& card, const QStringList& items) {
  unsigned seed = 0;
  for (const QString& item : items) {
    const QStringList parts = item.split(':');
    const fs::path path = card / parts[1].toStdString();
    if (parts[0] == "D") {
      fs::create_directories(path);
    } else {
      // Each file gets its own seed, so two files of the same size still differ in content.
      // Folders on the way, as in "F:GPMM/B:24", are made by WriteFile().
      WriteFile(path, FileBytes(parts[2].toUInt(), ++seed));
    }
  }
}

// Two upper-case digits, so 8 reads "08" and matches the request strings in the data tables.
QString OpcodeText(std::uint8_t opcode) { return QString::number(opcode, 16).toUpper().rightJustified(2, '0'); }

// The PC's side of the conversation: sends packets through the link and gathers the
// handheld's answers.
class Pc {
 public:
  explicit Pc(SimulatedHandheldOptions options = {}) : Link(options) {}

  bool Connect() { return Link.Connect(); }
  SimulatedHandheld& Handheld() { return *Link.Handheld; }
  fs::path Card() const { return Link.CardPath(); }

  void Send(const Packet& packet) { Link.Comm.QueuePacket(packet); }
  void Command(std::uint8_t opcode) { Send(MakeCommandPacket(opcode)); }
  // A request with a path is two packets, the opcode and then the text. Tests that arm a fault at
  // a packet number count on this: the path is packet 2.
  void Request(std::uint8_t opcode, const std::string& path) {
    Command(opcode);
    Send(RawStringPacket(path));
  }

  // The next answer; nothing when none comes in time.
  std::optional<Packet> Answer(int timeoutMs = AnswerTimeoutMs) {
    std::optional<Packet> answer;
    const auto take = [&](const std::uint8_t* bytes) {
      answer = CopyPacket(bytes);
      return true;
    };
    // The wait ends once the callback has stored an answer, so the full timeout is spent only when
    // the handheld stays silent.
    Link.PumpUntil(
        take, [&] { return answer.has_value(); }, timeoutMs);
    return answer;
  }
  // An answer that does come is consumed and lost, so a false result cannot be followed by reading
  // that packet. A true result costs the whole of QuietMs.
  bool Quiet() { return !Answer(QuietMs); }

  // The folder's answers up to and with gpFolderEnd, each entry acknowledged.
  std::vector<Packet> List(const std::string& path) {
    Request(gpListFolder, path);
    std::vector<Packet> answers;
    while (std::optional<Packet> answer = Answer()) {
      answers.push_back(*answer);
      // Whatever is not an entry ends the loop but stays in the result, so an unexpected packet
      // shows in the caller's comparison. If the handheld falls silent, the result simply lacks
      // the end packet. For two files the record holds three answers, and gpNext is sent twice.
      if ((*answer)[0] != gpFolderEntry) break;
      Command(gpNext);
    }
    return answers;
  }

  // The record of one download. Announced stays empty when the handheld gives no size, Blocks
  // holds the length given for each block, and Complete turns true only at the very end, so a
  // download broken off at any earlier step is recognised by it.
  struct Download {
    std::optional<std::uint32_t> Announced;
    std::vector<std::uint32_t> Blocks;
    std::string Data;
    bool Complete = false;
  };

  // Asks for blocks until `expected` bytes have come (the announced size unless told
  // otherwise), acknowledging every data packet, and checks that no answer follows a
  // block's last acknowledgement.
  Download Fetch(const std::string& path, std::optional<std::uint32_t> expected = std::nullopt) {
    Download download;
    Request(gpDownloadFile, path);
    const std::optional<Packet> size = Answer();
    if (!size) return download;
    download.Announced = ReadValuePacket(size->data());
    // A test can ask for more than was announced, which is how the fault that sends surplus data
    // is followed to its end.
    const std::uint32_t total = expected.value_or(*download.Announced);
    // The body runs before the size is tested because an empty file still has one block, of length
    // 0. Asking first is what makes Blocks {0} and not an empty list.
    do {
      Command(gpDownloadNextBlock);
      const std::optional<Packet> length = Answer();
      if (!length) return download;
      download.Blocks.push_back(ReadValuePacket(length->data()));
      // Data is kept even when the block breaks off, so the caller can see how far it came. The
      // silence check costs QuietMs for each block.
      if (!FetchBlock(download.Blocks.back(), download.Data) || !Quiet()) return download;
    } while (download.Data.size() < total);
    Command(gpDownloadDone);
    // The closing command has no answer, so silence after it is the sign of success.
    download.Complete = Quiet();
    return download;
  }

  // The record of one upload: what the handheld asked for, and the block sizes it was given. The
  // last opcode in Requests tells how it ended.
  struct Upload {
    QString Requests;  // the handheld's opcodes, in order
    std::vector<std::uint32_t> Blocks;
  };

  // Answers the handheld's requests as the PC does, with blocks of at most `block`
  // bytes; `blockSizes`, when given, are sent as they are instead.
  Upload Put(const std::string& folder, const std::string& name, const std::string& bytes, std::uint32_t block,
             std::vector<std::uint32_t> blockSizes = {}) {
    Upload upload;
    Request(gpUploadFile, folder);
    std::size_t sent = 0;
    std::uint32_t current = 0;
    // The handheld leads an upload and this loop only replies. 700 bytes with blocks of 1024 run
    // as D1 (name), D7 (size 700), D2 (block size 700), D3 (three data packets) and D4. An opcode
    // that asks for nothing, such as D4, 08 or FF, is recorded and then ends the loop, as does
    // silence.
    while (std::optional<Packet> request = Answer()) {
      const std::uint8_t opcode = (*request)[0];
      upload.Requests += (upload.Requests.isEmpty() ? "" : " ") + OpcodeText(opcode);
      if (opcode == gpUploadWantName) {
        Send(RawStringPacket(name));
      } else if (opcode == gpUploadWantSize) {
        Send(MakeValuePacket(static_cast<std::uint32_t>(bytes.size())));
      } else if (opcode == gpUploadWantBlockSize) {
        const std::size_t left = bytes.size() - sent;
        // With a block limit of 1024, 2500 bytes go out as 1024, 1024 and 452. The count of blocks
        // recorded so far picks the entry in blockSizes, so that list needs one entry for each
        // time the handheld asks.
        current = blockSizes.empty() ? static_cast<std::uint32_t>(std::min<std::size_t>(block, left))
                                     : blockSizes[upload.Blocks.size()];
        upload.Blocks.push_back(current);
        Send(MakeValuePacket(current));
      } else if (opcode == gpUploadWantBlock) {
        // Relies on the handheld having accepted the size: the block must lie within the bytes,
        // and a size past the end has to be refused before data is asked for.
        SendBlock(bytes, sent, current);
        sent += current;
      } else {
        break;
      }
    }
    return upload;
  }

  SimulatedLink Link;

 private:
  bool FetchBlock(std::uint32_t length, std::string& data) {
    Command(gpDownloadBlockData);
    std::uint32_t left = length;
    // One packet is read even for a block of length 0, since the handheld sends an empty block as
    // one data packet and waits for its acknowledgement.
    do {
      const std::optional<Packet> packet = Answer();
      if (!packet) return false;
      // A data packet is full-sized on the wire, and only the bytes still due are kept. A block of
      // 257 bytes takes 256 from the first packet and 1 from the second.
      const std::uint32_t taken = std::min<std::uint32_t>(left, PacketSize);
      data.append(packet->begin(), packet->begin() + taken);
      left -= taken;
      // The last packet is acknowledged like the others; Fetch() then checks that this brings no
      // further answer.
      Command(gpNext);
    } while (left > 0);
    return true;
  }

  void SendBlock(const std::string& bytes, std::size_t from, std::uint32_t length) {
    // The data packets of a block go out one after another without an acknowledgement between
    // them, unlike in a download. The last one is filled up with zeros: 700 bytes are sent as 256,
    // 256 and 188. A length of 0 sends nothing.
    for (std::uint32_t done = 0; done < length;) {
      const std::uint32_t chunk = std::min<std::uint32_t>(length - done, PacketSize);
      Packet packet{};
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(from + done), chunk, packet.begin());
      Send(packet);
      done += chunk;
    }
  }
};
}  // namespace

// Needed for the data columns that hold block sizes; the macro belongs at global scope.
Q_DECLARE_METATYPE(std::vector<std::uint32_t>)

// Packets print as hex on a failed comparison.
namespace QTest {
// QtTest frees the returned text itself with delete[], so it has to come from qstrdup(). These
// specialisations must be declared ahead of the comparisons that use them.
template <>
char* toString(const Packet& packet) {
  const QByteArray bytes(reinterpret_cast<const char*>(packet.data()), PacketSize);
  return qstrdup(bytes.toHex(' ').constData());
}
// A timeout prints as "no packet", which tells a silent handheld from one that answered wrongly.
template <>
char* toString(const std::optional<Packet>& packet) {
  return packet ? toString(*packet) : qstrdup("no packet");
}
// One packet per line, so two answer lists can be compared by eye.
template <>
char* toString(const std::vector<Packet>& packets) {
  QByteArray text;
  for (const Packet& packet : packets) {
    text += QByteArray(reinterpret_cast<const char*>(packet.data()), PacketSize).toHex(' ') + "\n";
  }
  return qstrdup(text.constData());
}
}  // namespace QTest

// Has no fields: a test keeps its link, card and temporary folders in local variables, so nothing
// carries over from one data row or test to the next. A slot whose name ends in _data fills the
// table for the slot of the same name without it.
class TestSimulatedHandheld : public QObject {
  Q_OBJECT
 private slots:
  void listing_data();
  void listing();
  void listingNamesOfAnyLetters();
  void listingAbandonedByNewRequest();
  void freeSpace_data();
  void freeSpace();
  void download_data();
  void download();
  void downloadOfWhatIsNoFile_data();
  void downloadOfWhatIsNoFile();
  void upload_data();
  void upload();
  void uploadBlockSizeOutsideFile_data();
  void uploadBlockSizeOutsideFile();
  void folderOperations_data();
  void folderOperations();
  void identityAndVersion();
  void confinement_data();
  void confinement();
#ifndef _WIN32  // libstdc++ makes no links on Windows (where they are an administrator's)
  void linkInsideCardIsNotFollowed();
#endif
  void partialUploadFileIsMadeAfresh_data();
  void partialUploadFileIsMadeAfresh();
  void staySilentFromPacket();
  void refuseNextUpload();
  void failNextUploadKeepsReplacedFile();
  void answerWithUnexpectedPacket();
  void strayPacketBeforeAnswer();
  void moreDataThanAnnounced();
  void dropOffBusAfterPacket();
  void unplugAndPlugIn();
  void answerDelay();
  void pacing();
  void wakeDescriptorReadableOnlyWhenDue();
  void reconnectStartsAfresh();
  void recordsPacketsReceived();
  void demoCardLooksLikeACard();
  void demoCardLeftAsTheUserLeftIt();
};

void TestSimulatedHandheld::listing_data() {
  QTest::addColumn<QStringList>("card");
  QTest::addColumn<QString>("path");
  QTest::addColumn<QStringList>("entries");

  // The entries column leaves out the closing gpFolderEnd, which listing() adds to each row. An
  // empty root is therefore that one packet alone.
  QTest::newRow("empty root") << QStringList{} << "gp:\\" << QStringList{};
  // The items are made out of order on purpose of the check: the answer must come sorted by name,
  // whatever order the folder was filled in.
  QTest::newRow("root: no dots, names in order, a 0-byte file")
      << QStringList{"D:GPMM", "F:B.GXB:700", "F:A.FXE:0", "D:DATA"} << "gp:\\"
      << QStringList{"F:A.FXE:0", "F:B.GXB:700", "D:DATA", "D:GPMM"};
  // Items for the card are written with forward slashes, paths on the wire with backslashes. Below
  // the root, "." and ".." come as folder entries of size 0.
  QTest::newRow("subfolder lists . and .. first") << QStringList{"F:GPMM/PLAYER.FXE:256", "D:GPMM/SUB"} << "gp:\\GPMM\\"
                                                  << QStringList{"D:.", "D:..", "F:PLAYER.FXE:256", "D:SUB"};
  QTest::newRow("empty subfolder") << QStringList{"D:GPMM"} << "gp:\\GPMM\\" << QStringList{"D:.", "D:.."};
  QTest::newRow("no trailing separator, forward slash, upper-case root")
      << QStringList{"F:GPMM/X:1"} << "GP:/GPMM" << QStringList{"D:.", "D:..", "F:X:1"};
  // ABCDEFGH.GXB has 8 + 1 + 3 = 12 characters and is shown. One letter more makes 13, and that
  // file is passed over without any sign of it in the answers.
  QTest::newRow("12 characters shown, 13 not")
      << QStringList{"F:ABCDEFGH.GXB:5", "F:ABCDEFGHI.GXB:6", "D:LONGFOLDERNAME"} << "gp:\\"
      << QStringList{"F:ABCDEFGH.GXB:5"};
#ifndef _WIN32  // Windows holds no such name
  QTest::newRow("names the card refuses not shown")
      << QStringList{"F:A?B:1", "F:C*D:2", "F:E.TXT:3", "D:F|G"} << "gp:\\" << QStringList{"F:E.TXT:3"};
#endif
  // An unknown folder and a file given as a folder both answer with the end packet alone, just as
  // an empty root does. The PC cannot tell them apart from the listing.
  QTest::newRow("unknown folder") << QStringList{"D:GPMM"} << "gp:\\NONE\\" << QStringList{};
  QTest::newRow("a file is no folder") << QStringList{"F:A.FXE:3"} << "gp:\\A.FXE" << QStringList{};
}

void TestSimulatedHandheld::listing() {
  QFETCH(QStringList, card);
  QFETCH(QString, path);
  QFETCH(QStringList, entries);
  Pc pc;
  MakeCard(pc.Card(), card);
  QVERIFY(pc.Connect());

  std::vector<Packet> expected;
  for (const QString& entry : entries) expected.push_back(EntryFromText(entry));
  // The end packet is part of the comparison, so a listing that breaks off fails even if its
  // entries are right.
  expected.push_back(MakeCommandPacket(gpFolderEnd));
  QCOMPARE(pc.List(path.toStdString()), expected);
  QVERIFY(pc.Quiet());
}

// Files put into the card folder under any letters, as the demo's user may: the card
// spells its names in Latin-1 bytes, and on Windows a name beyond Latin-1 is no card
// name. Elsewhere the folder holds names as bytes, and the card shows them as they are.
void TestSimulatedHandheld::listingNamesOfAnyLetters() {
  Pc pc;
  WriteFile(pc.Card() / "A.TXT", "a");
  WriteFile(pc.Card() / PathOf(QStringLiteral("É.TXT")), "e");
  WriteFile(pc.Card() / PathOf(QStringLiteral("日記.TXT")), "d");
  QVERIFY(pc.Connect());
#ifdef _WIN32
  // C9 is the letter's Latin-1 byte. The third file has no Latin-1 spelling and is missing from
  // the answer.
  const std::vector<Packet> expected{FolderEntryPacket("A.TXT", false, 1), FolderEntryPacket("\xC9.TXT", false, 1),
                                     MakeCommandPacket(gpFolderEnd)};
#else
  // The same letter is the two UTF-8 bytes C3 89 here. Byte order gives the sequence: 41 for A,
  // then C3, then E6.
  const std::vector<Packet> expected{FolderEntryPacket("A.TXT", false, 1), FolderEntryPacket("\xC3\x89.TXT", false, 1),
                                     FolderEntryPacket("\xE6\x97\xA5\xE8\xA8\x98.TXT", false, 1),
                                     MakeCommandPacket(gpFolderEnd)};
#endif
  QCOMPARE(pc.List("gp:\\"), expected);
#ifdef _WIN32
  // And a card name's Latin-1 byte names the file of that letter.
  pc.Request(gpDeleteFile, "gp:\\\xC9.TXT");
  // The acknowledgement is awaited first, because the file is gone only once the handheld has
  // worked through the request.
  QVERIFY(pc.Answer());
  QVERIFY(!fs::exists(pc.Card() / PathOf(QStringLiteral("É.TXT"))));
#endif
}

void TestSimulatedHandheld::listingAbandonedByNewRequest() {
  Pc pc;
  MakeCard(pc.Card(), {"F:A:1", "F:B:2"});
  QVERIFY(pc.Connect());
  pc.Request(gpListFolder, "gp:\\");
  QCOMPARE(pc.Answer(), FolderEntryPacket("A", false, 1));
  // Takes the place of the gpNext that entry A waits for, so the handheld has to drop the listing
  // and treat this as a new request.
  pc.Command(gpGetFreeSpace);
  const std::optional<Packet> answer = pc.Answer();
  QVERIFY(answer);
  QCOMPARE((*answer)[0], std::uint8_t{gpFreeSpace});
  // Entry B must not follow: the abandoned listing does not resume after the other answer.
  QVERIFY(pc.Quiet());
}

void TestSimulatedHandheld::freeSpace_data() {
  QTest::addColumn<qulonglong>("cardSize");
  QTest::addColumn<QStringList>("card");
  QTest::addColumn<quint32>("total");
  QTest::addColumn<quint32>("free");

  QTest::newRow("empty 64 MiB card") << qulonglong{64 << 20} << QStringList{} << quint32{64 << 20} << quint32{64 << 20};
  // Sizes count byte for byte, without rounding up to blocks: 1000 + 24 leaves 1024 less than the
  // whole card.
  QTest::newRow("files in folders count, folders do not")
      << qulonglong{64 << 20} << QStringList{"F:A:1000", "F:GPMM/B:24", "D:EMPTY"} << quint32{64 << 20}
      << quint32{(64 << 20) - 1024};
  // 5000 bytes on a card of 4096 must give 0. A plain unsigned subtraction would wrap round to a
  // huge free space.
  QTest::newRow("overfull card has nothing free")
      << qulonglong{4096} << QStringList{"F:A:5000"} << quint32{4096} << quint32{0};
  // 8 GiB does not fit the 32-bit fields, so both values stop at the largest number they can hold
  // instead of losing their upper bits.
  QTest::newRow("card too large for the wire")
      << qulonglong{8ull << 30} << QStringList{} << quint32{0xFFFFFFFF} << quint32{0xFFFFFFFF};
}

void TestSimulatedHandheld::freeSpace() {
  QFETCH(qulonglong, cardSize);
  QFETCH(QStringList, card);
  QFETCH(quint32, total);
  QFETCH(quint32, free);
  // The second option is pacing, switched off here so that the bus timing does not slow the test
  // down.
  Pc pc({cardSize, false});
  MakeCard(pc.Card(), card);
  QVERIFY(pc.Connect());

  pc.Command(gpGetFreeSpace);
  QCOMPARE(pc.Answer(), MakeFreeSpacePacket({total, free}));
  QVERIFY(pc.Quiet());
}

void TestSimulatedHandheld::download_data() {
  QTest::addColumn<quint32>("size");
  QTest::addColumn<std::vector<std::uint32_t>>("blocks");

  constexpr std::uint32_t block = DownloadBlockLength;
  // An empty file is still sent as one block of length 0, so the PC has an answer to its first
  // block request.
  QTest::newRow("0 bytes: one empty block") << quint32{0} << std::vector<std::uint32_t>{0};
  QTest::newRow("1 byte") << quint32{1} << std::vector<std::uint32_t>{1};
  QTest::newRow("one packet") << quint32{256} << std::vector<std::uint32_t>{256};
  QTest::newRow("one packet and a byte") << quint32{257} << std::vector<std::uint32_t>{257};
  // A file that fills its block exactly has no empty block after it, while one byte more opens a
  // second block of length 1.
  QTest::newRow("exactly one block") << quint32{block} << std::vector<std::uint32_t>{block};
  QTest::newRow("one block and a byte") << quint32{block + 1} << std::vector<std::uint32_t>{block, 1};
  QTest::newRow("several blocks") << quint32{3 * block + 100} << std::vector<std::uint32_t>{block, block, block, 100};
}

void TestSimulatedHandheld::download() {
  QFETCH(quint32, size);
  QFETCH(std::vector<std::uint32_t>, blocks);
  Pc pc;
  const std::string bytes = FileBytes(size, 5);
  WriteFile(pc.Card() / "GPGAME" / "QUEST.GXB", bytes);
  QVERIFY(pc.Connect());

  const Pc::Download download = pc.Fetch("gp:\\GPGAME\\QUEST.GXB");
  // Compared as an optional, so a size that did not come at all fails here and is not mistaken for
  // 0.
  QCOMPARE(download.Announced, std::optional<std::uint32_t>(size));
  QCOMPARE(download.Blocks, blocks);
  QVERIFY(download.Data == bytes);
  QVERIFY(download.Complete);
}

void TestSimulatedHandheld::downloadOfWhatIsNoFile_data() {
  QTest::addColumn<QString>("path");
  QTest::newRow("missing file") << "gp:\\NONE.GXB";
  QTest::newRow("a folder") << "gp:\\GPGAME";
  QTest::newRow("the root") << "gp:\\";
}

// No size is announced, so the PC cannot take an empty file for a finished copy; the
// handheld then takes the next request as usual.
void TestSimulatedHandheld::downloadOfWhatIsNoFile() {
  QFETCH(QString, path);
  Pc pc;
  MakeCard(pc.Card(), {"D:GPGAME"});
  QVERIFY(pc.Connect());
  pc.Request(gpDownloadFile, path.toStdString());
  QVERIFY(pc.Quiet());
  // The root holds GPGAME, so the listing has an entry before its end; only the last packet
  // matters for showing that requests are served again.
  QCOMPARE(pc.List("gp:\\").back(), MakeCommandPacket(gpFolderEnd));
}

void TestSimulatedHandheld::upload_data() {
  QTest::addColumn<qulonglong>("cardSize");
  QTest::addColumn<QStringList>("card");
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("size");
  QTest::addColumn<QString>("requests");
  QTest::addColumn<bool>("written");

  const qulonglong big = 64 << 20;
  // The requests column is the handheld's side as Put() records it. D1 asks for the name, D7 for
  // the size, D2 for a block size and D3 for its data; D4 ends a finished upload and 08 a refused
  // one.
  QTest::newRow("one block") << big << QStringList{} << "gp:\\" << QStringLiteral("A.GXB") << 700 << "D1 D7 D2 D3 D4"
                             << true;
  // 2500 bytes are blocks of 1024, 1024 and 452, hence three pairs of D2 and D3.
  QTest::newRow("several blocks, into a subfolder")
      << big << QStringList{"D:GPGAME"} << "gp:\\GPGAME\\" << QStringLiteral("QUEST.GXB") << 2500
      << "D1 D7 D2 D3 D2 D3 D2 D3 D4" << true;
  // With nothing to send, the handheld goes from the size straight to the end and asks for no
  // block.
  QTest::newRow("0 bytes") << big << QStringList{} << "gp:\\" << QStringLiteral("EMPTY") << 0 << "D1 D7 D4" << true;
  QTest::newRow("name of 12 characters") << big << QStringList{} << "gp:\\" << QStringLiteral("ABCDEFGH.GXB") << 10
                                         << "D1 D7 D2 D3 D4" << true;
  // 96 + 4000 = 4096, so not a byte is left over. The data takes four blocks, three of 1024 and
  // one of 928.
  QTest::newRow("exactly fills the card")
      << qulonglong{4096} << QStringList{"F:OLD:96"} << "gp:\\" << QStringLiteral("NEW") << 4000
      << "D1 D7 D2 D3 D2 D3 D2 D3 D2 D3 D4" << true;
  // 3000 bytes are in use and 4000 are coming, which is more than the card holds. It fits only
  // because the file being replaced counts as free space.
  QTest::newRow("replaced file frees its space")
      << qulonglong{4096} << QStringList{"F:NEW:3000"} << "gp:\\" << QStringLiteral("NEW") << 4000
      << "D1 D7 D2 D3 D2 D3 D2 D3 D2 D3 D4" << true;
  // 97 + 4000 is one byte too many. The refusal comes after D7, since the handheld must know the
  // size to decide.
  QTest::newRow("does not fit") << qulonglong{4096} << QStringList{"F:OLD:97"} << "gp:\\" << QStringLiteral("NEW")
                                << 4000 << "D1 D7 08" << false;
  // The folder is checked before the name is asked for, so 08 is the whole exchange. A bad name,
  // as in the rows below, is refused one step later, after D1.
  QTest::newRow("folder does not exist") << big << QStringList{} << "gp:\\NONE\\" << QStringLiteral("A") << 10 << "08"
                                         << false;
  QTest::newRow("name of 13 characters") << big << QStringList{} << "gp:\\" << QStringLiteral("ABCDEFGHI.GXB") << 10
                                         << "D1 08" << false;
  QTest::newRow("name with a refused character")
      << big << QStringList{} << "gp:\\" << QStringLiteral("WHAT?.GXB") << 10 << "D1 08" << false;
  QTest::newRow("name with a separator") << big << QStringList{"D:SUB"} << "gp:\\" << QStringLiteral("SUB\\A") << 10
                                         << "D1 08" << false;
  QTest::newRow("name of a folder") << big << QStringList{"D:SUB"} << "gp:\\" << QStringLiteral("SUB") << 10 << "D1 08"
                                    << false;
}

void TestSimulatedHandheld::upload() {
  QFETCH(qulonglong, cardSize);
  QFETCH(QStringList, card);
  QFETCH(QString, folder);
  QFETCH(QString, name);
  QFETCH(int, size);
  QFETCH(QString, requests);
  QFETCH(bool, written);
  Pc pc({cardSize, false});
  MakeCard(pc.Card(), card);
  // Taken before the link opens, as the reference for the refused uploads.
  const QStringList before = Tree(pc.Card());
  QVERIFY(pc.Connect());

  const std::string bytes = FileBytes(static_cast<std::size_t>(size), 9);
  QCOMPARE(pc.Put(folder.toStdString(), name.toStdString(), bytes, 1024).Requests, requests);
  QVERIFY(pc.Quiet());
  // mid(4) cuts off "gp:\" and the separators are turned round: "gp:\GPGAME\" becomes "GPGAME/",
  // and the root becomes an empty path.
  const fs::path target = pc.Card() / folder.mid(4).replace('\\', '/').toStdString() / name.toStdString();
  if (written) {
    QVERIFY(ReadFile(target) == bytes);
  } else {
    // A refused upload must leave no trace, not even a partial file.
    QCOMPARE(Tree(pc.Card()), before);
  }
}

void TestSimulatedHandheld::uploadBlockSizeOutsideFile_data() {
  QTest::addColumn<std::vector<std::uint32_t>>("blockSizes");
  QTest::addColumn<QString>("requests");
  // The file has 300 bytes, so 301 is too long. In the last row 200 bytes are accepted and 100
  // remain, which makes 101 too long. FF takes the place of D3 as soon as such a size arrives.
  QTest::newRow("block of 0 bytes") << std::vector<std::uint32_t>{0} << "D1 D7 D2 FF";
  QTest::newRow("block past the end") << std::vector<std::uint32_t>{301} << "D1 D7 D2 FF";
  QTest::newRow("second block past the end") << std::vector<std::uint32_t>{200, 101} << "D1 D7 D2 D3 D2 FF";
}

// The upload fails before the PC sends any data for such a block, so no stray data
// packet is ever taken for a request, and nothing is left on the card.
void TestSimulatedHandheld::uploadBlockSizeOutsideFile() {
  QFETCH(std::vector<std::uint32_t>, blockSizes);
  QFETCH(QString, requests);
  Pc pc;
  QVERIFY(pc.Connect());
  // The block limit of 0 has no effect, because the list of sizes is used in its place.
  QCOMPARE(pc.Put("gp:\\", "A.GXB", FileBytes(300, 1), 0, blockSizes).Requests, requests);
  QVERIFY(pc.Quiet());
  QCOMPARE(Tree(pc.Card()), QStringList{});
  // A listing shows that the handheld is back to taking requests after the failure.
  QCOMPARE(pc.List("gp:\\"), std::vector<Packet>{MakeCommandPacket(gpFolderEnd)});
}

void TestSimulatedHandheld::folderOperations_data() {
  QTest::addColumn<QStringList>("card");
  QTest::addColumn<int>("opcode");
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("acknowledgement");
  QTest::addColumn<QStringList>("after");

  // The acknowledgement belongs to the request, not to its outcome: A1, B1 and C1 come whether or
  // not anything was changed. The folder tree in the last column is what tells success from
  // refusal.
  QTest::newRow("make folder") << QStringList{} << int{gpMakeFolder} << "gp:\\NEW" << 0xA1 << QStringList{"NEW"};
  QTest::newRow("make folder in a subfolder")
      << QStringList{"D:GPMM"} << int{gpMakeFolder} << "gp:\\GPMM\\NEW" << 0xA1 << QStringList{"GPMM", "GPMM/NEW"};
  // Making a folder that exists must leave its contents alone, so the file in it is part of the
  // expected tree.
  QTest::newRow("make folder that exists")
      << QStringList{"F:GPMM/A:1"} << int{gpMakeFolder} << "gp:\\GPMM" << 0xA1 << QStringList{"GPMM", "GPMM/A"};
  QTest::newRow("make folder in a missing folder")
      << QStringList{} << int{gpMakeFolder} << "gp:\\NONE\\NEW" << 0xA1 << QStringList{};
  QTest::newRow("make folder with a 13-character name")
      << QStringList{} << int{gpMakeFolder} << "gp:\\ABCDEFGHIJKLM" << 0xA1 << QStringList{};
  QTest::newRow("make folder with a refused character")
      << QStringList{} << int{gpMakeFolder} << "gp:\\A<B>" << 0xA1 << QStringList{};
  QTest::newRow("delete empty folder") << QStringList{"D:OLD", "D:KEEP"} << int{gpDeleteFolder} << "gp:\\OLD" << 0xB1
                                       << QStringList{"KEEP"};
  // Deleting does not reach into a folder: one that still holds a file stays, with the file.
  QTest::newRow("delete folder that holds files")
      << QStringList{"F:OLD/A:1"} << int{gpDeleteFolder} << "gp:\\OLD" << 0xB1 << QStringList{"OLD", "OLD/A"};
  QTest::newRow("delete folder given a file")
      << QStringList{"F:A:1"} << int{gpDeleteFolder} << "gp:\\A" << 0xB1 << QStringList{"A"};
  QTest::newRow("delete the root") << QStringList{} << int{gpDeleteFolder} << "gp:\\" << 0xB1 << QStringList{};
  QTest::newRow("delete file") << QStringList{"F:GPMM/A:1", "F:GPMM/B:1"} << int{gpDeleteFile} << "gp:\\GPMM\\A" << 0xC1
                               << QStringList{"GPMM", "GPMM/B"};
  QTest::newRow("delete file given a folder")
      << QStringList{"D:GPMM"} << int{gpDeleteFile} << "gp:\\GPMM" << 0xC1 << QStringList{"GPMM"};
  QTest::newRow("delete missing file") << QStringList{} << int{gpDeleteFile} << "gp:\\NONE" << 0xC1 << QStringList{};
}

void TestSimulatedHandheld::folderOperations() {
  QFETCH(QStringList, card);
  QFETCH(int, opcode);
  QFETCH(QString, path);
  QFETCH(int, acknowledgement);
  QFETCH(QStringList, after);
  Pc pc;
  MakeCard(pc.Card(), card);
  QVERIFY(pc.Connect());

  pc.Request(static_cast<std::uint8_t>(opcode), path.toStdString());
  QCOMPARE(pc.Answer(), MakeCommandPacket(static_cast<std::uint8_t>(acknowledgement)));
  QVERIFY(pc.Quiet());
  // Read after the answer and the silence, when the handheld has finished with the request.
  QCOMPARE(Tree(pc.Card()), after);
}

void TestSimulatedHandheld::identityAndVersion() {
  Pc pc;
  // The bytes include 00, 7F, 80 and FF, values that would go wrong if an id were handled as text
  // or as signed characters.
  const HandheldId unit = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0x10, 0x20, 0x30,
                           0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0, 0xB0};
  const HandheldId card = {0xDE, 0xAD, 0xBE, 0xEF, 0x01, 0x23, 0x45, 0x67,
                           0x89, 0xAB, 0xCD, 0xEF, 0x00, 0x00, 0x00, 0x01};
  pc.Handheld().SetUnitId(unit);
  pc.Handheld().SetCardId(card);
  pc.Handheld().SetBiosVersion({1, 2, 30});
  QVERIFY(pc.Connect());

  const RequestKey key = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'Z'};
  // The ids differ, so a handheld that mixed up the two opcodes would fail. The expected reply is
  // built from the same key that was sent, as the answer depends on the request.
  for (const auto& [opcode, id] : {std::pair{gpGetPduId, unit}, std::pair{gpGetSmcId, card}}) {
    pc.Send(MakeKeyedRequestPacket({opcode, key}));
    QCOMPARE(pc.Answer(), MakeIdReplyPacket(id, key));
  }
  pc.Command(gpGetBiosVersion);
  QCOMPARE(pc.Answer(), MakeBiosVersionPacket({1, 2, 30}));
  QVERIFY(pc.Quiet());
}

void TestSimulatedHandheld::confinement_data() {
  // %1 is the name of a folder beside the card, %2 its absolute path; it holds VICTIM
  // and the empty folder EMPTY.
  QTest::addColumn<int>("opcode");
  QTest::addColumn<QString>("path");
  QTest::addColumn<int>("answer");  // -1: none

  // Stands for silence, since the opcodes are not negative. Refused downloads fall in this group,
  // because the handheld does not announce a size for them.
  const int none = -1;
  QTest::newRow("delete file through ..") << int{gpDeleteFile} << "gp:\\..\\%1\\VICTIM" << 0xC1;
  QTest::newRow("delete file through .. with slashes") << int{gpDeleteFile} << "gp:/../%1/VICTIM" << 0xC1;
  QTest::newRow("delete file through a folder and ..") << int{gpDeleteFile} << "gp:\\KEEP\\..\\..\\%1\\VICTIM" << 0xC1;
  QTest::newRow("delete file by absolute path") << int{gpDeleteFile} << "%2/VICTIM" << 0xC1;
  QTest::newRow("delete file by absolute path under gp:") << int{gpDeleteFile} << "gp:%2/VICTIM" << 0xC1;
  QTest::newRow("delete file by drive letter") << int{gpDeleteFile} << "gp:\\C:\\..\\%1\\VICTIM" << 0xC1;
  QTest::newRow("delete file by another drive") << int{gpDeleteFile} << "C:%2\\VICTIM" << 0xC1;
  // The length byte counts the zero and what follows. Code that stopped at the zero would see
  // "gp:\KEEP\A", a file that exists and must survive.
  QTest::newRow("delete file cut short by a zero")
      << int{gpDeleteFile} << QString("gp:\\KEEP\\A") + QChar(0) + ".BAK" << 0xC1;
  QTest::newRow("delete folder through ..") << int{gpDeleteFolder} << "gp:\\..\\%1\\EMPTY" << 0xB1;
  // Steps up from the root and names the card's parent, which must stay as it is.
  QTest::newRow("delete the card folder itself") << int{gpDeleteFolder} << "gp:\\..\\" << 0xB1;
  QTest::newRow("make folder through ..") << int{gpMakeFolder} << "gp:\\..\\%1\\NEW" << 0xA1;
  QTest::newRow("make folder beside the card") << int{gpMakeFolder} << "gp:\\..\\NEWCARD" << 0xA1;
  // Refused with the first answer, before a name is asked for.
  QTest::newRow("upload through ..") << int{gpUploadFile} << "gp:\\..\\%1\\" << int{gpUploadRefused};
  QTest::newRow("upload by absolute path") << int{gpUploadFile} << "%2/" << int{gpUploadRefused};
  QTest::newRow("download through ..") << int{gpDownloadFile} << "gp:\\..\\%1\\VICTIM" << none;
  QTest::newRow("download by absolute path") << int{gpDownloadFile} << "%2/VICTIM" << none;
  // Answered as an empty folder: no entry from outside the card is given away, only the end
  // packet.
  QTest::newRow("list through ..") << int{gpListFolder} << "gp:\\..\\%1\\" << int{gpFolderEnd};
  QTest::newRow("list by absolute path") << int{gpListFolder} << "%2" << int{gpFolderEnd};
}

void TestSimulatedHandheld::confinement() {
  QFETCH(int, opcode);
  QFETCH(QString, path);
  QFETCH(int, answer);
  // The card and the folder beside it share a parent of their own.
  QTemporaryDir parent;
  const fs::path card = fs::path(parent.path().toStdString()) / "CARD";
  const fs::path beside = fs::path(parent.path().toStdString()) / "BESIDE";
  WriteFile(beside / "VICTIM", "keep me");
  fs::create_directories(beside / "EMPTY");
  WriteFile(card / "KEEP" / "A", "keep me too");
  // Taken over the common parent, so it notices changes in the card, in the folder beside it and
  // next to both.
  const QStringList before = Tree(parent.path().toStdString());

  // The link is set up without Pc here, because the card must lie at a path the test chooses, with
  // BESIDE next to it.
  Gp32Comm comm(std::make_unique<SimulatedHandheld>(card));
  QVERIFY(comm.Connect());
  const std::string sent =
      QString(path).replace("%1", "BESIDE").replace("%2", QString::fromStdString(beside.string())).toStdString();
  comm.SendCommand(static_cast<std::uint8_t>(opcode));
  comm.QueuePacket(RawStringPacket(sent));

  std::optional<Packet> received;
  const QDeadlineTimer deadline(QuietMs);
  // Stops at the first answer; for a row that expects none, the loop runs for the whole of
  // QuietMs.
  while (!deadline.hasExpired() && !received) {
    ReceivedPacketSlot& slot = comm.Poll();
    if (slot.Packet != nullptr) {
      received = CopyPacket(slot.Packet);
      // Clearing the pointer hands the slot back to the link, so it must come after the copy.
      slot.Packet = nullptr;
    }
  }
  if (answer < 0) {
    QVERIFY(!received);
  } else {
    QVERIFY(received);
    QCOMPARE((*received)[0], static_cast<std::uint8_t>(answer));
  }
  QCOMPARE(Tree(parent.path().toStdString()), before);
  // The tree compares names alone, so the content of the file outside is checked separately.
  QCOMPARE(ReadFile(beside / "VICTIM"), std::string("keep me"));
}

#ifndef _WIN32
// A link planted in the card could reach anywhere on the PC: it is neither listed
// nor followed.
void TestSimulatedHandheld::linkInsideCardIsNotFollowed() {
  Pc pc;
  QTemporaryDir outside;
  const fs::path target = outside.path().toStdString();
  WriteFile(target / "VICTIM", "keep me");
  // One link leads to a folder and one to a file, as listing, deleting, downloading and uploading
  // can meet either.
  fs::create_directory_symlink(target, pc.Card() / "LINK");
  fs::create_symlink(target / "VICTIM", pc.Card() / "FILELINK");
  QVERIFY(pc.Connect());

  QCOMPARE(pc.List("gp:\\"), std::vector<Packet>{MakeCommandPacket(gpFolderEnd)});
  QCOMPARE(pc.List("gp:\\LINK\\"), std::vector<Packet>{MakeCommandPacket(gpFolderEnd)});
  pc.Request(gpDeleteFile, "gp:\\LINK\\VICTIM");
  // The acknowledgement says nothing about the outcome; that the file survived is checked at the
  // end of the test.
  QCOMPARE(pc.Answer(), MakeCommandPacket(gpDeleteFileDone));
  pc.Request(gpDeleteFile, "gp:\\FILELINK");
  QCOMPARE(pc.Answer(), MakeCommandPacket(gpDeleteFileDone));
  pc.Request(gpDownloadFile, "gp:\\FILELINK");
  QVERIFY(pc.Quiet());
  // A folder reached through a link is refused at once. A link standing at the file's own name is
  // refused after D1, when the name is known.
  QCOMPARE(pc.Put("gp:\\LINK\\", "NEW", "data", 1024).Requests, QString("08"));
  QCOMPARE(pc.Put("gp:\\", "FILELINK", "data", 1024).Requests, QString("D1 08"));

  QCOMPARE(Tree(target), QStringList{"VICTIM"});
  QCOMPARE(ReadFile(target / "VICTIM"), std::string("keep me"));
  // The link itself must be left in place too: a delete request removes neither it nor its target.
  QVERIFY(fs::is_symlink(pc.Card() / "FILELINK"));
}
#endif

void TestSimulatedHandheld::partialUploadFileIsMadeAfresh_data() {
  QTest::addColumn<QString>("planted");
#ifndef _WIN32  // libstdc++ makes no links on Windows
  QTest::newRow("link to a file outside the card") << "link";
#endif
  QTest::newRow("leftover of a killed session") << "leftover";
}

// Whatever stands at the upload's partial file name is neither followed nor written
// into: the upload makes its own file there and the card gets exactly the data sent.
void TestSimulatedHandheld::partialUploadFileIsMadeAfresh() {
  QFETCH(QString, planted);
  Pc pc;
  QTemporaryDir outside;
  const fs::path victim = fs::path(outside.path().toStdString()) / "VICTIM";
  WriteFile(victim, "keep me");
  // Has to be the name the simulation gives its unfinished upload, or the planted file would not
  // be in its way.
  const fs::path partial = pc.Card() / ".upload-in-progress";
  if (planted == "link") fs::create_symlink(victim, partial);
  // Longer than the 700 bytes sent below, so writing over it without cutting it off would leave
  // old bytes at the end.
  if (planted == "leftover") WriteFile(partial, FileBytes(5000, 9));
  QVERIFY(pc.Connect());

  const std::string bytes = FileBytes(700, 4);
  QCOMPARE(pc.Put("gp:\\", "NEW", bytes, 1024).Requests, QString("D1 D7 D2 D3 D4"));
  QVERIFY(ReadFile(pc.Card() / "NEW") == bytes);
  // Shows that the partial file is gone and was not merely copied from.
  QCOMPARE(Tree(pc.Card()), QStringList{"NEW"});
  // If the link had been followed, the uploaded bytes would have ended up here.
  QCOMPARE(ReadFile(victim), std::string("keep me"));
}

void TestSimulatedHandheld::staySilentFromPacket() {
  Pc pc;
  MakeCard(pc.Card(), {"F:A:1", "F:B:2"});
  QVERIFY(pc.Connect());
  // The listing request and its path are packets 1 and 2; the first gpNext is 3.
  pc.Handheld().StaySilentFromPacket(3);
  pc.Request(gpListFolder, "gp:\\");
  QCOMPARE(pc.Answer(), FolderEntryPacket("A", false, 1));
  pc.Command(gpNext);
  QVERIFY(pc.Quiet());
  pc.Command(gpGetFreeSpace);
  QVERIFY(pc.Quiet());
  // The request, the path, gpNext and the free-space command: packets the handheld does not answer
  // are still counted as received.
  QCOMPARE(pc.Handheld().PacketsReceived(), std::size_t{4});
  // Silence is not a broken link, so no failure may be reported for it.
  QVERIFY(pc.Link.Failures.empty());

  // The same connection goes on working once the fault is lifted; no reconnect is needed.
  pc.Handheld().ClearFaults();
  pc.Command(gpGetFreeSpace);
  const std::optional<Packet> answer = pc.Answer();
  QVERIFY(answer);
  QCOMPARE((*answer)[0], std::uint8_t{gpFreeSpace});
}

void TestSimulatedHandheld::refuseNextUpload() {
  Pc pc;
  QVERIFY(pc.Connect());
  pc.Handheld().RefuseNextUpload();
  // The refusal comes in place of the request for a name, although folder and name are fine.
  QCOMPARE(pc.Put("gp:\\", "A", "data", 1024).Requests, QString("08"));
  QVERIFY(pc.Quiet());
  QCOMPARE(Tree(pc.Card()), QStringList{});
  // The fault covers one upload: the same one goes through the second time.
  QCOMPARE(pc.Put("gp:\\", "A", "data", 1024).Requests, QString("D1 D7 D2 D3 D4"));
}

// A failed write leaves the file it would have replaced as it was, and no partial file.
void TestSimulatedHandheld::failNextUploadKeepsReplacedFile() {
  Pc pc;
  WriteFile(pc.Card() / "SAVE", "the old save");
  QVERIFY(pc.Connect());
  pc.Handheld().FailNextUpload();
  // 600 bytes in blocks of 256 would need three blocks. FF follows the first D3, so the failure
  // comes after data was sent, while the old file still has to be intact.
  QCOMPARE(pc.Put("gp:\\", "SAVE", FileBytes(600, 2), 256).Requests, QString("D1 D7 D2 D3 FF"));
  QVERIFY(pc.Quiet());
  QCOMPARE(Tree(pc.Card()), QStringList{"SAVE"});
  QCOMPARE(ReadFile(pc.Card() / "SAVE"), std::string("the old save"));

  const std::string bytes = FileBytes(600, 3);
  QCOMPARE(pc.Put("gp:\\", "SAVE", bytes, 1024).Requests, QString("D1 D7 D2 D3 D4"));
  QVERIFY(ReadFile(pc.Card() / "SAVE") == bytes);
}

void TestSimulatedHandheld::answerWithUnexpectedPacket() {
  Pc pc;
  QVERIFY(pc.Connect());
  const Packet unexpected = MakeCommandPacket(gpDeleteFileDone);
  // This packet takes the place of the proper answer; no second one follows. SendStrayPacketAt(),
  // used in the next test, adds a packet instead.
  pc.Handheld().AnswerNextWith(unexpected);
  pc.Request(gpDeleteFolder, "gp:\\NONE");
  QCOMPARE(pc.Answer(), unexpected);
  QVERIFY(pc.Quiet());
  pc.Request(gpDeleteFolder, "gp:\\NONE");
  QCOMPARE(pc.Answer(), MakeCommandPacket(gpDeleteFolderDone));
}

// The stray packet comes first, and the exchange goes on as if it had not been sent.
void TestSimulatedHandheld::strayPacketBeforeAnswer() {
  Pc pc;
  QVERIFY(pc.Connect());
  const Packet stray = MakeCommandPacket(gpMakeFolderDone);
  const std::size_t sentBefore = pc.Handheld().PacketsSent();
  // Packet 2 is the path, the packet that completes the request, so the stray one goes out just
  // ahead of the acknowledgement.
  pc.Handheld().SendStrayPacketAt(2, stray);
  pc.Request(gpDeleteFolder, "gp:\\NONE");
  QCOMPARE(pc.Answer(), stray);
  QCOMPARE(pc.Answer(), MakeCommandPacket(gpDeleteFolderDone));
  QVERIFY(pc.Quiet());
  // Two packets: the stray one and the real answer.
  QCOMPARE(pc.Handheld().PacketsSent(), sentBefore + 2);
}

void TestSimulatedHandheld::moreDataThanAnnounced() {
  Pc pc;
  const std::string bytes = FileBytes(1000, 4);
  WriteFile(pc.Card() / "A.GXB", bytes);
  QVERIFY(pc.Connect());
  pc.Handheld().SendMoreDataThanAnnounced(300);

  // Told to expect 1300, since going by the announced 1000 would not state what the fault is meant
  // to deliver. Size and block length disagree on purpose: 1000 is announced, and the one block
  // claims 1300.
  const Pc::Download download = pc.Fetch("gp:\\A.GXB", 1300);
  QCOMPARE(download.Announced, std::optional<std::uint32_t>(1000));
  QCOMPARE(download.Blocks, std::vector<std::uint32_t>{1300});
  QCOMPARE(download.Data.size(), std::size_t{1300});
  // The surplus comes after the file, whose own bytes must still be right.
  QVERIFY(download.Data.compare(0, 1000, bytes) == 0);
  QVERIFY(download.Complete);
  // The fault is spent: the next download sends what it announces.
  QCOMPARE(pc.Fetch("gp:\\A.GXB").Blocks, std::vector<std::uint32_t>{1000});
}

void TestSimulatedHandheld::dropOffBusAfterPacket() {
  Pc pc;
  MakeCard(pc.Card(), {"F:A:1"});
  QVERIFY(pc.Connect());
  // The handheld takes the command and the path, then vanishes before its answer.
  pc.Handheld().DropOffBusAfterPacket(2);
  pc.Request(gpListFolder, "gp:\\");
  QVERIFY(!pc.Answer(QuietMs * 2));
  // One failure for one loss, even though the link is polled for a while.
  QCOMPARE(pc.Link.Failures, std::vector{LinkFailureKind::ReadFailed});
  QVERIFY(!pc.Link.Comm.Connected());
  QVERIFY(!pc.Handheld().PluggedIn());
  // Connecting has to fail while the handheld is off the bus; PlugIn() must come first.
  QVERIFY(!pc.Connect());

  pc.Handheld().PlugIn();
  QVERIFY(pc.Connect());
  // This listing goes past two packets again, so the fault does not fire a second time.
  QCOMPARE(pc.List("gp:\\"), (std::vector<Packet>{FolderEntryPacket("A", false, 1), MakeCommandPacket(gpFolderEnd)}));
}

void TestSimulatedHandheld::unplugAndPlugIn() {
  Pc pc;
  QVERIFY(pc.Connect());
  pc.Handheld().Unplug();
  // No request is under way: the loss is noticed by reading alone.
  QVERIFY(!pc.Answer(QuietMs));
  QCOMPARE(pc.Link.Failures, std::vector{LinkFailureKind::ReadFailed});
  QVERIFY(!pc.Connect());
  // The failed attempt to connect shows in its return value and adds no link failure.
  QCOMPARE(pc.Link.Failures.size(), std::size_t{1});

  pc.Handheld().PlugIn();
  QVERIFY(pc.Connect());
  pc.Command(gpGetBiosVersion);
  QVERIFY(pc.Answer());
}

void TestSimulatedHandheld::answerDelay() {
  Pc pc;
  QVERIFY(pc.Connect());
  pc.Handheld().SetAnswerDelay(std::chrono::milliseconds(150));
  // Started ahead of the command, so the measured time covers the whole delay.
  QElapsedTimer timer;
  timer.start();
  pc.Command(gpGetBiosVersion);
  // 100 ms is shorter than the delay of 150, so nothing may come yet. The next wait then receives
  // the same answer, which was late and not lost.
  QVERIFY(!pc.Answer(100));
  QVERIFY(pc.Answer());
  QVERIFY(timer.elapsed() >= 150);
}

// Paced, every packet takes its turn on the bus: a download of 32 data packets, each
// acknowledged, cannot be quicker than 32 exchanges of about 1 ms.
void TestSimulatedHandheld::pacing() {
  Pc pc({64 << 20, true});
  // 8192 bytes are 32 packets of 256. They are asked for as a single block below, so a download
  // block must be at least this long.
  WriteFile(pc.Card() / "A", FileBytes(8192, 1));
  QVERIFY(pc.Connect());
  QElapsedTimer timer;
  timer.start();
  pc.Request(gpDownloadFile, "gp:\\A");
  QVERIFY(pc.Answer());
  pc.Command(gpDownloadNextBlock);
  QVERIFY(pc.Answer());
  pc.Command(gpDownloadBlockData);
  for (int packet = 0; packet < 32; ++packet) {
    QVERIFY(pc.Answer());
    // Sent after each packet, because the handheld holds back the next one until it is
    // acknowledged.
    pc.Command(gpNext);
  }
  // Only a lower bound is tested, so a slow machine cannot make it fail.
  QVERIFY(timer.elapsed() >= 32);
}

// The event loop is woken when an answer is due, not before and not while idle.
void TestSimulatedHandheld::wakeDescriptorReadableOnlyWhenDue() {
  Pc pc;
  QVERIFY(pc.Connect());
  const std::vector<WakeDescriptor> wakes = pc.Handheld().WakeDescriptors();
  QCOMPARE(wakes.size(), std::size_t{1});

  // A few empty polls in a row are what tells the handheld that the link is idle.
  const auto drain = [&] {
    for (int i = 0; i < 6; ++i) pc.Link.Comm.Poll();
  };

  // Well above the 100 ms of the next waits, which leaves room to tell the wake for the write from
  // the wake for the answer.
  pc.Handheld().SetAnswerDelay(std::chrono::milliseconds(200));
  pc.Command(gpGetFreeSpace);
  QVERIFY(WaitForWake(wakes, 100));  // the write completes at once
  // Takes in the finished write, which would otherwise keep the descriptor readable and spoil the
  // check that follows.
  drain();
  QVERIFY(!WaitForWake(wakes, 100));  // the answer is not due yet
  QVERIFY(WaitForWake(wakes, 1000));
  ReceivedPacketSlot& slot = pc.Link.Comm.Poll();
  QVERIFY(slot.Packet != nullptr);
  QCOMPARE(ReadOpcode(slot.Packet), std::uint8_t{gpFreeSpace});
  // The slot goes back to the link before the next polls, which could not deliver into it
  // otherwise.
  slot.Packet = nullptr;
  drain();
  QVERIFY(!WaitForWake(wakes, 50));  // idle: no busy loop
}

// Closing the link ends the exchange under way, and an upload cut short leaves nothing.
void TestSimulatedHandheld::reconnectStartsAfresh() {
  Pc pc;
  QVERIFY(pc.Connect());
  // The steps are sent by hand because Put() would carry the upload through to its end. It is
  // stopped where the handheld has the name and the size and waits for a block size.
  pc.Request(gpUploadFile, "gp:\\");
  QCOMPARE(pc.Answer(), MakeCommandPacket(gpUploadWantName));
  pc.Send(RawStringPacket("A"));
  QCOMPARE(pc.Answer(), MakeCommandPacket(gpUploadWantSize));
  pc.Send(MakeValuePacket(1000));
  QCOMPARE(pc.Answer(), MakeCommandPacket(gpUploadWantBlockSize));
  pc.Link.Comm.Disconnect();
  QVERIFY(pc.Connect());
  // Neither the file nor a partial one may remain from the broken upload.
  QCOMPARE(Tree(pc.Card()), QStringList{});
  // If the old upload were still alive, this packet would be taken for its block size and no
  // version would come back.
  pc.Command(gpGetBiosVersion);
  const std::optional<Packet> answer = pc.Answer();
  QVERIFY(answer);
  QCOMPARE((*answer)[15], std::uint8_t{1});
}

void TestSimulatedHandheld::recordsPacketsReceived() {
  Pc pc;
  QVERIFY(pc.Connect());
  pc.Handheld().RecordPackets(true);
  pc.Request(gpMakeFolder, "gp:\\NEW");
  // Waiting for the answer makes sure that both packets have arrived before they are counted.
  QVERIFY(pc.Answer());
  QCOMPARE(pc.Handheld().PacketsReceived(), std::size_t{2});
  QCOMPARE(pc.Handheld().RecordedPackets(),
           (std::vector<Packet>{MakeCommandPacket(gpMakeFolder), RawStringPacket("gp:\\NEW")}));
}

// Every sample the demo makes can be seen on the card: a name it could not show
// would be a file the user never finds.
void TestSimulatedHandheld::demoCardLooksLikeACard() {
  QTemporaryDir data;
  // Neither folder exists yet, so seeding also has to make the folders above the card.
  const fs::path card = fs::path(data.path().toStdString()) / "share" / "card";
  QVERIFY(SeedDemoCard(card));

  std::size_t files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(card)) {
    // Applies to folders as well as files, since a name the card refuses is left out of the
    // listing in both cases.
    QVERIFY2(IsCardName(entry.path().filename().string()), entry.path().string().c_str());
    if (entry.is_regular_file()) ++files;
  }
  QVERIFY(files >= 5);
  for (const char* folder : {"GPMM", "GPSMAP", "GPGAME", "GPGAME/SAVES"}) QVERIFY(fs::is_directory(card / folder));
}

void TestSimulatedHandheld::demoCardLeftAsTheUserLeftIt() {
  QTemporaryDir data;
  const fs::path card = data.path().toStdString();
  WriteFile(card / "MINE.SAV", "the user's");
  // A folder that already holds something counts as success but gets no samples, so a second start
  // of the demo does not mix them into the user's files.
  QVERIFY(SeedDemoCard(card));
  QCOMPARE(Tree(card), QStringList{"MINE.SAV"});
  // A path that is a file cannot become a card folder, and this case is reported as a failure.
  QVERIFY(!SeedDemoCard(card / "MINE.SAV"));
}

QTEST_GUILESS_MAIN(TestSimulatedHandheld)
#include "test_sim.moc"
