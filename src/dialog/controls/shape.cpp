#include "dialog/controls/shape.h"

#include <QPainter>

#include "dialog/controls/colour.h"

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::setBackColor(quint32 bgr) {
  backColor_ = bgr & 0x00FFFFFFu;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine));
  p.setBrush(colorFromBgr(backColor_));
  // Half a pixel in, so the 1px outline lies wholly inside the box.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = qMin(box.width(), box.height()) / 6.0;
  p.drawRoundedRect(box, radius, radius);
}
