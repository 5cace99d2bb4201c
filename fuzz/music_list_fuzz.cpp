// musik.txt as the program reads it: the bytes as a file, through the
// bounded line reader, into the list's entries; and the file a save writes
// from them read back.

#include "files/textfile.h"
#include "fuzzcheck.h"
#include "programfacts.h"
#include "programfolder.h"
#include "settings/musiclist.h"
#include "settings/settingsrecord.h"

namespace {

// One folder for the whole run; each input replaces the file.
ProgramFolder& folder() {
  static ProgramFolder programFolder(false);
  return programFolder;
}

MusicListRead readFile(const QByteArray& bytes) {
  folder().writeBytes(kMusicFile, bytes);
  files::Result<files::LineReader> reader = files::LineReader::open(folder().daten(), kMusicFile);
  FUZZ_CHECK(reader.ok());
  return readMusicList(reader);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzzBytes(data, size);
  const QStringList lines = files::decodeLines(bytes);
  const MusicListRead read = readFile(bytes);
  const qsizetype paths = qMax<qsizetype>(0, lines.size() - 1);

  // Inputs stay far below every bound: each line reads.
  FUZZ_CHECK(!read.failure);

  // The entries are the lines after the count, in order, unchanged.
  FUZZ_CHECK(read.entries.size() <= paths);
  FUZZ_CHECK(read.entries == lines.mid(1, read.entries.size()));

  const std::optional<int> count =
      lines.isEmpty() ? std::nullopt : settings::wholeNumber(lines.first());
  if (count) {
    // A count of 0 or below reads no line; lines after the counted ones are ignored.
    FUZZ_CHECK(read.entries.size() == qMin<qsizetype>(qMax(0, *count), paths));
  } else if (!lines.isEmpty()) {
    // A damaged count keeps every path that can be read.
    FUZZ_CHECK(read.entries.size() == paths);
  }

  // Well-formed: a count, and at least as many paths as it names.
  const bool wellFormed = count && *count <= paths;
  FUZZ_CHECK(!read.problem == wellFormed);

  // The file is kept as it is exactly when it holds a first line that is no
  // number and nothing else: nothing taken, and something there to lose.
  const bool keep = !lines.isEmpty() && !count && !lines.first().isEmpty() && paths == 0;
  FUZZ_CHECK(read.keepFile == keep);

  // The file a save writes from these entries reads back as the same list.
  const files::Result<QByteArray> written =
      files::encodeFile(kMusicFile, musicListLines(read.entries));
  FUZZ_CHECK(written.ok());
  const MusicListRead again = readFile(written.value());
  FUZZ_CHECK(again.entries == read.entries && !again.problem && !again.failure && !again.keepFile);
  return 0;
}
