// The Windows-1252 line reader and writer: any bytes read as lines and written
// back give the same bytes, except that every line then ends in CR LF.

#include "files/textfile.h"
#include "fuzzcheck.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzzBytes(data, size);
  const QStringList lines = files::decodeLines(bytes);

  // One line per line end, plus a last line without one; none holds an LF.
  const qsizetype ends = bytes.count('\n');
  const bool openLast = !bytes.isEmpty() && !bytes.endsWith('\n');
  FUZZ_CHECK(lines.size() == ends + (openLast ? 1 : 0));
  for (const QString& line : lines) FUZZ_CHECK(!line.contains(QLatin1Char('\n')));

  // Every byte is a character of the code page, so writing never refuses.
  QChar offending;
  const std::optional<QByteArray> written = files::encodeLines(lines, &offending);
  FUZZ_CHECK(written.has_value());
  FUZZ_CHECK(*written == withCrLfEnds(bytes));

  // Written once, the file reads and writes back byte for byte.
  FUZZ_CHECK(files::decodeLines(*written) == lines);
  return 0;
}
