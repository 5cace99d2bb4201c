#include "settings/musiclist.h"

#include "files/textfile.h"
#include "settings/settingsrecord.h"

MusicListRead readMusicList(files::Result<files::LineReader>& file) {
  MusicListRead read;
  if (!file) {
    read.failure = file.error();
    read.keepFile = true;
    return read;
  }
  files::LineReader& reader = file.value();
  const files::Result<std::optional<QString>> countLine = reader.next();
  if (!countLine) {
    read.failure = countLine.error();
    read.keepFile = true;
    return read;
  }
  if (!countLine.value()) {
    read.problem = MusicListProblem{MusicListProblem::Kind::Empty};
    return read;
  }
  // The count says how many paths follow; without one, every line is a path.
  const std::optional<int> count = settings::wholeNumber(*countLine.value());
  const qsizetype wanted = count ? qMax(0, *count) : files::kAllLines;
  qsizetype characters = 0;
  while (read.entries.size() < wanted) {
    const files::Result<std::optional<QString>> line = reader.next();
    if (!line) {
      read.failure = line.error();
      break;
    }
    if (!line.value()) break;
    characters += line.value()->size();
    if (read.entries.size() == kMostMusicEntries || characters > kMostMusicCharacters) {
      read.failure = files::FileError{files::FileError::Kind::ListTooLong, reader.path()};
      break;
    }
    read.entries.append(*line.value());
  }
  if (!count)
    read.problem = MusicListProblem{MusicListProblem::Kind::NoCount};
  else if (!read.failure && *count > read.entries.size())
    read.problem =
        MusicListProblem{MusicListProblem::Kind::FewerThanCount, *count, read.entries.size()};
  // An empty first line with nothing after it holds nothing to keep; a first
  // line that is no number may be the whole list (line ends of another kind).
  read.keepFile = read.entries.isEmpty() &&
                  (read.failure.has_value() || (!count && !countLine.value()->isEmpty()));
  return read;
}

QStringList musicListLines(const QStringList& entries) {
  return QStringList{QString::number(entries.size())} + entries;
}
