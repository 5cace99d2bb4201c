#include "dialog/controls/commondialog.h"

#include <QRegularExpression>
#include <QStringList>

#include "dialog/controls/dialogservice.h"

namespace {

// Qt splits a filter list at ";;" (or at line ends when there is none), so
// neither may survive inside one entry. Half a surrogate pair would make the
// expression Qt reads an entry with fail on the whole entry.
QString cleanDescription(QString text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar& c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      ++i;
    } else if (c.isSurrogate()) {
      c = QChar::ReplacementCharacter;
    } else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator) {
      c = u' ';
    }
  }
  while (text.contains(QStringLiteral(";;")))
    text.replace(QStringLiteral(";;"), QStringLiteral(";"));
  return text.simplified();
}

// The characters Qt accepts inside the "(...)" it reads patterns from; a
// pattern with any other would make Qt take the whole entry for patterns.
bool isQtPattern(const QString& pattern) {
  static const QString extra = QStringLiteral("_.,*?#-[]@{}/!<>$%&=^~:");
  for (QChar c : pattern) {
    const bool ascii = c.unicode() < 0x80;
    if (!ascii || !(c.isLetterOrNumber() || extra.contains(c))) return false;
  }
  return !pattern.isEmpty();
}

QStringList cleanPatterns(const QString& patterns) {
  static const QRegularExpression separators(QStringLiteral("[;\\s]+"));
  QStringList result;
  for (const QString& p : cleanDescription(patterns).split(separators, Qt::SkipEmptyParts)) {
    // "*.*" must also match names without a dot, as it did on the home platform.
    const QString pattern = p == QStringLiteral("*.*") ? QStringLiteral("*") : p;
    if (isQtPattern(pattern) && !result.contains(pattern)) result.append(pattern);
  }
  return result;
}

}  // namespace

QString convertFilter(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList entries;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QString description = cleanDescription(parts[i]);
    QStringList patterns = i + 1 < parts.size() ? cleanPatterns(parts[i + 1]) : QStringList();
    if (description.isEmpty() && patterns.isEmpty()) continue;
    // A description left without usable patterns lists every file rather than none.
    if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
    const QString group = patterns.join(u' ');
    if (description.isEmpty()) description = group;
    entries.append(description + QStringLiteral(" (") + group + u')');
  }
  return entries.join(QStringLiteral(";;"));
}

bool CommonDialog::ShowColor() {
  const std::optional<quint32> chosen = dialogs_.chooseColor(owner_, DialogTitle, Color);
  if (!chosen) return false;
  Color = *chosen;
  return true;
}

bool CommonDialog::ShowOpen() {
  const std::optional<QString> chosen =
      dialogs_.chooseOpenFile(owner_, DialogTitle, convertFilter(Filter));
  if (!chosen) return false;
  FileName = *chosen;
  return true;
}
