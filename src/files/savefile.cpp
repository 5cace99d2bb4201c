#include "files/savefile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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
using Left = FileError::Left;

// Written in place, a file's old bytes are kept in memory to be put back.
constexpr qint64 kLargestKeptInPlace = qint64(64) << 20;

// Who may read a file, beyond its owner, group and mode.
const char* const kAccessList = "system.posix_acl_access";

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
bool writeAll(int fd, QByteArrayView bytes, off_t offset) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = retrying(
        [&] { return pwrite(fd, bytes.data() + done, bytes.size() - done, offset + done); });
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

bool cutTo(int fd, qsizetype size) {
  return retrying([&] { return ftruncate(fd, off_t(size)); }) == 0 &&
         retrying([&] { return fsync(fd); }) == 0;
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

// A file mounted on its own (a bind mount) cannot be renamed onto.
bool isMountPoint(const QString& file, const QString& folder) {
  const auto get = [](const QString& path, struct statx& s) {
    return statx(AT_FDCWD, nativePath(path).constData(), AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &s) ==
           0;
  };
  struct statx f {
  }, d{};
  if (!get(file, f) || !get(folder, d)) return false;
  if (f.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)
    return f.stx_attributes & STATX_ATTR_MOUNT_ROOT;
  if (f.stx_mask & d.stx_mask & STATX_MNT_ID) return f.stx_mnt_id != d.stx_mnt_id;
  return f.stx_dev_major != d.stx_dev_major || f.stx_dev_minor != d.stx_dev_minor;
}

// The file's access list, empty where it has none (or the file system keeps none).
QByteArray accessList(const QString& path) {
  const QByteArray native = nativePath(path);
  const ssize_t size = getxattr(native.constData(), kAccessList, nullptr, 0);
  if (size <= 0) return {};
  QByteArray list(size, '\0');
  const ssize_t got = getxattr(native.constData(), kAccessList, list.data(), list.size());
  return got > 0 ? list.left(got) : QByteArray();
}

// Gives the new file who may read the old one: owner, group, mode and access
// list. False with errno set where that is not permitted.
bool giveAccess(int fd, const struct stat& old, const QString& oldPath) {
  struct stat now {};
  if (fstat(fd, &now) != 0) return false;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      fchown(fd, old.st_uid, old.st_gid) != 0)
    return false;
  // After the owner: a change of owner clears the set-id bits.
  if (fchmod(fd, old.st_mode & 07777) != 0) return false;
  const QByteArray list = accessList(oldPath);
  return list.isEmpty() || fsetxattr(fd, kAccessList, list.constData(), list.size(), 0) == 0;
}

// The new content of one file, written and checked, waiting to take the
// old one's place: by a rename where it can, otherwise by writing the file
// itself in place.
class PendingFile {
 public:
  static Result<PendingFile> prepare(const QString& folder, const QString& name,
                                     const QByteArray& bytes);
  bool inPlace() const { return d_->inPlace; }
  // In place: makes sure the new content has room by growing the file to
  // its new size; on failure the file is cut back to its old bytes.
  Result<> makeRoom();
  // Gives back what makeRoom took, when the save stops before this file.
  void giveBackRoom();
  // Puts the new content in the file's place.
  Result<> replace();

 private:
  struct State {
    QString path;    // as asked for, for the messages
    QString target;  // the file itself, through a symbolic link
    QString folder;  // where target lies
    bool existed = false;
    int fd = -1;
    bool inPlace = false;
    bool grown = false;  // in place: makeRoom has grown the file
    QString spare;       // a named file beside target holding the new content
    QByteArray bytes;    // the new content
    QByteArray old;      // in place: the old content
    bool replaced = false;
    ~State() {
      if (fd >= 0) close(fd);
      if (!replaced && !spare.isEmpty()) unlink(nativePath(spare).constData());
    }
  };
  explicit PendingFile(std::unique_ptr<State> s) : d_(std::move(s)) {}
  Result<> writeSpare(const struct stat& old);
  void dropSpare();
  Result<> openInPlace();
  Result<> replaceInPlace();
  // In place, after a failure: what the file holds, as it reads back.
  Left readBack() const;
  FileError failure(Kind kind, int code = 0) const {
    return code ? FileError::withCode(kind, d_->path, code) : FileError{kind, d_->path};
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
  s->existed = info.exists();
  // A file that may not be written is not replaced either, though the
  // folder would let a new one take its place.
  if (s->existed && !info.isWritable()) return FileError{Kind::CannotOpenForWriting, s->path};
  s->target = s->existed ? info.canonicalFilePath() : info.absoluteFilePath();
  s->folder = QFileInfo(s->target).absolutePath();
  s->bytes = bytes;
  PendingFile pending(std::move(s));
  State& d = *pending.d_;
  struct stat old {};
  if (d.existed && stat(nativePath(d.target).constData(), &old) != 0)
    return pending.failure(Kind::CannotOpenForWriting, errno);
  Result<> ready = d.existed && isMountPoint(d.target, d.folder) ? pending.openInPlace()
                                                                 : pending.writeSpare(old);
  if (!ready) return ready.error();
  return pending;
}

// Named from the start, so that replacing it is a rename alone: nothing
// then can fail for want of room between the first file and the second.
// A process killed before may leave it behind; hidden, the listing and
// every read pass it over.
Result<> PendingFile::writeSpare(const struct stat& old) {
  State& d = *d_;
  do {
    d.spare = spareName(d.folder, QFileInfo(d.target).fileName());
    d.fd = retrying([&] {
      return open(nativePath(d.spare).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
  } while (d.fd < 0 && errno == EEXIST);
  if (d.fd < 0) {
    const int code = errno;
    d.spare.clear();
    // The folder takes no new file: write the file itself, if it is there.
    if (d.existed && (code == EACCES || code == EPERM || code == EROFS)) return openInPlace();
    return failure(Kind::CannotOpenForWriting, code);
  }
  // A new file that cannot be given the old one's owner, group, mode and
  // access list would lock out the player or the game: write the old one
  // in place instead.
  if (d.existed && !giveAccess(d.fd, old, d.target)) {
    dropSpare();
    return openInPlace();
  }
  if (!writeAll(d.fd, d.bytes, 0)) return failure(Kind::WriteIncomplete, errno);
  if (retrying([&] { return fsync(d.fd); }) != 0) return failure(Kind::WriteIncomplete, errno);
  return Done{};
}

void PendingFile::dropSpare() {
  close(d_->fd);
  d_->fd = -1;
  unlink(nativePath(d_->spare).constData());
  d_->spare.clear();
}

Result<> PendingFile::openInPlace() {
  State& d = *d_;
  d.inPlace = true;
  d.fd = retrying([&] { return open(nativePath(d.target).constData(), O_RDWR | O_CLOEXEC); });
  if (d.fd < 0) return failure(Kind::CannotOpenForWriting, errno);
  struct stat st {};
  if (fstat(d.fd, &st) != 0) return failure(Kind::CannotRead, errno);
  if (st.st_size > kLargestKeptInPlace) return failure(Kind::TooLargeToWriteInPlace);
  std::optional<QByteArray> old = readAll(d.fd);
  if (!old) return failure(Kind::CannotRead, errno);
  d.old = std::move(*old);
  return Done{};
}

// Written, not merely reserved: a file system that reserves nothing
// (no fallocate) or shares blocks has to find the room here. The bytes past
// the old end are those of the new content, so a process killed now leaves
// the old lines whole with text after them, which no reader of these files
// looks at.
Result<> PendingFile::makeRoom() {
  State& d = *d_;
  if (!d.inPlace || d.bytes.size() <= d.old.size()) return Done{};
  d.grown = true;
  const QByteArrayView tail = QByteArrayView(d.bytes).sliced(d.old.size());
  if (writeAll(d.fd, tail, off_t(d.old.size())) && retrying([&] { return fsync(d.fd); }) == 0)
    return Done{};
  FileError error = failure(Kind::CannotReserve, errno);
  giveBackRoom();
  error.left = readBack();
  return error;
}

void PendingFile::giveBackRoom() {
  if (d_->grown && !d_->replaced && cutTo(d_->fd, d_->old.size())) d_->grown = false;
}

Result<> PendingFile::replace() {
  State& d = *d_;
  if (d.inPlace) return replaceInPlace();
  if (rename(nativePath(d.spare).constData(), nativePath(d.target).constData()) != 0) {
    const int code = errno;
    // Not foreseen (another mount, a folder that refuses it): the file
    // itself may still take the new content.
    if (!d.existed || (code != EBUSY && code != EXDEV && code != EPERM && code != EACCES))
      return failure(Kind::CannotCommit, code);
    dropSpare();
    if (Result<> opened = openInPlace(); !opened) return opened.error();
    return replaceInPlace();
  }
  d.replaced = true;
  syncFolder(d.folder);
  return Done{};
}

Result<> PendingFile::replaceInPlace() {
  State& d = *d_;
  const auto put = [&d](const QByteArray& bytes) {
    return writeAll(d.fd, bytes, 0) && cutTo(d.fd, bytes.size());
  };
  if (put(d.bytes)) {
    d.replaced = true;
    return Done{};
  }
  FileError error = failure(Kind::WriteIncomplete, errno);
  put(d.old);
  error.left = readBack();
  return error;
}

// Whatever putting the old bytes back reported, only what reads back counts.
Left PendingFile::readBack() const {
  const std::optional<QByteArray> now = readAll(d_->fd);
  if (now == d_->old) return Left::Unchanged;
  return now == d_->bytes ? Left::NewContent : Left::Damaged;
}

}  // namespace

Result<> writeFiles(const QString& folder, const QList<FileContent>& files) {
  QStringList paths;
  std::vector<Left> untouched;  // what each file holds while it is not replaced
  for (const FileContent& file : files) {
    paths.append(QDir(folder).filePath(file.name));
    untouched.push_back(findFile(folder, file.name).isEmpty() ? Left::NotCreated : Left::Unchanged);
  }
  std::vector<PendingFile> pending;
  std::vector<bool> replaced(size_t(files.size()), false);
  // A failure of file i names what each of the others now holds.
  const auto failed = [&](qsizetype i, FileError error) {
    if (error.left == Left::Unchanged) error.left = untouched[size_t(i)];
    for (qsizetype k = 0; k < paths.size(); ++k) {
      if (k == i) continue;
      QStringList& list = replaced[size_t(k)]                       ? error.replaced
                          : untouched[size_t(k)] == Left::Unchanged ? error.unchanged
                                                                    : error.notCreated;
      list.append(paths[k]);
    }
    for (PendingFile& file : pending) file.giveBackRoom();
    return error;
  };

  QList<QByteArray> contents;
  for (qsizetype i = 0; i < files.size(); ++i) {
    Result<QByteArray> bytes = encodeFile(paths[i], files[i].lines);
    if (!bytes) return failed(i, bytes.error());
    contents.append(bytes.value());
  }
  // Each file's way, a rename or in place, is settled before any is replaced.
  for (qsizetype i = 0; i < files.size(); ++i) {
    Result<PendingFile> file = PendingFile::prepare(folder, files[i].name, contents[i]);
    if (!file) return failed(i, file.error());
    pending.push_back(std::move(file.value()));
  }
  // Room for every file written in place before any is overwritten, so that
  // a full disk changes none.
  for (qsizetype i = 0; i < files.size(); ++i) {
    const Result<> room = pending[size_t(i)].makeRoom();
    if (!room) return failed(i, room.error());
  }
  // In place first: a failure there puts its old bytes back before any
  // rename, which hardly fails, has replaced another file.
  for (const bool inPlace : {true, false}) {
    for (qsizetype i = 0; i < files.size(); ++i) {
      if (pending[size_t(i)].inPlace() != inPlace) continue;
      const Result<> done = pending[size_t(i)].replace();
      if (!done) return failed(i, done.error());
      replaced[size_t(i)] = true;
    }
  }
  return Done{};
}

Result<> writeLines(const QString& folder, const QString& name, const QStringList& lines) {
  return writeFiles(folder, {FileContent{name, lines}});
}

void failWritesPastSizeLimit() { signal(SIGXFSZ, SIG_IGN); }

}  // namespace files
