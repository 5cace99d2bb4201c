#include "dialog/controls/label.h"

#include <QEvent>

namespace {

// What Tab would move the focus to: a control of this window that is shown
// (its page included), enabled and takes the focus by the keyboard.
bool takesTabFocus(const QWidget* control, const QWidget* window) {
  return control->window() == window && (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
         !control->focusProxy() && control->isEnabled() && control->isVisibleTo(window);
}

}  // namespace

Label::Label(QWidget* parent) : QLabel(parent) {
  // Texts from a language file are never guessed as rich text.
  setTextFormat(Qt::PlainText);
}

void Label::setAutoSize(bool on) {
  autoSize_ = on;
  if (on) fitToText();
}

void Label::setCaption(const QString& caption) {
  setText(caption);
  if (autoSize_) fitToText();
}

void Label::setNextControl(QWidget* control) {
  // QLabel hides the "&" and grabs the access key only while it has a buddy,
  // which changes the width of a caption with "&".
  setBuddy(control);
  if (autoSize_) fitToText();
}

void Label::fitToText() {
  const QRect old = geometry();
  const QSize hint = sizeHint();
  QRect now(old.topLeft(), QSize(hint.width(), qMax(hint.height(), old.height())));
  if (alignment() & Qt::AlignRight) now.moveRight(old.right());
  setGeometry(now);
}

bool Label::event(QEvent* e) {
  // QLabel would press a button that follows; the access key only moves the focus.
  if (e->type() == QEvent::Shortcut) {
    focusNextControl();
    return true;
  }
  return QLabel::event(e);
}

void Label::focusNextControl() {
  QWidget* const first = buddy();
  if (!first) return;
  // The window's focus chain is its tab order.
  QWidget* control = first;
  do {
    if (takesTabFocus(control, window())) {
      control->setFocus(Qt::ShortcutFocusReason);
      // The style then marks the focused control as it does after Tab.
      window()->setAttribute(Qt::WA_KeyboardFocusChange);
      return;
    }
    control = control->nextInFocusChain();
  } while (control && control != first);
}
