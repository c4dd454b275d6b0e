// The closing line of a run, from the snapshots the engine reports, in the orders the
// engine reports them: failures mid-run, at the end, at the start, by the watchdog;
// and the line as each language puts its failures together.

#include <QTest>

#include <cstdio>
#include <cstring>

#include "RunReport.h"
#include "TransferEngine.h"
#include "UiLanguage.h"

namespace {
struct Snapshot {
  std::uint8_t Status;
  const char* FileName;
  std::int32_t QueueCount;
  std::uint8_t Kind;
  std::uint32_t BytesLeft = 0;
  bool InDoubt = false;
};
using Run = QList<Snapshot>;

TransferStatus Make(const Snapshot& snapshot) {
  TransferStatus status;
  std::strcpy(status.FileName, snapshot.FileName);
  std::strcpy(status.DestDir, "gp:\\");
  // A listing names the card folder it reads.
  if (snapshot.Kind == xkListFolder) {
    std::snprintf(status.SourceDir, StatusTextSize, "gp:\\%s\\", snapshot.FileName);
    status.FileName[0] = '\0';
    status.DestDir[0] = '\0';
  }
  status.CardFileInDoubt = snapshot.InDoubt;
  status.Status = snapshot.Status;
  status.QueueCount = snapshot.QueueCount;
  status.Kind = snapshot.Kind;
  status.BytesLeft = snapshot.BytesLeft;
  return status;
}
}  // namespace

Q_DECLARE_METATYPE(Run)

class TestRunReport : public QObject {
  Q_OBJECT

 private slots:
  void closingText_data() {
    QTest::addColumn<Run>("run");
    QTest::addColumn<QString>("closing");
    constexpr std::uint8_t up = xkUpload;
    constexpr std::uint8_t down = xkDownload;

    QTest::newRow("all went through") << Run{{xsStarted, "A", 1, up},
                                             {xsStarted, "B", 0, up},
                                             {xsQueueDone, "B", 0, up}}
                                      << "Done.";
    QTest::newRow("the middle one of three cannot be read") << Run{{xsStarted, "A", 2, up},
                                                                   {xsStarted, "B", 1, up},
                                                                   {xsOpenFailed, "B", 1, up},
                                                                   {xsStarted, "C", 1, up},
                                                                   {xsQueueDone, "C", 0, up}}
                                                            << "Done. 1 of 3 failed: 'B' could not be opened on the PC";
    QTest::newRow("the last one fails while it runs")
        << Run{{xsStarted, "SAVE.DAT", 0, down},
               {xsFileIoFailed, "SAVE.DAT", 0, down},
               {xsQueueDone, "SAVE.DAT", 0, down}}
        << "Done. 1 of 1 failed: 'SAVE.DAT' could not be written on the PC";
    QTest::newRow("the handheld fails an upload, the next one goes on")
        << Run{{xsStarted, "A", 1, up},
               {xsDeviceFailed, "A", 1, up},
               {xsStarted, "B", 0, up},
               {xsQueueDone, "B", 0, up}}
        << "Done. 1 of 2 failed: 'A' failed on the handheld";
    QTest::newRow("a lone entry that cannot start")
        << Run{{xsStarted, "A", 0, down}, {xsCannotStart, "A", 0, down}}
        << "Done. 1 of 1 failed: 'A' could not be started: its name, path or size is not usable";
    QTest::newRow("a run after a lone failure starts afresh") << Run{{xsStarted, "A", 0, down},
                                                                     {xsCannotStart, "A", 0, down},
                                                                     {xsStarted, "B", 0, down},
                                                                     {xsQueueDone, "B", 0, down}}
                                                              << "Done.";
    QTest::newRow("the watchdog drops the running entry and the queued ones")
        << Run{{xsStarted, "A", 2, down},
               {xsTimedOut, "A", 2, down},
               {xsTimedOut, "B", 1, down},
               {xsTimedOut, "C", 0, down},
               {xsQueueDone, "C", 0, down}}
        << "Done. 3 of 3 failed: 'A' got no answer from the handheld; 'B' got no answer from the handheld; "
           "'C' got no answer from the handheld";
    // An upload's progress carries the start's code; the same file queued twice is two entries.
    QTest::newRow("an upload's progress, then the same file again")
        << Run{{xsStarted, "A", 1, up, 2048}, {xsStarted, "A", 1, up, 1024}, {xsStarted, "A", 1, up, 0},
               {xsStarted, "A", 0, up, 2048}, {xsRefused, "A", 0, up, 2048}, {xsQueueDone, "A", 0, up, 0}}
        << "Done. 1 of 2 failed: 'A' was refused by the handheld";
    // A folder copy's walk of the card is part of its run: its listings count as entries
    // only where they fail.
    constexpr std::uint8_t list = xkListFolder;
    QTest::newRow("a walk, then the copy") << Run{{xsStarted, "GAME", 0, list},
                                                  {xsStarted, "GAME\\SUB", 0, list},
                                                  {xsStarted, "A", 1, down},
                                                  {xsStarted, "B", 0, down},
                                                  {xsQueueDone, "B", 0, down}}
                                           << "Done.";
    QTest::newRow("a folder of the walk not listed")
        << Run{{xsStarted, "GAME", 0, list},
               {xsStarted, "GAME\\SUB", 0, list},
               {xsTimedOut, "GAME\\SUB", 0, list},
               {xsStarted, "A", 0, down},
               {xsQueueDone, "A", 0, down}}
        << "Done. 1 of 2 failed: 'gp:\\GAME\\SUB\\' got no answer from the handheld";
    // An upload cut short after its size went out: the card file is named.
    QTest::newRow("an upload the handheld may still be finishing")
        << Run{{xsStarted, "BIG.BIN", 0, up, 1500},
               {xsTimedOut, "BIG.BIN", 0, up, 476, true},
               {xsQueueDone, "BIG.BIN", 0, up}}
        << "Done. 1 of 1 failed: 'BIG.BIN' got no answer from the handheld; gp:\\BIG.BIN may be incomplete on the "
           "card: "
           "delete it or copy it again";
    // The engine keeps waiting for the right answer: not a failure.
    QTest::newRow("a wrong answer to a folder request") << Run{{xsStarted, "", 0, xkMakeFolder},
                                                               {xsUnexpectedReply, "", 0, xkMakeFolder},
                                                               {xsQueueDone, "", 0, xkMakeFolder}}
                                                        << "Done.";
  }

  void closingText() {
    QFETCH(Run, run);
    QFETCH(QString, closing);
    RunReport report;
    for (const Snapshot& snapshot : run) report.Record(Make(snapshot));
    QCOMPARE(report.ClosingText(), closing);
    QCOMPARE(report.CardFilesInDoubt(), closing.contains(QLatin1String("may be incomplete")));
  }

  void closingTextInEachLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("closing");
    // The count ends its sentence: no colon inside a colon.
    QTest::newRow("ko") << "ko"
                        << QStringLiteral(
                               "완료했습니다. 2개 중 2개가 실패했습니다. 'A': 게임기에서 응답이 없습니다; "
                               "'B': 게임기에서 응답이 없습니다");
    QTest::newRow("ja") << "ja"
                        << QStringLiteral(
                               "完了しました。2 個中 2 個が失敗しました。'A' は本体から応答がありませんでした。"
                               "'B' は本体から応答がありませんでした");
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
    SpeakLanguage(*QCoreApplication::instance(), language);
    RunReport report;
    for (const Snapshot& snapshot : Run{{xsStarted, "A", 1, xkDownload},
                                        {xsTimedOut, "A", 1, xkDownload},
                                        {xsTimedOut, "B", 0, xkDownload},
                                        {xsQueueDone, "B", 0, xkDownload}})
      report.Record(Make(snapshot));
    const QString said = report.ClosingText();
    SpeakLanguage(*QCoreApplication::instance(), QStringLiteral("en"));
    QCOMPARE(said, closing);
  }
};

QTEST_GUILESS_MAIN(TestRunReport)
#include "test_runreport.moc"
