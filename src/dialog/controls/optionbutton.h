#pragma once

#include <QRadioButton>

// Option button of an exclusive group: a click anywhere in its box selects
// it, not only on the circle and the caption.
class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent = nullptr);

 protected:
  bool hitButton(const QPoint& pos) const override;
};
