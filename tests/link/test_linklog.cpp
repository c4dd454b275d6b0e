// The link log on its own: the line of each kind of packet, the time stamp, event lines,
// a file flushed line by line, appended to and begun anew past 20 MiB, and the lines
// a problem report quotes.

#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LinkLog.h"
#include "LogLines.h"
#include "Packet.h"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {
std::string HexOf(const std::vector<std::uint8_t>& bytes) { return Hex(bytes, bytes.size()); }

// Fills the buffer with consecutive values so that a wrong cut or offset shows up in the hex. The
// cast wraps past 0xFF: Counting(256, 0x40) runs from 0x40 to 0xFF, then from 0x00 to 0x3F.
std::vector<std::uint8_t> Counting(std::size_t length, std::uint8_t first = 0) {
  std::vector<std::uint8_t> bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
  return bytes;
}

std::vector<std::uint8_t> Bytes(const Packet& packet) { return {packet.begin(), packet.end()}; }

// The input must hold at least key.size() bytes, because copy_n checks no bounds.
RequestKey Key(const std::vector<std::uint8_t>& bytes) {
  RequestKey key{};
  std::copy_n(bytes.begin(), key.size(), key.begin());
  return key;
}

struct LogInFolder {
  explicit LogInFolder(LinkLogOptions options = {}) {
    // The path can be built here because Folder is already constructed when the constructor body
    // runs. If opening fails, Log stays null and the error code is dropped, so a test that wants
    // the reason calls LinkLog::Open itself.
    LinkLog::Opened opened = LinkLog::Open(Path().string(), options);
    Log = std::move(opened.Log);
  }
  fs::path Path() const { return fs::path(Folder.path().toStdString()) / "link.log"; }

  // Declared before Log so that it is destroyed after it: the log goes first, then the folder with
  // its file is removed.
  QTemporaryDir Folder;
  std::unique_ptr<LinkLog> Log;
};
}  // namespace

// Lets QTest carry these types in its data columns. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<std::uint8_t>)
Q_DECLARE_METATYPE(LinkDirection)
Q_DECLARE_METATYPE(PacketContent)

class TestLinkLog : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs this table with packetLine by the _data suffix and runs that test once per row.
  void packetLine_data() {
    QTest::addColumn<LinkDirection>("direction");
    QTest::addColumn<std::vector<std::uint8_t>>("bytes");
    QTest::addColumn<PacketContent>("content");
    QTest::addColumn<bool>("fileData");
    QTest::addColumn<std::string>("expected");

    const std::vector<std::uint8_t> command = Bytes(MakeCommandPacket(gpListFolder));
    const std::vector<std::uint8_t> text = Bytes(*MakeStringPacket("gp:\\GPMM\\"));
    // 258 is 0x0102, so the packet begins 02 01 and its two low bytes differ.
    const std::vector<std::uint8_t> value = Bytes(MakeValuePacket(258));
    const std::vector<std::uint8_t> keyed = Bytes(MakeKeyedRequestPacket({gpGetPduId, Key(Counting(16, 0x30))}));
    const std::vector<std::uint8_t> data = Counting(256, 0x40);
    const std::vector<std::uint8_t> shortAnswer = Counting(10, 0x96);
    // Needs at least 16 bytes; a shorter vector would put the end iterator out of range.
    const auto cut = [](const std::vector<std::uint8_t>& bytes) {
      return std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 16);
    };
    // Values must be streamed in the order of the addColumn calls, with matching types. In the
    // expected text the byte count is followed directly by what Hex returns, so any separator
    // comes from Hex.
    const auto row = [](const char* name, LinkDirection direction, const std::vector<std::uint8_t>& bytes,
                        PacketContent content, bool fileData, const std::string& expected) {
      QTest::newRow(name) << direction << bytes << content << fileData << expected;
    };
    row("command, every byte", LinkDirection::Out, command, PacketContent::Protocol, false, "out 256" + HexOf(command));
    row("string, every byte", LinkDirection::Out, text, PacketContent::Protocol, false, "out 256" + HexOf(text));
    row("value, every byte", LinkDirection::Out, value, PacketContent::Protocol, false, "out 256" + HexOf(value));
    row("keyed command, every byte", LinkDirection::Out, keyed, PacketContent::Protocol, false,
        "out 256" + HexOf(keyed));
    row("answer, every byte", LinkDirection::In, value, PacketContent::Protocol, false, "in 256" + HexOf(value));
    row("short answer, the bytes it had", LinkDirection::In, shortAnswer, PacketContent::Protocol, false,
        "in 10" + HexOf(shortAnswer));
    row("upload data, first 16 bytes", LinkDirection::Out, data, PacketContent::FileData, false,
        "out 256" + HexOf(cut(data)));
    row("download data, first 16 bytes", LinkDirection::In, data, PacketContent::FileData, false,
        "in 256" + HexOf(cut(data)));
    // The count is the packet's full length, 40, even though only 16 bytes are printed after it.
    row("short download data, first 16 bytes", LinkDirection::In, Counting(40), PacketContent::FileData, false,
        "in 40" + HexOf(Counting(16)));
    row("data shorter than 16 bytes, whole", LinkDirection::In, Counting(5), PacketContent::FileData, false,
        "in 5" + HexOf(Counting(5)));
    row("data with file data asked for, whole", LinkDirection::In, data, PacketContent::FileData, true,
        "in 256" + HexOf(data));
    row("commands with file data asked for, as ever", LinkDirection::Out, command, PacketContent::Protocol, true,
        "out 256" + HexOf(command));
  }

  void packetLine() {
    QFETCH(LinkDirection, direction);
    QFETCH(std::vector<std::uint8_t>, bytes);
    QFETCH(PacketContent, content);
    QFETCH(bool, fileData);
    QFETCH(std::string, expected);
    LogInFolder log({fileData});
    // QVERIFY leaves the test function on failure, so a null log is not dereferenced below.
    QVERIFY(log.Log);
    log.Log->PacketCrossed(direction, bytes.data(), bytes.size(), content);
    // Flushed at once: read while the log is still open.
    const std::vector<std::string> lines = FileLines(log.Path());
    // Checked before lines[0] is read, since QCOMPARE returns early on a mismatch.
    QCOMPARE(lines.size(), std::size_t{1});
    QCOMPARE(WithoutTime(lines[0]), expected);
  }

  void timeStampIsLocalTimeToTheMicrosecond() {
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "UTC");
    // Makes the C library take up the changed TZ before the next conversion.
    tzset();
    // Single-digit fields and 42 microseconds check the zero padding: two digits for each clock
    // field, six for the fraction.
    const auto when = sys_days{year{2026} / 12 / 17} + hours{9} + minutes{5} + seconds{7} + microseconds{42};
    QCOMPARE(TimeStamp(when), std::string("09:05:07.000042"));
    // POSIX reverses the sign, so UTC-2 is two hours ahead of UTC and 09:05:07 becomes 11:05:07.
    qputenv("TZ", "UTC-2");
    tzset();
    // 42 + 999957 gives 999999, the largest fraction that does not carry into the seconds.
    QCOMPARE(TimeStamp(when + microseconds{999999 - 42}), std::string("11:05:07.999999"));
    // A null value means TZ was unset, which differs from set but empty, so the two cases are put
    // back differently.
    if (zone.isNull())
      qunsetenv("TZ");
    else
      qputenv("TZ", zone);
    tzset();
  }

  void eventsAreLinesWhoseSecondWordIsEvent() {
    LogInFolder log;
    log.Log->Event("found 1234:abcd bus 001 address 004 interface 0 endpoints 81 82 02");
    log.Log->Event("disconnect");
    const std::vector<std::string> lines = FileLines(log.Path());
    QCOMPARE(lines.size(), std::size_t{2});
    QCOMPARE(WithoutTime(lines[0]),
             std::string("event found 1234:abcd bus 001 address 004 interface 0 endpoints 81 82 02"));
    QCOMPARE(WithoutTime(lines[1]), std::string("event disconnect"));
  }

  void appendsToWhatTheFileHeld() {
    QTemporaryDir folder;
    const fs::path path = fs::path(folder.path().toStdString()) / "link.log";
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // log opens the file.
    std::ofstream(path) << "earlier line\n";
    LinkLog::Open(path.string(), {}).Log->Event("later");
    const std::vector<std::string> lines = FileLines(path);
    QCOMPARE(lines.size(), std::size_t{2});
    QCOMPARE(lines[0], std::string("earlier line"));
    QCOMPARE(WithoutTime(lines[1]), std::string("event later"));
  }

  void fileThatCannotBeMadeIsReportedWithItsReason() {
    QTemporaryDir folder;
    // The parent folder does not exist, and Open must report that rather than create it.
    const LinkLog::Opened opened = LinkLog::Open(folder.path().toStdString() + "/missing/link.log", {});
    QVERIFY(!opened.Log);
    QCOMPARE(opened.Error, ENOENT);
  }

  // Past 20 MiB the file moves to FILE.1, replacing an older one, and FILE begins
  // afresh; no line is lost or split.
  void beginsANewFilePast20MiB() {
    LogInFolder log;
    const fs::path older = log.Path().string() + ".1";
    // This line must be gone after the rotation; if it survived, the line count and the content
    // check on the older file would both fail.
    std::ofstream(older) << "from an earlier rotation\n";
    const std::vector<std::uint8_t> command = Bytes(MakeCommandPacket(gpNext));
    const auto writeLine = [&] {
      log.Log->PacketCrossed(LinkDirection::Out, command.data(), command.size(), PacketContent::Protocol);
    };
    writeLine();
    // One measured line stands for all of them, as the packet is the same and the time stamp has a
    // fixed width.
    const std::uintmax_t lineBytes = fs::file_size(log.Path());
    // Rounds down to whole lines. If a line took 790 bytes, 20 MiB (20971520) would hold 26546 of
    // them, with 180 bytes left over.
    const std::size_t fitting = LinkLog::RotationSize / lineBytes;
    // Starts at 1 because the measured line is already in the file.
    for (std::size_t i = 1; i < fitting; ++i) writeLine();
    QCOMPARE(fs::file_size(log.Path()), fitting * lineBytes);
    // This line no longer fits, so the full file is moved first and the line lands whole in the
    // new one.
    writeLine();
    const std::size_t written = fitting + 1;
    QCOMPARE(fs::file_size(older), fitting * lineBytes);
    const std::vector<std::string> before = FileLines(older);
    const std::vector<std::string> after = FileLines(log.Path());
    QCOMPARE(before.size() + after.size(), written);
    QCOMPARE(after.size(), std::size_t{1});
    for (const std::string& line : before) QCOMPARE(WithoutTime(line), "out 256" + HexOf(command));
    QCOMPARE(WithoutTime(after[0]), "out 256" + HexOf(command));
  }

  // A report quotes the last 200 lines; data packets there show no bytes at all, even
  // when the file holds them whole.
  void reportLinesHoldNoFileData() {
    LogInFolder log({true});
    const std::vector<std::uint8_t> data = Counting(256, 0x80);
    const std::vector<std::uint8_t> value = Bytes(MakeValuePacket(7));
    // Writes 300 lines, of which the report keeps the last 200. The 100 dropped are whole pairs,
    // so the first line kept is a data packet and the loop below can step by two.
    for (int i = 0; i < 150; ++i) {
      log.Log->PacketCrossed(LinkDirection::In, data.data(), data.size(), PacketContent::FileData);
      log.Log->PacketCrossed(LinkDirection::Out, value.data(), value.size(), PacketContent::Protocol);
    }
    const std::deque<std::string>& lines = log.Log->ReportLines();
    QCOMPARE(lines.size(), LinkLog::RecentLineCount);
    for (std::size_t i = 0; i < lines.size(); i += 2) {
      QCOMPARE(WithoutTime(lines[i]), std::string("in 256 [file data]"));
      QCOMPARE(WithoutTime(lines[i + 1]), "out 256" + HexOf(value));
    }
    // The last packet is a protocol one, so the report and the file hold the same text, time stamp
    // included. A data line would differ between them.
    QCOMPARE(lines.back(), FileLines(log.Path()).back());
  }
};

// Runs without an application object, as these tests need no event loop.
QTEST_APPLESS_MAIN(TestLinkLog)
#include "test_linklog.moc"
