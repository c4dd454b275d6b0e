#include "ConsoleText.h"

#include <QFile>

#include <io.h>
#include <windows.h>

namespace {
// The console the device writes to; nothing for a pipe, a file or a buffer.
HANDLE ConsoleOf(QIODevice& device) {
  const auto* file = qobject_cast<QFile*>(&device);
  if (file == nullptr || file->handle() < 0) return nullptr;
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file->handle()));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}
}  // namespace

void WriteText(QIODevice& device, const QString& text) {
  if (const HANDLE console = ConsoleOf(device)) {
    DWORD written = 0;
    WriteConsoleW(console, reinterpret_cast<const wchar_t*>(text.utf16()), static_cast<DWORD>(text.size()), &written,
                  nullptr);
    return;
  }
  device.write(text.toUtf8());
}
