// The yardstick for the program's start-up: an empty QDialog of the
// window's size, started and shown the same way as the program's probe build.

#include <QApplication>
#include <QDialog>

#include "exit_when_shown.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QDialog window;
  window.setFixedSize(742, 493);
  window.show();
  exitWhenShown(window);
}
