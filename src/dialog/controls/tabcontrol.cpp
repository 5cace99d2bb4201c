#include "dialog/controls/tabcontrol.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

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
