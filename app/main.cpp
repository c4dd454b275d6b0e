// Quillmere on a real GP32 over USB.

#include <QApplication>

#include "Mainfrm.h"
#include "UsbPlatform.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quillmere"));
  QApplication::setOrganizationName(QStringLiteral("Quillmere"));

  auto usb = std::make_unique<UsbPlatform>();
  UsbPlatform& backend = *usb;
  TFrmMain window(std::move(usb));
  // A handheld this user may not open is worth a line, not silence.
  backend.SetNoticeSink([&window](const std::string& line) {
    window.ShowStatusLine(QString::fromStdString(line));
  });
  window.show();
  return app.exec();
}
