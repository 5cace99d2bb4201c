#pragma once

#include <QColor>

// Colours are stored with red in the low byte.
QColor colorFromBgr(quint32 bgr);
quint32 bgrFromColor(const QColor& c);
