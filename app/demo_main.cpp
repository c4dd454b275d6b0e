// Quillmere on a simulated GP32 whose card is a folder under the user's data folder,
// paced like the real USB link: for trying the program without a handheld.

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>

#include "DemoCard.h"
#include "Mainfrm.h"
#include "SimulatedHandheld.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quillmere-demo"));
  QApplication::setOrganizationName(QStringLiteral("Quillmere"));

  const QString card = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                       QStringLiteral("/card");
  if (!SeedDemoCard(QFile::encodeName(card).toStdString())) {
    QMessageBox::critical(nullptr, QStringLiteral("Quillmere demo"),
                          QStringLiteral("The demo card could not be made in %1.").arg(card));
    return 1;
  }
  SimulatedHandheldOptions options;
  options.Paced = true;
  TFrmMain window(std::make_unique<SimulatedHandheld>(QFile::encodeName(card).toStdString(), options));
  window.show();
  return app.exec();
}
