// "Spiel starten" and "Auf Updates prüfen" in the real window, with a
// stand-in game and a stand-in default handler for web addresses.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "e2e_support.h"

using namespace e2e;

class GameAndUpdate : public E2eTest {};

// The folder name holds blanks, so a path split at them would not reach the game whole.
TEST_F(GameAndUpdate, GameRunsInTheProgramFolderWithoutArgumentsAndIsNotWaitedFor) {
  ProgramFolder folder(true, "Tavorin Ordner mit Leerzeichen XXXXXX");
  folder.write(kSettingsFile, validSettings());
  // The game keeps running long after the program must have ended.
  StandInGame game(folder, StandInGame::Run::Held);
  // The program is started from this other folder, so the game's folder must come from the program
  // itself and not from the folder it inherited.
  QTemporaryDir elsewhere;

  RunningProgram& run = program(folder);
  run.setWorkingDirectory(elsewhere.path());
  ASSERT_TRUE(run.start());
  const QString window = run.waitForWindow(kGermanTitle);
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(run.click(window, controlCentre(folder, "cmdstarten")));

  // The marker is empty when the game left no sign of starting within the timeout.
  const auto marker = game.start(kFileTimeoutMs);
  ASSERT_TRUE(marker) << "the game was not started";
  // Both sides are made canonical, so links or relative parts in the temporary path do not make
  // the same folder look different.
  EXPECT_EQ(marker->currentFolder, QFileInfo(folder.path()).canonicalFilePath());
  EXPECT_EQ(marker->arguments, QStringList());
  // Both flags must be set: the game saw the settings and music files already written when it
  // began.
  EXPECT_TRUE(marker->settings && marker->music) << "the game started before the save";
  ASSERT_TRUE(run.waitForEnd()) << "the program did not end";
  EXPECT_EQ(run.exitCode(), 0);
  // The Held game is still running here, so the program ended without waiting for it.
  EXPECT_TRUE(game.stillRunning()) << "the program waited for the game to end";
}

TEST_F(GameAndUpdate, UpdateHandsTheAddressToTheDefaultHandlerOnEachClick) {
  ProgramFolder folder;
  folder.write(kSettingsFile, validSettings());
  folder.write(kMusicFile, {"1", "/musik/lied.mid"});
  const QByteArray settingsBefore = folder.bytes(kSettingsFile);
  const QByteArray musicBefore = folder.bytes(kMusicFile);

  // Without a desktop session Qt hands web addresses to xdg-open from PATH.
  QTemporaryDir handler;
  const QString log = QDir(handler.path()).filePath("opened");
  ASSERT_TRUE(writeScript(QDir(handler.path()).filePath("xdg-open"),
                          QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\n").arg(log)));
  // Before the first call the log does not exist, and the open fails; that reads as no hand-over
  // yet.
  const auto opened = [&] {
    QFile file(log);
    return file.open(QIODevice::ReadOnly)
               ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
               : QStringList();
  };

  RunningProgram& run = program(folder);
  run.prependToPath(handler.path());
  ASSERT_TRUE(run.start());
  const QString window = run.waitForWindow(kGermanTitle);
  ASSERT_FALSE(window.isEmpty());

  // The address is built from the same build values the program uses.
  const QString address = QStringLiteral("http://%1/tavorin_download.html?version=%2%3%4")
                              .arg(TAVORIN_DOWNLOAD_HOST)
                              .arg(TAVORIN_VERSION_MAJOR)
                              .arg(TAVORIN_VERSION_MINOR)
                              .arg(TAVORIN_VERSION_PATCH);
  // The version parts are joined without separators, so 2, 1 and 1 give 211.
  ASSERT_TRUE(address.endsWith("/tavorin_download.html?version=211"));
  for (int click = 1; click <= 2; ++click) {
    ASSERT_TRUE(run.click(window, controlCentre(folder, "cmdupdate")));
    // Waiting for exactly click lines means each click made its own hand-over.
    ASSERT_TRUE(waitUntil([&] { return opened().size() == click; }, kFileTimeoutMs))
        << "click " << click << " handed nothing over";
  }
  EXPECT_EQ(opened(), (QStringList{address, address}));

  // A false result here means the program was still running a second after the clicks.
  EXPECT_FALSE(run.waitForEnd(1000)) << "the program ended";
  EXPECT_TRUE(run.hasWindow(kGermanTitle));
  // The update button writes nothing.
  EXPECT_EQ(folder.bytes(kSettingsFile), settingsBefore);
  EXPECT_EQ(folder.bytes(kMusicFile), musicBefore);
}
