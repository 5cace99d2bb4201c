#pragma once

// Reaching outside the window: the game program and the download page.

#include <QString>

#include "files/result.h"

namespace launch {

inline const QString kGameProgram = QStringLiteral("Tavorin - Spielen.exe");

// "http://" + host + "/tavorin_download.html?version=" + major minor revision.
QString downloadAddress(const QString& host, int major, int minor, int revision);

// The address of this version's download page.
QString downloadAddress();

// Why the game program did not start.
struct StartError {
  enum class Kind {
    CannotEnterFolder,  // the program folder cannot be made current
    ProgramMissing,
    NotExecutable,
    CannotStart,  // the system refused to run it
  };
  Kind kind;
  QString program;  // the game program's path
  QString cause;    // the system's words, where it gave them
  int code = 0;     // the system's error number, 0 where it gave none
};

// Makes programFolder current and starts the game program there by its full
// path, with no arguments, detached.
files::Result<files::Done, StartError> startGame(const QString& programFolder);

// Hands the address to the desktop's default handler; true when handed over.
bool openAddress(const QString& address);

}  // namespace launch
