// A music file added through the real file dialog reaches musik.txt.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "e2e_support.h"

using namespace e2e;

class MusicDialog : public E2eTest {};

TEST_F(MusicDialog, PathTypedIntoTheFileDialogIsSavedByUebernehmen) {
  ProgramFolder folder;
  folder.write(kSettingsFile, validSettings());
  // Blanks must reach the file whole. Only ASCII is typed: xdotool types
  // other letters by remapping a key for a moment, which a busy program can
  // read after the mapping is undone.
  QTemporaryDir music;
  ASSERT_TRUE(QDir(music.path()).mkdir("Meine Lieder"));
  const QString song = QDir(music.path()).filePath("Meine Lieder/Lied Nummer 1.mid");
  QFile songFile(song);
  ASSERT_TRUE(songFile.open(QIODevice::WriteOnly));
  songFile.close();
  const QString dialogTitle = folder.lines("german.lng").value(39);
  ASSERT_FALSE(dialogTitle.isEmpty());
  const QPoint musicTab = tabCentre(folder, 3);

  RunningProgram& run = program(folder);
  ASSERT_TRUE(run.start());
  const QString window = run.waitForWindow(kGermanTitle);
  ASSERT_FALSE(window.isEmpty());
  ASSERT_TRUE(run.click(window, musicTab));
  ASSERT_TRUE(run.click(window, controlCentre(folder, "cmdhinzufügen")));

  // Qt's own dialog opens with the focus in its file name field.
  const QString dialog = run.waitForWindow(dialogTitle);
  ASSERT_FALSE(dialog.isEmpty()) << "no file dialog titled by line 40";
  ASSERT_TRUE(run.type(dialog, song));
  ASSERT_TRUE(run.key(dialog, {"Return"}));
  ASSERT_TRUE(run.waitForWindowGone(dialogTitle)) << "the file dialog stayed open";
  EXPECT_FALSE(folder.exists(kMusicFile)) << "adding saved at once";

  ASSERT_TRUE(run.click(window, controlCentre(folder, "cmdübernehmen")));
  ASSERT_TRUE(waitUntil([&] { return folder.exists(kMusicFile); }, kFileTimeoutMs));
  EXPECT_EQ(folder.lines(kMusicFile), (QStringList{"1", song}));
  EXPECT_TRUE(folder.bytes(kMusicFile).endsWith("Lied Nummer 1.mid\r\n"));
  // Enter in the dialog pressed nothing in the window (such as the focused
  // "Hinzufügen ..." again).
  EXPECT_FALSE(run.hasWindow(dialogTitle));
}
