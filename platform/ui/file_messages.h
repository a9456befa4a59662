#pragma once
// Files as the user sees them: paths between the text of a file chooser or a
// command line and the file system, and the messages for a file that could not
// be read or written. Both programs show them the same way.

#include "platform/core/textfile.h"

#include <QString>

#include <filesystem>

// A path of the file system from a path as the user chose or typed it, and back.
std::filesystem::path localPath(const QString& path);
QString displayPath(const std::filesystem::path& path);

// Why a file could not be read, naming the file and the line: "Soubor …
// nelze otevřít.", "Soubor … nelze načíst: …" with what the line should have
// held (the range of a number, the texts a cell may hold), or, for a file over
// the limit of its kind, "Soubor … je příliš velký (… MB), nejvýše lze načíst
// … MB.".
QString readFailureText(const QString& path, const FileError& error);

// Why a write failed, in the words of the system's error: "na disku není dost
// místa", "chybí oprávnění k zápisu", "disk je jen pro čtení", "soubor je
// příliš velký", "složka, do které se ukládá, neexistuje", …, "obsah nelze v
// tomto formátu souboru uložit" for refusedContent, and for any other error
// the system's own text, "chyba systému (…)". Lower case, no full stop.
QString writeFailureCause(const WriteResult& result);

// "Soubor … se nepodařilo uložit: <cause>." and, only when a file stood there
// before, "Jeho dosavadní obsah zůstal beze změny."
QString writeFailureText(const QString& path, const WriteResult& result);

// A place's own message for a failed write followed by its cause:
// "<message> Příčina: <cause>."
QString withWriteFailureCause(const QString& message, const WriteResult& result);
