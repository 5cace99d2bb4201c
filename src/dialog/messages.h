#pragma once

// Every sentence the player reads that does not come from a language file.

#include <QString>

#include "files/result.h"
#include "launch/launch.h"

struct MusicListProblem;

namespace messages {

QString errorTitle();

// What went wrong, in a sentence or two: the reason line of a message.
QString describe(const files::FileError& error);

QString languageFileMissing();
QString languageFileUnreadable(const files::FileError& error);
QString languageFileIncomplete(const QString& path, qsizetype lines, int required);

QString musicListUnreadable(const files::FileError& error);
QString musicListDamaged(const QString& path, const MusicListProblem& problem);

QString saveFailed(const files::FileError& error);

QString gameNotStarted(const launch::StartError& error);

// The program's own folder cannot be named exactly, or is not known at all.
QString programFolderUnnamed(const files::FileError& error);

}  // namespace messages
