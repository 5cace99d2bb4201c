#pragma once

#include <QList>
#include <QWidget>

class QTabBar;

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
