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
  std::sort(others.begin(), others.end());
  return program.filePath(others.first());
}

settings::LoadedSettings DatenFolder::readSettings() const {
  const files::Result<QStringList> read =
      files::readLines(path(), kSettingsFile, settings::kLineCount);
  return settings::LoadedSettings::fromLines(read ? read.value() : QStringList());
}

QStringList DatenFolder::languageFileNames() const {
  return files::listFiles(path(), kLanguageSuffix);
}

QList<LanguageEntry> DatenFolder::listLanguages() const {
  QList<LanguageEntry> entries;
  for (const QString& name : languageFileNames()) {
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
  return files::isPlainName(name) && !files::findFile(path(), name).isEmpty();
}

QString DatenFolder::languageFilePath(const QString& name) const {
  return QDir(path()).filePath(name);
}

files::Result<QStringList> DatenFolder::readLanguageFile(const QString& name) const {
  return files::readLines(path(), name, kLanguageLinesRead);
}

bool DatenFolder::hasMusicList() const { return !files::findFile(path(), kMusicFile).isEmpty(); }

QString DatenFolder::musicListPath() const { return QDir(path()).filePath(kMusicFile); }

files::Result<MusicListRead> DatenFolder::readMusicList() const {
  files::Result<files::LineReader> reader = files::LineReader::open(path(), kMusicFile);
  if (!reader) return reader.error();
  const files::Result<std::optional<QString>> countLine = reader.value().next();
  if (!countLine) return countLine.error();
  if (!countLine.value()) return parseMusicList({});
  // The count says how many paths follow; without one, every line is a path.
  const std::optional<int> count = settings::wholeNumber(*countLine.value());
  const qsizetype wanted = count ? qMax(0, *count) : files::kAllLines;
  QStringList paths;
  qsizetype characters = 0;
  while (paths.size() < wanted) {
    const files::Result<std::optional<QString>> line = reader.value().next();
    if (!line) return line.error();
    if (!line.value()) break;
    characters += line.value()->size();
    if (paths.size() == kMostMusicEntries || characters > kMostMusicCharacters)
      return files::FileError{files::FileError::Kind::ListTooLong, musicListPath()};
    paths.append(*line.value());
  }
  return musicListFrom(count, paths);
}

files::Result<> DatenFolder::save(const QStringList& musicEntries,
                                  const settings::SettingsToSave& values) const {
  return files::writeFiles(
      path(), {{kMusicFile, musicListLines(musicEntries)}, {kSettingsFile, values.toLines()}});
}
