/*
 * Converts between QColor and stored 24-bit values holding red in the low byte, then green, then
 * blue.
 */
#include "dialog/controls/colour.h"

QColor colorFromBgr(quint32 bgr) {
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 bgrFromColor(const QColor& c) {
  // Converted to RGB first, so a colour held in another colour spec still gives its red, green and
  // blue parts.
  const QColor rgb = c.toRgb();
  return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}
