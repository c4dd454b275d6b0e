// Quillmere on a real GP32 over USB.

#include <QApplication>

#include "HandheldAccess.h"
#include "LinkFailureText.h"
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
  backend.SetNoticeSink([&window](const LinkFailure& notice) { window.ShowStatusLine(LinkFailureText(notice)); });
  // A handheld this user may not open is offered in the File menu, by its ids.
  auto* allowAccess = new TAllowAccessItem(window.FileMenu(), window,
                                           [&window](const QString& line) { window.ShowStatusLine(line); });
  window.AddToFileMenu(*allowAccess->Action());
  backend.SetSightingSink([allowAccess](const std::optional<UsbPlatform::Sighting>& seen) {
    if (seen)
      allowAccess->HandheldSeen({seen->Vendor, seen->Product}, !seen->Denied);
    else
      allowAccess->Withdraw();
  });
  window.show();
  return app.exec();
}
