/*
 * Collects two ids and the BIOS version from the session's signals and prints them when the
 * version arrives. The handlers are connected before the exchange starts, so no answer is missed.
 * The version, the time limit or a lost link ends the command.
 */
#include "InfoCommand.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include "CliRun.h"
#include "InfoExchange.h"
#include "Session.h"

namespace {
// As long as the handheld may stay silent before it is given up.
constexpr int AnswerLimitMs = 15000;
}  // namespace

InfoCommand::InfoCommand(CliRun& cli, const CliRequest& request) : CliCommand(cli, request) {
  AnswerLimit.setSingleShot(true);
  AnswerLimit.setInterval(AnswerLimitMs);
}

// Its words are the run's: the translations know them by CliRun.
void InfoCommand::Run() {
  InfoExchange& info = Cli.LinkSession().Info();
  connect(&info, &InfoExchange::PduIdRead, this, [this](const QString& id) { UnitId = id; });
  connect(&info, &InfoExchange::SmcIdRead, this, [this](const QString& id) { CardId = id; });
  connect(&info, &InfoExchange::BiosVersionRead, this, [this](const QString& version) {
    // Otherwise the limit could still report a failure after the answer was printed.
    AnswerLimit.stop();
    Print(version);
    Cli.Finish();
  });
  connect(&AnswerLimit, &QTimer::timeout, this, [this] {
    Cli.Fail(QCoreApplication::translate("CliRun", "the handheld's information: got no answer from the handheld"));
    Cli.Finish();
  });
  connect(&Cli.LinkSession(), &Session::LinkStateChanged, this, [this](bool up) {
    // A link coming up is no news here, and one lost after the end must not add a failure.
    if (up || Cli.HasEnded()) return;
    Cli.Fail(QCoreApplication::translate("CliRun", "the handheld's information: the handheld was disconnected"));
    Cli.Finish();
  });
  // One limit covers the whole exchange: an id read after 14 seconds does not extend it, and
  // without the version at 15 the command fails.
  AnswerLimit.start();
  info.Start();
}

void InfoCommand::Print(const QString& biosVersion) {
  if (Request.Json) {
    const QJsonObject document{{QStringLiteral("bios_version"), biosVersion},
                               {QStringLiteral("unit_id"), UnitId},
                               {QStringLiteral("card_id"), CardId}};
    Cli.Print(QJsonDocument(document).toJson(QJsonDocument::Indented));
  } else {
    Cli.Print(QStringLiteral("BIOS Version: %1\nPDUID: %2\nSMCID: %3\n").arg(biosVersion, UnitId, CardId).toLatin1());
  }
}
