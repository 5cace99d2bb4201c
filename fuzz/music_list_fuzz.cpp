// musik.txt as the program reads it: bytes -> lines -> the list's entries.

#include "files/textfile.h"
#include "fuzzcheck.h"
#include "settings/musiclist.h"
#include "settings/settingsrecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList lines = files::decodeLines(fuzzBytes(data, size));
  const MusicListRead read = parseMusicList(lines);
  const qsizetype paths = qMax<qsizetype>(0, lines.size() - 1);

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

  // The file a save writes from these entries reads back as the same list.
  const std::optional<QByteArray> written = files::encodeLines(musicListLines(read.entries));
  FUZZ_CHECK(written.has_value());
  const MusicListRead again = parseMusicList(files::decodeLines(*written));
  FUZZ_CHECK(again.entries == read.entries && !again.problem);
  return 0;
}
