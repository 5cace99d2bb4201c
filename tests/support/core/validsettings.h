#pragma once

// A complete, valid "settings.game" naming german.lng, so that a load raises
// no message: speed 7, computer strength 3, misses 12, player 1 by keyboard
// (keys 30 and 32), player 2 by mouse (keys 203 and 205), stereo set,
// resolution 4, display mode 2, extras set, volume 55, the fixed colour
// green, a picture path. Variants change lines by name:
//   validSettings({{Line::Speed, "020"}, {Line::LanguageFile, "english.lng"}})

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "settings/settingsrecord.h"

using SettingsChange = std::pair<settings::Line, QString>;

QStringList validSettings(std::initializer_list<SettingsChange> changes = {});

// A valid "musik.txt" of two titles.
QStringList validMusicList();
