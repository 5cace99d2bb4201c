/*
 * Runs a test body in a forked child and brings its exit status and report text back to the parent
 * through a pipe. The other functions are steps such a body takes inside the child: a mount
 * namespace of its own, an empty /proc mounted over it, a drop to another user's ids, and the
 * count of bytes read taken from /proc/self/io.
 */
#include "inchild.h"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QList>

ChildRun runInChild(const std::function<ChildReport()>& body) {
  ChildRun run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  const pid_t pid = fork();
  if (pid < 0) return run;
  if (pid == 0) {
    close(fds[0]);
    const ChildReport report = body();
    const bool sent =
        write(fds[1], report.text.constData(), size_t(report.text.size())) == report.text.size();
    // _exit skips the parent's atexit handlers and stream flushes; status 120 tells the parent
    // that the report text did not go through whole.
    _exit(sent ? report.status : 120);
  }
  // The parent must close its own write end, or the read loop below would never see the end of the
  // pipe.
  close(fds[1]);
  char buffer[512];
  // Reads until end of file, which comes once the child has exited and its write end is closed.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) run.text.append(buffer, n);
  close(fds[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return run;
  run.exited = WIFEXITED(status);
  run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
  return run;
}

bool ownMounts() {
  // Marking every mount private keeps what the child mounts from spreading back into the test
  // process's namespace.
  return unshare(CLONE_NEWNS) == 0 &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool hideProc() { return ownMounts() && mount("tmpfs", "/proc", "tmpfs", 0, nullptr) == 0; }

bool becomeUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups) {
  // The order matters: groups and gid first, because once the uid is dropped the process may no
  // longer change either.
  return setgroups(groups.size(), groups.data()) == 0 && setresgid(gid, gid, gid) == 0 &&
         setresuid(uid, uid, uid) == 0;
}

qint64 bytesReadSoFar() {
  const int fd = open("/proc/self/io", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  char buffer[1024];
  const ssize_t n = read(fd, buffer, sizeof buffer - 1);
  close(fd);
  if (n <= 0) return -1;
  const QByteArray text(buffer, n);
  // For a line such as "rchar: 4096", mid(6) leaves " 4096" and trimming gives 4096.
  for (const QByteArray& line : text.split('\n'))
    if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
  return -1;
}
