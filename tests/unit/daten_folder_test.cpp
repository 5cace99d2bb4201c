// What DatenFolder reads of each file: only what the format uses. A line far
// too long for any of the files, placed just past what a file's format uses,
// is never reached; placed within it, it makes the file unreadable.

#include <gtest/gtest.h>

#include "dialog/messages.h"
#include "files/textfile.h"
#include "programfolder.h"
#include "settings/datenfolder.h"
#include "validsettings.h"

namespace {

using settings::Line;
using settings::lineIndex;

const QByteArray kHugeLine = QByteArray(2 * 1024 * 1024, 'x') + "\r\n";

QByteArray encoded(const QStringList& lines) { return *files::encodeLines(lines); }

QStringList numbered(const QString& tag, int n) {
  QStringList lines;
  for (int k = 1; k <= n; ++k) lines.append(QStringLiteral("%1 %2").arg(tag).arg(k));
  return lines;
}

TEST(DatenFolderReads, SettingsUpToLine20) {
  ProgramFolder folder(false);
  const DatenFolder daten(folder.path());
  folder.writeBytes("settings.game", encoded(validSettings()) + kHugeLine);
  EXPECT_EQ(daten.readSettings().speed, QStringLiteral("7"));

  QStringList cut = validSettings();
  cut.removeLast();
  folder.writeBytes("settings.game", encoded(cut) + kHugeLine);
  // Unreadable: passed over as a missing file.
  EXPECT_EQ(daten.readSettings().speed, std::nullopt);
}

TEST(DatenFolderReads, LanguageFileUpToLine139AndTheListingLine1) {
  ProgramFolder folder(false);
  const DatenFolder daten(folder.path());
  folder.writeBytes("lang.lng", encoded(numbered("L", 139)) + kHugeLine);
  const files::Result<QStringList> read = daten.readLanguageFile("lang.lng");
  ASSERT_TRUE(read.ok()) << messages::describe(read.error()).toStdString();
  EXPECT_EQ(read.value(), numbered("L", 139));

  folder.writeBytes("kurz.lng", encoded({"Kurz"}) + kHugeLine);
  folder.writeBytes("lang.lng", encoded(numbered("L", 138)) + kHugeLine);
  EXPECT_FALSE(daten.readLanguageFile("lang.lng").ok());
  const QList<LanguageEntry> listed = daten.listLanguages();
  ASSERT_EQ(listed.size(), 2);
  EXPECT_EQ(listed[0].name, "Kurz");
  EXPECT_EQ(listed[1].name, "L 1");
}

TEST(DatenFolderReads, MusicListItsCountAndThatManyPaths) {
  ProgramFolder folder(false);
  const DatenFolder daten(folder.path());
  folder.writeBytes("musik.txt", encoded({"2", "a.mp3", "b.mp3"}) + kHugeLine);
  const files::Result<MusicListRead> read = daten.readMusicList();
  ASSERT_TRUE(read.ok()) << messages::describe(read.error()).toStdString();
  EXPECT_EQ(read.value().entries, QStringList({"a.mp3", "b.mp3"}));
  EXPECT_FALSE(read.value().problem.has_value());

  // With a count of 3 the long line is a path the file promised.
  folder.writeBytes("musik.txt", encoded({"3", "a.mp3", "b.mp3"}) + kHugeLine);
  const files::Result<MusicListRead> promised = daten.readMusicList();
  ASSERT_FALSE(promised.ok());
  EXPECT_EQ(messages::musicListUnreadable(promised.error()),
            QStringLiteral("Die Musikliste „%1“ konnte nicht gelesen werden.\nEine Zeile der "
                           "Datei ist länger als 1 MiB; die Datei wird nicht gelesen.")
                .arg(folder.datenFile("musik.txt")));
}

}  // namespace
