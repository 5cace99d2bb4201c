// A language file as the program reads it: bytes -> lines -> the language
// table; and the same bytes as daten/german.lng, bound to the window by laden.

#include <QApplication>
#include <QPushButton>
#include <memory>

#include "dialog/form1.h"
#include "files/textfile.h"
#include "fuzzcheck.h"
#include "language/languagetable.h"
#include "programfolder.h"
#include "scripteddialogs.h"
#include "validsettings.h"
#include "window.h"

namespace {

// One program folder for the whole run (made once: a folder per input would
// slow the run down), its settings.game holding strength 3, display mode 2,
// player 1 on keyboard and player 2 on mouse; each input replaces its
// language file.
ProgramFolder& programFolder() {
  static ProgramFolder folder(false);
  return folder;
}

// Language line k (from 1) as the bindings must see it: empty where the file
// has no such line.
QString lineAt(const QStringList& lines, int k) {
  return k >= 1 && k <= lines.size() ? lines[k - 1] : QString();
}

void checkTable(const QStringList& lines) {
  LanguageTable table;
  // A longer file read earlier leaves nothing behind.
  table.rebuild(QStringList(300, QStringLiteral("earlier")));
  table.rebuild(lines);
  const int n = int(lines.size());
  FUZZ_CHECK(table.size() == n + 2);
  FUZZ_CHECK(table.text(-1).isEmpty());
  for (int k = 0; k <= qMax(200, n + 2); ++k) FUZZ_CHECK(table.text(k) == lineAt(lines, k));
}

void checkWindow(const QByteArray& bytes, const QStringList& lines) {
  programFolder().writeBytes(QStringLiteral("german.lng"), bytes);

  ScriptedDialogs dialogs;
  dialogs.quiet = true;
  const std::unique_ptr<Form1> form = openWindow(programFolder(), dialogs);
  const Form1& window = *form;
  FUZZ_CHECK(!window.hasEnded());

  // A readable file is no failure; only a short one is reported, once.
  const bool shortFile = lines.size() < kLanguageLinesRequired;
  FUZZ_CHECK(dialogs.messages().size() == (shortFile ? 1 : 0));

  FUZZ_CHECK(window.windowTitle() == lineAt(lines, 2) + QLatin1Char(' ') + lineAt(lines, 3));
  FUZZ_CHECK(window.cmdstarten->text() == lineAt(lines, 5));
  FUZZ_CHECK(window.SSTab->tabCaption(3) == lineAt(lines, 11));
  FUZZ_CHECK(window.cmdexit->toolTip() == lineAt(lines, 138));

  // Refilled lists always have their entries, so the held positions apply.
  FUZZ_CHECK(window.cboki->ListCount() == 5);
  for (int k = 0; k < 5; ++k) FUZZ_CHECK(window.cboki->List(k) == lineAt(lines, 17 + k));
  FUZZ_CHECK(window.cboki->ListIndex() == 2);
  FUZZ_CHECK(window.cbobild->ListCount() == 3 && window.cbobild->ListIndex() == 1);
  FUZZ_CHECK(window.cbosp1man->ListIndex() == 1 && window.cbosp2man->ListIndex() == 2);

  // The language list shows the file by its first line, selected as in use.
  FUZZ_CHECK(window.cbosprache->ListCount() == 1);
  FUZZ_CHECK(window.cbosprache->List(0) == lineAt(lines, 1));
  FUZZ_CHECK(window.cbosprache->ListIndex() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Kept for the whole run and never destroyed: Qt is not torn down at exit.
  static int argc = 1;
  static char name[] = "fuzz_language_file";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  programFolder().write(QStringLiteral("settings.game"), validSettings());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzzBytes(data, size);
  const QStringList lines = files::decodeLines(bytes);
  checkTable(lines);
  checkWindow(bytes, lines);
  return 0;
}
