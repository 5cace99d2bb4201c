#pragma once

// Text files of the daten folder: Windows-1252, lines ended by CR LF, each
// write replacing the whole file atomically. Names are matched whatever
// their case, as on the game's home platform.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "files/result.h"

namespace files {

// Lines of a file's bytes: CR LF, a bare LF and a last line without a line
// end all end a line; a line end at the very end makes no extra empty line.
// A lone CR (not followed by LF) stays part of its line.
QStringList decodeLines(const QByteArray& bytes);

// The bytes of lines for writing, each followed by CR LF; nullopt when a
// character cannot be held by Windows-1252 (nothing is ever substituted).
// offending receives the first such character.
std::optional<QByteArray> encodeLines(const QStringList& lines, QChar* offending = nullptr);

// Reads the whole file folder/name; the name is matched whatever its case.
// A failure's path is folder/name as asked for.
Result<QStringList> readLines(const QString& folder, const QString& name);

// Replaces folder/name with lines atomically (writing in place where only
// the folder is read-only). A differently cased existing name is reused.
Result<> writeLines(const QString& folder, const QString& name, const QStringList& lines);

// The stored name of the regular, non-hidden file of folder whose name
// equals name whatever the case; "" when there is none.
QString findFile(const QString& folder, const QString& name);

// Names of the regular, non-hidden files of folder ending in suffix
// (case ignored), in name order ignoring case.
QStringList listFiles(const QString& folder, const QString& suffix);

}  // namespace files
