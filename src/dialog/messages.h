#pragma once

// The program's own sentences: what went wrong, for the player to read. The
// design-time texts are in kControls; the rest come from a language file.

#include <QString>
#include <optional>

#include "files/result.h"
#include "launch/launch.h"

struct MusicListRead;

namespace messages {

QString errorTitle();

// What went wrong, in a sentence or two: the reason line of a message.
QString describe(const files::FileError& error);

QString languageFileMissing();
QString languageFileUnreadable(const files::FileError& error);
// lines: those read; failure: what stopped the reading before the file's end.
QString languageFileIncomplete(const QString& path, qsizetype lines, int required,
                               const std::optional<files::FileError>& failure = std::nullopt);

// What a load took of a musik.txt that is not as it should be, and why.
QString musicListIncomplete(const QString& path, const MusicListRead& read);

QString saveFailed(const files::FileError& error);

QString gameNotStarted(const launch::StartError& error);

// The program's own folder cannot be named exactly, or is not known at all.
QString programFolderUnnamed(const files::FileError& error);

}  // namespace messages
