#pragma once
// What the program says of itself: its version (--version, the About box, a problem
// report), the libraries it runs on, and the system.

#include <QString>
#include <QStringList>

class Gp32Platform;

// "quillmere 0.1": the application's name and the program's version.
QString ProgramVersionLine();
// The program, Qt as built and as loaded, and the link's backend with its library: in
// English for a problem report, in the user's language for the About box.
QStringList VersionLines(const Gp32Platform& backend);
QStringList TranslatedVersionLines(const Gp32Platform& backend);
// "Debian GNU/Linux 12 (bookworm), linux 6.1.0-18-amd64, x86_64"
QString SystemDescription();
// "© 2026 The Quillmere developers" and the licence, as the package states them.
QString CopyrightLine();
QString LicenceText();
// Why a link log could not be begun, e.g. "The link log could not be written to
// /x/y.log: Permission denied".
QString LinkLogRefusedText(const QString& path, int error);
