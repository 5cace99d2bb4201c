#pragma once

// A stand-in for the game program "Tavorin - Spielen.exe" in a program
// folder. At its start it notes, in files beside itself, what it found: its
// current folder, its arguments, its process id, and daten/settings.game and
// daten/musik.txt as they were. A held game then runs until release() (at
// most a minute) before it leaves its end mark.

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <optional>

class ProgramFolder;

struct GameStart {
  QString currentFolder;
  QStringList arguments;
  qint64 pid = 0;
  std::optional<QByteArray> settings;  // daten/settings.game at the game's start
  std::optional<QByteArray> music;     // daten/musik.txt at the game's start
};

class StandInGame {
 public:
  enum class Run { Through, Held };

  explicit StandInGame(const ProgramFolder& folder, Run run = Run::Through);
  ~StandInGame();  // releases a held game
  StandInGame(const StandInGame&) = delete;
  StandInGame& operator=(const StandInGame&) = delete;

  QString path() const;  // the game program
  // Writes the program again, with these permissions.
  void setPermissions(QFileDevice::Permissions permissions) const;

  // Whether any program started in the folder left the game's start mark.
  static bool startedIn(const ProgramFolder& folder);
  // Whether it has started, waiting up to waitMs.
  bool started(int waitMs = 0) const;
  // What it noted at its start (waiting up to waitMs); nullopt when it never ran.
  std::optional<GameStart> start(int waitMs = 10000) const;
  void release() const;
  bool finished(int waitMs = 0) const;
  bool stillRunning() const;  // once started

 private:
  QString mark(const char* name) const;
  QString folder_;
  Run run_;
};
