// The yardstick for the program's start-up: an empty QDialog of the
// window's size, started and shown the same way as the program (src/main.cpp),
// ending as soon as it is shown when TAVORIN_EXIT_WHEN_SHOWN is set.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QWindow>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog window;
  window.setFixedSize(742, 493);
  window.show();
  if (qEnvironmentVariableIsSet("TAVORIN_EXIT_WHEN_SHOWN")) {
    const QDeadlineTimer deadline(10000);
    while (!window.windowHandle()->isExposed() && !deadline.hasExpired()) app.processEvents();
    app.processEvents();  // the first paint
    std::_Exit(0);
  }
  return app.exec();
}
