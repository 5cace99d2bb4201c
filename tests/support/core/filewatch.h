#pragma once

// What happens to files and folders from the moment they are watched
// (inotify): a test that must show a file was never opened, or a folder
// never listed or written, counts the events.

#include <QByteArray>
#include <QString>

class FileWatch {
 public:
  FileWatch();
  ~FileWatch();
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  // Watches a file, or a folder and what is in it; false where it cannot.
  // The bytes of a path that is no valid text in any encoding, as another
  // system may have made it.
  bool add(const QString& path);
  bool add(const QByteArray& nativePath);

  // The events since the watch began, or since the last call: an open, a
  // read, a listing, a file made, changed or removed.
  int events();

 private:
  int fd_;
};
