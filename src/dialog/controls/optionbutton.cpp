/*
 * Radio button that takes a click anywhere in its rectangle.
 */
#include "dialog/controls/optionbutton.h"

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {}

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }
