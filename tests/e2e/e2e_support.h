#pragma once

// Drives the real program: a copy of the built executable runs in a program
// folder of its own under the X server of DISPLAY (Xvfb in CI), and xdotool
// plays the player. Every wait is bounded, so a hang fails the test instead
// of blocking the run.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "programfacts.h"
#include "programfolder.h"
#include "standingame.h"
#include "validsettings.h"

namespace e2e {

constexpr int kWindowTimeoutMs = 15000;
constexpr int kEndTimeoutMs = 10000;
constexpr int kFileTimeoutMs = 10000;

inline const QString kGermanTitle = QStringLiteral("Tavorin Einstellungen");
inline const QString kEnglishTitle = QStringLiteral("Tavorin Settings");

// Runs xdotool with a time limit; its standard output, or nullopt when it
// failed or ran too long.
std::optional<QString> xdotool(const QStringList& args, int timeoutMs = 5000);

// Polls until the condition holds or the time is up.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs);

// What the tests need from the machine; empty when all is there.
QString missingTools();

// Saves a picture of the whole screen; the file's path, or empty.
QString saveScreenshot(const QString& name);

// Where the window puts its controls, in window pixels: asked of a window
// built here in this process on the folder's files (same fonts and style as
// the program), each control found by its object name. Tabs are as wide as
// their captions, so their places depend on the language files.
QPoint controlCentre(const ProgramFolder& folder, const QString& objectName);
QPoint tabCentre(const ProgramFolder& folder, int page);

// One run of the program copied into a program folder.
class RunningProgram {
 public:
  explicit RunningProgram(const ProgramFolder& folder);
  ~RunningProgram();  // ends a program still running

  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Before start: the folder the program is started from, and a folder put
  // first on its PATH.
  void setWorkingDirectory(const QString& folder) { workingDirectory_ = folder; }
  void prependToPath(const QString& folder) { pathFirst_ = folder; }
  // Before start: RLIMIT_FSIZE of the program, with SIGXFSZ at its default
  // action, as a shell would start it under `ulimit -f`.
  void setFileSizeLimit(rlim_t bytes) { fileSizeLimit_ = bytes; }

  bool start();
  qint64 pid() const { return pid_; }

  // A shown window of this program titled exactly `title`: its id, or empty
  // when none appeared in time.
  QString waitForWindow(const QString& title, int timeoutMs = kWindowTimeoutMs);
  // A shown window of this program titled `title` right now.
  bool hasWindow(const QString& title);
  bool waitForWindowGone(const QString& title, int timeoutMs = kWindowTimeoutMs);

  // Every shown window of this program.
  QStringList visibleWindows();

  // Gives the window the keyboard focus, then presses keys / types text
  // through the X server, as a keyboard would.
  bool key(const QString& window, const QStringList& keys);
  // Keys to whatever holds the keyboard now, such as an open drop-down list.
  bool key(const QStringList& keys);
  bool type(const QString& window, const QString& text);
  // A left click at a point of the window, in window pixels.
  bool click(const QString& window, QPoint at);

  bool waitForEnd(int timeoutMs = kEndTimeoutMs);
  bool isRunning();
  int exitCode() const { return process_.exitCode(); }
  QProcess::ExitStatus exitStatus() const { return process_.exitStatus(); }
  QString output() const;  // what the program wrote to stdout and stderr

 private:
  bool focus(const QString& window);
  QString programFolder_;
  QString executable_;
  QString workingDirectory_;
  QString pathFirst_;
  rlim_t fileSizeLimit_ = 0;
  QTemporaryDir logDir_;
  QProcess process_;
  qint64 pid_ = 0;
};

// Base of the end-to-end tests: checks the machine, and on a failure saves a
// screenshot and shows what each program wrote before ending it.
class E2eTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new run of the program in the folder (started with start()).
  RunningProgram& program(const ProgramFolder& folder);

 private:
  std::vector<std::unique_ptr<RunningProgram>> programs_;
};

}  // namespace e2e
