#pragma once

// musik.txt: the number of entries, then one music file path a line.

#include <QString>
#include <QStringList>
#include <optional>

#include "files/result.h"

namespace files {
class LineReader;
}

// Why the file is not what the game expects.
struct MusicListProblem {
  enum class Kind { Empty, NoCount, FewerThanCount } kind;
  int count = 0;        // FewerThanCount: the count the file gives
  qsizetype found = 0;  // FewerThanCount: the paths it holds
};

struct MusicListRead {
  QStringList entries;                      // every path taken, in order
  std::optional<MusicListProblem> problem;  // none when the file is as it should be
  // What stopped the reading before the paths the count names (a line too
  // long, a read error, a bound below); the entries are those before it.
  std::optional<files::FileError> failure;
  // The file holds what could not be taken, and nothing was: a save leaves
  // it as it is until the list is changed.
  bool keepFile = false;
};

// A real list holds a few thousand titles at most, each a path of a few
// dozen characters. The bound is on both: the entries bound a file of empty
// lines, the characters one of long ones (a line may be 1 MiB), so that a
// damaged file costs at most about 16 MiB to read. The reading stops at
// either bound, keeping the entries before it.
inline constexpr qsizetype kMostMusicEntries = 65536;
inline constexpr qsizetype kMostMusicCharacters = qsizetype(8) << 20;

// The list from musik.txt opened for reading (or why it could not be):
// its count, then that many paths. A damaged file keeps every path that can
// be read: with a count that is no number, every following line; with a
// line that fails, the paths before it.
MusicListRead readMusicList(files::Result<files::LineReader>& file);

QStringList musicListLines(const QStringList& entries);
