#include "settings/musiclist.h"

#include "settings/settingsrecord.h"

MusicListRead parseMusicList(const QStringList& lines) {
  MusicListRead read;
  if (lines.isEmpty()) {
    read.problem = MusicListProblem{MusicListProblem::Kind::Empty};
    return read;
  }
  const std::optional<int> count = settings::wholeNumber(lines.first());
  const QStringList paths = lines.mid(1);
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
