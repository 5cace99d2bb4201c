// A language file as the program reads it: the bytes as a file, read line by
// line up to the lines the window shows and one more, into the language
// table. No window: the bindings have their own target (language_binding),
// so that this one tries many inputs a second.

#include "files/textfile.h"
#include "fuzzcheck.h"
#include "language/languagetable.h"
#include "programfolder.h"
#include "settings/datenfolder.h"

namespace {

// One folder for the whole run; each input replaces the file.
ProgramFolder& folder() {
  static ProgramFolder programFolder(false);
  return programFolder;
}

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
  folder().writeBytes(QStringLiteral("english.lng"), bytes);
  const files::Result<files::LeadingLines> read =
      DatenFolder(folder().path()).readLanguageFile(QStringLiteral("english.lng"));
  // Inputs stay far below the longest line a file may have: every one reads,
  // as the leading lines of the whole file.
  FUZZ_CHECK(read.ok() && !read.value().failure);
  FUZZ_CHECK(read.value().lines == files::decodeLines(bytes).mid(0, kLanguageLinesRead));
  checkTable(read.value().lines);
  return 0;
}
