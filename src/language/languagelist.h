#pragma once

// The language list: one entry per "*.lng" file of daten, in listing order,
// showing the file's first line. A position leads back to its file only
// through a new listing.

#include <QString>
#include <QStringList>

struct LanguageEntry {
  QString fileName;
  QString name;  // first line; empty for an empty or unreadable file
};

QList<LanguageEntry> listLanguages(const QString& datenFolder);

// The names of the language files, in listing order.
QStringList languageFileNames(const QString& datenFolder);

// The file name at position index of a new listing: the first file for -1,
// and the empty name for a position past the last file (or with no file).
QString languageFileAt(const QString& datenFolder, int index);

// A language file name from the settings file may only name a file inside
// daten: no folder part, not "." or "..".
bool isBareFileName(const QString& name);
