#pragma once
// quillmere-cli's words where they go: a Windows console takes them in wide characters,
// whatever its code page; a pipe or a file gets UTF-8, on every system.

#include <QIODevice>
#include <QString>

void WriteText(QIODevice& device, const QString& text);
