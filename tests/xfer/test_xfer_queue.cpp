// The transfer queue against the simulated handheld: start failures, the order of
// snapshots, abort, the watchdog, and the make-folder and delete exchanges.

#include <QtTest>

#include <filesystem>
#include <optional>
#include <string>

#include "TransferRig.h"

namespace fs = std::filesystem;

namespace {
// Stands in for the PC folder in the data rows, because those are built before the test function
// creates its rig and so before the folder's path is known. EntryText puts the real path in its
// place.
const QString PcFolderMark = "<pc>";

// A null text stands for an absent one; the PC folder mark for the rig's PC folder.
std::optional<std::string> EntryText(const QString& text, const TransferRig& rig) {
  // Null and empty differ here: a default QString becomes nullopt, while "" goes on as an empty
  // string. The rows "no name" and "empty name" depend on that difference.
  if (text.isNull()) return std::nullopt;
  QString filled = text;
  // Texts without the mark pass through unchanged, so handheld paths and plain file names can use
  // the same helper.
  filled.replace(PcFolderMark, QString::fromStdString(rig.PcFolder()));
  return filled.toStdString();
}

QString Repeated(char c, int count) { return QString(count, QChar(c)); }

std::string SnapshotName(const TransferStatus& status) { return status.FileName; }
}  // namespace

// Each test builds its own TransferRig, so no queue, card or fault setting carries over from one
// test or data row to the next. A slot ending in _data fills the table for the slot of the same
// name without that ending. Most tests queue entries on rig.Engine, let the rig pump until the
// engine is idle, then compare the state codes the engine left behind as snapshots.
class TestTransferQueue : public QObject {
  Q_OBJECT

 private slots:
  void startFailure_data();
  void startFailure();
  void pcPathLimit_data();
  void pcPathLimit();
  void secondOfThreeFailsToStart();
  void entryThatFailsToStartCountsOnce_data();
  void entryThatFailsToStartCountsOnce();
  void abortDropsWaitingEntries();
  void watchdogEndsSilentDownloadOfThree();
  void watchdogStopsWhenQueueRunsEmpty();
  void linkLossFailsTheRunAtOnce_data();
  void linkLossFailsTheRunAtOnce();
  void unacknowledgedMakeFolderTimesOut();
  void unacknowledgedRequestTimesOut_data();
  void unacknowledgedRequestTimesOut();
  void everyPacketRestartsTheWatchdog();
  void packetDeclinedWhileIdle();
  void longTextsShowEmpty();
  void makeFolderSendsFullPath();
  void deletesGoOneAtATime();
  void wrongAcknowledgementKeepsWaiting();
  void listingEntryTellsWhatTheFolderHolds();
  void strayPacketDuringListingIsPassedOver_data();
  void strayPacketDuringListingIsPassedOver();
  void endedCallbackHearsEachOutcome();
};

// Kind and expected state travel through the table as plain ints and are cast back in
// startFailure. Each row breaks one thing about an entry, so the expected state can be traced to
// that one cause.
void TestTransferQueue::startFailure_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("source");
  QTest::addColumn<QString>("dest");
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("code");

  const QString card = "gp:\\";
  const QString pc = PcFolderMark;
  // A null QString, which EntryText turns into an absent value rather than an empty one.
  const QString none;
  QTest::newRow("download, no name") << int(EntryKind::Download) << card << pc << none << int(EntryState::CannotStart);
  QTest::newRow("download, empty name") << int(EntryKind::Download) << card << pc << "" << int(EntryState::CannotStart);
  // "." names the folder itself and ".." its parent, so neither can be the name of a file to
  // write.
  QTest::newRow("download, name .") << int(EntryKind::Download) << card << pc << "." << int(EntryState::CannotStart);
  QTest::newRow("download, name ..") << int(EntryKind::Download) << card << pc << ".." << int(EntryState::CannotStart);
  QTest::newRow("download, name with /") << int(EntryKind::Download) << card << pc << "../ESCAPE"
                                         << int(EntryState::CannotStart);
  // The backslash parts folders in handheld paths, and in PC paths on Windows, so a name holding
  // one is refused just like a name with a slash.
  QTest::newRow("download, name with \\")
      << int(EntryKind::Download) << card << pc << "..\\ESCAPE" << int(EntryState::CannotStart);
  QTest::newRow("download, handheld path of 255") << int(EntryKind::Download) << card + Repeated('A', 247) + "\\" << pc
                                                  << "GAME.GXB" << int(EntryState::CannotStart);
  // TAKEN is a folder in the PC folder. The name itself is acceptable, so the entry gets as far as
  // opening its target and ends with OpenFailed instead of CannotStart.
  QTest::newRow("download onto a folder")
      << int(EntryKind::Download) << card << pc << "TAKEN" << int(EntryState::OpenFailed);
  QTest::newRow("upload, no name") << int(EntryKind::Upload) << pc << card << none << int(EntryState::CannotStart);
  QTest::newRow("upload, missing file") << int(EntryKind::Upload) << pc << card << "MISSING.BIN"
                                        << int(EntryState::OpenFailed);
  // HUGE.BIN holds 4294967306 bytes, that is 2^32 + 10. Cut to 32 bits this would be 10, exactly
  // the size the test announces, so the entry is refused only if the full size is looked at.
  QTest::newRow("upload of 4 GiB") << int(EntryKind::Upload) << pc << card << "HUGE.BIN"
                                   << int(EntryState::CannotStart);
  QTest::newRow("upload of a folder") << int(EntryKind::Upload) << pc << card << "TAKEN" << int(EntryState::OpenFailed);
  // The folder alone reaches the limit: 4 characters of "gp:\", 250 letters and the closing
  // backslash make 255. SMALL.BIN does exist, so a missing source cannot be the cause.
  QTest::newRow("upload, handheld folder of 255") << int(EntryKind::Upload) << pc << card + Repeated('A', 250) + "\\"
                                                  << "SMALL.BIN" << int(EntryState::CannotStart);
  QTest::newRow("make folder, no path") << int(EntryKind::MakeFolder) << pc << none << none
                                        << int(EntryState::CannotStart);
  // For a new folder the destination is the whole path: 4 + 251 = 255 characters, with no name to
  // add.
  QTest::newRow("make folder, path of 255")
      << int(EntryKind::MakeFolder) << pc << card + Repeated('A', 251) << none << int(EntryState::CannotStart);
  QTest::newRow("delete file, no name") << int(EntryKind::RemoveFile) << none << card << none
                                        << int(EntryState::CannotStart);
  QTest::newRow("delete folder, path of 255")
      << int(EntryKind::RemoveFolder) << none << card + Repeated('A', 247) + "\\"
      << "FOLDER" << int(EntryState::CannotStart);
  // The value is cast to EntryKind as it is. Source, destination and name would do for a download,
  // which leaves the kind as the only reason to refuse.
  QTest::newRow("unknown kind") << 0xFF << card << pc << "GAME.GXB" << int(EntryState::CannotStart);
}

// A lone entry that cannot start gives its start and its failure, sends nothing,
// creates nothing and leaves the engine idle.
void TestTransferQueue::startFailure() {
  QFETCH(int, kind);
  QFETCH(QString, source);
  QFETCH(QString, dest);
  QFETCH(QString, name);
  QFETCH(int, code);
  const auto state = EntryState(code);

  TransferRig rig;
  // All rows get the same files, whether they use them or not, so the rows differ in the entry
  // alone. MISSING.BIN is deliberately not among them.
  fs::create_directory(rig.PcPath("TAKEN"));
  WriteFileBytes(rig.PcPath("SMALL.BIN"), SampleBytes(10));
  // Sparse: its size does not fit the protocol's 32 bits, its low word is 10.
  WriteFileBytes(rig.PcPath("HUGE.BIN"), {});
  fs::resize_file(rig.PcPath("HUGE.BIN"), (std::uint64_t{1} << 32) + 10);
  WriteFileBytes(rig.CardPath("GAME.GXB"), SampleBytes(10));
  // Both folders are listed before the entry is queued, so the comparisons at the end show
  // anything created or removed on either side.
  const auto pcBefore = FolderContents(rig.PcFolder());
  const auto cardBefore = FolderContents(rig.Link.CardPath());
  // Packets are judged against this count, so whatever the handheld received while the rig was
  // being set up does not matter.
  const std::size_t sentBefore = rig.Handheld().PacketsReceived();

  // The size of 10 agrees with SMALL.BIN, GAME.GXB and the low word of HUGE.BIN. Nothing is pumped
  // before the checks that follow, so start, failure and end of the run must all be reported
  // before AddTransfer returns.
  rig.Engine.AddTransfer(EntryText(source, rig), EntryText(dest, rig), EntryText(name, rig),
                         static_cast<EntryKind>(kind), 10);

  // The run ends too, though nothing of it started: its progress dialog closes.
  QCOMPARE(rig.TakeCodes(), States({EntryState::Started, state, EntryState::QueueDone}));
  QCOMPARE(rig.Engine.QueueLength(), std::size_t{0});
  QCOMPARE(rig.Engine.CurrentState(), TransferEngine::stIdle);
  QVERIFY(!rig.Engine.WatchdogRunning());
  // Gives a packet sent by mistake time to reach the handheld; without pumping, the unchanged
  // count would prove little.
  rig.PumpFor(20);
  QCOMPARE(rig.Handheld().PacketsReceived(), sentBefore);
  QCOMPARE(FolderContents(rig.PcFolder()), pcBefore);
  // The row named "../ESCAPE" would write beside the PC folder, where the listing of that folder
  // would not show it.
  QVERIFY(!fs::exists(rig.PcFolder() + "../ESCAPE"));
  QCOMPARE(FolderContents(rig.Link.CardPath()), cardBefore);
}

// The two rows sit on either side of the limit: a full PC path of 254 characters is accepted, one
// of 255 is refused.
void TestTransferQueue::pcPathLimit_data() {
  QTest::addColumn<int>("length");
  QTest::addColumn<QList<int>>("codes");
  QTest::newRow("254 starts") << 254 << States({EntryState::Started, EntryState::SizeReceived, EntryState::QueueDone});
  QTest::newRow("255 does not") << 255 << States({EntryState::Started, EntryState::CannotStart, EntryState::QueueDone});
}

// Downloads into a folder whose name is padded until folder and file name together have exactly
// the wanted length.
void TestTransferQueue::pcPathLimit() {
  QFETCH(int, length);
  QFETCH(QList<int>, codes);

  TransferRig rig;
  const std::string name = "GAME.GXB";
  WriteFileBytes(rig.CardPath(name), SampleBytes(300));
  // The 1 is for the slash after the new folder. With a PC folder path of 40 characters and a
  // length of 254, the name gets 254 - 40 - 8 - 1 = 205 letters, and 40 + 205 + 1 + 8 is 254
  // again. The subtraction is unsigned, so the PC folder path must stay shorter than length - 9 or
  // the result wraps to a huge number.
  const std::size_t folderNameLength = length - rig.PcFolder().size() - name.size() - 1;
  const std::string folder = rig.PcFolder() + std::string(folderNameLength, 'd') + "/";
  fs::create_directory(folder);
  // Checks the padding itself, so a mistake in the sum above is not taken for a wrong limit in the
  // engine.
  QCOMPARE(folder.size() + name.size(), std::size_t(length));

  rig.Engine.AddTransfer("gp:\\", folder, name, EntryKind::Download, 300);
  QVERIFY(rig.RunUntilIdle());
  QCOMPARE(rig.TakeCodes(), codes);
  // The file must be there in the row that starts and absent in the other. The size is tested
  // before codes[1] is read.
  QCOMPARE(fs::exists(folder + name), codes.size() == 3 && codes[1] == int(EntryState::SizeReceived));
}

// The queue goes on past an entry that cannot start, and the count of waiting
// entries stays true.
void TestTransferQueue::secondOfThreeFailsToStart() {
  TransferRig rig;
  rig.Engine.AddTransfer(rig.PcFolder(), std::string("gp:\\FIRST"), std::nullopt, EntryKind::MakeFolder, 0);
  // A make-folder without a destination cannot start. It stands in the middle, so the engine meets
  // the failure when it moves on from FIRST, not inside AddTransfer.
  rig.Engine.AddTransfer(rig.PcFolder(), std::nullopt, std::nullopt, EntryKind::MakeFolder, 0);
  rig.Engine.AddTransfer(rig.PcFolder(), std::string("gp:\\THIRD"), std::nullopt, EntryKind::MakeFolder, 0);
  // The running entry counts as well: FIRST has already started, yet the length is 3.
  QCOMPARE(rig.Engine.QueueLength(), std::size_t{3});
  // Taking the codes also empties the snapshots, so the lists compared below begin with the second
  // entry.
  QCOMPARE(rig.TakeCodes(), States({EntryState::Started}));

  QVERIFY(rig.RunUntilIdle());
  const std::vector<TransferStatus> snapshots = rig.TakeSnapshots();
  QList<int> codes, queueCounts;
  QStringList folders;
  for (const TransferStatus& status : snapshots) {
    codes << int(status.State);
    queueCounts << status.QueueCount;
    folders << QString::fromStdString(status.DestDir);
  }
  QCOMPARE(codes, States({EntryState::Started, EntryState::CannotStart, EntryState::Started, EntryState::QueueDone}));
  // QueueCount tells how many entries wait behind the current one. THIRD waits while the second
  // entry starts and fails, giving 1 and 1; nothing waits behind THIRD, giving 0, and the end of
  // the run shows 0 too.
  QCOMPARE(queueCounts, QList<int>({1, 1, 0, 0}));
  // The absent destination shows as empty text, and the closing QueueDone still carries the folder
  // of the last entry.
  QCOMPARE(folders, QStringList({"", "", "gp:\\THIRD", "gp:\\THIRD"}));
  QVERIFY(fs::is_directory(rig.CardPath("FIRST")));
  QVERIFY(fs::is_directory(rig.CardPath("THIRD")));
}

void TestTransferQueue::entryThatFailsToStartCountsOnce_data() {
  QTest::addColumn<int>("failing");
  QTest::addColumn<QString>("how");
  // The failing entry is tried as first, middle and last, because it is met at different moments:
  // when the run begins, between two uploads, and just before the run ends.
  for (const int failing : {0, 1, 2}) {
    QTest::addRow("file %d of 3, source missing", failing + 1) << failing << "missing";
    QTest::addRow("file %d of 3, known failure", failing + 1) << failing << "known";
  }
}

// The run's figures count an entry that fails to start once, as one file ended and its
// bytes done: at every snapshot, not only where a bound would hide a second count.
void TestTransferQueue::entryThatFailsToStartCountsOnce() {
  QFETCH(int, failing);
  QFETCH(QString, how);
  TransferRig rig;
  const std::vector<std::string> names{"A.BIN", "B.BIN", "C.BIN"};
  // The sizes add up to the 7000 expected as the total. The bytes before each file are 0, 1000 and
  // 3000.
  const std::vector<std::uint32_t> sizes{1000, 2000, 4000};
  std::vector<TransferEntry> entries;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Only the "missing" rows leave the failing file out. In the "known" rows it is there and
    // readable, so the failure can come from KnownFailure alone.
    if (int(i) != failing || how != "missing") WriteFileBytes(rig.PcPath(names[i]), SampleBytes(sizes[i]));
    entries.emplace_back(rig.PcFolder(), std::string("gp:\\"), names[i], EntryKind::Upload, sizes[i]);
    if (int(i) == failing && how == "known") entries.back().KnownFailure = EntryState::FileInTheWay;
  }
  // Queued in one call, so the totals of 3 files and 7000 bytes hold from the first snapshot on.
  // Entries added one by one would let the totals grow during the run.
  rig.Engine.AddEntries(std::move(entries));
  QVERIFY(rig.RunUntilIdle());
  const std::vector<TransferStatus> snapshots = rig.TakeSnapshots();
  std::uint64_t before = 0;
  std::size_t file = 0;
  bool failed = false;
  for (const TransferStatus& status : snapshots) {
    QCOMPARE(status.FileCount, std::uint32_t{3});
    QCOMPARE(status.RunBytesTotal, std::uint64_t{7000});
    // The closing snapshot belongs to no single file, so the bounds below do not fit it; it is
    // checked after the loop.
    if (status.State == EntryState::QueueDone) break;
    // An upload can report Started again as it goes on. Only a snapshot with all its bytes still
    // left marks a new file.
    if (status.State == EntryState::Started && status.BytesLeft == status.TotalSize) {
      // The start of the next file: everything before it has ended, once.
      file = std::find(names.begin(), names.end(), std::string(status.FileName)) - names.begin();
      // Summed afresh for each file from the list of sizes. For C.BIN, at index 2, this gives 1000
      // + 2000 = 3000, with the failed entry's size included like the others.
      before = 0;
      for (std::size_t i = 0; i < file; ++i) before += sizes[i];
    }
    // FileNumber counts from 1 and RunEntriesEnded from 0: during C.BIN they are 3 and 2.
    QCOMPARE(status.FileNumber, std::uint32_t(file + 1));
    QCOMPARE(status.RunEntriesEnded, std::uint32_t(file));
    QVERIFY2(status.RunBytesDone >= before && status.RunBytesDone <= before + sizes[file],
             qPrintable(QStringLiteral("%1 bytes done in file %2").arg(status.RunBytesDone).arg(file + 1)));
    // The snapshot that reports the failure still shows the figures from before it. The failed
    // entry's bytes are added afterwards, and so first appear with the next file or at the end of
    // the run.
    if (status.State == EntryState::OpenFailed || status.State == EntryState::FileInTheWay) {
      QCOMPARE(int(file), failing);
      QCOMPARE(status.RunBytesDone, before);
      failed = true;
    }
  }
  // Without this the test would also pass if no failure had been reported, since the checks for it
  // would never have run.
  QVERIFY(failed);
  QCOMPARE(int(snapshots.back().State), int(EntryState::QueueDone));
  // No fourth file begins, so the number stays at 3 while the ended entries rise from 2 to 3. The
  // bytes reach 7000 even though one file was never sent.
  QCOMPARE(snapshots.back().FileNumber, std::uint32_t{3});
  QCOMPARE(snapshots.back().RunEntriesEnded, std::uint32_t{3});
  QCOMPARE(snapshots.back().RunBytesDone, std::uint64_t{7000});
}

// The running entry ends normally; the waiting ones go without a word.
void TestTransferQueue::abortDropsWaitingEntries() {
  TransferRig rig;
  for (const char* folder : {"gp:\\ONE", "gp:\\TWO", "gp:\\THREE"})
    rig.Engine.AddTransfer(rig.PcFolder(), std::string(folder), std::nullopt, EntryKind::MakeFolder, 0);
  // Called before any pumping, so ONE has started but is not yet acknowledged, and the other two
  // are still waiting.
  rig.Engine.AbortTransfers();
  QVERIFY(rig.RunUntilIdle());
  // One Started and one QueueDone: the dropped entries leave no snapshot of their own.
  QCOMPARE(rig.TakeCodes(), States({EntryState::Started, EntryState::QueueDone}));
  QVERIFY(fs::is_directory(rig.CardPath("ONE")));
  QVERIFY(!fs::exists(rig.CardPath("TWO")));
  QVERIFY(!fs::exists(rig.CardPath("THREE")));

  // An abort applies to the entries queued at that moment. The same engine must take and finish a
  // new one afterwards.
  rig.Engine.AddTransfer(rig.PcFolder(), std::string("gp:\\FOUR"), std::nullopt, EntryKind::MakeFolder, 0);
  QVERIFY(rig.RunUntilIdle());
  QCOMPARE(rig.TakeCodes(), States({EntryState::Started, EntryState::QueueDone}));
  QVERIFY(fs::is_directory(rig.CardPath("FOUR")));
}

// Fifteen silent ticks end the running download and report every waiting one; the
// file that was there before the download is left as it was.
void TestTransferQueue::watchdogEndsSilentDownloadOfThree() {
  TransferRig rig;
  const std::vector<std::string> names = {"ONE.BIN", "TWO.BIN", "THREE.BIN"};
  for (const std::string& name : names) WriteFileBytes(rig.CardPath(name), SampleBytes(100000));
  const std::vector<char> earlier = SampleBytes(77);
  // An earlier file of 77 bytes under the name of the first download, to show what a broken-off
  // download does to its target.
  WriteFileBytes(rig.PcPath("ONE.BIN"), earlier);

  // The handheld answers long enough for the data to be under way, then stops, so the time-out
  // strikes in the middle of a file. It must be set before the entries are queued.
  rig.Handheld().StaySilentFromPacket(40);
  for (const std::string& name : names)
    rig.Engine.AddTransfer("gp:\\", rig.PcFolder(), name, EntryKind::Download, 100000);
  rig.PumpFor(100);
  QCOMPARE(rig.Engine.CurrentState(), TransferEngine::stDownload);
  // Throws away the snapshots of the part that went well, so that whatever appears from here on
  // comes from the watchdog.
  rig.TakeSnapshots();

  // The ticks are given by hand, which spares the test the real waiting time. Fourteen must change
  // nothing; the next one ends the run.
  for (int tick = 1; tick < 15; ++tick) rig.Engine.WatchdogTimer();
  QVERIFY(rig.Engine.Snapshots().Empty());
  rig.Engine.WatchdogTimer();

  QList<int> codes;
  std::vector<std::string> reported;
  for (const TransferStatus& status : rig.TakeSnapshots()) {
    codes << int(status.State);
    reported.push_back(SnapshotName(status));
  }
  // The two waiting downloads are reported as timed out without a Started before it, since they
  // were never begun.
  QCOMPARE(codes, States({EntryState::TimedOut, EntryState::TimedOut, EntryState::TimedOut, EntryState::QueueDone}));
  // The last snapshot is the QueueDone of the run, not an entry, so its name is left out of the
  // comparison.
  QCOMPARE(std::vector<std::string>(reported.begin(), reported.end() - 1), names);
  QVERIFY(!rig.Engine.WatchdogRunning());
  QCOMPARE(rig.Engine.CurrentState(), TransferEngine::stIdle);
  QCOMPARE(rig.Engine.QueueLength(), std::size_t{0});
  // Neither a partial file nor a temporary one may remain beside the earlier ONE.BIN.
  QCOMPARE(FolderContents(rig.PcFolder()), std::vector<std::string>({"ONE.BIN"}));
  QCOMPARE(FileBytes(rig.PcPath("ONE.BIN")), earlier);
}

void TestTransferQueue::linkLossFailsTheRunAtOnce_data() {
  QTest::addColumn<int>("dropAfter");
  // The path packet's write fails inside the engine's own send; later, a read fails
  // while the link is polled.
  QTest::newRow("while the engine sends") << 1;
  QTest::newRow("during the data") << 40;
}

// The entry in flight and those behind it fail with the disconnection at once, not
// after the watchdog's fifteen seconds; the link comes back with the handheld.
void TestTransferQueue::linkLossFailsTheRunAtOnce() {
  QFETCH(int, dropAfter);
  TransferRig rig;
  const std::vector<std::string> names = {"ONE.BIN", "TWO.BIN", "THREE.BIN"};
  for (const std::string& name : names) WriteFileBytes(rig.CardPath(name), SampleBytes(100000));
  const std::vector<char> earlier = SampleBytes(77);
  WriteFileBytes(rig.PcPath("ONE.BIN"), earlier);

  // Set before the first AddTransfer, because in the row with 1 the link is already lost while
  // that call is sending.
  rig.Handheld().DropOffBusAfterPacket(dropAfter);
  for (const std::string& name : names)
    rig.Engine.AddTransfer("gp:\\", rig.PcFolder(), name, EntryKind::Download, 100000);
  // No watchdog tick is given by hand here, so the end of the run has to come from the lost link.
  QVERIFY(rig.RunUntilIdle(2000));
  QVERIFY(!rig.Link.Comm.Connected());
  QVERIFY(!rig.Link.Failures.empty());

  QList<int> codes = rig.TakeCodes();
  // How many starts and sizes were reported depends on when the link broke. With those removed,
  // both rows must show the same rest: one disconnection for each entry, then the end of the run.
  codes.removeAll(int(EntryState::Started));
  codes.removeAll(int(EntryState::SizeReceived));
  QCOMPARE(codes, States({EntryState::Disconnected, EntryState::Disconnected, EntryState::Disconnected,
                          EntryState::QueueDone}));
  QVERIFY(!rig.Engine.WatchdogRunning());
  QCOMPARE(FolderContents(rig.PcFolder()), std::vector<std::string>({"ONE.BIN"}));
  QCOMPARE(FileBytes(rig.PcPath("ONE.BIN")), earlier);

  // The handheld must be back on the bus before Connect can find it. The engine is the same one
  // that saw the loss, so this also shows that nothing of the failed run holds it up.
  rig.Handheld().PlugIn();
  QVERIFY(rig.Link.Connect());
  rig.Engine.AddTransfer("gp:\\", rig.PcFolder(), std::string("TWO.BIN"), EntryKind::Download, 100000);
  QVERIFY(rig.RunUntilIdle());
  QCOMPARE(FileBytes(rig.PcPath("TWO.BIN")), FileBytes(rig.CardPath("TWO.BIN")));
}

// No false time-out after a run that went well.
void TestTransferQueue::watchdogStopsWhenQueueRunsEmpty() {
  TransferRig rig;
  WriteFileBytes(rig.CardPath("GAME.GXB"), SampleBytes(5000));
  rig.Engine.AddTransfer("gp:\\", rig.PcFolder(), std::string("GAME.GXB"), EntryKind::Download, 5000);
  // The watchdog must run from the moment the entry starts, before the handheld has answered
  // anything.
  QVERIFY(rig.Engine.WatchdogRunning());
  QVERIFY(rig.RunUntilIdle());
  QCOMPARE(rig.TakeCodes().last(), int(EntryState::QueueDone));
  QVERIFY(!rig.Engine.WatchdogRunning());
}

// A make-folder the handheld never acknowledges must not hold the queue for ever.
void TestTransferQueue::unacknowledgedMakeFolderTimesOut() {
  TransferRig rig;
  // Silent from the first packet on, so not even the command is answered.
  rig.Handheld().StaySilentFromPacket(1);
  rig.Engine.AddTransfer(rig.PcFolder(), std::string("gp:\\NEW"), std::nullopt, EntryKind::MakeFolder, 0);
  rig.PumpFor(30);
  QVERIFY(rig.Engine.WatchdogRunning());
  for (int tick = 0; tick < 15; ++tick) rig.Engine.WatchdogTimer();
  QCOMPARE(rig.TakeCodes(), States({EntryState::Started, EntryState::TimedOut, EntryState::QueueDone}));
  QCOMPARE(rig.Engine.CurrentState(), TransferEngine::stIdle);
  QVERIFY(!rig.Engine.WatchdogRunning());
}

void TestTransferQueue::unacknowledgedRequestTimesOut_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("dest");
  QTest::addColumn<QString>("name");
  // The null QString makes EntryText pass no name; for this kind the destination is already the
  // full path.
  QTest::newRow("make folder") << int(EntryKind::MakeFolder) << "gp:\\NEW" << QString();
  QTest::newRow("delete file") << int(EntryKind::RemoveFile) << "gp:\\" << QStringLiteral("OLD.BIN");
  QTest::newRow("delete folder") << int(EntryKind::RemoveFolder) << "gp:\\" << QStringLiteral("OLD");
}

// The watchdog runs for every kind that waits for the handheld: an unacknowledged
// request times out on the fifteenth tick and frees the queue for the next entry.
void TestTransferQueue::unacknowledgedRequestTimesOut() {
  QFETCH(int, kind);
  QFETCH(QString, dest);
  QFETCH(QString, name);
  TransferRig rig;
  // Both targets exist in every row, so the requests to delete name something real and the silence
  // is the only thing wrong.
  fs::create_directory(rig.CardPath("OLD"));
  WriteFileBytes(rig.CardPath("OLD.BIN"), SampleBytes(10));
  rig.Handheld().StaySilentFromPacket(1);
  rig.Engine.AddTransfer(std::nullopt, dest.toStdString(), EntryText(name, rig), EntryKind(kind), 0);
  rig.PumpFor(30);
  QVERIFY(rig.Engine.WatchdogRunning());
  for (int tick = 1; tick < 15; ++tick) rig.Engine.WatchdogTimer();
  // After fourteen ticks the entry in flight is still counted. The fifteenth ends it and brings
  // the length to 0.
  QCOMPARE(rig.Engine.QueueLength(), std::size_t{1});
  rig.Engine.WatchdogTimer();
  QCOMPARE(rig.TakeCodes(), States({EntryState::Started, EntryState::TimedOut, EntryState::QueueDone}));
  QCOMPARE(rig.Engine.QueueLength(), std::size_t{0});
  QVERIFY(!rig.Engine.WatchdogRunning());

  // The handheld answers again. Deleting OLD.BIN then shows that the timed-out request left no
  // state behind that would block or confuse the next entry.
  rig.Handheld().ClearFaults();
  rig.Engine.AddTransfer(std::nullopt, std::string("gp:\\"), std::string("OLD.BIN"), EntryKind::RemoveFile, 0);
  QVERIFY(rig.RunUntilIdle());
  QCOMPARE(rig.TakeCodes(), States({EntryState::Started, EntryState::QueueDone}));
  QVERIFY(!fs::exists(rig.CardPath("OLD.BIN")));
}

// A transfer that keeps being answered never times out, however many ticks it lasts.
void TestTransferQueue::everyPacketRestartsTheWatchdog() {
  TransferRig rig;
  WriteFileBytes(rig.CardPath("GAME.GXB"), SampleBytes(20000));
  rig.Engine.AddTransfer("gp:\\", rig.PcFolder(), std::string("GAME.GXB"), EntryKind::Download, 20000);
  // Five rounds of 14 ticks make 70, far beyond the limit of fifteen, but a new packet from the
  // handheld comes before each round. The file must be large enough to need at least five more
  // answers, or RunUntil fails.
  for (int round = 0; round < 5; ++round) {
    const std::size_t answered = rig.Handheld().PacketsSent();
    QVERIFY(rig.RunUntil([&] { return rig.Handheld().PacketsSent() > answered; }));
    for (int tick = 0; tick < 14; ++tick) rig.Engine.WatchdogTimer();
  }
  QVERIFY(rig.RunUntilIdle());
  const QList<int> codes = rig.TakeCodes();
  QVERIFY(!codes.contains(int(EntryState::TimedOut)));
  QCOMPARE(codes.last(), int(EntryState::QueueDone));
  QCOMPARE(FileBytes(rig.PcPath("GAME.GXB")), FileBytes(rig.CardPath("GAME.GXB")));
}

// With no entry under way, HandlePacket returns false to say that the packet was not taken, and
// the stray acknowledgement leaves no snapshot.
void TestTransferQueue::packetDeclinedWhileIdle() {
  TransferRig rig;
  const Packet acknowledgement = MakeCommandPacket(gpMakeFolderDone);
  QVERIFY(!rig.Engine.HandlePacket(acknowledgement.data()));
  QVERIFY(rig.Engine.Snapshots().Empty());
}

void TestTransferQueue::longTextsShowEmpty() {
  TransferRig rig;
  // 254 characters is the longest text a snapshot shows. One character more and the field is left
  // empty, not cut short.
  const std::string shown(254, 's');
  const std::string hidden(255, 'h');
  rig.Engine.AddTransfer(shown, std::string("gp:\\NEW"), std::nullopt, EntryKind::MakeFolder, 0);
  rig.Engine.AddTransfer(hidden, std::string("gp:\\OTHER"), std::nullopt, EntryKind::MakeFolder, 0);
  QVERIFY(rig.RunUntilIdle());
  const std::vector<TransferStatus> snapshots = rig.TakeSnapshots();
  // Two starts and the end of the run. A failure to start would add a fourth snapshot, so the long
  // source text does not stop a make-folder; it is only not shown.
  QCOMPARE(snapshots.size(), std::size_t{3});
  QCOMPARE(std::string(snapshots[0].SourceDir), shown);
  QCOMPARE(std::string(snapshots[1].SourceDir), std::string());
  QCOMPARE(std::string(snapshots[1].DestDir), std::string("gp:\\OTHER"));
}

void TestTransferQueue::makeFolderSendsFullPath() {
  TransferRig rig;
  // The parent folder has to be there already, as the request names one new folder inside it.
  fs::create_directory(rig.CardPath("GAMES"));
  rig.Handheld().RecordPackets(true);
  rig.Engine.AddTransfer(rig.PcFolder(), std::string("gp:\\GAMES\\NEW"), std::nullopt, EntryKind::MakeFolder, 0);
  QVERIFY(rig.RunUntilIdle());

  const std::vector<Packet> sent = rig.Handheld().RecordedPackets();
  QCOMPARE(sent.size(), std::size_t{2});
  // The command goes first and the path follows in a packet of its own. The path is the
  // destination as given, not only its last part.
  QCOMPARE(sent[0], MakeCommandPacket(gpMakeFolder));
  QCOMPARE(sent[1], *MakeStringPacket("gp:\\GAMES\\NEW"));
  QCOMPARE(rig.TakeCodes(), States({EntryState::Started, EntryState::QueueDone}));
  QVERIFY(fs::is_directory(rig.CardPath("GAMES") / "NEW"));
}

// Each request waits for the acknowledgement of the one before.
void TestTransferQueue::deletesGoOneAtATime() {
  TransferRig rig;
  fs::create_directory(rig.CardPath("OLD"));
  WriteFileBytes(rig.CardPath("A.BIN"), SampleBytes(10));
  WriteFileBytes(rig.CardPath("B.BIN"), SampleBytes(10));
  rig.Handheld().RecordPackets(true);

  rig.Engine.AddTransfer(std::nullopt, std::string("gp:\\"), std::string("A.BIN"), EntryKind::RemoveFile, 0);
  rig.Engine.AddTransfer(std::nullopt, std::string("gp:\\"), std::string("OLD"), EntryKind::RemoveFolder, 0);
  rig.Engine.AddTransfer(std::nullopt, std::string("gp:\\"), std::string("B.BIN"), EntryKind::RemoveFile, 0);
  // Nothing has been pumped yet, so the handheld has recorded only the first command. Neither the
  // path of A.BIN nor the two later requests have gone out.
  QCOMPARE(rig.Handheld().RecordedPackets(), std::vector<Packet>({MakeCommandPacket(gpDeleteFile)}));

  QVERIFY(rig.RunUntilIdle());
  // Reading the recorded packets does not clear them, so the list starts again with the command
  // seen above. Each command is followed by its own path before the next one appears, in the order
  // of queueing.
  QCOMPARE(rig.Handheld().RecordedPackets(),
           std::vector<Packet>({MakeCommandPacket(gpDeleteFile), *MakeStringPacket("gp:\\A.BIN"),
                                MakeCommandPacket(gpDeleteFolder), *MakeStringPacket("gp:\\OLD"),
                                MakeCommandPacket(gpDeleteFile), *MakeStringPacket("gp:\\B.BIN")}));
  QCOMPARE(rig.TakeCodes(),
           States({EntryState::Started, EntryState::Started, EntryState::Started, EntryState::QueueDone}));
  QVERIFY(FolderContents(rig.Link.CardPath()).empty());
}

// A listing waits its turn in the queue like any exchange, and hands its entries and
// the card's space to whoever queued it.
void TestTransferQueue::listingEntryTellsWhatTheFolderHolds() {
  TransferRig rig;
  fs::create_directories(rig.CardPath("GAMES") / "SUB");
  WriteFileBytes(rig.CardPath("GAMES") / "A.GXB", SampleBytes(1234));
  WriteFileBytes(rig.PcPath("X.BIN"), SampleBytes(10));
  // An upload is queued first, so the listing really has to wait for another exchange to end.
  rig.Engine.AddTransfer(rig.PcFolder(), std::string("gp:\\"), std::string("X.BIN"), EntryKind::Upload, 10);
  // Stays empty unless the callback is called. The callback holds it by reference, so it must
  // outlive the entry.
  std::optional<EntryOutcome> heard;
  // A listing names its folder as the source, unlike make-folder and delete, which use the
  // destination.
  TransferEntry listing(std::string("gp:\\GAMES\\"), std::nullopt, std::nullopt, EntryKind::ListFolder, 0);
  listing.Ended = [&](const EntryOutcome& outcome) { heard = outcome; };
  rig.Engine.AddEntry(std::move(listing));
  QVERIFY(rig.RunUntilIdle());
  QVERIFY(heard);
  QCOMPARE(heard->Result, EntryOutcome::Done);
  QStringList names;
  for (const ListingEntry& entry : heard->Listed)
    names << QString::fromStdString(entry.Name) + (entry.IsFolder ? "/" : "") + QString::number(entry.Size);
  // Each text is the name, a slash for a folder, then the size: A.GXB with 1234 bytes gives
  // "A.GXB1234" and the folder SUB gives "SUB/0". The handheld's "." and ".." are handed on as
  // folders too.
  QCOMPARE(names, (QStringList{"./0", "../0", "A.GXB1234", "SUB/0"}));
  QVERIFY(heard->Space.Total > heard->Space.Free);
  // Three starts for two entries: the upload reports Started twice, once at its start and once as
  // it goes on, and the listing once.
  QCOMPARE(rig.TakeCodes(),
           States({EntryState::Started, EntryState::Started, EntryState::Started, EntryState::QueueDone}));
}

void TestTransferQueue::strayPacketDuringListingIsPassedOver_data() {
  QTest::addColumn<int>("step");
  // The PC's packets: the request, the path, "next" for ".", "..", A.GXB and SUB, and
  // the space request.
  for (int step = 1; step <= 7; ++step) QTest::addRow("after packet %d", step) << step;
}

// A packet no listing waits for (a late answer to an earlier request) is passed over,
// as the card pane's listing passes it over: the listing takes the answers that follow
// it, and the PC sends exactly what a clean listing sends.
void TestTransferQueue::strayPacketDuringListingIsPassedOver() {
  QFETCH(int, step);
  TransferRig rig;
  fs::create_directories(rig.CardPath("GAMES") / "SUB");
  WriteFileBytes(rig.CardPath("GAMES") / "A.GXB", SampleBytes(1234));
  rig.Handheld().RecordPackets(true);
  // An acknowledgement for a make-folder, which answers nothing a listing asks at any step.
  rig.Handheld().SendStrayPacketAt(std::size_t(step), MakeCommandPacket(gpMakeFolderDone));
  std::optional<EntryOutcome> heard;
  TransferEntry listing(std::string("gp:\\GAMES\\"), std::nullopt, std::nullopt, EntryKind::ListFolder, 0);
  listing.Ended = [&](const EntryOutcome& outcome) { heard = outcome; };
  rig.Engine.AddEntry(std::move(listing));
  QVERIFY(rig.RunUntilIdle());
  // Pumps on after the end, so that an extra packet provoked by the stray one would still be
  // recorded and spoil the comparison below.
  rig.PumpFor(30);
  QVERIFY(heard);
  QCOMPARE(heard->Result, EntryOutcome::Done);
  QStringList names;
  for (const ListingEntry& entry : heard->Listed) names << QString::fromStdString(entry.Name);
  QCOMPARE(names, (QStringList{".", "..", "A.GXB", "SUB"}));
  QCOMPARE(rig.TakeCodes(), States({EntryState::Started, EntryState::QueueDone}));
  const Packet next = MakeCommandPacket(gpNext);
  // Seven packets whatever the step: the request, its path, one "next" for each of the four
  // entries, and the request for the free space. An extra "next" sent in reply to the stray packet
  // would show here.
  QCOMPARE(rig.Handheld().RecordedPackets(),
           std::vector<Packet>({MakeCommandPacket(gpListFolder), *MakeStringPacket("gp:\\GAMES\\"), next, next, next,
                                next, MakeCommandPacket(gpGetFreeSpace)}));
  // Four entries, their end, the space, and the stray packet.
  QCOMPARE(rig.Handheld().PacketsSent(), std::size_t{7});
}

// Done only for an entry that ended well; a known failure sends nothing; an abort
// tells the entries it drops.
void TestTransferQueue::endedCallbackHearsEachOutcome() {
  TransferRig rig;
  for (const char* name : {"A.BIN", "B.BIN", "C.BIN"}) WriteFileBytes(rig.CardPath(name), SampleBytes(100));
  rig.Handheld().RecordPackets(true);
  QList<int> results;
  QList<int> statuses;
  // Builds an entry whose callback adds one result and one status to the lists, so the position in
  // both lists is the order in which the entries ended. The lists are held by reference and must
  // live as long as the entries.
  const auto entry = [&](const char* name, EntryKind kind) {
    TransferEntry made(std::string("gp:\\"), rig.PcFolder(), std::string(name), kind, 100);
    made.Ended = [&](const EntryOutcome& outcome) {
      results << outcome.Result;
      // -1 stands for an outcome without a failure state, which keeps both lists the same length.
      statuses << (outcome.Failure ? int(*outcome.Failure) : -1);
    };
    return made;
  };
  std::vector<TransferEntry> entries;
  entries.push_back(entry("A.BIN", EntryKind::Download));
  entries.push_back(entry("TAKEN", EntryKind::Download));
  // The failure is fixed before the entry is queued, so the engine has only to report it when its
  // turn comes.
  entries.back().KnownFailure = EntryState::FolderInTheWay;
  entries.push_back(entry("B.BIN", EntryKind::Download));
  entries.push_back(entry("C.BIN", EntryKind::Download));
  rig.Engine.AddEntries(std::move(entries));
  // B runs to its end; C, behind it, is dropped.
  QVERIFY(rig.RunUntil([&] { return results.size() == 2; }));
  // Two results are in at this point, A.BIN done and TAKEN failed. B.BIN is under way and may
  // finish; C.BIN is still waiting.
  rig.Engine.AbortTransfers();
  QVERIFY(rig.RunUntilIdle());
  QCOMPARE(results, (QList<int>{EntryOutcome::Done, EntryOutcome::Failed, EntryOutcome::Done, EntryOutcome::Dropped}));
  // Index 1 is TAKEN, and its callback receives the very state that was set as its known failure.
  QCOMPARE(statuses[1], int(EntryState::FolderInTheWay));
  QVERIFY(fs::exists(rig.PcPath("A.BIN")));
  QVERIFY(!fs::exists(rig.PcPath("TAKEN")));
  // The known failure sent nothing: no path names it.
  for (const Packet& packet : rig.Handheld().RecordedPackets())
    QVERIFY(std::string(reinterpret_cast<const char*>(packet.data()) + 1, packet[0]) != "gp:\\TAKEN");
}

void TestTransferQueue::wrongAcknowledgementKeepsWaiting() {
  TransferRig rig;
  fs::create_directory(rig.CardPath("OLD"));
  // The request to delete a folder is answered with the acknowledgement for a deleted file.
  rig.Handheld().AnswerNextWith(MakeCommandPacket(gpDeleteFileDone));
  rig.Engine.AddTransfer(std::nullopt, std::string("gp:\\"), std::string("OLD"), EntryKind::RemoveFolder, 0);
  // The engine must still be waiting when the limit is reached, so false is the expected result
  // here.
  QVERIFY(!rig.RunUntilIdle(100));
  // The wrong answer is reported, but it neither ends the entry nor fails it: the state below is
  // still that of the folder deletion.
  QCOMPARE(rig.TakeCodes(), States({EntryState::Started, EntryState::UnexpectedReply}));
  QCOMPARE(rig.Engine.CurrentState(), TransferEngine::stDeleteFolder);

  // Handing over the right acknowledgement directly ends the entry. HandlePacket returns true
  // because this time the packet was awaited.
  const Packet acknowledgement = MakeCommandPacket(gpDeleteFolderDone);
  QVERIFY(rig.Engine.HandlePacket(acknowledgement.data()));
  QCOMPARE(rig.TakeCodes(), States({EntryState::QueueDone}));
  QCOMPARE(rig.Engine.CurrentState(), TransferEngine::stIdle);
}

// The guiless form makes a QCoreApplication, so the tests run without a display. The class is
// declared in a source file, not a header, so the moc output has to be included below it.
QTEST_GUILESS_MAIN(TestTransferQueue)
#include "EntryStates.h"
#include "test_xfer_queue.moc"
