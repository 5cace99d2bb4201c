#include "files/savefile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

#include "files/textfile.h"

namespace files {

namespace {

using Kind = FileError::Kind;

// Written in place, a file's old bytes are kept in memory to be put back.
constexpr qint64 kLargestKeptInPlace = qint64(64) << 20;

QString systemCause(int code) { return qt_error_string(code); }

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

// Retries what a signal interrupted.
template <class Call>
auto retrying(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

// All of bytes at offset; false with errno set when the system stops short.
bool writeAll(int fd, const QByteArray& bytes, off_t offset) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = retrying(
        [&] { return pwrite(fd, bytes.constData() + done, bytes.size() - done, offset + done); });
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += n;
  }
  return true;
}

// The whole file from its start; nullopt with errno set on a failure.
std::optional<QByteArray> readAll(int fd) {
  QByteArray bytes;
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t n = retrying([&] { return pread(fd, chunk, sizeof chunk, off_t(bytes.size())); });
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.append(chunk, n);
  }
}

// A hidden name beside the file that no other file has.
QString spareName(const QString& folder, const QString& fileName) {
  return QDir(folder).filePath(QStringLiteral(".%1.%2").arg(fileName).arg(
      QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
}

void syncFolder(const QString& folder) {
  const int fd = open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // the rename itself is done; this only makes it last sooner
  close(fd);
}

// The new content of one file, written and checked, waiting to replace the old.
class PendingFile {
 public:
  static Result<PendingFile> prepare(const QString& folder, const QString& name,
                                     const QByteArray& bytes);
  // Puts the new content in the file's place.
  Result<> replace();

 private:
  struct State {
    QString path;    // as asked for, for the messages
    QString target;  // the file itself, through a symbolic link
    QString folder;  // where target lies
    int fd = -1;
    bool inPlace = false;
    QString spare;     // a named file beside target holding the new content
    QByteArray bytes;  // in place: the new content
    QByteArray old;    // in place: the old content
    bool replaced = false;
    ~State() {
      if (fd >= 0) close(fd);
      if (!replaced && !spare.isEmpty()) unlink(nativePath(spare).constData());
    }
  };
  explicit PendingFile(std::unique_ptr<State> s) : d_(std::move(s)) {}
  static Result<PendingFile> prepareInPlace(std::unique_ptr<State> s);
  Result<> replaceInPlace();
  FileError failure(Kind kind, int code = 0) const {
    return FileError{kind, d_->path, code ? systemCause(code) : QString()};
  }

  std::unique_ptr<State> d_;
};

Result<PendingFile> PendingFile::prepare(const QString& folder, const QString& name,
                                         const QByteArray& bytes) {
  auto s = std::make_unique<State>();
  s->path = QDir(folder).filePath(name);
  const Result<QString> file = fileToWrite(folder, name);
  if (!file) return file.error();
  const QFileInfo info(file.value());
  const bool exists = info.exists();
  // A file that may not be written is not replaced either, though the
  // folder would let a new one take its place.
  if (exists && !info.isWritable()) return FileError{Kind::CannotOpenForWriting, s->path};
  s->target = exists ? info.canonicalFilePath() : info.absoluteFilePath();
  s->folder = QFileInfo(s->target).absolutePath();
  s->bytes = bytes;

  // Named from the start, so that replacing it is a rename alone: nothing
  // then can fail for want of room between the first file and the second.
  // A process killed before may leave it behind; hidden, the listing and
  // every read pass it over.
  int fd;
  do {
    s->spare = spareName(s->folder, info.fileName());
    fd = retrying([&] {
      return open(nativePath(s->spare).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
  } while (fd < 0 && errno == EEXIST);
  if (fd < 0) {
    const int code = errno;
    s->spare.clear();
    // The folder takes no new file: write the file itself, if it is there.
    if (exists && (code == EACCES || code == EPERM || code == EROFS))
      return prepareInPlace(std::move(s));
    return FileError{Kind::CannotOpenForWriting, s->path, systemCause(code)};
  }
  s->fd = fd;
  PendingFile pending(std::move(s));
  if (exists) {
    struct stat old {};
    if (stat(nativePath(pending.d_->target).constData(), &old) == 0)
      fchmod(fd, old.st_mode & 07777);
  }
  if (!writeAll(fd, bytes, 0)) return pending.failure(Kind::WriteIncomplete, errno);
  if (retrying([&] { return fsync(fd); }) != 0)
    return pending.failure(Kind::WriteIncomplete, errno);
  return pending;
}

Result<PendingFile> PendingFile::prepareInPlace(std::unique_ptr<State> s) {
  s->inPlace = true;
  PendingFile pending(std::move(s));
  State& d = *pending.d_;
  d.fd = retrying([&] { return open(nativePath(d.target).constData(), O_RDWR | O_CLOEXEC); });
  if (d.fd < 0) return pending.failure(Kind::CannotOpenForWriting, errno);
  struct stat st {};
  if (fstat(d.fd, &st) != 0) return pending.failure(Kind::CannotRead, errno);
  if (st.st_size > kLargestKeptInPlace) return pending.failure(Kind::TooLargeToWriteInPlace);
  std::optional<QByteArray> old = readAll(d.fd);
  if (!old) return pending.failure(Kind::CannotRead, errno);
  d.old = std::move(*old);
  // Reserved without changing the file, so that a full disk stops the save
  // here rather than part-way through the old bytes.
  if (!d.bytes.isEmpty() && retrying([&] {
                              return fallocate(d.fd, FALLOC_FL_KEEP_SIZE, 0, off_t(d.bytes.size()));
                            }) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS)
    return pending.failure(Kind::CannotReserve, errno);
  return pending;
}

Result<> PendingFile::replace() {
  if (d_->inPlace) return replaceInPlace();
  State& d = *d_;
  if (rename(nativePath(d.spare).constData(), nativePath(d.target).constData()) != 0)
    return failure(Kind::CannotCommit, errno);
  d.replaced = true;
  syncFolder(d.folder);
  return Done{};
}

Result<> PendingFile::replaceInPlace() {
  State& d = *d_;
  const auto put = [&d](const QByteArray& bytes) {
    return writeAll(d.fd, bytes, 0) &&
           retrying([&] { return ftruncate(d.fd, off_t(bytes.size())); }) == 0 &&
           retrying([&] { return fsync(d.fd); }) == 0;
  };
  if (put(d.bytes)) {
    d.replaced = true;
    return Done{};
  }
  FileError error = failure(Kind::WriteIncomplete, errno);
  // Put the old bytes back, and believe it only when they read back so.
  error.oldKept = put(d.old) && readAll(d.fd) == d.old;
  return error;
}

}  // namespace

Result<> writeFiles(const QString& folder, const QList<FileContent>& files) {
  QStringList paths;
  for (const FileContent& file : files) paths.append(QDir(folder).filePath(file.name));
  // What a failure of file i says of the others: those before it are
  // replaced once the replacing has begun, the rest are untouched.
  const auto failed = [&paths](qsizetype i, FileError error, bool replacing) {
    for (qsizetype k = 0; k < paths.size(); ++k) {
      if (k == i) continue;
      (replacing && k < i ? error.replaced : error.unchanged).append(paths[k]);
    }
    return error;
  };

  QList<QByteArray> contents;
  for (qsizetype i = 0; i < files.size(); ++i) {
    Result<QByteArray> bytes = encodeFile(paths[i], files[i].lines);
    if (!bytes) return failed(i, bytes.error(), false);
    contents.append(bytes.value());
  }
  std::vector<PendingFile> pending;
  for (qsizetype i = 0; i < files.size(); ++i) {
    Result<PendingFile> file = PendingFile::prepare(folder, files[i].name, contents[i]);
    if (!file) return failed(i, file.error(), false);
    pending.push_back(std::move(file.value()));
  }
  for (qsizetype i = 0; i < files.size(); ++i) {
    const Result<> replaced = pending[size_t(i)].replace();
    if (!replaced) return failed(i, replaced.error(), true);
  }
  return Done{};
}

Result<> writeLines(const QString& folder, const QString& name, const QStringList& lines) {
  return writeFiles(folder, {FileContent{name, lines}});
}

void failWritesPastSizeLimit() { signal(SIGXFSZ, SIG_IGN); }

}  // namespace files
