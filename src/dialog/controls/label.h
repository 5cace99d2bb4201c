#pragma once

#include <QLabel>

// A label of the window. Its caption is shown as written but for "&", which
// marks an access key: the "&" is not shown and the next letter is
// underlined ("&&" shows one "&"). Alt with that letter moves the focus to
// the next control in the tab order that can take it; the label itself
// never takes the focus, and nothing is pressed.
class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);

  // Sizes the label to its caption from now on (AutoSize): it keeps its
  // left edge and grows or shrinks to the right, a right-aligned one keeps
  // its right edge instead.
  void setAutoSize(bool on);
  bool autoSize() const { return autoSize_; }
  void setCaption(const QString& caption);
  QString caption() const { return text(); }

  // The first control after the label in the tab order that takes the focus
  // at all: the access key leads there, or on along the tab order past a
  // control that cannot take the focus now (hidden, disabled, on another page).
  void setNextControl(QWidget* control);

 protected:
  bool event(QEvent* e) override;

 private:
  void fitToText();
  void focusNextControl();

  bool autoSize_ = false;
};
