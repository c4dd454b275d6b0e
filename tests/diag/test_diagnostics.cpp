// The link log of a session on the simulated handheld, checked against what the
// handheld saw cross its bus; and the problem report: its sections for each state of
// the handheld, and no file contents or PC paths of its own.

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "HandheldRule.h"
#include "LogLines.h"
#include "PcPaths.h"
#include "ProblemReport.h"
#include "Session.h"
#include "SimulatedHandheld.h"

namespace fs = std::filesystem;

namespace {
// Drives a session against a simulated handheld and checks two texts made from it, the link log on
// disk and the problem report. LoggedSession owns the session and its temporary folders; a test
// starts the log first, then connects, then moves a marked file up to the card and down again,
// with results arriving through the event loop. The log's lines are compared with the traffic the
// handheld recorded itself. The report tests mostly skip the session: they fill a ProblemFacts by
// hand, vary one part of it and cut the resulting text into sections by title.
constexpr char FileName[] = "DATA.BIN";
constexpr std::size_t FileSize = 3000;
// No packet of the protocol begins with these two bytes; every data packet does.
constexpr std::uint8_t DataMark = 0xEE;

std::string Slashed(const QTemporaryDir& dir) { return PcFolderText(dir.path()); }

// The file's bytes: the mark, with each packet's number and a fixed byte in it, so that a
// shifted or repeated packet would show.
void WriteDataFile(const fs::path& path) {
  std::ofstream out(path, std::ios::binary);
  // With 256-byte packets, byte 514 is at position 2 of its packet and holds 514 / 256 = 2, the
  // packet's number. The 3000 bytes make 11 full packets and one of 184 bytes, numbered 0 to 11,
  // so the number fits in a byte. The short last packet also begins with two marks and is counted
  // as file data.
  for (std::size_t i = 0; i < FileSize; ++i) {
    const std::size_t inPacket = i % PacketSize;
    out.put(static_cast<char>(inPacket == 2 ? i / PacketSize : inPacket == 3 ? 0x5A : DataMark));
  }
}

bool CarriesFileData(const Packet& packet) { return packet[0] == DataMark && packet[1] == DataMark; }

// One session on a simulated handheld with a card folder, two PC folders and a log folder of its
// own. Connection is declared after the folders, so it is destroyed before they are removed from
// the disk.
struct LoggedSession {
  LoggedSession() {
    auto handheld = std::make_unique<SimulatedHandheld>(Card.path().toStdString());
    // The plain pointer is taken before the move, which leaves the local handheld empty. It is
    // valid only as long as Connection keeps the link alive.
    Handheld = handheld.get();
    Connection = std::make_unique<Session>(std::move(handheld));
    // The sink captures this, so the object has to stay where it was built. Counting QueueDone
    // lets a test wait for the end of a particular run.
    Connection->SetStatusSink([this](const TransferStatus& status) {
      if (status.State == EntryState::QueueDone) ++RunsDone;
      return true;
    });
  }

  fs::path LogPath() const { return fs::path(Logs.path().toStdString()) / "link.log"; }

  bool Connect() {
    Connection->Start();
    // qWaitFor runs the event loop while it polls and gives false on timeout, so a handshake that
    // never completes fails the calling test instead of hanging it.
    return QTest::qWaitFor([this] { return Connection->Connected(); });
  }

  // A listing of the root, the file up to the card and back down into another folder.
  bool MoveTheFileBothWays() {
    WriteDataFile(fs::path(Slashed(Pc)) / FileName);
    // The listing has to finish before the upload is queued. It also puts traffic other than file
    // data into the log, which gives the tests packets of both sorts to tell apart.
    if (!Connection->Listing().List("gp:\\") || !QTest::qWaitFor([this] { return !Connection->Listing().Busy(); }))
      return false;
    Connection->Engine().AddTransfer(Slashed(Pc), std::string("gp:\\"), std::string(FileName), EntryKind::Upload,
                                     FileSize);
    // The download is queued only after the upload's run has ended, because the file must be on
    // the card first and because two separate runs are what brings RunsDone to 1 and then to 2.
    if (!QTest::qWaitFor([this] { return RunsDone == 1; })) return false;
    Connection->Engine().AddTransfer(std::string("gp:\\"), Slashed(Back), std::string(FileName), EntryKind::Download,
                                     FileSize);
    // The download goes to Back and not to Pc, so the size check cannot be met by the file that
    // was uploaded.
    return QTest::qWaitFor([this] { return RunsDone == 2; }) &&
           fs::file_size(fs::path(Slashed(Back)) / FileName) == FileSize;
  }

  QTemporaryDir Card;
  QTemporaryDir Pc;
  QTemporaryDir Back;
  QTemporaryDir Logs;
  SimulatedHandheld* Handheld = nullptr;  // owned by the session's link
  std::unique_ptr<Session> Connection;
  int RunsDone = 0;
};

// Facts with every text section filled. Handheld and Connected are left for the test to set, and
// Failures and LogLines are optionals that hold a value here, which is why tests may dereference
// them without asking.
ProblemFacts SampleFacts() {
  ProblemFacts facts;
  facts.Versions = {QStringLiteral("quillmere 9.9"), QStringLiteral("Qt 6.4.2 (built with 6.4.2)"),
                    QStringLiteral("USB: libusb 1.0.26.11724")};
  facts.System = QStringLiteral("Debian GNU/Linux 12 (bookworm), linux 6.1.0, x86_64");
  facts.Folders = {QStringLiteral("card: gp:\\GPMM\\"), QStringLiteral("PC: /home/ann/Music/")};
  facts.Failures =
      QStringList{QStringLiteral("/home/ann/Music/ | gp:\\GPMM\\ | SONG.MP3 | was refused by the handheld")};
  facts.LogLines = QStringList{QStringLiteral("10:00:00.000001 event connected usb:001:004")};
  return facts;
}

// The lines of one section of a report: those indented under its title.
QStringList Section(const QString& report, const QString& title) {
  const QStringList lines = report.split(QLatin1Char('\n'));
  // The title has to match a whole line, without indentation. A missing section comes back as one
  // line naming it, so a failed comparison shows which title was absent instead of looking like an
  // empty section.
  const qsizetype start = lines.indexOf(title);
  if (start < 0) return {QStringLiteral("<no section %1>").arg(title)};
  QStringList body;
  // The section ends at the first line not indented by two spaces, a blank one included. Just
  // those two spaces are cut off, so deeper indentation stays in the result.
  for (qsizetype i = start + 1; i < lines.size() && lines[i].startsWith(QLatin1String("  ")); ++i)
    body << lines[i].mid(2);
  return body;
}
}  // namespace

// Lets the optional be a test data column: addColumn and QFETCH need the type known to Qt's
// meta-type system. It stands outside the unnamed namespace because the macro specializes a Qt
// template.
Q_DECLARE_METATYPE(std::optional<HandheldSighting>)

class TestDiagnostics : public QObject {
  Q_OBJECT

 private slots:
  // Every packet that crossed, in the order it crossed, in both directions: the log's
  // packet lines against the handheld's own record of its bus.
  void logListsEveryPacketThatCrossed_data() {
    QTest::addColumn<bool>("fileData");
    QTest::newRow("data packets cut to 16 bytes") << false;
    QTest::newRow("data packets whole (--log-file-data)") << true;
  }

  void logListsEveryPacketThatCrossed() {
    QFETCH(bool, fileData);
    LoggedSession run;
    // Both records must be running before Connect; otherwise the handshake's packets would be in
    // one and not the other and the counts would differ.
    run.Handheld->RecordPackets(true);
    QCOMPARE(run.Connection->StartLinkLog(run.LogPath().string(), {fileData}), 0);
    QVERIFY(run.Connect());
    QVERIFY(run.MoveTheFileBothWays());

    std::vector<std::string> packetLines;
    std::vector<std::string> eventLines;
    // Times are cut off because they change from run to run. The file is split into events and
    // packets, each group keeping its order, since the handheld's record has no counterpart for
    // event lines.
    for (const std::string& line : FileLines(run.LogPath()))
      (IsEventLine(line) ? eventLines : packetLines).push_back(WithoutTime(line));
    const std::vector<SimulatedHandheld::CrossedPacket>& crossed = run.Handheld->RecordedTraffic();
    // QCOMPARE leaves the test on a mismatch, so past this line the index i is valid for both
    // lists.
    QCOMPARE(packetLines.size(), crossed.size());
    std::size_t dataOut = 0;
    std::size_t dataIn = 0;
    for (std::size_t i = 0; i < crossed.size(); ++i) {
      const bool data = CarriesFileData(crossed[i].Bytes);
      (crossed[i].FromPc ? dataOut : dataIn) += data ? 1 : 0;
      // The line gives the packet's full length, 256, even where its bytes are cut. Only file data
      // is shortened, and only when the log was started without fileData; other packets appear
      // whole in both rows.
      const std::string expected = (crossed[i].FromPc ? "out 256" : "in 256") +
                                   Hex(crossed[i].Bytes, data && !fileData ? LinkLog::ShownDataBytes : PacketSize);
      QCOMPARE(packetLines[i], expected);
    }
    // 3000 bytes: up in blocks of 2048 and 952 (8 and 4 packets), down in as many packets.
    QCOMPARE(dataOut, std::size_t{12});
    QCOMPARE(dataIn, std::size_t{12});
    // A session that goes well leaves one event. Transfers and listings show up as packets, not as
    // events.
    QCOMPARE(eventLines, std::vector<std::string>{"event connected sim:gp32"});
  }

  void stoppedLogIsLeftAlone() {
    LoggedSession run;
    QCOMPARE(run.Connection->StartLinkLog(run.LogPath().string(), {}), 0);
    QVERIFY(run.Connect());
    run.Connection->StopLinkLog();
    QVERIFY(run.Connection->Log() == nullptr);
    // The size is taken after the stop and before the moves, so that traffic which would have been
    // logged is what the second reading tests.
    const std::uintmax_t size = fs::file_size(run.LogPath());
    QVERIFY(run.MoveTheFileBothWays());
    QCOMPARE(fs::file_size(run.LogPath()), size);
  }

  // The link going down is told with its reason, then as a disconnect.
  void linkFailureIsLogged() {
    LoggedSession run;
    QCOMPARE(run.Connection->StartLinkLog(run.LogPath().string(), {}), 0);
    QVERIFY(run.Connect());
    run.Handheld->Unplug();
    // The loss is noticed through the event loop, not inside Unplug, so the log is read only after
    // the session reports itself disconnected.
    QVERIFY(QTest::qWaitFor([&] { return !run.Connection->Connected(); }));
    std::vector<std::string> events;
    for (const std::string& line : FileLines(run.LogPath()))
      if (IsEventLine(line)) events.push_back(WithoutTime(line));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(events, (std::vector<std::string>{"event connected sim:gp32", "event link failed: read failed",
                                               "event disconnect"}));
  }

  void reportSections_data() {
    QTest::addColumn<std::optional<HandheldSighting>>("handheld");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QStringList>("handheldLines");
    QTest::addColumn<QStringList>("descriptorLines");
    QTest::addColumn<QStringList>("accessLines");

    const std::vector<std::string> descriptors{
        "bus 001 address 004 port 1.2, speed full (12 Mbit/s)",
        "interface 0 alternate 0: class ff subclass 00 protocol 00, 3 endpoints"};
    // With no sighting, all three sections still appear and say that nothing was found, rather
    // than being left out.
    QTest::newRow("none on the bus") << std::optional<HandheldSighting>() << false
                                     << QStringList{"link: not connected", "on USB: no handheld found"}
                                     << QStringList{"(none: no handheld found on USB)"}
                                     << QStringList{"(no handheld found)"};
#ifdef Q_OS_WIN
    QTest::newRow("without its WinUSB driver")
        << std::optional<HandheldSighting>(HandheldSighting{0x1234, 0xabcd, true, descriptors, "LIBUSB_ERROR_NOT_SUPPORTED"})
        << false << QStringList{"link: not connected", "on USB: 1234:abcd"}
        << QStringList{QString::fromStdString(descriptors[0]), QString::fromStdString(descriptors[1])}
        << QStringList{"driver: none that libusb can use (libusb: LIBUSB_ERROR_NOT_SUPPORTED): WinUSB is not bound "
                       "to the handheld",
                       "the steps that bind it:"} +
               WinUsbDriverSteps({0x1234, 0xabcd});
    QTest::newRow("connected") << std::optional<HandheldSighting>(
                                      HandheldSighting{0x1234, 0xabcd, false, descriptors, ""})
                               << true << QStringList{"link: connected", "on USB: 1234:abcd"}
                               << QStringList{QString::fromStdString(descriptors[0]),
                                              QString::fromStdString(descriptors[1])}
                               << QStringList{"driver: WinUSB (libusb opens the handheld through it)"};
#else
    // The ids 0x1234 and 0xabcd come out as four lower-case hex digits, both in the report's
    // "1234:abcd" and in the udev rule. Unlike the Windows row, the libusb error name is not among
    // the expected lines.
    QTest::newRow("refused to this user")
        << std::optional<HandheldSighting>(HandheldSighting{0x1234, 0xabcd, true, descriptors, "LIBUSB_ERROR_ACCESS"})
        << false << QStringList{"link: not connected", "on USB: 1234:abcd"}
        << QStringList{QString::fromStdString(descriptors[0]), QString::fromStdString(descriptors[1])}
        << QStringList{"this user may not open the handheld (permission refused)",
                       "the udev rule that would let them, in /etc/udev/rules.d/70-quillmere.rules:",
                       "# Written by Quillmere (File > Allow access to this handheld): the user at the seat",
                       "# may open these GP32 handhelds, and no other USB device.",
                       "SUBSYSTEM==\"usb\", ENV{DEVTYPE}==\"usb_device\", ATTR{idVendor}==\"1234\", "
                       "ATTR{idProduct}==\"abcd\", TAG+=\"uaccess\""};
    QTest::newRow("connected") << std::optional<HandheldSighting>(
                                      HandheldSighting{0x1234, 0xabcd, false, descriptors, ""})
                               << true << QStringList{"link: connected", "on USB: 1234:abcd"}
                               << QStringList{QString::fromStdString(descriptors[0]),
                                              QString::fromStdString(descriptors[1])}
                               << QStringList{"this user may open the handheld"};
#endif
  }

  void reportSections() {
    QFETCH(std::optional<HandheldSighting>, handheld);
    QFETCH(bool, connected);
    ProblemFacts facts = SampleFacts();
    facts.Handheld = handheld;
    facts.Connected = connected;
    const QString report = ProblemReportText(facts);
    QVERIFY(report.startsWith(QLatin1String("Quillmere problem report\n")));
    QCOMPARE(Section(report, "Versions"), facts.Versions);
    QCOMPARE(Section(report, "System"), QStringList{facts.System});
    // QTEST fetches the expected value from the named column itself, so these three columns need
    // no QFETCH. The other sections are compared with the facts that went in.
    QTEST(Section(report, "Handheld"), "handheldLines");
    QTEST(Section(report, "USB descriptors as seen"), "descriptorLines");
    QTEST(Section(report, "Access"), "accessLines");
    QCOMPARE(Section(report, "Folders shown"), facts.Folders);
    QCOMPARE(Section(report, "Failed transfers of the last run"), *facts.Failures);
    QCOMPARE(Section(report, "Link log, last 200 lines"), *facts.LogLines);
  }

  void reportSaysWhatItDoesNotHave() {
    ProblemFacts facts = SampleFacts();
    // Failures and log lines that are absent leave a section with an explanation in it, whereas an
    // empty folder list drops its section altogether.
    facts.Failures.reset();
    facts.LogLines.reset();
    facts.Folders.clear();
    const QString report = ProblemReportText(facts);
    QCOMPARE(Section(report, "Failed transfers of the last run"),
             QStringList{"(not kept by this program: each command reports its own)"});
    QCOMPARE(Section(report, "Link log, last 200 lines"), QStringList{"(no link log is being recorded)"});
    QVERIFY(!report.contains(QLatin1String("Folders shown")));
    // An empty list differs from no list: it means that failures are tracked and none occurred, so
    // the section reads "(none)" instead of "(not kept ...)".
    facts.Failures = QStringList();
    QCOMPARE(Section(ProblemReportText(facts), "Failed transfers of the last run"), QStringList{"(none)"});
  }

  // Even with the whole of every data packet in the log file, the report quotes none of
  // their bytes, nor the log's path.
  void reportFromASessionHoldsNoFileContents() {
    LoggedSession run;
    QCOMPARE(run.Connection->StartLinkLog(run.LogPath().string(), {true}), 0);
    QVERIFY(run.Connect());
    QVERIFY(run.MoveTheFileBothWays());
    const QString report = ProblemReportText(SessionFacts(*run.Connection));

    const QStringList log = Section(report, "Link log, last 200 lines");
    // The report quotes at most RecentLineCount lines. A shorter log is quoted with all its lines,
    // hence the smaller of the two numbers.
    QCOMPARE(std::size_t(log.size()), std::min(LinkLog::RecentLineCount, FileLines(run.LogPath()).size()));
    // The two moves log 24 data packets. Asking for 12 leaves room for older ones to have dropped
    // out of the recent lines, while still proving that data packets were there to be hidden.
    QVERIFY(log.filter(QStringLiteral(" [file data]")).size() >= 12);
    // The bytes are looked for in both forms: as the log's hex text, where a packet's two leading
    // marks would read "ee ee", and as raw characters. Four marks in a row occur from a packet's
    // fifth byte on.
    QVERIFY(!report.contains(QLatin1String("ee ee")));
    QVERIFY(!report.contains(QString::fromLatin1(QByteArray(4, char(DataMark)))));
    QVERIFY(!report.contains(run.Logs.path()));
    QVERIFY(!report.contains(run.Pc.path()));
    // The link is up although USB shows nothing, as the simulated handheld is not a USB device.
    // The two lines are therefore independent of each other.
    QCOMPARE(Section(report, "Handheld"), (QStringList{"link: connected", "on USB: no handheld found"}));
    QCOMPARE(Section(report, "Versions").last(), QStringLiteral("USB: simulated handheld (no USB)"));
  }
};

// The waits need an application object with an event loop but no windows, so the guiless main is
// enough.
QTEST_GUILESS_MAIN(TestDiagnostics)
#include "test_diagnostics.moc"
