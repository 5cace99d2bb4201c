// The file dialog's filter, from a language file line to Qt's syntax.

#include <cstring>

#include "dialog/controls/commondialog.h"
#include "files/textfile.h"
#include "fuzzcheck.h"
#include "qtfilterentry.h"

namespace {

void checkConverted(const QString& filter) {
  const QString qt = convertFilter(filter);
  if (qt.isEmpty()) return;
  // Qt splits the list at ";;"; each entry must end in a group of patterns
  // that Qt reads, one blank between them, none empty.
  const QStringList entries = qt.split(QStringLiteral(";;"));
  for (const QString& entry : entries) {
    FUZZ_CHECK(!entry.contains(QLatin1Char('\n')) && !entry.contains(QLatin1Char('\r')));
    const QRegularExpressionMatch m = qtFilterEntry().match(entry);
    FUZZ_CHECK(m.hasMatch());
    const QString group = m.captured(2);
    FUZZ_CHECK(!group.isEmpty());
    for (const QString& pattern : group.split(QLatin1Char(' '))) FUZZ_CHECK(!pattern.isEmpty());
    FUZZ_CHECK(!m.captured(1).trimmed().isEmpty());
  }
  // Never more entries than the filter has description and pattern pairs.
  FUZZ_CHECK(entries.size() <= (filter.count(QLatin1Char('|')) + 2) / 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // As the window gets it: a line of the language file.
  for (const QString& line : files::decodeLines(fuzzBytes(data, size))) checkConverted(line);
  // Any text at all, surrogates and characters outside the code page included.
  QString text(qsizetype(size / 2), Qt::Uninitialized);
  std::memcpy(text.data(), data, size_t(text.size()) * sizeof(QChar));
  checkConverted(text);
  return 0;
}
