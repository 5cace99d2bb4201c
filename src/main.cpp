#include <QApplication>

#include "dialog/form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Form1 window(QCoreApplication::applicationDirPath());
  // A failure may already have ended the program while loading.
  if (window.hasEnded()) return 0;
  window.show();
  return app.exec();
}
