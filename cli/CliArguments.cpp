/*
 * Turns the command line into a CliArguments and builds the usage text. The option parser splits
 * options from operands; the first operand names the command, and the rest are checked against
 * that command's row in one table. Each check that fails fills Error and returns at once, so the
 * first problem found is the one told. Request is set only after the last check. Help and version
 * requests return with both Request and Error empty, so a caller has to look at those flags too.
 */
#include "CliArguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

#include "LinkLog.h"
#include "UiLanguage.h"

namespace {
// What one command accepts: its range of operands, not counting the command's own name, and which
// of the four checked options it takes.
struct CommandShape {
  const char* Name;
  int MinOperands;
  int MaxOperands;  // -1: no limit
  bool Long, Json, Recursive, Force;
};

// The four flags follow the order Long, Json, Recursive, Force. For get, {2, -1, false, false,
// true, true} means at least one source and the destination, no upper limit, with -r and --force
// allowed.
constexpr CommandShape Commands[] = {
    {"ls", 0, 1, true, true, false, false},       {"get", 2, -1, false, false, true, true},
    {"put", 2, -1, false, false, true, true},     {"mkdir", 1, 1, false, false, false, false},
    {"rm", 1, -1, false, false, true, false},     {"backup", 1, 1, false, false, false, true},
    {"info", 0, 0, false, true, false, false},    {"df", 0, 0, false, false, false, false},
    {"report", 0, 0, false, false, false, false},
};
}  // namespace

QString CliUsage() {
  const QString usage = QCoreApplication::translate(
      "CliArguments",
      "Usage: quillmere-cli [--wait SECONDS] [--quiet] [--demo] [--log-link FILE [--log-file-data]]\n"
      "                     COMMAND [OPTIONS] ARGUMENTS\n"
      "\n"
      "  ls [-l] [--json] [CARDPATH]     list a card folder\n"
      "  get [-r] [--force] CARDPATH... PCDIR\n"
      "                                  download files (folders with -r)\n"
      "  put [-r] [--force] PCPATH... CARDDIR\n"
      "                                  upload files (folders with -r)\n"
      "  mkdir CARDPATH                  make a card folder\n"
      "  rm [-r] CARDPATH...             delete files (folders with -r)\n"
      "  backup [--force] PCDIR          the whole card into PCDIR, tree kept\n"
      "  info [--json]                   BIOS version, unit id, card id\n"
      "  df                              the card's space\n"
      "  report                          a problem report to send with a question\n"
      "\n"
      "Card paths are written as the window shows them (gp:\\GPMM\\SONG.MP3); \\ and / both\n"
      "separate, and gp: may be left out. Nothing on the PC is replaced without --force.\n"
      "--wait SECONDS waits that long for the handheld (%1 by default); --quiet draws no\n"
      "progress; --demo works on the simulated handheld of quillmere-demo. --log-link FILE\n"
      "records every packet and link event in FILE, data packets cut to %2 bytes unless\n"
      "--log-file-data is given. --version prints the version, --help this text.\n"
      "--lang CODE speaks %3 or en, whatever the desktop's language.\n"
      "Exit status: %4 all done, %5 some entries failed, %6 bad usage, %7 no handheld.\n");
  // One arg call with all seven strings fills the places in a single pass, so a % inside an
  // inserted text is not taken for another place.
  return usage.arg(QString::number(DefaultWaitSeconds), QString::number(LinkLog::ShownDataBytes),
                   TranslatedLanguageList(), QString::number(csDone), QString::number(csFailed),
                   QString::number(csUsage), QString::number(csNoHandheld));
}

CliArguments ParseCliArguments(const QStringList& arguments) {
  CliArguments parsed;
  QCommandLineParser parser;
  // Letters after a single dash are separate short options: -rf means -r and -f, not an option
  // named rf.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
  const QCommandLineOption longOption(QStringLiteral("l"));
  const QCommandLineOption json(QStringLiteral("json"));
  const QCommandLineOption recursive(QStringLiteral("r"));
  const QCommandLineOption force(QStringList{QStringLiteral("f"), QStringLiteral("force")});
  const QCommandLineOption quiet(QStringList{QStringLiteral("q"), QStringLiteral("quiet")});
  const QCommandLineOption wait(QStringLiteral("wait"), QString(), QStringLiteral("SECONDS"));
  const QCommandLineOption demo(QStringLiteral("demo"));
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption logLink(QStringLiteral("log-link"), QString(), QStringLiteral("FILE"));
  const QCommandLineOption logFileData(QStringLiteral("log-file-data"));
  // Read by SpeakChosenLanguage before anything is said.
  const QCommandLineOption language(QStringLiteral("lang"), QString(), QStringLiteral("CODE"));
  parser.addOptions(
      {longOption, json, recursive, force, quiet, wait, demo, help, version, logLink, logFileData, language});
  // The parser takes the first string as the program's name and skips it, so one is put in front;
  // without it the command itself would be lost.
  if (!parser.parse(QStringList{QStringLiteral("quillmere-cli")} + arguments)) {
    parsed.Error = parser.errorText();
    return parsed;
  }
  // These are read before the later checks, so they hold what was typed even when Request stays
  // empty.
  parsed.Demo = parser.isSet(demo);
  parsed.LinkLogPath = parser.value(logLink);
  parsed.LogFileData = parser.isSet(logFileData);
  // Handled before the operands, so --help works without a command. With both options given, help
  // wins.
  if (parser.isSet(help) || parser.isSet(version)) {
    parsed.Help = parser.isSet(help);
    parsed.Version = !parsed.Help;
    return parsed;
  }
  QStringList operands = parser.positionalArguments();
  if (operands.isEmpty()) {
    parsed.Error = QCoreApplication::translate("CliArguments", "no command given");
    return parsed;
  }
  CliRequest request;
  // Taking the name out leaves only the command's own arguments to be counted below.
  request.Command = operands.takeFirst();
  request.Operands = operands;
  request.Long = parser.isSet(longOption);
  request.Json = parser.isSet(json);
  request.Recursive = parser.isSet(recursive);
  request.Force = parser.isSet(force);
  request.Quiet = parser.isSet(quiet);
  if (parser.isSet(wait)) {
    bool number = false;
    request.WaitSeconds = parser.value(wait).toInt(&number);
    // Zero is accepted; text that is no whole number, or one too large for an int, clears the
    // flag.
    if (!number || request.WaitSeconds < 0) {
      parsed.Error = QCoreApplication::translate("CliArguments", "--wait takes a number of seconds");
      return parsed;
    }
  }
  const auto shape = std::find_if(std::begin(Commands), std::end(Commands),
                                  [&](const CommandShape& c) { return request.Command == QLatin1String(c.Name); });
  if (shape == std::end(Commands)) {
    parsed.Error = QCoreApplication::translate("CliArguments", "unknown command '%1'").arg(request.Command);
    return parsed;
  }
  const int count = static_cast<int>(operands.size());
  // "get SONG.MP3" gives a count of 1, under the minimum of 2, and is refused. The upper bound is
  // tested only when it is not negative.
  if (count < shape->MinOperands || (shape->MaxOperands >= 0 && count > shape->MaxOperands)) {
    parsed.Error = QCoreApplication::translate("CliArguments", "wrong number of arguments for %1").arg(request.Command);
    return parsed;
  }
  // An option is unwanted when it was given and the command's row lacks it. The order decides
  // which is named: "df -l --json" complains of -l. --quiet and --wait are not listed, so every
  // command accepts them.
  const std::pair<bool, const char*> unwanted[] = {{request.Long && !shape->Long, "-l"},
                                                   {request.Json && !shape->Json, "--json"},
                                                   {request.Recursive && !shape->Recursive, "-r"},
                                                   {request.Force && !shape->Force, "--force"}};
  for (const auto& [given, name] : unwanted) {
    if (!given) continue;
    parsed.Error =
        QCoreApplication::translate("CliArguments", "%1 does not take %2").arg(request.Command, QLatin1String(name));
    return parsed;
  }
  parsed.Request = request;
  return parsed;
}
