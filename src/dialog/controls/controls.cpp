#include "dialog/controls/controls.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

// ---------------------------------------------------------------- ComboBox

namespace {
constexpr int kItemDataRole = Qt::UserRole;
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  // activated also fires for the entry already selected, unlike currentIndexChanged.
  connect(this, &QComboBox::activated, this, [this](int) { emit Click(); });
}

void ComboBox::Clear() {
  const QSignalBlocker blocker(this);
  clear();
}

void ComboBox::AddItem(const QString& text) {
  const QSignalBlocker blocker(this);
  const int before = currentIndex();
  addItem(text);
  // QComboBox selects the first entry of an empty list by itself.
  if (currentIndex() != before) setCurrentIndex(before);
}

int ComboBox::ListCount() const { return count(); }

int ComboBox::ListIndex() const { return currentIndex(); }

bool ComboBox::setListIndex(int index) {
  if (index < -1 || index >= count()) return false;
  setCurrentIndex(index);
  emit Click();
  return true;
}

std::optional<qint32> ComboBox::ItemData(int index) const {
  if (index < 0 || index >= count()) return std::nullopt;
  // An entry whose data was never set reads 0, as a fresh entry's number does.
  return static_cast<qint32>(itemData(index, kItemDataRole).toInt());
}

bool ComboBox::setItemData(int index, qint32 value) {
  if (index < 0 || index >= count()) return false;
  QComboBox::setItemData(index, QVariant::fromValue<qint32>(value), kItemDataRole);
  return true;
}

QString ComboBox::List(int index) const {
  if (index < 0 || index >= count()) return {};
  return itemText(index);
}

// ---------------------------------------------------------------- CheckBox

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

// ----------------------------------------------------------------- TextBox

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

// ----------------------------------------------------------------- ListBox

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::selectNothing() {
  clearSelection();
  selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListBox::Clear() {
  clear();
  selectNothing();
}

void ListBox::AddItem(const QString& text) { addItem(text); }

bool ListBox::RemoveItem(int index) {
  if (index < 0 || index >= count()) return false;
  delete takeItem(index);
  // QListWidget would move the current row, and with it the selection, to a neighbour.
  selectNothing();
  return true;
}

int ListBox::ListCount() const { return count(); }

int ListBox::ListIndex() const {
  // currentRow() is no selection: it can point at a row nobody selected.
  const QModelIndexList rows = selectionModel()->selectedIndexes();
  return rows.isEmpty() ? -1 : rows.first().row();
}

bool ListBox::setListIndex(int index) {
  if (index < -1 || index >= count()) return false;
  if (index == -1) {
    selectNothing();
  } else {
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  }
  return true;
}

QString ListBox::List(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->text() : QString();
}

// ------------------------------------------------------------------ Slider

Slider::Slider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setRange(0, 100);
  setPageStep(5);
  setSingleStep(1);
}

bool Slider::setValue(int v) {
  // QSlider would clamp; a refused value must leave the slider as it was.
  if (v < minimum() || v > maximum()) return false;
  QSlider::setValue(v);
  return true;
}

// ------------------------------------------------------------------- Shape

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

// -------------------------------------------------------------- TabControl

TabControl::TabControl(int pages, int rowHeight, QWidget* parent)
    : QWidget(parent), bar_(new QTabBar(this)), rowHeight_(qMax(0, rowHeight)) {
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  for (int i = 0; i < pages; ++i) {
    bar_->addTab(QString());
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("page%1").arg(i));
    pages_.append(page);
  }
  connect(bar_, &QTabBar::currentChanged, this, [this](int current) {
    // Hidden pages keep their controls out of the focus chain.
    for (int i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(i == current);
  });
  for (int i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(i == bar_->currentIndex());
  bar_->raise();
}

QWidget* TabControl::page(int index) const {
  return index >= 0 && index < pages_.size() ? pages_[index] : nullptr;
}

void TabControl::setTabCaption(int index, const QString& caption) {
  if (index >= 0 && index < bar_->count()) bar_->setTabText(index, caption);
}

QString TabControl::tabCaption(int index) const { return bar_->tabText(index); }

int TabControl::currentPage() const { return bar_->currentIndex(); }

void TabControl::setCurrentPage(int index) {
  if (index >= 0 && index < bar_->count()) bar_->setCurrentIndex(index);
}

void TabControl::resizeEvent(QResizeEvent*) { layoutPages(); }

void TabControl::layoutPages() {
  // The tabs sit on the page frame, at the bottom of their row.
  const int barHeight = qMin(rowHeight_, bar_->sizeHint().height());
  bar_->setGeometry(0, rowHeight_ - barHeight, width(), barHeight);
  const QRect area(0, rowHeight_, width(), qMax(0, height() - rowHeight_));
  for (QWidget* page : pages_) page->setGeometry(area);
}

void TabControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  frame.rect = QRect(0, rowHeight_, width(), qMax(0, height() - rowHeight_));
  frame.shape = QTabBar::RoundedNorth;
  frame.tabBarSize = bar_->sizeHint();
  frame.tabBarRect = bar_->geometry();
  frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
}

// ----------------------------------------------------------------- Colours

QColor colorFromBgr(quint32 bgr) {
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 bgrFromColor(const QColor& c) {
  const QColor rgb = c.toRgb();
  return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}
