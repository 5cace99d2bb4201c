#include "files/ownfolder.h"

#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace files {

Result<QString> folderOfExecutable(const QByteArray& executablePath) {
  const qsizetype slash = executablePath.lastIndexOf('/');
  const QByteArray folder = slash > 0 ? executablePath.left(slash) : QByteArray("/");
  const QString name = QFile::decodeName(folder);
  if (slash < 0 || QFile::encodeName(name) != folder)
    return FileError{FileError::Kind::FolderNotNameable, name};
  return name;
}

Result<QString> ownProgramFolder() {
  // The link's target as bytes: Qt's own answer decodes it first, and a
  // folder it cannot decode would become another folder, or the current one.
  QByteArray path(4096, Qt::Uninitialized);
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", path.data(), size_t(path.size()));
    // Without /proc (a chroot, a bare container) there is no path to go by.
    if (n < 0)
      return FileError{FileError::Kind::ProgramPathUnknown, QString(), qt_error_string(errno)};
    if (n < path.size()) {
      path.truncate(n);
      return folderOfExecutable(path);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace files
