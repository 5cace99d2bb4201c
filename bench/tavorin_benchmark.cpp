// Speed of the window's two procedures and of a language switch, on a
// temporary program folder holding the shipped language files, offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include "dialog/form1.h"
#include "files/textfile.h"
#include "programfolder.h"
#include "scripteddialogs.h"
#include "settings/datenfolder.h"
#include "validsettings.h"
#include "window.h"

namespace {

// A program folder as a player has it: the shipped language files, a
// complete settings.game naming german.lng and a music list of ten titles.
class PlayersFolder : public ProgramFolder {
 public:
  PlayersFolder() {
    write(QStringLiteral("settings.game"), validSettings());
    QStringList music{QStringLiteral("10")};
    for (int i = 1; i <= 10; ++i) music << QStringLiteral("C:\\Musik\\Titel %1.mp3").arg(i);
    write(QStringLiteral("musik.txt"), music);
  }
};

// Dialogs answer nothing; a benchmark that raised a message would measure a
// failure path.
ScriptedDialogs quietDialogs() {
  ScriptedDialogs dialogs;
  dialogs.quiet = true;
  return dialogs;
}

bool noMessage(const ScriptedDialogs& dialogs, benchmark::State& state) {
  if (dialogs.messages().isEmpty()) return true;
  state.SkipWithError(
      ("a message was shown: " + dialogs.messages().last().text.toStdString()).c_str());
  return false;
}

struct Window {
  PlayersFolder folder;
  ScriptedDialogs dialogs = quietDialogs();
  std::unique_ptr<Form1> form = openWindow(folder, dialogs);
  Window() {
    form->show();
    QCoreApplication::processEvents();
  }
  bool quiet(benchmark::State& state) const { return noMessage(dialogs, state); }
};

// The window created and loaded, as at the program's start.
void BM_OpenWindow(benchmark::State& state) {
  PlayersFolder folder;
  ScriptedDialogs dialogs = quietDialogs();
  for (auto _ : state) {
    auto form = openWindow(folder, dialogs);
    benchmark::DoNotOptimize(form->sprachdatei);
  }
  noMessage(dialogs, state);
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
