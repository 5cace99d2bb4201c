/*
 * Lists the ".lng" files of the daten folder through files::listFiles, pairs each with its first
 * line, and turns a list position back into a file name by listing the folder again.
 */
#include "language/languagelist.h"

#include "files/textfile.h"

namespace {
const QString kPattern = QStringLiteral(".lng");
}

QStringList languageFileNames(const QString& datenFolder) {
  return files::listFiles(datenFolder, kPattern);
}

QList<LanguageEntry> listLanguages(const QString& datenFolder) {
  QList<LanguageEntry> entries;
  for (const QString& name : languageFileNames(datenFolder)) {
    const files::ReadResult read = files::readLines(datenFolder, name);
    // A file that cannot be read still gets an entry, with an empty name, so positions here match
    // those of languageFileNames.
    entries.append({name, read.ok && !read.lines.isEmpty() ? read.lines.first() : QString()});
  }
  return entries;
}

QString languageFileAt(const QString& datenFolder, int index) {
  const QStringList names = languageFileNames(datenFolder);
  // A negative index counts as 0: with files "a.lng" and "b.lng", -1 gives "a.lng" and 2 gives "".
  const int position = index < 0 ? 0 : index;
  return position < names.size() ? names[position] : QString();
}

bool isBareFileName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
         !name.contains(QChar(0));
}
