#pragma once

#include <QLineEdit>
#include <QValidator>

// Text box whose focus events mean a move between controls of the window:
// losing the focus to another program, a message box or a popup is none.
// A click from another program onto a control of the window is a move.
// A field entered by a mouse click keeps the selection its GotFocus made.
class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);
  QString Text() const { return text(); }
  // Text from code is taken whole, whatever the typed length allows.
  void setText(const QString& t);
  // At most `length` characters typed or pasted (0: no limit); unlike
  // setMaxLength, a longer text set from code stays as it is.
  void setTypedLength(int length);
  int typedLength() const { return typedLength_; }
  // SelStart then SelLength, as a handler sets them.
  void setSelStart(int start);
  void setSelLength(int length);
 Q_SIGNALS:
  void GotFocus();
  void LostFocus();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void enter(bool byMouse);
  void holdWhileInactive(bool hold);
  void restoreSelection();
  QValidator::State limitTyped(QString& input, int& pos) const;
  friend class TypedLengthValidator;
  int typedLength_ = 0;
  bool fromCode_ = false;           // inside setText
  QString before_;                  // the text before the edit under way
  bool keepSelection_ = false;      // between a focusing click's press and release
  bool handlerSelected_ = false;    // GotFocus's handler set SelStart or SelLength
  int selStart_ = 0;                // the selection to keep: anchor side
  int selLength_ = 0;               // negative when the cursor is at its start
  bool heldWhileInactive_ = false;  // the focus of its inactive window
};
