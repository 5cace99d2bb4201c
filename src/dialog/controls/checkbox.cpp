#include "dialog/controls/checkbox.h"

namespace {
// The stored values order grey after set; Qt orders partial before checked.
Qt::CheckState stateFromValue(int value) {
  switch (value) {
    case 1:
      return Qt::Checked;
    case 2:
      return Qt::PartiallyChecked;
    default:
      return Qt::Unchecked;
  }
}

int valueFromState(Qt::CheckState state) {
  switch (state) {
    case Qt::Checked:
      return 1;
    case Qt::PartiallyChecked:
      return 2;
    default:
      return 0;
  }
}
}  // namespace

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {
  setTristate(true);
  // clicked comes from the player only (mouse or space), never from setCheckState.
  connect(this, &QAbstractButton::clicked, this, [this](bool) { emit Click(); });
}

int CheckBox::Value() const { return valueFromState(checkState()); }

bool CheckBox::setValue(int value) {
  if (value < 0 || value > 2) return false;
  if (value == Value()) return true;
  setCheckState(stateFromValue(value));
  emit Click();
  return true;
}

void CheckBox::nextCheckState() {
  setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool CheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }
