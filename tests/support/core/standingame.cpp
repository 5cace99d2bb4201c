/*
 * Writes a shell script as the game program into a program folder and reads back the mark files it
 * leaves there. The script copies settings.game and musik.txt, writes its working folder,
 * arguments and pid to game-started.part and renames it to game-started; a held script then waits
 * for game-release, and every script ends by making game-finished. The methods poll for these
 * files, parse the start mark into a GameStart, and check the pid against /proc.
 */
#include "standingame.h"

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <stdexcept>

#include "programfacts.h"
#include "programfolder.h"

namespace {

// A process that is gone or only a zombie has ended.
bool processAlive(qint64 pid) {
  // Signal 0 checks only that the process exists and may be signalled; a pid that does not exist,
  // or one that belongs to another user, counts as gone.
  if (pid <= 0 || ::kill(pid_t(pid), 0) != 0) return false;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  // Where the stat file cannot be read, the successful kill alone decides.
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray text = stat.readAll();
  // The process name in parentheses may itself contain ')', so the last one is searched; the state
  // letter stands two characters after it.
  const qsizetype close = text.lastIndexOf(')');
  // A stat text too short to hold a state letter counts as alive.
  return close < 0 || close + 2 >= text.size() || text.at(close + 2) != 'Z';
}

}  // namespace

// Writing the script with 0755 lets it run as another user as well.
StandInGame::StandInGame(const ProgramFolder& folder, Run run) : folder_(folder.path()), run_(run) {
  setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

StandInGame::~StandInGame() {
  // A script that runs through ends by itself, and one that never started has nothing to release.
  if (run_ != Run::Held || !started()) return;
  release();
  // Waits up to 5 s for the end mark, so the temporary folder is not removed while the script
  // still writes into it.
  finished(5000);  // before its folder goes
}

QString StandInGame::path() const { return QDir(folder_).filePath(kGameProgram); }

QString StandInGame::mark(const char* name) const {
  return QDir(folder_).filePath(QString::fromUtf8(name));
}

void StandInGame::setPermissions(QFileDevice::Permissions permissions) const {
  // It finds its own folder from $0, not from the current one; the start
  // mark comes last and whole, so that a test that sees it sees all.
  QString script = QStringLiteral(
      "#!/bin/sh\n"
      "dir=$(dirname -- \"$0\")\n"
      "cp -- \"$dir/daten/settings.game\" \"$dir/game-seen-settings.game\" 2>/dev/null\n"
      "cp -- \"$dir/daten/musik.txt\" \"$dir/game-seen-musik.txt\" 2>/dev/null\n"
      "{ echo \"cwd=$(pwd -P)\"; for a in \"$@\"; do echo \"arg=$a\"; done; echo \"pid=$$\"; } "
      "> \"$dir/game-started.part\"\n"
      "mv -- \"$dir/game-started.part\" \"$dir/game-started\"\n");
  // A held script checks for the release file every 0.1 s, 600 times, so it ends after about a
  // minute even without release().
  if (run_ == Run::Held)
    script += QStringLiteral(
        "i=0\n"
        "while [ ! -e \"$dir/game-release\" ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done\n");
  // The end mark comes last, after any wait.
  script += QStringLiteral(": > \"$dir/game-finished\"\n");
  QFile file(path());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script.toUtf8()) < 0)
    throw std::runtime_error("cannot write the stand-in game");
  file.close();
  if (!file.setPermissions(permissions))
    throw std::runtime_error("cannot set the stand-in game's permissions");
}

bool StandInGame::startedIn(const ProgramFolder& folder) {
  return QFile::exists(QDir(folder.path()).filePath(QStringLiteral("game-started")));
}

bool StandInGame::started(int waitMs) const {
  const QString started = mark("game-started");
  // qWaitFor keeps processing Qt events while it polls, so a program under test can go on running
  // until the mark appears.
  return QFile::exists(started) ||
         (waitMs > 0 && QTest::qWaitFor([&] { return QFile::exists(started); }, waitMs));
}

std::optional<GameStart> StandInGame::start(int waitMs) const {
  if (!started(waitMs)) return std::nullopt;
  const std::optional<QByteArray> noted = readFileBytes(mark("game-started"));
  if (!noted) return std::nullopt;
  GameStart start;
  // Keys that are unknown or missing leave the defaults of GameStart, for instance pid 0.
  for (const QString& line : QString::fromLocal8Bit(*noted).split(u'\n')) {
    if (line.startsWith(QStringLiteral("cwd=")))
      start.currentFolder = line.mid(4);
    else if (line.startsWith(QStringLiteral("arg=")))
      start.arguments.append(line.mid(4));
    else if (line.startsWith(QStringLiteral("pid=")))
      start.pid = line.mid(4).toLongLong();
  }
  // nullopt where the script's cp found no file at the game's start.
  start.settings = readFileBytes(mark("game-seen-settings.game"));
  start.music = readFileBytes(mark("game-seen-musik.txt"));
  return start;
}

void StandInGame::release() const {
  QFile gate(mark("game-release"));
  // Opening for writing creates the empty release file, which the held script waits for; the file
  // is closed when gate goes out of scope.
  if (!gate.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot release the game");
}

bool StandInGame::finished(int waitMs) const {
  const QString finished = mark("game-finished");
  return QFile::exists(finished) ||
         (waitMs > 0 && QTest::qWaitFor([&] { return QFile::exists(finished); }, waitMs));
}

bool StandInGame::stillRunning() const {
  const auto noted = start(0);
  // Running means: a start mark with a live pid and no end mark yet.
  return noted && processAlive(noted->pid) && !finished();
}
