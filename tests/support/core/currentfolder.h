#pragma once

// Starting the game makes the program folder the current one for good: the
// tests after it need theirs back.

#include <QDir>
#include <QString>

class CurrentFolderGuard {
 public:
  CurrentFolderGuard() = default;
  ~CurrentFolderGuard() { QDir::setCurrent(saved_); }
  CurrentFolderGuard(const CurrentFolderGuard&) = delete;
  CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

 private:
  QString saved_ = QDir::currentPath();
};
