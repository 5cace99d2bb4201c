#pragma once

// The folder daten beside the program and the files in it: settings.game,
// musik.txt and the language files. The window asks for values and gets a
// value or a failure; file names, formats and the listing live here.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "files/result.h"
#include "files/textfile.h"
#include "settings/musiclist.h"
#include "settings/settingsrecord.h"

// One entry of the language list: a "*.lng" file and its first line.
struct LanguageEntry {
  QString fileName;
  QString name;  // first line; empty for an empty or unreadable file
};

class DatenFolder {
 public:
  // The language file taken when the one the settings name is not there.
  static const QString kFallbackLanguage;

  explicit DatenFolder(const QString& programFolder);

  // daten, whatever the case of its name (see the .cpp).
  QString path() const;

  // settings.game as the window applies it. Each line that cannot be read
  // (a missing file: every line) is passed over, and the others still apply.
  settings::LoadedSettings readSettings() const;

  // The language files, in listing order; a position leads back to its file
  // only through a new listing.
  QList<LanguageEntry> listLanguages() const;
  QStringList languageFileNames() const;
  // The file name at position index of a new listing: the first file for -1,
  // and the empty name for a position past the last file (or with no file).
  QString languageFileAt(int index) const;
  // A plain name (files::isPlainName) of a language file that is there,
  // whatever its case: a name from the settings file reaches nothing outside daten.
  bool hasLanguageFile(const QString& name) const;
  // The stored name of the file that name reads: the exact name first,
  // otherwise one that differs only in case; "" when there is none.
  QString languageFileFound(const QString& name) const;
  QString languageFilePath(const QString& name) const;
  // The lines up to the last the window shows and one more, or up to the
  // first that cannot be read; a failure when the file cannot be opened.
  files::Result<files::LeadingLines> readLanguageFile(const QString& name) const;

  QString musicListPath() const;
  // A failure only when there is no list: no musik.txt, or something that
  // is no file in its place. A file that cannot be opened or read gives what
  // could be taken, with why the rest could not.
  files::Result<MusicListRead> readMusicList() const;

  // Saves musik.txt and settings.game as one: neither is replaced unless
  // both can be, the music list first. No entries: musik.txt is left as it is.
  files::Result<> save(const std::optional<QStringList>& musicEntries,
                       const settings::SettingsToSave& values) const;

 private:
  QString programFolder_;
};
