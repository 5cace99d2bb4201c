#include "settings/musiclist.h"

#include "settings/settingsrecord.h"

MusicListRead parseMusicList(const QStringList& lines) {
  MusicListRead read;
  if (lines.isEmpty()) {
    read.problem = QStringLiteral("Die Datei ist leer.");
    return read;
  }
  const std::optional<int> count = settings::wholeNumber(lines.first());
  const QStringList paths = lines.mid(1);
  if (!count) {
    read.entries = paths;
    read.problem = QStringLiteral("Die erste Zeile enthält keine Anzahl der Einträge.");
    return read;
  }
  read.entries = paths.mid(0, qMax(0, *count));
  if (*count > paths.size())
    read.problem = QStringLiteral("Die Datei nennt %1 Einträge, enthält aber nur %2.")
                       .arg(*count)
                       .arg(paths.size());
  return read;
}

QStringList musicListLines(const QStringList& entries) {
  return QStringList{QString::number(entries.size())} + entries;
}
