#include "dialog/program.h"

#include <QApplication>
#include <cstdio>

#include "dialog/controls/dialogservice.h"
#include "dialog/form1.h"
#include "dialog/messages.h"
#include "dialog/qttranslations.h"
#include "files/ownfolder.h"
#include "files/savefile.h"

int runProgram(int& argc, char** argv, const std::function<void(QWidget&)>& onShown) {
  // Else a save past the file size limit ends the program before it can
  // restore a file written in place.
  files::failWritesPastSizeLimit();
  QApplication app(argc, argv);
  // Before any window: Qt's buttons of the first message speak the language too.
  const auto qtTranslations = installQtTranslations(QLocale::system());
  // The daten beside the program or none: never the current folder's.
  const files::Result<QString> folder = files::ownProgramFolder();
  if (!folder) {
    const QString text = messages::programFolderUnnamed(folder.error());
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    QtDialogService().critical(nullptr, messages::errorTitle(), text);
    return 1;
  }
  Form1 window(folder.value());
  // A failure may already have ended the program while loading.
  if (window.hasEnded()) return 0;
  window.show();
  if (onShown) onShown(window);
  return app.exec();
}
