#include "dialog/controls/slider.h"

Slider::Slider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setRange(0, 100);
  setPageStep(5);
  setSingleStep(1);
}

bool Slider::setValue(int v) {
  // QSlider would clamp; a refused value must leave the slider as it was.
  if (v < minimum() || v > maximum()) return false;
  QSlider::setValue(v);
  return true;
}
