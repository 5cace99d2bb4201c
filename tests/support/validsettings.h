#pragma once

// A complete, valid "settings.game" naming german.lng, so that a load raises
// no message: computer strength 3, player 1 by keyboard (keys 30 and 32),
// player 2 by mouse, resolution 4, display mode 2, background colour green.

#include <QStringList>

QStringList validSettings();
