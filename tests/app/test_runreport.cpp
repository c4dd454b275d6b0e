// The closing line of a run, from the snapshots the engine reports, in the orders the
// engine reports them: failures mid-run, at the end, at the start, by the watchdog;
// and the line as each language puts its failures together.

#include <QTest>

#include "RunReport.h"
#include "TransferEngine.h"
#include "UiLanguage.h"

namespace {
// One engine report in short form. A row of the tables below is a list of these, and Make turns
// each into the TransferStatus that RunReport takes. The last two fields have defaults, so most
// rows give only four values.
struct Snapshot {
  EntryState State;
  // For a listing this is the folder's path below the card's root, such as GAME\SUB, and not a
  // file name.
  const char* FileName;
  // The entries still waiting behind this one: three queued files start with 2, 1 and 0 where
  // nothing fails.
  std::int32_t QueueCount;
  EntryKind Kind;
  // Tells an upload's progress from a new entry. In the progress row A reports 2048, 1024 and 0
  // with one entry waiting, then 2048 again with none waiting: that is the second A, so the total
  // is two.
  std::uint32_t BytesLeft = 0;
  // Set for an upload cut short once its size has gone out. The closing text then adds the card
  // file's full path, gp:\BIG.BIN in the row that uses it.
  bool InDoubt = false;
};
using Run = QList<Snapshot>;

TransferStatus Make(const Snapshot& snapshot) {
  TransferStatus status;
  status.FileName = snapshot.FileName;
  status.DestDir = "gp:\\";
  // A listing names the card folder it reads.
  if (snapshot.Kind == EntryKind::ListFolder) {
    // GAME\SUB becomes gp:\GAME\SUB\. The other two names are cleared, so the report can name a
    // failed listing only by its source folder.
    status.SourceDir = std::string("gp:\\") + snapshot.FileName + "\\";
    status.FileName.clear();
    status.DestDir.clear();
  }
  status.UploadCutShort = snapshot.InDoubt;
  status.State = snapshot.State;
  status.QueueCount = snapshot.QueueCount;
  status.Kind = snapshot.Kind;
  status.BytesLeft = snapshot.BytesLeft;
  return status;
}
}  // namespace

// QTest keeps table values in a QVariant, which needs the type declared. The macro specialises a
// Qt template, so it must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Run)

class TestRunReport : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs a run's reports, in order, with the whole closing line. The total in "1 of 3"
  // is nowhere in the reports: RunReport has to work it out from the entries it sees.
  void closingText_data() {
    QTest::addColumn<Run>("run");
    QTest::addColumn<QString>("closing");
    constexpr EntryKind up = EntryKind::Upload;
    constexpr EntryKind down = EntryKind::Download;

    // The closing QueueDone repeats the last entry's name and count, and must not be taken for a
    // third entry.
    QTest::newRow("all went through") << Run{{EntryState::Started, "A", 1, up},
                                             {EntryState::Started, "B", 0, up},
                                             {EntryState::QueueDone, "B", 0, up}}
                                      << "Done.";
    // C starts with the same waiting count as B, so the count alone does not show that a new entry
    // has begun.
    QTest::newRow("the middle one of three cannot be read") << Run{{EntryState::Started, "A", 2, up},
                                                                   {EntryState::Started, "B", 1, up},
                                                                   {EntryState::OpenFailed, "B", 1, up},
                                                                   {EntryState::Started, "C", 1, up},
                                                                   {EntryState::QueueDone, "C", 0, up}}
                                                            << "Done. 1 of 3 failed: 'B' could not be opened on the PC";
    // The same kind of failure is worded by direction: a download's file trouble is one of writing
    // on the PC, while the upload above could not be opened there.
    QTest::newRow("the last one fails while it runs")
        << Run{{EntryState::Started, "SAVE.DAT", 0, down},
               {EntryState::FileIoFailed, "SAVE.DAT", 0, down},
               {EntryState::QueueDone, "SAVE.DAT", 0, down}}
        << "Done. 1 of 1 failed: 'SAVE.DAT' could not be written on the PC";
    QTest::newRow("the handheld fails an upload, the next one goes on")
        << Run{{EntryState::Started, "A", 1, up},
               {EntryState::DeviceFailed, "A", 1, up},
               {EntryState::Started, "B", 0, up},
               {EntryState::QueueDone, "B", 0, up}}
        << "Done. 1 of 2 failed: 'A' failed on the handheld";
    // No QueueDone follows here: the closing line must be complete right after CannotStart.
    QTest::newRow("a lone entry that cannot start")
        << Run{{EntryState::Started, "A", 0, down}, {EntryState::CannotStart, "A", 0, down}}
        << "Done. 1 of 1 failed: 'A' could not be started: its name, path or size is not usable";
    // The next start must clear the earlier failure; if it were carried over, the line would read
    // "1 of 2 failed".
    QTest::newRow("a run after a lone failure starts afresh") << Run{{EntryState::Started, "A", 0, down},
                                                                     {EntryState::CannotStart, "A", 0, down},
                                                                     {EntryState::Started, "B", 0, down},
                                                                     {EntryState::QueueDone, "B", 0, down}}
                                                              << "Done.";
    // B and C never start, so their timeouts must count them as entries and as failures at once. A
    // has already been counted at its start, which makes three of three and not four.
    QTest::newRow("the watchdog drops the running entry and the queued ones")
        << Run{{EntryState::Started, "A", 2, down},
               {EntryState::TimedOut, "A", 2, down},
               {EntryState::TimedOut, "B", 1, down},
               {EntryState::TimedOut, "C", 0, down},
               {EntryState::QueueDone, "C", 0, down}}
        << "Done. 3 of 3 failed: 'A' got no answer from the handheld; 'B' got no answer from the handheld; "
           "'C' got no answer from the handheld";
    // An upload's progress carries the start's code; the same file queued twice is two entries.
    QTest::newRow("an upload's progress, then the same file again")
        << Run{{EntryState::Started, "A", 1, up, 2048}, {EntryState::Started, "A", 1, up, 1024},
               {EntryState::Started, "A", 1, up, 0},    {EntryState::Started, "A", 0, up, 2048},
               {EntryState::Refused, "A", 0, up, 2048}, {EntryState::QueueDone, "A", 0, up, 0}}
        << "Done. 1 of 2 failed: 'A' was refused by the handheld";
    // A folder copy's walk of the card is part of its run: its listings count as entries
    // only where they fail.
    constexpr EntryKind list = EntryKind::ListFolder;
    // Both listings reach the report as Started, just like the files, and only their kind tells
    // them apart.
    QTest::newRow("a walk, then the copy") << Run{{EntryState::Started, "GAME", 0, list},
                                                  {EntryState::Started, "GAME\\SUB", 0, list},
                                                  {EntryState::Started, "A", 1, down},
                                                  {EntryState::Started, "B", 0, down},
                                                  {EntryState::QueueDone, "B", 0, down}}
                                           << "Done.";
    // The two entries are the failed listing and A; the listing of GAME went through and is left
    // out.
    QTest::newRow("a folder of the walk not listed")
        << Run{{EntryState::Started, "GAME", 0, list},
               {EntryState::Started, "GAME\\SUB", 0, list},
               {EntryState::TimedOut, "GAME\\SUB", 0, list},
               {EntryState::Started, "A", 0, down},
               {EntryState::QueueDone, "A", 0, down}}
        << "Done. 1 of 2 failed: 'gp:\\GAME\\SUB\\' got no answer from the handheld";
    // An upload cut short after its size went out: the card file is named.
    QTest::newRow("an upload the handheld may still be finishing")
        << Run{{EntryState::Started, "BIG.BIN", 0, up, 1500},
               {EntryState::TimedOut, "BIG.BIN", 0, up, 476, true},
               {EntryState::QueueDone, "BIG.BIN", 0, up}}
        << "Done. 1 of 1 failed: 'BIG.BIN' got no answer from the handheld; gp:\\BIG.BIN may be incomplete on the "
           "card: "
           "delete it or copy it again";
    // The engine keeps waiting for the right answer: not a failure.
    QTest::newRow("a wrong answer to a folder request")
        << Run{{EntryState::Started, "", 0, EntryKind::MakeFolder},
               {EntryState::UnexpectedReply, "", 0, EntryKind::MakeFolder},
               {EntryState::QueueDone, "", 0, EntryKind::MakeFolder}}
        << "Done.";
  }

  void closingText() {
    QFETCH(Run, run);
    QFETCH(QString, closing);
    RunReport report;
    for (const Snapshot& snapshot : run) report.Record(Make(snapshot));
    QCOMPARE(report.ClosingText(), closing);
    // The expected flag is read off the expected text, so it is true only for the row with the
    // unfinished upload and is checked as false in the others.
    QCOMPARE(report.CardFilesInDoubt(), closing.contains(QLatin1String("may be incomplete")));
  }

  // The same run is worded in five languages, with the whole line compared, so the order of the
  // counts and the joining marks are covered along with the words.
  void closingTextInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("closing");
    // The count ends its sentence: no colon inside a colon.
    QTest::newRow("ko") << "ko"
                        << QStringLiteral(
                               "완료했습니다. 2개 중 2개가 실패했습니다. 'A': 게임기에서 응답이 없습니다; "
                               "'B': 게임기에서 응답이 없습니다");
    // Japanese ends each failure as a sentence of its own, so no semicolon joins them. The last
    // one has no full stop, as in the other languages.
    QTest::newRow("ja") << "ja"
                        << QStringLiteral(
                               "完了しました。2 個中 2 個が失敗しました。'A' は本体から応答がありませんでした。"
                               "'B' は本体から応答がありませんでした");
    // French sets a no-break space before the colon and the semicolon; an ordinary space there
    // would fail the comparison.
    QTest::newRow("fr") << "fr"
                        << QStringLiteral(
                               "Terminé. 2 sur 2 en échec\u00a0: 'A' n'a reçu aucune réponse de la console\u00a0; "
                               "'B' n'a reçu aucune réponse de la console");
    QTest::newRow("de") << "de"
                        << QStringLiteral(
                               "Fertig. 2 von 2 fehlgeschlagen: 'A' erhielt keine Antwort vom Handheld; "
                               "'B' erhielt keine Antwort vom Handheld");
    QTest::newRow("es") << "es"
                        << QStringLiteral(
                               "Terminado. 2 de 2 fallidos: 'A' no recibió respuesta de la consola; "
                               "'B' no recibió respuesta de la consola");
  }

  void closingTextInEachLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, closing);
    // The language is set on the application object, so one must exist; the main at the end of the
    // file makes it.
    SpeakLanguage(*QCoreApplication::instance(), language);
    RunReport report;
    // Two failures are the least that shows how they are joined. B times out without having
    // started, so the count must still come to 2 of 2.
    for (const Snapshot& snapshot : Run{{EntryState::Started, "A", 1, EntryKind::Download},
                                        {EntryState::TimedOut, "A", 1, EntryKind::Download},
                                        {EntryState::TimedOut, "B", 0, EntryKind::Download},
                                        {EntryState::QueueDone, "B", 0, EntryKind::Download}})
      report.Record(Make(snapshot));
    // The text is taken while the language is still in force and compared only later.
    const QString said = report.ClosingText();
    // English comes back before the comparison, because a failing QCOMPARE returns at once and
    // would leave the language set for whatever runs next.
    SpeakLanguage(*QCoreApplication::instance(), QStringLiteral("en"));
    QCOMPARE(said, closing);
  }
};

QTEST_GUILESS_MAIN(TestRunReport)
#include "test_runreport.moc"
