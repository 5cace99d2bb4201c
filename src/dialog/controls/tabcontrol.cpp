#include "dialog/controls/tabcontrol.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace {
// Tabs as high as their row, so that the whole row takes a click.
class TabRow : public QTabBar {
 public:
  TabRow(int height, QWidget* parent) : QTabBar(parent), height_(height) {}

 protected:
  QSize tabSizeHint(int index) const override {
    return {QTabBar::tabSizeHint(index).width(), height_};
  }
  QSize minimumTabSizeHint(int index) const override {
    return {QTabBar::minimumTabSizeHint(index).width(), height_};
  }

 private:
  int height_;
};
}  // namespace

TabControl::TabControl(int pages, int rowHeight, QWidget* parent)
    : QWidget(parent), bar_(new TabRow(qMax(0, rowHeight), this)), rowHeight_(qMax(0, rowHeight)) {
  // A click on a tab gives the control the focus: the focus never falls to
  // whatever follows a control on the page being hidden, and Enter then
  // presses the window's default button.
  bar_->setFocusPolicy(Qt::StrongFocus);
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
  // The tabs fill their row and sit on the page frame.
  bar_->setGeometry(0, 0, width(), rowHeight_);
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
