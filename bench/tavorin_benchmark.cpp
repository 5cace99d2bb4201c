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
#include "settings/datenfolder.h"
#include "windowfixture.h"

namespace {

// The tests' window fixture, outside a test: a program folder as a player
// has it (the shipped language files, a complete settings.game naming
// german.lng, a music list of ten titles), dialogs that answer nothing.
class PlayersWindow : public WindowTest {
 public:
  PlayersWindow() {
    dialogs.quiet = true;
    writeSettings(validSettings());
    QStringList music{QStringLiteral("10")};
    for (int i = 1; i <= 10; ++i) music << QStringLiteral("C:\\Musik\\Titel %1.mp3").arg(i);
    folder.write(kMusicFile, music);
  }

  using WindowTest::open;

  // A window opened and shown.
  Form1& shown() {
    Form1& f = open();
    f.show();
    QCoreApplication::processEvents();
    return f;
  }

  QString programFolder() const { return folder.path(); }

  // A benchmark that raised a message would measure a failure path.
  bool quiet(benchmark::State& state) const {
    if (dialogs.messages().isEmpty()) return true;
    state.SkipWithError(
        ("a message was shown: " + dialogs.messages().last().text.toStdString()).c_str());
    return false;
  }

 private:
  void TestBody() override {}
};

// The window created and loaded, as at the program's start.
void BM_OpenWindow(benchmark::State& state) {
  PlayersWindow w;
  for (auto _ : state) benchmark::DoNotOptimize(w.open().sprachdatei);
  w.quiet(state);
}

void BM_Laden(benchmark::State& state) {
  PlayersWindow w;
  Form1& f = w.shown();
  for (auto _ : state) f.laden();
  w.quiet(state);
}

void BM_Speichern(benchmark::State& state) {
  PlayersWindow w;
  Form1& f = w.shown();
  for (auto _ : state)
    if (!f.speichern()) break;
  w.quiet(state);
}

// German and English chosen by turns in the language list: each choice
// saves and loads the whole window again; the repaint that follows counts.
void BM_LanguageSwitch(benchmark::State& state) {
  PlayersWindow w;
  Form1& f = w.shown();
  const QString files[2] = {QStringLiteral("english.lng"), QStringLiteral("german.lng")};
  // A list entry's position is its file's position in the listing.
  const QStringList listed = DatenFolder(w.programFolder()).languageFileNames();
  const int positions[2] = {int(listed.indexOf(files[0])), int(listed.indexOf(files[1]))};
  if (positions[0] < 0 || positions[1] < 0) {
    state.SkipWithError("the shipped English and German files are not in daten");
    return;
  }
  int turn = 0;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    f.cbosprache->setListIndex(positions[turn]);
    QCoreApplication::processEvents();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    if (f.sprachdatei != files[turn]) {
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
