#pragma once

// musik.txt: the number of entries, then one music file path a line.

#include <QString>
#include <QStringList>

struct MusicListRead {
  QStringList entries;
  // Why the file is not what the game expects, in German; empty when it is.
  QString problem;
};

// The entries of the file's lines. A damaged file keeps every path that can
// be read: with a count that is no number, every following line.
MusicListRead parseMusicList(const QStringList& lines);

QStringList musicListLines(const QStringList& entries);
