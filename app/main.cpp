// Quillmere on a real GP32 over USB.

#include <QApplication>

#include "DeviceArrivals.h"
#include "HandheldAccess.h"
#include "LinkFailureText.h"
#include "MainWindow.h"
#include "Session.h"
#include "UiLanguage.h"
#include "UsbPlatform.h"
#include "WindowOptions.h"

int main(int argc, char* argv[]) {
  const WindowProgram program =
      StartWindowProgram(argc, argv, QStringLiteral("quillmere"),
                         QT_TRANSLATE_NOOP("WindowOptions", "File manager for the GP32 handheld, over its USB lead."));

  auto usb = std::make_unique<UsbPlatform>();
  UsbPlatform& backend = *usb;
  MainWindow window(std::move(usb));
  if (!StartRequestedLinkLog(window.LinkSession(), program.Options)) return 2;
  // A handheld this user may not open is worth a line, not silence.
  backend.SetNoticeSink([&window](const LinkFailure& notice) { window.ShowStatusLine(LinkFailureText(notice)); });
  // A handheld this user may not open is offered in the File menu, by its ids.
  auto* allowAccess =
      new AllowAccessItem(window.FileMenu(), window, [&window](const QString& line) { window.ShowStatusLine(line); });
  window.AddToFileMenu(*allowAccess->Action());
  backend.SetSightingSink([allowAccess](const std::optional<UsbPlatform::Sighting>& seen) {
    if (seen)
      allowAccess->HandheldSeen({seen->Vendor, seen->Product}, !seen->Denied);
    else
      allowAccess->Withdraw();
  });
  window.show();
  // libusb has no hotplug on Windows: there the system tells the window of devices instead.
  const DeviceArrivals arrivals(window, [&window] { window.LinkSession().DevicesChanged(); });
  return program.App->exec();
}
