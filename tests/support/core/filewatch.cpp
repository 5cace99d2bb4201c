#include "filewatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>

FileWatch::FileWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

FileWatch::~FileWatch() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileWatch::add(const QString& path) { return add(QFile::encodeName(path)); }

bool FileWatch::add(const QByteArray& nativePath) {
  return fd_ >= 0 && inotify_add_watch(fd_, nativePath.constData(), IN_ALL_EVENTS) >= 0;
}

int FileWatch::events() {
  alignas(inotify_event) char buffer[4096];
  int count = 0;
  for (ssize_t n; fd_ >= 0 && (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
    for (char* p = buffer; p < buffer + n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(p);
      // A close without a write ends an open that counted already, or a
      // handle that only looked at the file (O_PATH) and read nothing.
      if (!(event->mask & IN_CLOSE_NOWRITE)) ++count;
      p += sizeof(inotify_event) + event->len;
    }
  }
  return count;
}
