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

// Makes programFolder current and starts the game program there by its full
// path, with no arguments, detached. A failure's path is the game program's.
files::Result<> startGame(const QString& programFolder);

// Hands the address to the desktop's default handler; true when handed over.
bool openAddress(const QString& address);

}  // namespace launch
