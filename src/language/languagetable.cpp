/*
 * Keeps file line k at position k, with an empty position before the first line and after the
 * last.
 */
#include "language/languagetable.h"

void LanguageTable::rebuild(const QStringList& lines) {
  positions_.clear();
  positions_.reserve(lines.size() + 2);
  positions_.append(QString());
  positions_.append(lines);
  positions_.append(QString());
}

QString LanguageTable::text(int line) const {
  return line >= 0 && line < positions_.size() ? positions_[line] : QString();
}
