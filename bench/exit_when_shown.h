#pragma once

// For timing start-up from outside: ends the process as soon as the window
// is exposed and has had its first paint.

#include <QApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

inline void exitWhenShown(QWidget& window) {
  const QDeadlineTimer deadline(10000);
  while (!window.windowHandle()->isExposed() && !deadline.hasExpired())
    QApplication::processEvents();
  QApplication::processEvents();  // the first paint
  std::_Exit(0);
}
