#pragma once

// A piece of a test run in a forked child, for what must not touch the test
// process itself: a resource limit, a signal's action, a mount.

#include <sys/types.h>

#include <QByteArray>
#include <QtGlobal>
#include <functional>
#include <vector>

// What the child hands back: its exit status and a text.
struct ChildReport {
  int status = 0;
  QByteArray text;
};

struct ChildRun {
  bool exited = false;  // by itself, not ended by a signal
  int status = -1;      // its exit status, or the signal that ended it
  QByteArray text;
};

ChildRun runInChild(const std::function<ChildReport()>& body);

// In a child: an empty /proc, in a mount namespace of the child's own;
// false where the system does not allow it.
bool hideProc();

// Bytes this process has read so far by read() and the like, from any file
// (rchar of /proc/self/io): the work a reading did, however busy the
// machine. -1 where the system does not tell.
qint64 bytesReadSoFar();

// The exit status of a child that could not hide /proc.
inline constexpr int kCannotHideProc = 77;

// In a child: drops to a player's rights, uid and gid with exactly the
// given supplementary groups; false where the system does not allow it.
bool becomeUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups = {});

// In a child: a mount namespace of the child's own, so that what it mounts
// is gone with it; false where the system does not allow it.
bool ownMounts();
