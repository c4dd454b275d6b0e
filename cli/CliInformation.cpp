// quillmere-cli info and report: the handheld's BIOS version and ids, a problem report.

#include "CliRun.h"

#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>

#include "InfoExchange.h"
#include "ProblemReport.h"
#include "Session.h"

// The ids are only kept as their signals come; the BIOS version is the answer that stops the
// timer, prints all three and ends the command. An id that came after it would be left out of the
// output.
void CliRun::RunInfo() {
  InfoExchange& info = OwnedSession->Info();
  connect(&info, &InfoExchange::PduIdRead, this, [this](const QString& id) { UnitId = id; });
  connect(&info, &InfoExchange::SmcIdRead, this, [this](const QString& id) { CardId = id; });
  connect(&info, &InfoExchange::BiosVersionRead, this, [this](const QString& version) {
    AnswerLimit.stop();
    BiosVersion = version;
    if (Request.Json) {
      const QJsonObject document{{QStringLiteral("bios_version"), BiosVersion},
                                 {QStringLiteral("unit_id"), UnitId},
                                 {QStringLiteral("card_id"), CardId}};
      Write(Out, QJsonDocument(document).toJson(QJsonDocument::Indented));
    } else {
      Write(Out,
            QStringLiteral("BIOS Version: %1\nPDUID: %2\nSMCID: %3\n").arg(BiosVersion, UnitId, CardId).toLatin1());
    }
    Finish();
  });
  connect(&AnswerLimit, &QTimer::timeout, this, [this] {
    Fail(tr("the handheld's information: got no answer from the handheld"));
    Finish();
  });
  // Once the command has ended, a link that drops must not add an error after the printed result.
  connect(OwnedSession.get(), &Session::LinkStateChanged, this, [this](bool up) {
    if (up || Ended) return;
    Fail(tr("the handheld's information: the handheld was disconnected"));
    Finish();
  });
  // The timer runs before the request goes out, so that an answer given from within Start would
  // still stop it.
  AnswerLimit.start();
  info.Start();
}

void CliRun::RunReport() {
  Write(Out, ProblemReportText(SessionFacts(*OwnedSession)));
  Finish();
}
