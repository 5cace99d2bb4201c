// A language file as the program reads it: bytes -> lines -> the language
// table; and the same bytes as daten/german.lng, bound to the window by laden.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "dialog/form1.h"
#include "files/textfile.h"
#include "fuzzcheck.h"
#include "language/languagetable.h"

namespace {

// Message boxes are recorded, never shown.
class RecordingDialogs : public DialogService {
 public:
  QStringList messages;
  void critical(QWidget*, const QString&, const QString& text) override { messages.append(text); }
  std::optional<quint32> chooseColor(QWidget*, const QString&, quint32) override {
    return std::nullopt;
  }
  std::optional<QString> chooseOpenFile(QWidget*, const QString&, const QString&) override {
    return std::nullopt;
  }
};

// One program folder for the whole run (made once: a folder per input would
// slow the run down); each input replaces its language file.
QTemporaryDir& programFolder() {
  static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tavorin-fuzz-XXXXXX"));
  return folder;
}

// Held positions the settings file gives: strength 3, display mode 2,
// player 1 on keyboard, player 2 on mouse.
const char kSettings[] =
    "10\r\n3\r\n10\r\n1\r\n203\r\n205\r\n2\r\n30\r\n32\r\n1\r\n2\r\n2\r\n0\r\n0\r\n50\r\n0\r\n"
    "german.lng\r\n0\r\n0\r\n\r\n";

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(bytes) == bytes.size() && file.flush();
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
  const QString daten = QDir(programFolder().path()).filePath(QStringLiteral("daten"));
  FUZZ_CHECK(writeFile(QDir(daten).filePath(QStringLiteral("german.lng")), bytes));

  RecordingDialogs dialogs;
  Form1 window(programFolder().path(), &dialogs, Form1Options{.quitOnEnd = false});
  FUZZ_CHECK(!window.hasEnded());

  // A readable file is no failure; only a short one is reported, once.
  const bool shortFile = lines.size() < kLanguageLinesRequired;
  FUZZ_CHECK(dialogs.messages.size() == (shortFile ? 1 : 0));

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
  const QString daten = QDir(programFolder().path()).filePath(QStringLiteral("daten"));
  if (!programFolder().isValid() || !QDir().mkpath(daten) ||
      !writeFile(QDir(daten).filePath(QStringLiteral("settings.game")), kSettings)) {
    std::fprintf(stderr, "cannot make the program folder\n");
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzzBytes(data, size);
  const QStringList lines = files::decodeLines(bytes);
  checkTable(lines);
  checkWindow(bytes, lines);
  return 0;
}
