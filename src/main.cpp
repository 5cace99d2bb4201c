#include <QApplication>
#include <QDeadlineTimer>
#include <QWindow>
#include <cstdlib>

#include "dialog/form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Form1 window(QCoreApplication::applicationDirPath());
  // A failure may already have ended the program while loading.
  if (window.hasEnded()) return 0;
  window.show();
  // For tools/startup-ratio.sh: with TAVORIN_EXIT_WHEN_SHOWN set, end at once
  // when the window is exposed and painted, so that start-up can be timed
  // from outside; bench/bare_dialog.cpp does the same.
  if (qEnvironmentVariableIsSet("TAVORIN_EXIT_WHEN_SHOWN")) {
    const QDeadlineTimer deadline(10000);
    while (!window.windowHandle()->isExposed() && !deadline.hasExpired()) app.processEvents();
    app.processEvents();  // the first paint
    std::_Exit(0);
  }
  return app.exec();
}
