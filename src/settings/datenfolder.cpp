/*
 * Locates daten beside the program and reads and writes settings.game, musik.txt and the language
 * files through the files layer. Every method calls path() again, so each one sees the folder as
 * it is on disk at that moment. Saving passes both files to a single files::writeFiles call.
 */
#include "settings/datenfolder.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "files/savefile.h"
#include "files/textfile.h"
#include "language/languagetable.h"

namespace {

const QString kDaten = QStringLiteral("daten");
const QString kSettingsFile = QStringLiteral("settings.game");
const QString kMusicFile = QStringLiteral("musik.txt");
const QString kLanguageSuffix = QStringLiteral(".lng");

}  // namespace

const QString DatenFolder::kFallbackLanguage = QStringLiteral("german.lng");

DatenFolder::DatenFolder(const QString& programFolder) : programFolder_(programFolder) {}

// Found whatever the case of its name, as the game's home platform finds it:
// the exact spelling first, then the first of the others in name order; a
// folder that is not there at all is named in its exact spelling.
QString DatenFolder::path() const {
  const QDir program(programFolder_);
  const QString exact = program.filePath(kDaten);
  if (QFileInfo(exact).isDir()) return exact;
  QStringList others;
  for (const QString& name : program.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
    if (QString::compare(name, kDaten, Qt::CaseInsensitive) == 0) others.append(name);
  if (others.isEmpty()) return exact;
  // QString's operator< is case-sensitive, so among "Daten" and "DATEN" the all-capital spelling
  // sorts first and is taken.
  std::sort(others.begin(), others.end());
  return program.filePath(others.first());
}

settings::LoadedSettings DatenFolder::readSettings() const {
  files::Result<files::LineReader> reader = files::LineReader::open(path(), kSettingsFile);
  // A settings file that cannot be opened counts as one with no lines, so fromLines passes every
  // setting over.
  if (!reader) return settings::LoadedSettings::fromLines({});
  // eachLine keeps a nullopt in place of each failed line, so later settings keep their line
  // positions after an unreadable line.
  return settings::LoadedSettings::fromLines(reader.value().eachLine(settings::kLineCount));
}

QStringList DatenFolder::languageFileNames() const {
  return files::listFiles(path(), kLanguageSuffix);
}

QList<LanguageEntry> DatenFolder::listLanguages() const {
  QList<LanguageEntry> entries;
  for (const QString& name : languageFileNames()) {
    // Only the first line of each file is read, so a large or damaged language file costs little
    // here.
    const files::Result<QStringList> read = files::readLines(path(), name, 1);
    entries.append({name, read && !read.value().isEmpty() ? read.value().first() : QString()});
  }
  return entries;
}

QString DatenFolder::languageFileAt(int index) const {
  const QStringList names = languageFileNames();
  const int position = index < 0 ? 0 : index;
  return position < names.size() ? names[position] : QString();
}

bool DatenFolder::hasLanguageFile(const QString& name) const {
  return !languageFileFound(name).isEmpty();
}

QString DatenFolder::languageFileFound(const QString& name) const {
  // isPlainName is checked first, so a name containing a separator, "." or ".." never reaches
  // findFile.
  return files::isPlainName(name) ? files::findFile(path(), name) : QString();
}

QString DatenFolder::languageFilePath(const QString& name) const {
  return QDir(path()).filePath(name);
}

files::Result<files::LeadingLines> DatenFolder::readLanguageFile(const QString& name) const {
  files::Result<files::LineReader> reader = files::LineReader::open(path(), name);
  if (!reader) return reader.error();
  // At most kLanguageLinesRead lines are read; a line that fails ends the reading, and its failure
  // is kept in LeadingLines.
  return reader.value().lines(kLanguageLinesRead);
}

QString DatenFolder::musicListPath() const { return QDir(path()).filePath(kMusicFile); }

files::Result<MusicListRead> DatenFolder::readMusicList() const {
  files::Result<files::LineReader> file = files::LineReader::open(path(), kMusicFile);
  using Kind = files::FileError::Kind;
  // Only these kinds mean there is no list; any other open failure goes on to ::readMusicList with
  // the failed result.
  const auto noList = [](Kind kind) {
    return kind == Kind::NotFound || kind == Kind::FolderInPlace || kind == Kind::NotRegularFile;
  };
  if (!file && noList(file.error().kind)) return file.error();
  return ::readMusicList(file);
}

files::Result<> DatenFolder::save(const std::optional<QStringList>& musicEntries,
                                  const settings::SettingsToSave& values) const {
  QList<files::FileContent> contents;
  if (musicEntries) contents.append({kMusicFile, musicListLines(*musicEntries)});
  contents.append({kSettingsFile, values.toLines()});
  return files::writeFiles(path(), contents);
}
