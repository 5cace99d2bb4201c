// A language file as the program reads it: bytes -> lines -> the language
// table. No window: the bindings have their own target (language_binding), so
// that this one tries many inputs a second.

#include "files/textfile.h"
#include "fuzzcheck.h"
#include "language/languagetable.h"

namespace {

void checkTable(const QStringList& lines) {
  LanguageTable table;
  // A longer file read earlier leaves nothing behind.
  table.rebuild(QStringList(300, QStringLiteral("earlier")));
  table.rebuild(lines);
  const int n = int(lines.size());
  FUZZ_CHECK(table.size() == n + 2);
  FUZZ_CHECK(table.text(-1).isEmpty());
  for (int k = 0; k <= qMax(200, n + 2); ++k) FUZZ_CHECK(table.text(k) == languageLine(lines, k));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzzBytes(data, size);
  const QStringList lines = files::decodeLines(bytes);
  checkTable(lines);
  return 0;
}
