#pragma once

#include <QWidget>

// Colour swatch: a rounded rectangle filled with BackColor (0x00BBGGRR),
// with a solid outline drawn inside its box.
class Shape : public QWidget {
  Q_OBJECT
 public:
  explicit Shape(QWidget* parent = nullptr);
  quint32 BackColor() const { return backColor_; }
  void setBackColor(quint32 bgr);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  quint32 backColor_ = 0x00000005;
};
