#pragma once

// Names and words that many tests compare with, written out here and not
// taken from the program, so that a test compares the program with the
// facts: the file names the game reads, the game program's name, and the
// program's own words for a failure.

#include <QString>

inline const QString kSettingsFile = QStringLiteral("settings.game");
inline const QString kMusicFile = QStringLiteral("musik.txt");
inline const QString kGameProgram = QStringLiteral("Tavorin - Spielen.exe");

// The title of every message box the program shows.
inline const QString kErrorTitle = QStringLiteral("Fehler");
// The whole message when the language file that settings.game names is not there.
inline const QString kLanguageNotFound = QStringLiteral("Die Sprachdatei wurde nicht gefunden.");
