// The Windows-1252 line reader and writer: any bytes read as lines and written
// back give the same bytes, except that every line then ends in CR LF; and
// the reader of files, which takes a file's lines a few at a time or each on
// its own, splits them as the bytes split.

#include "files/textfile.h"
#include "fuzzcheck.h"
#include "programfacts.h"
#include "programfolder.h"

namespace {

// The bytes with each line end made CR LF: an LF gains the CR it lacks, and
// a last line without a line end gets one. A lone CR is no line end.
QByteArray withCrLfEnds(const QByteArray& bytes) {
  QByteArray result;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) result += '\r';
    result += bytes[i];
  }
  if (!bytes.isEmpty() && !bytes.endsWith('\n')) result += "\r\n";
  return result;
}

// One folder for the whole run; each input replaces the file.
ProgramFolder& folder() {
  static ProgramFolder programFolder(false);
  return programFolder;
}

// The file's lines as the program reads them: first a batch of most lines,
// then the rest one at a time.
QStringList readFromFile(const QByteArray& bytes, qsizetype most) {
  folder().writeBytes(kMusicFile, bytes);
  files::Result<files::LineReader> reader = files::LineReader::open(folder().daten(), kMusicFile);
  FUZZ_CHECK(reader.ok());
  const files::LeadingLines first = reader.value().lines(most);
  FUZZ_CHECK(!first.failure && first.lines.size() <= most);
  QStringList lines = first.lines;
  for (;;) {
    const files::Result<std::optional<QString>> line = reader.value().next();
    FUZZ_CHECK(line.ok());
    if (!line.value()) return lines;
    lines.append(*line.value());
  }
}

// The file's lines read each on its own, as settings.game is read: one
// more asked for than there are, so that the end shows.
QStringList eachFromFile(const QByteArray& bytes) {
  folder().writeBytes(kMusicFile, bytes);
  files::Result<files::LineReader> reader = files::LineReader::open(folder().daten(), kMusicFile);
  FUZZ_CHECK(reader.ok());
  const qsizetype most = bytes.count('\n') + 2;
  QStringList lines;
  for (const std::optional<QString>& line : reader.value().eachLine(most)) {
    FUZZ_CHECK(line.has_value());
    lines.append(*line);
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzzBytes(data, size);
  const QStringList lines = files::decodeLines(bytes);

  // One line per line end, plus a last line without one; none holds an LF.
  const qsizetype ends = bytes.count('\n');
  const bool openLast = !bytes.isEmpty() && !bytes.endsWith('\n');
  FUZZ_CHECK(lines.size() == ends + (openLast ? 1 : 0));
  for (const QString& line : lines) FUZZ_CHECK(!line.contains(QLatin1Char('\n')));

  // Every byte is a character of the code page, and no line holds a line
  // feed, so writing never refuses.
  const files::Result<QByteArray> written = files::encodeFile(QStringLiteral("f.txt"), lines);
  FUZZ_CHECK(written.ok());
  FUZZ_CHECK(written.value() == withCrLfEnds(bytes));

  // Written once, the file reads and writes back byte for byte.
  FUZZ_CHECK(files::decodeLines(written.value()) == lines);

  // Inputs stay far below the longest line a file may have, so every one reads.
  FUZZ_CHECK(readFromFile(bytes, qsizetype(size % 5)) == lines);
  FUZZ_CHECK(eachFromFile(bytes) == lines);
  return 0;
}
