#pragma once

// Thin control classes with the operations and events the window relies
// on, where Qt's own widgets behave otherwise.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QValidator>
#include <QWidget>
#include <optional>

class QTabBar;

// Drop-down list. Click is raised by a player's choice (also of the entry
// already selected) and, at once, by setting ListIndex from code; Clear and
// AddItem raise nothing and never select an entry by themselves.
class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboBox(QWidget* parent = nullptr);
  void Clear();
  void AddItem(const QString& text);
  int ListCount() const;
  int ListIndex() const;
  // Refuses (returns false, raises nothing) a position outside -1..ListCount-1.
  bool setListIndex(int index);
  // ItemData of a position; nullopt / false for a position with no entry.
  std::optional<qint32> ItemData(int index) const;
  bool setItemData(int index, qint32 value);
  QString List(int index) const;
 Q_SIGNALS:
  void Click();
};

// Check box with the stored values 0 clear, 1 set, 2 grey. A player's click
// never makes it grey: clear -> set, set -> clear, grey -> set.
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
};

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

// List box with one selected entry at most; ListIndex -1 when none, and
// nothing is selected after a removal or a Clear.
class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr);
  void Clear();
  void AddItem(const QString& text);
  bool RemoveItem(int index);
  int ListCount() const;
  int ListIndex() const;
  bool setListIndex(int index);
  QString List(int index) const;

 private:
  void selectNothing();
};

// Horizontal slider 0..100, page step 5, line step 1.
class Slider : public QSlider {
  Q_OBJECT
 public:
  explicit Slider(QWidget* parent = nullptr);
  int Value() const { return value(); }
  // Refuses a value outside the range; the slider keeps its value.
  bool setValue(int v);
};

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

// Tabbed control with its row of tabs along the top edge. Each page covers
// the control below the row, so that a control placed at (left, top)
// measured from the control's own corner lies at (left, top - rowHeight)
// on its page. Only the current page is shown.
class TabControl : public QWidget {
  Q_OBJECT
 public:
  TabControl(int pages, int rowHeight, QWidget* parent = nullptr);
  QWidget* page(int index) const;
  int rowHeight() const { return rowHeight_; }
  void setTabCaption(int index, const QString& caption);
  QString tabCaption(int index) const;
  int currentPage() const;
  void setCurrentPage(int index);
  QTabBar* tabBar() const { return bar_; }
  // Places the row and the pages for the current size. A hidden control
  // gets its resize event only when shown; the window's design needs the
  // pages placed before that.
  void layoutPages();

 protected:
  void resizeEvent(QResizeEvent*) override;
  void paintEvent(QPaintEvent*) override;

 private:
  QTabBar* bar_;
  QList<QWidget*> pages_;
  int rowHeight_;
};

// Colours are stored with red in the low byte.
QColor colorFromBgr(quint32 bgr);
quint32 bgrFromColor(const QColor& c);
