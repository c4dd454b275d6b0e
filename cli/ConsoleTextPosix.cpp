/*
 * Encodes the text as UTF-8 for whatever device it is given, a terminal included.
 */
#include "ConsoleText.h"

void WriteText(QIODevice& device, const QString& text) { device.write(text.toUtf8()); }
