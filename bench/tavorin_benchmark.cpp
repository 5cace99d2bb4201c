// Speed of the window's two procedures and of a language switch, on a
// temporary program folder holding the shipped language files, offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include "dialog/form1.h"
#include "settings/datenfolder.h"
#include "settings/settingsrecord.h"

namespace {

// Answers nothing and counts the messages: a benchmark that raised one
// would measure a failure path.
class QuietDialogs : public DialogService {
 public:
  void critical(QWidget*, const QString&, const QString& text) override {
    ++messages;
    last = text;
  }
  std::optional<quint32> chooseColor(QWidget*, const QString&, quint32) override {
    return std::nullopt;
  }
  std::optional<QString> chooseOpenFile(QWidget*, const QString&, const QString&) override {
    return std::nullopt;
  }
  int messages = 0;
  QString last;
};

// A program folder as a player has it: the shipped language files, a
// complete settings.game naming german.lng and a music list of ten titles.
class ProgramFolder {
 public:
  ProgramFolder() {
    QDir(dir_.path()).mkdir(QStringLiteral("daten"));
    const QDir shipped(QStringLiteral(TAVORIN_SHIPPED_DATEN));
    for (const QString& name : shipped.entryList({QStringLiteral("*.lng")}, QDir::Files))
      QFile::copy(shipped.filePath(name), QDir(daten()).filePath(name));
    settings::SettingsToSave record;
    record.speed = QStringLiteral("7");
    record.computerStrength = 3;
    record.misses = QStringLiteral("12");
    record.player1Mode = 1;
    record.keyCodes = {30, 32, 203, 205};
    record.player2Mode = 2;
    record.stereo = 1;
    record.resolution = 4;
    record.displayMode = 2;
    record.extras = 1;
    record.volume = 55;
    record.languageFile = QStringLiteral("german.lng");
    record.backgroundKind = settings::BackgroundKind::FixedColour;
    record.backgroundColour = 65280;
    record.picturePath = QStringLiteral("C:\\Bilder\\feld.bmp");
    QStringList music;
    for (int i = 1; i <= 10; ++i) music << QStringLiteral("C:\\Musik\\Titel %1.mp3").arg(i);
    const DatenFolder folder(path());
    if (!folder.writeSettings(record) || !folder.writeMusicList(music))
      throw std::runtime_error("cannot write the benchmark's program folder");
  }
  QString path() const { return dir_.path(); }
  QString daten() const { return QDir(dir_.path()).filePath(QStringLiteral("daten")); }

 private:
  QTemporaryDir dir_;
};

struct Window {
  ProgramFolder folder;
  QuietDialogs dialogs;
  std::unique_ptr<Form1> form =
      std::make_unique<Form1>(folder.path(), &dialogs, Form1Options{.quitOnEnd = false});
  Window() {
    form->show();
    QCoreApplication::processEvents();
  }
  bool quiet(benchmark::State& state) const {
    if (dialogs.messages == 0) return true;
    state.SkipWithError(("a message was shown: " + dialogs.last.toStdString()).c_str());
    return false;
  }
};

// The window created and loaded, as at the program's start.
void BM_OpenWindow(benchmark::State& state) {
  ProgramFolder folder;
  QuietDialogs dialogs;
  for (auto _ : state) {
    Form1 form(folder.path(), &dialogs, Form1Options{.quitOnEnd = false});
    benchmark::DoNotOptimize(form.sprachdatei);
  }
  if (dialogs.messages) state.SkipWithError("a message was shown");
}

void BM_Laden(benchmark::State& state) {
  Window w;
  for (auto _ : state) w.form->laden();
  w.quiet(state);
}

void BM_Speichern(benchmark::State& state) {
  Window w;
  for (auto _ : state)
    if (!w.form->speichern()) break;
  w.quiet(state);
}

// German and English chosen by turns in the language list: each choice
// saves and loads the whole window again; the repaint that follows counts.
void BM_LanguageSwitch(benchmark::State& state) {
  Window w;
  const QString files[2] = {QStringLiteral("english.lng"), QStringLiteral("german.lng")};
  // A list entry's position is its file's position in the listing.
  const QStringList listed = DatenFolder(w.folder.path()).languageFileNames();
  const int positions[2] = {int(listed.indexOf(files[0])), int(listed.indexOf(files[1]))};
  if (positions[0] < 0 || positions[1] < 0) {
    state.SkipWithError("the shipped English and German files are not in daten");
    return;
  }
  int turn = 0;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    w.form->cbosprache->setListIndex(positions[turn]);
    QCoreApplication::processEvents();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    if (w.form->sprachdatei != files[turn]) {
      state.SkipWithError("the language did not change");
      break;
    }
    turn = 1 - turn;
  }
  // The target is on the median switch; the mean hides it behind a slow disk moment.
  if (!times.empty()) {
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    state.counters["median_ms"] = times[times.size() / 2];
  }
  w.quiet(state);
}

}  // namespace

BENCHMARK(BM_OpenWindow)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_Speichern)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
