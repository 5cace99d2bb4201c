// The real window under an X server: Enter after a tab click starts the
// game, a click in the empty right part of a check box or an option takes
// effect, and the window manager is told of a normal window.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "e2e_support.h"
#include "settings/settingsrecord.h"

using namespace e2e;

using settings::Line;
using settings::lineIndex;

namespace {

// A point near the right edge of a control of the given width in twips, far
// beyond its caption.
QPoint rightPart(const ProgramFolder& folder, const QString& objectName, int widthTwips) {
  return controlCentre(folder, objectName) + QPoint(widthTwips / 15 / 2 - 4, 0);
}

std::optional<QString> xprop(const QString& window, const QString& property) {
  QProcess run;
  run.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, property});
  if (!run.waitForFinished(5000) || run.exitCode() != 0) return std::nullopt;
  return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
}

}  // namespace

class MouseAndKeyboard : public E2eTest {};

TEST_F(MouseAndKeyboard, EnterAfterATabClickStartsTheGameAndOpensNoBrowser) {
  ProgramFolder folder;
  folder.write(kSettingsFile, validSettings());
  StandInGame game(folder);
  // Without a desktop session Qt hands web addresses to xdg-open from PATH.
  QTemporaryDir handler;
  const QString opened = QDir(handler.path()).filePath("opened");
  ASSERT_TRUE(writeScript(QDir(handler.path()).filePath("xdg-open"),
                          QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1'\n").arg(opened)));
  const QPoint extras = controlCentre(folder, "chkextras");
  const QPoint musicTab = tabCentre(folder, 3);

  RunningProgram& run = program(folder);
  run.prependToPath(handler.path());
  ASSERT_TRUE(run.start());
  const QString window = run.waitForWindow(kGermanTitle);
  ASSERT_FALSE(window.isEmpty());
  // The focus on "Extras aktivieren"; hiding its page would hand it on to
  // "Auf Updates prüfen", next in tab order.
  ASSERT_TRUE(run.click(window, extras));
  ASSERT_TRUE(run.click(window, musicTab));
  ASSERT_TRUE(run.key(window, {"Return"}));

  EXPECT_TRUE(game.started(kFileTimeoutMs)) << "Enter did not start the game";
  EXPECT_TRUE(run.waitForEnd()) << "the program did not end";
  EXPECT_FALSE(QFile::exists(opened)) << "Enter opened the download page";
}

TEST_F(MouseAndKeyboard, AClickInTheRightPartOfACheckBoxAndAnOptionTakesEffect) {
  ProgramFolder folder;
  QStringList lines = validSettings();
  lines[lineIndex(Line::Extras)] = "0";
  lines[lineIndex(Line::BackgroundKind)] = "0";
  folder.write(kSettingsFile, lines);
  const QPoint extras = rightPart(folder, "chkextras", 3735);
  const QPoint fixedColour = rightPart(folder, "opthintergrund(1)", 3615);
  const QPoint displayTab = tabCentre(folder, 1);
  const QPoint apply = controlCentre(folder, "cmdübernehmen");

  RunningProgram& run = program(folder);
  ASSERT_TRUE(run.start());
  const QString window = run.waitForWindow(kGermanTitle);
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(run.click(window, extras));
  ASSERT_TRUE(run.click(window, displayTab));
  ASSERT_TRUE(run.click(window, fixedColour));
  ASSERT_TRUE(run.click(window, apply));

  ASSERT_TRUE(waitUntil(
      [&] {
        const QStringList saved = folder.lines(kSettingsFile);
        return saved.size() > lineIndex(Line::BackgroundKind) &&
               saved[lineIndex(Line::Extras)] == "1";
      },
      kFileTimeoutMs))
      << "the click beside the caption of \"Extras aktivieren\" did not set it";
  EXPECT_EQ(folder.lines(kSettingsFile)[lineIndex(Line::BackgroundKind)], "1")
      << "the click beside the caption of \"feste Farbe\" did not select it";
}

TEST_F(MouseAndKeyboard, TheWindowIsANormalOneNotTransientForAnother) {
  ProgramFolder folder;
  folder.write(kSettingsFile, validSettings());
  RunningProgram& run = program(folder);
  ASSERT_TRUE(run.start());
  const QString window = run.waitForWindow(kGermanTitle);
  ASSERT_FALSE(window.isEmpty());

  const auto type = xprop(window, "_NET_WM_WINDOW_TYPE");
  ASSERT_TRUE(type) << "xprop failed";
  EXPECT_EQ(*type, "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL");
  const auto transient = xprop(window, "WM_TRANSIENT_FOR");
  ASSERT_TRUE(transient) << "xprop failed";
  EXPECT_TRUE(transient->endsWith("not found.")) << transient->toStdString();
  // Motif hints: minimise and close among the functions, no maximise.
  const auto motif = xprop(window, "_MOTIF_WM_HINTS");
  ASSERT_TRUE(motif) << "xprop failed";
  const QStringList values = motif->section(" = ", 1).split(", ");
  ASSERT_GE(values.size(), 2) << motif->toStdString();
  bool ok = false;
  const uint functions = values[1].toUInt(&ok, 16);
  ASSERT_TRUE(ok) << motif->toStdString();
  constexpr uint kMinimize = 0x08, kMaximize = 0x10, kClose = 0x20;
  EXPECT_TRUE(functions & kMinimize) << motif->toStdString();
  EXPECT_TRUE(functions & kClose) << motif->toStdString();
  EXPECT_FALSE(functions & kMaximize) << motif->toStdString();

  // Enter and Esc still work in it: Esc ends the program.
  ASSERT_TRUE(run.key(window, {"Escape"}));
  EXPECT_TRUE(run.waitForEnd());
}
