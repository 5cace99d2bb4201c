#include <QApplication>

#include "dialog/form1.h"

#ifdef TAVORIN_STARTUP_PROBE
#include "exit_when_shown.h"
#endif

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Form1 window(QCoreApplication::applicationDirPath());
  // A failure may already have ended the program while loading.
  if (window.hasEnded()) return 0;
  window.show();
#ifdef TAVORIN_STARTUP_PROBE
  // The benchmark's build of this program, timed against a bare dialog.
  exitWhenShown(window);
#endif
  return app.exec();
}
