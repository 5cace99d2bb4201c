#pragma once

#include <QCheckBox>

// Check box with the stored values 0 clear, 1 set, 2 grey. A player's click
// never makes it grey: clear -> set, set -> clear, grey -> set. A click
// anywhere in its box toggles it, not only on the square and the caption.
class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent = nullptr);
  int Value() const;
  // Refuses values other than 0, 1, 2. Raises Click when the value changes.
  bool setValue(int value);
 Q_SIGNALS:
  void Click();

 protected:
  void nextCheckState() override;
  bool hitButton(const QPoint& pos) const override;
};
