#include "settings/musiclist.h"

#include "settings/settingsrecord.h"

MusicListRead parseMusicList(const QStringList& lines) {
  MusicListRead read;
  if (lines.isEmpty()) {
    read.problem = MusicListProblem{MusicListProblem::Kind::Empty};
    return read;
  }
  return musicListFrom(settings::wholeNumber(lines.first()), lines.mid(1));
}

MusicListRead musicListFrom(std::optional<int> count, const QStringList& paths) {
  MusicListRead read;
  if (!count) {
    read.entries = paths;
    read.problem = MusicListProblem{MusicListProblem::Kind::NoCount};
    return read;
  }
  read.entries = paths.mid(0, qMax(0, *count));
  if (*count > paths.size())
    read.problem = MusicListProblem{MusicListProblem::Kind::FewerThanCount, *count, paths.size()};
  return read;
}

QStringList musicListLines(const QStringList& entries) {
  return QStringList{QString::number(entries.size())} + entries;
}
