// Quillmere on a simulated GP32 whose card is a folder under the user's data folder,
// paced like the real USB link: for trying the program without a handheld.

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>

#include "DemoCard.h"
#include "MainWindow.h"
#include "PcPaths.h"
#include "Session.h"
#include "SimulatedHandheld.h"
#include "SystemPath.h"
#include "UiLanguage.h"
#include "WindowOptions.h"

int main(int argc, char* argv[]) {
  const WindowProgram program = StartWindowProgram(
      argc, argv, QStringLiteral("quillmere-demo"),
      QT_TRANSLATE_NOOP("WindowOptions", "Quillmere on a simulated GP32 handheld whose card is a folder of this PC."));

  const QString card = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/card");
  if (!SeedDemoCard(SystemPath(PcPathFromQt(card)))) {
    QMessageBox::critical(nullptr, QCoreApplication::translate("DemoCard", "Quillmere demo"),
                          QCoreApplication::translate("DemoCard", "The demo card could not be made in %1.").arg(card));
    return 1;
  }
  SimulatedHandheldOptions handheld;
  handheld.Paced = true;
  MainWindow window(std::make_unique<SimulatedHandheld>(SystemPath(PcPathFromQt(card)), handheld));
  if (!StartRequestedLinkLog(window.LinkSession(), program.Options)) return 2;
  window.show();
  return program.App->exec();
}
