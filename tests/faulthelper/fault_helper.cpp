// The window in a process of its own, for the fault tests that must kill it,
// limit the size of the files it writes, or run it as an unprivileged user.
//
//   fault_helper <program folder> <state> start|apply
//     loads, gives the window the values of <state>, presses "Spiel starten"
//     or "Übernehmen", and prints one JSON object: the messages shown while
//     loading and after the press, whether the program ended, the entries of
//     the music list after loading, the bytes the process read and its peak
//     memory.
//   fault_helper <program folder> loop
//     loads, then saves "A+music" and "B+music" by turns without end; prints
//     "ready <microseconds per save>" once it is saving.
//
// A state is "A" or "B", optionally with "+music" (a long music list) or
// "+picture" (a long picture path); "keep" changes nothing the load gave.

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <cstdio>
#include <memory>

#include "dialog/form1.h"
#include "files/savefile.h"
#include "inchild.h"
#include "scripteddialogs.h"
#include "window.h"

namespace {

void applyState(Form1& w, const QString& state) {
  if (state == QStringLiteral("keep")) return;
  const bool b = state.startsWith(QLatin1Char('B'));
  const QString tag = b ? QStringLiteral("B") : QStringLiteral("A");
  w.txtgeschw->setText(b ? QStringLiteral("17") : QStringLiteral("5"));
  w.txtmaxp->setText(b ? QStringLiteral("12") : QStringLiteral("3"));
  w.chkextras->setValue(b ? 1 : 0);
  w.Sllaut->setValue(b ? 80 : 20);
  w.cboki->setListIndex(b ? 4 : 1);
  w.lstmusik->Clear();
  const int entries = state.contains(QStringLiteral("+music")) ? (b ? 700 : 800) : (b ? 4 : 3);
  for (int i = 0; i < entries; ++i)
    w.lstmusik->AddItem(QStringLiteral("C:\\Musik\\Sammlung %1\\Stück %2 – ein längerer Titel.mp3")
                            .arg(tag)
                            .arg(i));
  QString picture = QStringLiteral("C:\\Bilder\\Hintergrund %1.bmp").arg(tag);
  if (state.contains(QStringLiteral("+picture")))
    picture = QStringLiteral("C:\\") + QString(4000, QLatin1Char('x')) + picture.mid(2);
  w.txtbildpfad->setText(picture);
}

// Title and text of the messages from..to-1, one string each.
QJsonArray messageTexts(const ScriptedDialogs& dialogs, qsizetype from, qsizetype to) {
  QJsonArray texts;
  const QList<ScriptedDialogs::Call> messages = dialogs.messages();
  for (qsizetype i = from; i < to && i < messages.size(); ++i)
    texts.append(messages[i].title + QLatin1Char('\n') + messages[i].text);
  return texts;
}

int saveWithoutEnd(Form1& w) {
  // Measure a few saves first, so that the caller can spread its kills over them.
  const QString states[] = {QStringLiteral("B+music"), QStringLiteral("A+music")};
  QElapsedTimer timer;
  timer.start();
  constexpr int kTimed = 4;
  for (int i = 0; i < kTimed; ++i) {
    applyState(w, states[i % 2]);
    if (!w.speichern()) return 2;
  }
  std::printf("ready %lld\n", static_cast<long long>(timer.nsecsElapsed() / 1000 / kTimed));
  std::fflush(stdout);
  for (unsigned i = 0;; ++i) {
    applyState(w, states[i % 2]);
    if (!w.speichern()) return 2;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // As the program itself does first; the tests leave SIGXFSZ at its default.
  files::failWritesPastSizeLimit();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: fault_helper <program folder> <state> start|apply | loop\n");
    return 64;
  }
  ScriptedDialogs dialogs;
  const auto form = std::make_unique<Form1>(args[1], &dialogs, testOptions());
  Form1& w = *form;
  if (args[2] == QStringLiteral("loop")) return saveWithoutEnd(w);
  if (args.size() < 4) return 64;

  const qsizetype loadMessages = dialogs.messages().size();
  const int musicLoaded = w.lstmusik->ListCount();
  w.show();
  applyState(w, args[2]);
  QPushButton* button = args[3] == QStringLiteral("start") ? w.cmdstarten : w.cmdübernehmen;
  button->click();

  QJsonObject result;
  result[QStringLiteral("load")] = messageTexts(dialogs, 0, loadMessages);
  result[QStringLiteral("press")] = messageTexts(dialogs, loadMessages, dialogs.messages().size());
  result[QStringLiteral("ended")] = w.hasEnded();
  result[QStringLiteral("musicLoaded")] = musicLoaded;
  result[QStringLiteral("bytesRead")] = bytesReadSoFar();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  result[QStringLiteral("maxRssKiB")] = static_cast<qint64>(usage.ru_maxrss);
  std::printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
  return 0;
}
