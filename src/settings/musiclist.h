#pragma once

// musik.txt: the number of entries, then one music file path a line.

#include <QString>
#include <QStringList>
#include <optional>

// Why the file is not what the game expects.
struct MusicListProblem {
  enum class Kind { Empty, NoCount, FewerThanCount } kind;
  int count = 0;        // FewerThanCount: the count the file gives
  qsizetype found = 0;  // FewerThanCount: the paths it holds
};

struct MusicListRead {
  QStringList entries;
  std::optional<MusicListProblem> problem;  // none when the file is as it should be
};

// A real list holds a few thousand titles at most, each a path of a few
// dozen characters. The bound is on both: the entries bound a file of empty
// lines, the characters one of long ones (a line may be 1 MiB), so that a
// damaged file costs at most about 16 MiB to read. A longer list makes the
// file unreadable, as a line too long does.
inline constexpr qsizetype kMostMusicEntries = 65536;
inline constexpr qsizetype kMostMusicCharacters = qsizetype(8) << 20;

// The entries of the file's lines. A damaged file keeps every path that can
// be read: with a count that is no number, every following line.
MusicListRead parseMusicList(const QStringList& lines);
// The same from line 1's count (nullopt: no number) and the lines after it.
MusicListRead musicListFrom(std::optional<int> count, const QStringList& paths);

QStringList musicListLines(const QStringList& entries);
