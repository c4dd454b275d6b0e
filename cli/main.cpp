// quillmere-cli: the handheld's card from the command line, for scripts and backups.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

#include <cstdio>

#include "CliRun.h"
#include "ConsoleText.h"
#include "DemoCard.h"
#include "LinkFailureText.h"
#include "PcPaths.h"
#include "ProgramInfo.h"
#include "Session.h"
#include "SimulatedHandheld.h"
#include "SystemPath.h"
#include "UiLanguage.h"
#include "UsbPlatform.h"

namespace {
// The card of quillmere-demo, so that both programs show the same one.
// quillmere-demo's card, in its data folder beside this program's own (on Windows in the
// roaming application data, which no variable moves).
QString DemoCardFolder() {
  return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                         QStringLiteral("/../quillmere-demo/card"));
}
}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("quillmere-cli"));
  QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
  SpeakChosenLanguage(app);

  QFile out;
  QFile err;
  out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
  err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);

  const CliArguments arguments = ParseCliArguments(QCoreApplication::arguments().mid(1));
  if (arguments.Help) {
    WriteText(out, CliUsage());
    return csDone;
  }
  if (arguments.Version) {
    WriteText(out, ProgramVersionLine() + u'\n');
    return csDone;
  }
  if (!arguments.Request) {
    WriteText(err, QStringLiteral("quillmere-cli: %1\n\n%2").arg(arguments.Error, CliUsage()));
    return csUsage;
  }

  std::unique_ptr<Gp32Platform> platform;
  UsbPlatform* usb = nullptr;
  if (arguments.Demo) {
    const std::filesystem::path card = SystemPath(PcPathFromQt(DemoCardFolder()));
    if (!SeedDemoCard(card)) {
      WriteText(err, QStringLiteral("quillmere-cli: %1\n")
                         .arg(QCoreApplication::translate("DemoCard", "the demo card could not be made in %1.")
                                  .arg(DemoCardFolder())));
      return csFailed;
    }
    SimulatedHandheldOptions options;
    options.Paced = true;
    platform = std::make_unique<SimulatedHandheld>(card, options);
  } else {
    auto backend = std::make_unique<UsbPlatform>();
    usb = backend.get();
    platform = std::move(backend);
  }

  CliRun run(std::move(platform), *arguments.Request, out, err, isatty(fileno(stderr)) != 0);
  if (!arguments.LinkLogPath.isEmpty()) {
    const int error = run.LinkSession().StartLinkLog(PcPathFromQt(arguments.LinkLogPath), {arguments.LogFileData});
    if (error != 0) {
      WriteText(err, QStringLiteral("quillmere-cli: %1\n").arg(LinkLogRefusedText(arguments.LinkLogPath, error)));
      return csUsage;
    }
  }
  // A handheld this user may not open gets the same words as in the window.
  if (usb != nullptr)
    usb->SetNoticeSink([&err](const LinkFailure& notice) { WriteText(err, LinkFailureText(notice) + u'\n'); });
  QObject::connect(&run, &CliRun::Finished, &app, [](int status) { QCoreApplication::exit(status); });
  run.Start();
  return app.exec();
}
