/*
 * Runs the built program and the tools that drive it, each as a child process under a time limit.
 * RunningProgram copies the executable into its folder and starts it with a fixed X environment.
 * The program's stdout and stderr go to one log file in a temporary folder. Windows are found by
 * xdotool searches on the program's pid and then checked by their exact title. Key presses, typing
 * and clicks first give the window the focus. E2eTest owns every run of a test, checks the machine
 * in SetUp, and on a failure reports a screenshot and each run's output before ending the runs.
 */
#include "e2e_support.h"

#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QThread>
#include <iostream>

#include "dialog/form1.h"
#include "scripteddialogs.h"
#include "window.h"

namespace e2e {

namespace {

// xdotool matches titles as extended regular expressions.
QString exactTitlePattern(const QString& title) {
  // Metacharacters go inside brackets to be taken literally: "a(b" becomes "^a[(]b$".
  QString pattern;
  for (QChar c : title) {
    if (c.unicode() >= 0x80)
      pattern += u'.';  // matched byte-wise; the exact check follows
    else if (QStringLiteral("\\^$.|?*+()[]{}").contains(c))
      pattern += QStringLiteral("[") + c + u']';
    else
      pattern += c;
  }
  // The anchors keep a longer title that contains this one from matching.
  return u'^' + pattern + u'$';
}

}  // namespace

std::optional<QString> xdotool(const QStringList& args, int timeoutMs) {
  QProcess tool;
  tool.start(QStringLiteral("xdotool"), args);
  // The start and the end are each limited to timeoutMs, so one call can take up to twice that.
  if (!tool.waitForStarted(timeoutMs)) return std::nullopt;
  if (!tool.waitForFinished(timeoutMs)) {
    tool.kill();
    tool.waitForFinished(1000);
    return std::nullopt;
  }
  // A crash or a non-zero exit both give nullopt, just like a timeout.
  if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) return std::nullopt;
  return QString::fromUtf8(tool.readAllStandardOutput());
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    // The condition is tested before the clock, so a timeout of 0 still tests it once; hasWindow
    // relies on this.
    if (condition()) return true;
    if (timer.hasExpired(timeoutMs)) return false;
    QThread::msleep(50);
  }
}

QString missingTools() {
  if (qEnvironmentVariableIsEmpty("DISPLAY"))
    return QStringLiteral(
        "DISPLAY is not set: run the end-to-end tests under xvfb-run, as ctest does");
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    return QStringLiteral("xdotool is not installed (tools/setup-debian.sh installs it)");
  // getdisplaygeometry serves as a cheap call that only succeeds when the server answers.
  if (!xdotool({QStringLiteral("getdisplaygeometry")}))
    return QStringLiteral("the X server of DISPLAY cannot be reached");
  return {};
}

QString saveScreenshot(const QString& name) {
  QString folder = qEnvironmentVariable("TAVORIN_E2E_SCREENSHOTS");
  if (folder.isEmpty()) folder = QDir::current().filePath(QStringLiteral("e2e-screenshots"));
  if (!QDir().mkpath(folder)) return {};
  QString fileName = name;
  // Characters outside the set become '_', so "AccessKey/Speed" is saved as "AccessKey_Speed.png".
  fileName.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
  const QString path = QDir(folder).filePath(fileName + QStringLiteral(".png"));
  QProcess import;
  import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
  // A failed or slow screenshot gives an empty path rather than a failure.
  if (!import.waitForFinished(10000) || import.exitCode() != 0) return {};
  return path;
}

QPoint controlCentre(const ProgramFolder& folder, const QString& objectName) {
  ScriptedDialogs dialogs;
  dialogs.quiet = true;
  // The probe window is built in this process with quiet dialogs and is destroyed on return; only
  // its layout is used.
  const auto probe = openWindow(folder, dialogs);
  const auto* control = probe->findChild<const QWidget*>(objectName);
  if (!control) {
    ADD_FAILURE() << "the window has no control " << objectName.toStdString();
    // The failure is recorded and (0, 0) is returned, so the test goes on and clicks the corner.
    return {};
  }
  // Maps the control's centre into window coordinates, as click expects.
  return control->mapTo(probe.get(), control->rect().center());
}

QPoint tabCentre(const ProgramFolder& folder, int page) {
  ScriptedDialogs dialogs;
  dialogs.quiet = true;
  const auto probe = openWindow(folder, dialogs);
  const QTabBar* bar = probe->SSTab->tabBar();
  // The tab bar's position is mapped into the window, so the point accounts for where the bar
  // sits.
  return bar->mapTo(probe.get(), bar->tabRect(page).center());
}

// --------------------------------------------------------- RunningProgram

RunningProgram::RunningProgram(const ProgramFolder& folder) : programFolder_(folder.path()) {
  // The program takes the folder of its executable as program folder.
  const QString built = QStringLiteral(TAVORIN_PROGRAM);
  // Copied only when the file is absent, so a second run in the same folder reuses the first copy.
  executable_ = QDir(programFolder_).filePath(QFileInfo(built).fileName());
  if (!QFile::exists(executable_) && !QFile::copy(built, executable_))
    ADD_FAILURE() << "cannot copy " << built.toStdString() << " into the program folder";
  workingDirectory_ = programFolder_;
}

RunningProgram::~RunningProgram() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  // Waits at most 5 s after the kill, so the destructor cannot hang a test.
  process_.waitForFinished(5000);
}

bool RunningProgram::start() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // xcb puts the program on the X server, where xdotool can reach its windows.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  // Qt's own dialogs, never a desktop's native ones.
  env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QString());
  env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
  env.remove(QStringLiteral("DESKTOP_SESSION"));
  if (!pathFirst_.isEmpty())
    env.insert(QStringLiteral("PATH"), pathFirst_ + u':' + env.value(QStringLiteral("PATH")));
  process_.setProcessEnvironment(env);
  process_.setWorkingDirectory(workingDirectory_);
  // A file rather than a pipe: a pipe nobody reads could stall the program.
  process_.setStandardOutputFile(QDir(logDir_.path()).filePath(QStringLiteral("out")));
  // stderr is appended to the same file, so output() shows both streams in one log.
  process_.setStandardErrorFile(QDir(logDir_.path()).filePath(QStringLiteral("out")),
                                QIODevice::Append);
  // The pointer out of the way, so that no tool tip opens a window of its own.
  xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
  // 0 means no limit was set.
  if (const rlim_t limit = fileSizeLimit_) {
    process_.setChildProcessModifier([limit] {
      // The modifier runs in the child before the program starts, so the limit and signal apply
      // only to it; a failing setrlimit ends the child with 90.
      signal(SIGXFSZ, SIG_DFL);
      const rlimit bound{limit, limit};
      if (setrlimit(RLIMIT_FSIZE, &bound) != 0) _exit(90);
    });
  }
  process_.start(executable_, {});
  if (!process_.waitForStarted(kEndTimeoutMs)) return false;
  // pid_ ties every later window search to this run.
  pid_ = process_.processId();
  return true;
}

QString RunningProgram::waitForWindow(const QString& title, int timeoutMs) {
  QString found;
  waitUntil(
      [&] {
        const auto ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--pid"), QString::number(pid_),
                                  QStringLiteral("--name"), exactTitlePattern(title)});
        if (!ids) return false;
        // The pattern matches non-ASCII characters loosely, so each found window's name is
        // compared exactly before it counts.
        for (const QString& id : ids->split(u'\n', Qt::SkipEmptyParts)) {
          const auto name = xdotool({QStringLiteral("getwindowname"), id});
          // getwindowname ends its output with a newline, which is removed before comparing.
          if (name && name->chopped(name->endsWith(u'\n') ? 1 : 0) == title) {
            found = id;
            return true;
          }
        }
        return false;
      },
      timeoutMs);
  // Empty when no window matched before the time ran out.
  return found;
}

QStringList RunningProgram::visibleWindows() {
  const auto ids =
      xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
               QString::number(pid_), QStringLiteral("--name"), QStringLiteral("")});
  QStringList own;
  // The search also names the root window, which has no process.
  for (const QString& id : ids ? ids->split(u'\n', Qt::SkipEmptyParts) : QStringList()) {
    const auto pid = xdotool({QStringLiteral("getwindowpid"), id});
    // Only windows whose pid is this run's are kept.
    if (pid && pid->trimmed() == QString::number(pid_)) own.append(id);
  }
  return own;
}

// A timeout of 0 makes this a single check.
bool RunningProgram::hasWindow(const QString& title) { return !waitForWindow(title, 0).isEmpty(); }

bool RunningProgram::waitForWindowGone(const QString& title, int timeoutMs) {
  return waitUntil([&] { return !hasWindow(title); }, timeoutMs);
}

bool RunningProgram::focus(const QString& window) {
  // --sync waits until the window actually holds the focus before the keys follow.
  return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}).has_value();
}

// Keys go through XTEST to the focused window, never by --window: that
// sends the release to a window the press may already have closed, and
// xdotool then dies leaving the key held down.
bool RunningProgram::key(const QString& window, const QStringList& keys) {
  // The 50 ms delay between keys gives the program time to act on each one.
  return focus(window) && xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"),
                                              QStringLiteral("50")} +
                                  keys)
                              .has_value();
}

// No focus change here, so the keys reach a drop-down list or dialog that already holds the
// keyboard.
bool RunningProgram::key(const QStringList& keys) {
  return xdotool(
             QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} +
             keys)
      .has_value();
}

bool RunningProgram::type(const QString& window, const QString& text) {
  // Typing gets 30 s, since 30 ms per character can take longer than the usual 5 s limit.
  return focus(window) &&
         xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text},
                 30000)
             .has_value();
}

// The window is made the focused one first, as a window manager does when a
// window is clicked. The move and the click go in one call: the X server
// keeps their order, and mousemove --sync would wait forever when the
// pointer is already there.
bool RunningProgram::click(const QString& window, QPoint at) {
  // --window makes the coordinates relative to the window, matching controlCentre and tabCentre.
  return focus(window) && xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                                   QString::number(at.x()), QString::number(at.y()),
                                   QStringLiteral("click"), QStringLiteral("1")})
                              .has_value();
}

bool RunningProgram::waitForEnd(int timeoutMs) {
  // A program that has already ended returns true without waiting.
  return process_.state() == QProcess::NotRunning || process_.waitForFinished(timeoutMs);
}

bool RunningProgram::isRunning() {
  // The zero wait lets QProcess notice an exit that has already happened before the state is read.
  process_.waitForFinished(0);
  return process_.state() != QProcess::NotRunning;
}

QString RunningProgram::output() const {
  // Read from the file each time, so this works while the program is still running too.
  QFile log(QDir(logDir_.path()).filePath(QStringLiteral("out")));
  return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

// ---------------------------------------------------------------- E2eTest

void E2eTest::SetUp() {
  const QString missing = missingTools();
  // A failure in SetUp skips the test body, so no test runs without an X server or xdotool.
  if (!missing.isEmpty()) GTEST_FAIL() << missing.toStdString();
}

void E2eTest::TearDown() {
  if (HasFailure()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The screenshot is taken while the runs are still alive, so their windows appear in it.
    const QString shot = saveScreenshot(QStringLiteral("%1.%2").arg(
        QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name())));
    std::cerr << "Screenshot: " << (shot.isEmpty() ? "(none taken)" : shot.toStdString()) << "\n";
    // Runs are numbered from 1 in the order the test created them.
    for (size_t i = 0; i < programs_.size(); ++i)
      std::cerr << "Output of run " << i + 1 << ":\n"
                << programs_[i]->output().toStdString() << "\n";
  }
  // Destroying each RunningProgram kills any run still going, so no program outlives its test.
  programs_.clear();
}

RunningProgram& E2eTest::program(const ProgramFolder& folder) {
  // The unique_ptr keeps each run at a fixed address, so the returned reference stays valid as the
  // vector grows.
  programs_.push_back(std::make_unique<RunningProgram>(folder));
  return *programs_.back();
}

}  // namespace e2e
