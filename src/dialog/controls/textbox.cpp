#include "dialog/controls/textbox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <limits>

namespace {
// Focus that leaves or returns with the whole window (another program, a
// message box, a popup menu) is no move between the window's controls.
bool isControlFocusMove(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
}  // namespace

// Runs on every change of the text; the box decides what a player may add.
class TypedLengthValidator : public QValidator {
 public:
  explicit TypedLengthValidator(TextBox* box) : QValidator(box), box_(box) {}
  State validate(QString& input, int& pos) const override { return box_->limitTyped(input, pos); }

 private:
  TextBox* box_;
};

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  // QLineEdit cuts every text at 32,767 characters by default, one set from
  // code too; the typed length alone limits what a player adds.
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(new TypedLengthValidator(this));
  connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { before_ = t; });
}

void TextBox::setText(const QString& t) {
  fromCode_ = true;
  QLineEdit::setText(t);
  fromCode_ = false;
}

void TextBox::setTypedLength(int length) { typedLength_ = qMax(0, length); }

QValidator::State TextBox::limitTyped(QString& input, int& pos) const {
  if (fromCode_ || typedLength_ == 0) return QValidator::Acceptable;
  // A text from code may already be longer: then nothing more may be added.
  const qsizetype limit = qMax(qsizetype(typedLength_), before_.size());
  const qsizetype excess = input.size() - limit;
  if (excess <= 0) return QValidator::Acceptable;
  // What was just typed or pasted ends at the cursor: cut its tail.
  const qsizetype cut = qMin(excess, qsizetype(pos));
  input.remove(pos - cut, cut);
  pos -= int(cut);
  return cut == excess ? QValidator::Acceptable : QValidator::Invalid;
}

void TextBox::setSelStart(int start) {
  setCursorPosition(qBound(0, start, static_cast<int>(text().size())));
  handlerSelected_ = true;
}

void TextBox::setSelLength(int length) {
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int len = qBound(0, length, static_cast<int>(text().size()) - start);
  if (len == 0) {
    setCursorPosition(start);
  } else {
    setSelection(start, len);
  }
  handlerSelected_ = true;
}

void TextBox::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  keepSelection_ = false;
  holdWhileInactive(false);
  if (isControlFocusMove(e->reason())) enter(e->reason() == Qt::MouseFocusReason);
}

void TextBox::enter(bool byMouse) {
  handlerSelected_ = false;
  emit GotFocus();
  // Keep only what a handler set; a plain click still places the cursor.
  if (byMouse && handlerSelected_) {
    keepSelection_ = true;
    selStart_ = hasSelectedText() ? selectionStart() : cursorPosition();
    selLength_ = selectionLength();
    // Remember a backward selection by a negative length, as setSelection takes it.
    if (selLength_ > 0 && cursorPosition() == selStart_) {
      selStart_ += selLength_;
      selLength_ = -selLength_;
    }
  }
}

void TextBox::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  keepSelection_ = false;
  if (isControlFocusMove(e->reason()))
    emit LostFocus();
  else if (e->reason() == Qt::ActiveWindowFocusReason)
    holdWhileInactive(true);
}

// A click from another program moves the focus of the inactive window
// without any focus event (the activation follows later, or not at all
// without a window manager): watch for it while this box holds that focus.
void TextBox::holdWhileInactive(bool hold) {
  if (hold == heldWhileInactive_) return;
  heldWhileInactive_ = hold;
  if (hold)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
  // Qt has moved the focus before the press reaches any control, so this
  // runs before the handler of the control clicked.
  if (heldWhileInactive_ &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::WindowActivate) &&
      window()->focusWidget() != this) {
    holdWhileInactive(false);
    emit LostFocus();
  }
  return QLineEdit::eventFilter(watched, event);
}

void TextBox::restoreSelection() {
  if (selLength_ == 0) {
    setCursorPosition(selStart_);
  } else {
    setSelection(selStart_, selLength_);
  }
}

void TextBox::mousePressEvent(QMouseEvent* e) {
  // Clicked from another program: the focus came here with no focus event.
  if (!isActiveWindow() && !heldWhileInactive_ && window()->focusWidget() == this) {
    holdWhileInactive(true);
    enter(true);
  }
  QLineEdit::mousePressEvent(e);
  if (keepSelection_) restoreSelection();
}

void TextBox::mouseMoveEvent(QMouseEvent* e) {
  // A drag during the focusing click would select from the pressed spot.
  if (keepSelection_) return;
  QLineEdit::mouseMoveEvent(e);
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
  QLineEdit::mouseReleaseEvent(e);
  if (keepSelection_) {
    restoreSelection();
    keepSelection_ = false;
  }
}
