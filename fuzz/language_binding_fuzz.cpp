// A language file bound to the window: the bytes as daten/german.lng, loaded
// by laden into one window that lives for the whole run. Building a window
// per input would cost most of the run; laden replaces every text it binds,
// so nothing of an earlier input can pass for this one's.

#include <QApplication>
#include <QPushButton>
#include <memory>

#include "dialog/form1.h"
#include "files/textfile.h"
#include "fuzzcheck.h"
#include "language/languagetable.h"
#include "programfacts.h"
#include "programfolder.h"
#include "scripteddialogs.h"
#include "validsettings.h"
#include "window.h"

namespace {

// Its settings.game holds strength 3, display mode 2, player 1 on keyboard
// and player 2 on mouse; each input replaces its language file.
ProgramFolder* folder = nullptr;
ScriptedDialogs* dialogs = nullptr;
Form1* window = nullptr;

void checkWindow(const QStringList& lines) {
  FUZZ_CHECK(!window->hasEnded());

  // A readable file is no failure; only a short one is reported, once.
  const bool shortFile = lines.size() < kLanguageLinesRequired;
  FUZZ_CHECK(dialogs->messages().size() == (shortFile ? 1 : 0));

  const auto line = [&lines](int k) { return languageLine(lines, k); };
  FUZZ_CHECK(window->windowTitle() == line(2) + QLatin1Char(' ') + line(3));
  FUZZ_CHECK(window->cmdstarten->text() == line(5));
  FUZZ_CHECK(window->SSTab->tabCaption(3) == line(11));
  FUZZ_CHECK(window->cmdexit->toolTip() == line(138));

  // Refilled lists always have their entries, so the held positions apply.
  FUZZ_CHECK(window->cboki->ListCount() == 5);
  for (int k = 0; k < 5; ++k) FUZZ_CHECK(window->cboki->List(k) == line(17 + k));
  FUZZ_CHECK(window->cboki->ListIndex() == 2);
  FUZZ_CHECK(window->cbobild->ListCount() == 3 && window->cbobild->ListIndex() == 1);
  FUZZ_CHECK(window->cbosp1man->ListIndex() == 1 && window->cbosp2man->ListIndex() == 2);

  // The language list shows the file by its first line, selected as in use.
  FUZZ_CHECK(window->cbosprache->ListCount() == 1);
  FUZZ_CHECK(window->cbosprache->List(0) == line(1));
  FUZZ_CHECK(window->cbosprache->ListIndex() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Kept for the whole run and never destroyed: Qt is not torn down at exit.
  static int argc = 1;
  static char name[] = "fuzz_language_binding";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  folder = new ProgramFolder(false);
  folder->write(kSettingsFile, validSettings());
  folder->write(QStringLiteral("german.lng"), {QStringLiteral("Deutsch")});
  dialogs = new ScriptedDialogs;
  dialogs->quiet = true;
  window = openWindow(*folder, *dialogs).release();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzzBytes(data, size);
  folder->writeBytes(QStringLiteral("german.lng"), bytes);
  dialogs->calls.clear();
  window->laden();
  checkWindow(files::decodeLines(bytes));
  return 0;
}
