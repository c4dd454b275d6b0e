#pragma once
// quillmere-cli info: the handheld's BIOS version and the ids of the unit and its card,
// as lines or JSON, read by the session's information exchange.

#include <QObject>
#include <QString>
#include <QTimer>

#include "CliCommand.h"

class InfoCommand final : public QObject, public CliCommand {
  Q_OBJECT

 public:
  InfoCommand(CliRun& cli, const CliRequest& request);
  void Run() override;

 private:
  void Print(const QString& biosVersion);

  QTimer AnswerLimit;
  // The ids, read before the BIOS version that ends the exchange.
  QString UnitId, CardId;
};
