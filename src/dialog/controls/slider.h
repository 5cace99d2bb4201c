#pragma once

#include <QSlider>

// Horizontal slider 0..100, page step 5, line step 1.
class Slider : public QSlider {
  Q_OBJECT
 public:
  explicit Slider(QWidget* parent = nullptr);
  int Value() const { return value(); }
  // Refuses a value outside the range; the slider keeps its value.
  bool setValue(int v);
};
