#include "files/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cerrno>

namespace files {

namespace {

constexpr const char* kCodePage = "windows-1252";

// Names are plain entries of the folder; a separator would reach elsewhere.
bool isPlainName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

bool isListable(const QFileInfo& info) {
  return info.isFile() && !info.fileName().startsWith(QLatin1Char('.'));
}

// Regular, non-hidden files only: QDir::Files leaves out FIFOs, sockets and
// devices (they would need QDir::System), which could block a read.
QFileInfoList regularFiles(const QString& folder) {
  QFileInfoList result;
  const QDir dir(folder);
  if (folder.isEmpty() || !dir.exists()) return result;
  for (const QFileInfo& info : dir.entryInfoList(QDir::Files, QDir::NoSort)) {
    if (isListable(info)) result.append(info);
  }
  return result;
}

// Case-insensitive order with the exact name breaking ties, so that "a.lng"
// and "A.lng" always come out the same way round.
bool nameLess(const QString& a, const QString& b) {
  const int c = QString::compare(a, b, Qt::CaseInsensitive);
  return c != 0 ? c < 0 : a < b;
}

// Why name cannot be a file of folder when something that is not a regular
// file (a folder, a symlink to one, a FIFO ...) carries it, whatever its case;
// empty when nothing does.
QString blockedReason(const QString& folder, const QString& name) {
  const QDir dir(folder);
  const QFileInfoList entries =
      dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QFileInfo& info : entries) {
    if (QString::compare(info.fileName(), name, Qt::CaseInsensitive) != 0 || info.isFile())
      continue;
    if (info.isDir()) return QStringLiteral("An der Stelle der Datei liegt ein Ordner.");
    return QStringLiteral("An der Stelle der Datei liegt keine gewöhnliche Datei.");
  }
  return QString();
}

bool encodesAlone(QStringView text) {
  QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
  // encode() is lazy: the conversion, and so hasError(), needs the bytes taken.
  const QByteArray bytes = encoder.encode(text);
  return !encoder.hasError() && !bytes.isEmpty();
}

// Index of the first character Windows-1252 cannot hold, or -1. A lone
// surrogate is caught here because the encoder drops it without an error.
qsizetype firstUnencodable(const QString& text) {
  QHash<char32_t, bool> known;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.unicode() < 0x80) continue;
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      const char32_t code = QChar::surrogateToUcs4(c, text.at(i + 1));
      auto it = known.find(code);
      if (it == known.end()) it = known.insert(code, encodesAlone(QStringView(text).mid(i, 2)));
      if (!*it) return i;
      ++i;
      continue;
    }
    if (c.isSurrogate()) return i;
    auto it = known.find(c.unicode());
    if (it == known.end()) it = known.insert(c.unicode(), encodesAlone(QStringView(&c, 1)));
    if (!*it) return i;
  }
  return -1;
}

QString joinLines(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) {
    text += line;
    text += QLatin1String("\r\n");
  }
  return text;
}

// The character at index as the user sees it; a code for what cannot be shown.
QString describeCharacter(const QString& text, qsizetype index) {
  const QChar c = text.at(index);
  char32_t code = c.unicode();
  QString shown(c);
  if (c.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) {
    code = QChar::surrogateToUcs4(c, text.at(index + 1));
    shown = text.mid(index, 2);
  }
  const QString hex =
      QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
  if (c.isSurrogate() && shown.size() == 1) return hex;
  if (!QChar::isPrint(code)) return hex;
  return QStringLiteral("„%1“").arg(shown);
}

// Qt keeps only the system's message text; matching it against the texts of
// the usual causes gives a German reason without relying on a stale errno.
QString describeSystemError(const QString& qtMessage) {
  struct Known {
    int code;
    const char* german;
  };
  static const Known known[] = {
      {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
      {EFBIG, "Die Datei überschreitet die erlaubte Dateigröße."},
      {EDQUOT, "Das Speicherkontingent ist erschöpft."},
      {EROFS, "Der Datenträger ist schreibgeschützt."},
      {EACCES, "Der Zugriff wurde verweigert."},
      {EPERM, "Der Vorgang ist nicht erlaubt."},
      {EIO, "Beim Zugriff auf den Datenträger trat ein Ein-/Ausgabefehler auf."},
      {EISDIR, "An der Stelle der Datei liegt ein Ordner."},
      {ENOENT, "Der Ordner wurde nicht gefunden."},
  };
  for (const Known& k : known) {
    const QString text = qt_error_string(k.code);
    if (!text.isEmpty() && qtMessage.contains(text, Qt::CaseInsensitive))
      return QString::fromUtf8(k.german);
  }
  return QString();
}

QString withCause(const QString& reason, const QString& qtMessage) {
  const QString cause = describeSystemError(qtMessage);
  return cause.isEmpty() ? reason : reason + QLatin1Char(' ') + cause;
}

}  // namespace

// A lone CR (no LF after it) stays part of its line: the files never use it
// as a line end, and keeping it lets such a line be written back unchanged.
QStringList decodeLines(const QByteArray& bytes) {
  QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
  // Windows-1252 maps every byte (the five undefined ones to C1 controls),
  // so this never fails and a line end is always the byte it was.
  const QString text = decoder.decode(bytes);
  QStringList lines;
  qsizetype start = 0;
  while (start < text.size()) {
    const qsizetype lf = text.indexOf(QLatin1Char('\n'), start);
    if (lf < 0) {
      lines.append(text.mid(start));
      break;
    }
    qsizetype end = lf;
    if (end > start && text.at(end - 1) == QLatin1Char('\r')) --end;
    lines.append(text.mid(start, end - start));
    start = lf + 1;
  }
  return lines;
}

std::optional<QByteArray> encodeLines(const QStringList& lines, QChar* offending) {
  const QString text = joinLines(lines);
  const qsizetype bad = firstUnencodable(text);
  if (bad >= 0) {
    if (offending) *offending = text.at(bad);
    return std::nullopt;
  }
  QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
  QByteArray bytes = encoder.encode(text);
  // Belt and braces: whatever the scan let through, the encoder has the last word.
  if (encoder.hasError()) {
    if (offending) *offending = QChar();
    return std::nullopt;
  }
  return bytes;
}

ReadResult readLines(const QString& folder, const QString& name) {
  ReadResult result;
  const QString stored = findFile(folder, name);
  if (stored.isEmpty()) {
    if (isPlainName(name) && QFileInfo(folder).isDir()) result.error = blockedReason(folder, name);
    if (result.error.isEmpty()) result.error = QStringLiteral("Die Datei wurde nicht gefunden.");
    return result;
  }
  QFile file(QDir(folder).filePath(stored));
  if (!file.open(QIODevice::ReadOnly)) {
    result.error =
        withCause(QStringLiteral("Die Datei konnte nicht geöffnet werden."), file.errorString());
    return result;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    result.error =
        withCause(QStringLiteral("Die Datei konnte nicht gelesen werden."), file.errorString());
    return result;
  }
  result.ok = true;
  result.lines = decodeLines(bytes);
  return result;
}

std::optional<QString> writeLines(const QString& folder, const QString& name,
                                  const QStringList& lines) {
  // A line feed inside a line would read back as two lines (a file name may
  // hold one): refuse it, as a text the code page cannot hold.
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].contains(QLatin1Char('\n')))
      return QStringLiteral(
                 "Zeile %1 enthält einen Zeilenumbruch und ließe sich so nicht "
                 "unverändert wieder lesen.")
          .arg(i + 1);
  }
  // Encode first, so that a text the code page cannot hold touches nothing.
  const QString text = joinLines(lines);
  const qsizetype bad = firstUnencodable(text);
  if (bad >= 0) {
    return QStringLiteral(
               "Das Zeichen %1 kann in der Codepage Windows-1252 nicht gespeichert "
               "werden.")
        .arg(describeCharacter(text, bad));
  }
  QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
  const QByteArray bytes = encoder.encode(text);
  if (encoder.hasError())
    return QStringLiteral("Der Text kann in der Codepage Windows-1252 nicht gespeichert werden.");

  if (!isPlainName(name)) return QStringLiteral("Der Dateiname ist ungültig.");
  const QFileInfo folderInfo(folder);
  if (folder.isEmpty() || !folderInfo.exists())
    return QStringLiteral("Der Ordner wurde nicht gefunden.");
  if (!folderInfo.isDir()) return QStringLiteral("Der Ordner ist kein Ordner, sondern eine Datei.");

  QString target = findFile(folder, name);
  if (target.isEmpty()) {
    // Something else of that name in any case would stand beside the new
    // file, which a case-blind folder cannot hold; refuse as it would.
    const QString blocked = blockedReason(folder, name);
    if (!blocked.isEmpty()) return blocked;
    target = name;
  }

  // QSaveFile writes a temporary file and renames it over the old one, so a
  // failure leaves the old file whole. The direct-write fallback is used only
  // where the folder is read-only; then the file is written in place.
  QSaveFile file(QDir(folder).filePath(target));
  file.setDirectWriteFallback(true);
  // Unbuffered: a buffered short write (file size limit, disk full) goes
  // unreported, and commit() would then rename a truncated file into place.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return withCause(QStringLiteral("Die Datei konnte nicht zum Schreiben geöffnet werden."),
                     file.errorString());
  }
  // Qt reports a short write as success with fewer bytes; writing the rest
  // again either goes on or fails with the system's reason.
  qint64 written = 0;
  while (written < bytes.size()) {
    const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
    if (n <= 0) {
      const QString reason =
          withCause(QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden."),
                    file.errorString());
      file.cancelWriting();  // the destructor then discards the temporary file
      return reason;
    }
    written += n;
  }
  if (!file.commit()) {
    return withCause(QStringLiteral("Die Datei konnte nicht gespeichert werden."),
                     file.errorString());
  }
  return std::nullopt;
}

QString findFile(const QString& folder, const QString& name) {
  if (!isPlainName(name) || name.startsWith(QLatin1Char('.'))) return QString();
  // The exact name wins where a case-sensitive folder holds several spellings.
  const QFileInfo exact(QDir(folder).filePath(name));
  if (!folder.isEmpty() && isListable(exact)) return name;
  QString best;
  for (const QFileInfo& info : regularFiles(folder)) {
    const QString stored = info.fileName();
    if (QString::compare(stored, name, Qt::CaseInsensitive) != 0) continue;
    if (best.isEmpty() || nameLess(stored, best)) best = stored;
  }
  return best;
}

QStringList listFiles(const QString& folder, const QString& suffix) {
  QStringList names;
  for (const QFileInfo& info : regularFiles(folder)) {
    const QString stored = info.fileName();
    if (stored.endsWith(suffix, Qt::CaseInsensitive)) names.append(stored);
  }
  std::sort(names.begin(), names.end(), nameLess);
  return names;
}

}  // namespace files
