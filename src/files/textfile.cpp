#include "files/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cerrno>

namespace files {

namespace {

constexpr const char* kCodePage = "windows-1252";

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

// The failure of name as a file of folder when something that is not a
// regular file (a folder, a symlink to one, a FIFO ...) carries it, whatever
// its case; nullopt when nothing does.
std::optional<FileError::Kind> blockedKind(const QString& folder, const QString& name) {
  const QDir dir(folder);
  const QFileInfoList entries =
      dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QFileInfo& info : entries) {
    if (QString::compare(info.fileName(), name, Qt::CaseInsensitive) != 0 || info.isFile())
      continue;
    return info.isDir() ? FileError::Kind::FolderInPlace : FileError::Kind::NotRegularFile;
  }
  return std::nullopt;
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

// The character at index, both halves of a surrogate pair.
QString characterAt(const QString& text, qsizetype index) {
  const QChar c = text.at(index);
  if (c.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate())
    return text.mid(index, 2);
  return QString(c);
}

// The bytes of text; nullopt when it cannot be held, bad then receiving the
// index of the first character that cannot, or -1 where only the encoder
// refused.
std::optional<QByteArray> encodeText(const QString& text, qsizetype& bad) {
  bad = firstUnencodable(text);
  if (bad >= 0) return std::nullopt;
  QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
  QByteArray bytes = encoder.encode(text);
  // Belt and braces: whatever the scan let through, the encoder has the last word.
  if (encoder.hasError()) return std::nullopt;
  return bytes;
}

}  // namespace

bool isPlainName(const QString& name) {
  return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
         !name.contains(QChar(0));
}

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

struct LineReader::State {
  int fd = -1;
  QString path;
  QStringDecoder decoder{kCodePage, QStringConverter::Flag::Stateless};
  QByteArray buffer;
  qsizetype start = 0;               // of the next line in buffer
  qsizetype scanned = 0;             // buffer up to here holds no line feed past start
  bool atEnd = false;                // nothing more to read from the file
  bool passingOver = false;          // the line at start failed: consumed up to its end first
  qint64 passedOver = 0;             // bytes of failed lines consumed so far
  std::optional<FileError> givenUp;  // more than kMostPassedOver: the rest fails

  ~State() {
    if (fd >= 0) ::close(fd);
  }

  QString decode(QByteArrayView bytes) { return decoder.decode(bytes); }

  // Appends up to want bytes of the file to buffer; the system's error
  // number on failure, 0 otherwise.
  int fill(qsizetype want) {
    const qsizetype had = buffer.size();
    buffer.resize(had + want);
    ssize_t n;
    do n = ::read(fd, buffer.data() + had, size_t(want));
    while (n < 0 && errno == EINTR);
    const int error = n < 0 ? errno : 0;
    buffer.resize(had + qMax<ssize_t>(n, 0));
    if (n == 0) atEnd = true;
    return error;
  }

  // Consumes the rest of a failed line, keeping none of it. A failure when
  // a read fails again (the line stays to be passed over) or the file has
  // cost too much (then for good).
  std::optional<FileError> passOver() {
    constexpr qsizetype kChunk = 64 * 1024;
    for (;;) {
      const qsizetype lf = buffer.indexOf('\n', start);
      const qsizetype end = lf >= 0 ? lf + 1 : buffer.size();
      passedOver += end - start;
      start = end;
      if (lf >= 0 || atEnd) {
        passingOver = false;
        scanned = start;
        return std::nullopt;
      }
      buffer.resize(0);
      start = scanned = 0;
      if (passedOver > kMostPassedOver) {
        givenUp = FileError{FileError::Kind::LineTooLong, path};
        return givenUp;
      }
      if (const int error = fill(kChunk))
        return FileError::withCode(FileError::Kind::CannotRead, path, error);
    }
  }
};

LineReader::LineReader(std::unique_ptr<State> state) : d_(std::move(state)) {}
LineReader::LineReader(LineReader&&) noexcept = default;
LineReader& LineReader::operator=(LineReader&&) noexcept = default;
LineReader::~LineReader() = default;

Result<LineReader> LineReader::open(const QString& folder, const QString& name) {
  const QString path = QDir(folder).filePath(name);
  const QString stored = findFile(folder, name);
  if (stored.isEmpty()) {
    std::optional<FileError::Kind> blocked;
    if (isPlainName(name) && QFileInfo(folder).isDir()) blocked = blockedKind(folder, name);
    return FileError{blocked.value_or(FileError::Kind::NotFound), path};
  }
  auto state = std::make_unique<State>();
  state->path = path;
  // The system's own calls: their error number names the cause.
  const QByteArray file = QFile::encodeName(QDir(folder).filePath(stored));
  state->fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (state->fd < 0) return FileError::withCode(FileError::Kind::CannotOpen, path, errno);
  // Something else may have taken the name since it was found: a FIFO
  // would block, a device never end.
  struct stat info {};
  if (::fstat(state->fd, &info) != 0 || !S_ISREG(info.st_mode))
    return FileError{FileError::Kind::NotRegularFile, path};
  return LineReader(std::move(state));
}

QString LineReader::path() const { return d_->path; }

Result<std::optional<QString>> LineReader::next() {
  // Small first, as most files are read for a line or a few; then at least
  // what the buffer holds, so that a long line costs a few reads, not many.
  constexpr qsizetype kFirstChunk = 4 * 1024;
  State& d = *d_;
  if (d.givenUp) return *d.givenUp;
  if (d.passingOver) {
    if (std::optional<FileError> failure = d.passOver()) return *std::move(failure);
  }
  for (;;) {
    const qsizetype lf = d.buffer.indexOf('\n', d.scanned);
    d.scanned = lf >= 0 ? lf : d.buffer.size();
    if (lf >= 0 || d.atEnd) {
      if (lf < 0 && d.start == d.buffer.size()) return std::optional<QString>();
      qsizetype end = lf >= 0 ? lf : d.buffer.size();
      // A lone CR at the very end stays part of the line, as in decodeLines.
      if (lf >= 0 && end > d.start && d.buffer.at(end - 1) == '\r') --end;
      if (end - d.start > kLongestLine) break;
      const QByteArrayView line(d.buffer.constData() + d.start, end - d.start);
      d.start = lf >= 0 ? lf + 1 : d.buffer.size();
      d.scanned = d.start;
      return std::optional<QString>(d.decode(line));
    }
    // One more byte for the CR before the line feed.
    if (d.buffer.size() - d.start > kLongestLine + 1) break;
    d.buffer.remove(0, d.start);
    d.scanned -= d.start;
    d.start = 0;
    const qsizetype had = d.buffer.size();
    // No further than the longest line needs to be seen whole.
    if (const int error = d.fill(qMax(kFirstChunk, qMin(had, kLongestLine + 2 - had)))) {
      // Where this line ends is not known yet: the next line starts after it.
      d.passingOver = true;
      return FileError::withCode(FileError::Kind::CannotRead, d.path, error);
    }
  }
  d.passingOver = true;
  return FileError{FileError::Kind::LineTooLong, d.path};
}

LeadingLines LineReader::lines(qsizetype most) {
  LeadingLines read;
  while (read.lines.size() < most) {
    Result<std::optional<QString>> line = next();
    if (!line) {
      read.failure = line.error();
      break;
    }
    if (!line.value()) break;
    read.lines.append(*line.value());
  }
  return read;
}

QList<std::optional<QString>> LineReader::eachLine(qsizetype most) {
  QList<std::optional<QString>> lines;
  while (lines.size() < most) {
    Result<std::optional<QString>> line = next();
    if (line && !line.value()) break;
    lines.append(line ? line.value() : std::nullopt);
  }
  return lines;
}

Result<QStringList> readLines(const QString& folder, const QString& name, qsizetype most) {
  Result<LineReader> reader = LineReader::open(folder, name);
  if (!reader) return reader.error();
  LeadingLines read = reader.value().lines(most);
  if (read.failure) return *read.failure;
  return read.lines;
}

Result<QByteArray> encodeFile(const QString& path, const QStringList& lines) {
  // A line feed inside a line would read back as two lines (a file name may
  // hold one): refuse it, as a text the code page cannot hold.
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].contains(QLatin1Char('\n'))) {
      FileError error{FileError::Kind::LineBreakInLine, path};
      error.line = i + 1;
      return error;
    }
  }
  const QString text = joinLines(lines);
  qsizetype bad = -1;
  std::optional<QByteArray> bytes = encodeText(text, bad);
  if (bytes) return *std::move(bytes);
  if (bad < 0) return FileError{FileError::Kind::EncoderFailed, path};
  FileError error{FileError::Kind::Unencodable, path};
  error.character = characterAt(text, bad);
  return error;
}

Result<QString> fileToWrite(const QString& folder, const QString& name) {
  const QString path = QDir(folder).filePath(name);
  if (!isPlainName(name)) return FileError{FileError::Kind::InvalidName, path};
  const QFileInfo folderInfo(folder);
  if (folder.isEmpty() || !folderInfo.exists())
    return FileError{FileError::Kind::FolderMissing, path};
  if (!folderInfo.isDir()) return FileError{FileError::Kind::FolderIsFile, path};
  const QString stored = findFile(folder, name);
  if (!stored.isEmpty()) return QDir(folder).filePath(stored);
  // Something else of that name in any case would stand beside the new
  // file, which a case-blind folder cannot hold; refuse as it would.
  if (const auto blocked = blockedKind(folder, name)) return FileError{*blocked, path};
  return path;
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
