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

// A music list longer than any real one: at most 65,536 entries and
// 8,388,608 characters are read; past either bound the file is unreadable,
// whatever its count says. Within them a count that is no number still
// keeps every following line.
struct LongListCase {
  const char* label;
  const char* count;
  int lines;            // following the count
  int lineLength;       // characters of each
  int entries;          // read; -1: unreadable
  const char* problem;  // the damage reported with them, or ""
};

void PrintTo(const LongListCase& c, std::ostream* os) { *os << c.label; }

class LongMusicList : public testing::TestWithParam<LongListCase> {};

TEST_P(LongMusicList, IsReadUpToItsBoundAndNoFurther) {
  const LongListCase& c = GetParam();
  ProgramFolder folder(false);
  const DatenFolder daten(folder.path());
  const QByteArray line = QByteArray(c.lineLength, 'm') + "\r\n";
  folder.writeBytes("musik.txt", QByteArray(c.count) + "\r\n" + line.repeated(c.lines));
  const files::Result<MusicListRead> read = daten.readMusicList();
  if (c.entries < 0) {
    ASSERT_FALSE(read.ok()) << read.value().entries.size() << " entries read";
    EXPECT_EQ(messages::musicListUnreadable(read.error()),
              QStringLiteral("Die Musikliste „%1“ konnte nicht gelesen werden.\nDie Datei hat "
                             "mehr als 65536 Einträge oder mehr als 8388608 Zeichen; die Datei "
                             "wird nicht gelesen.")
                  .arg(folder.datenFile("musik.txt")));
    return;
  }
  ASSERT_TRUE(read.ok()) << messages::describe(read.error()).toStdString();
  EXPECT_EQ(read.value().entries.size(), c.entries);
  EXPECT_EQ(read.value().entries.value(c.entries - 1), QString(c.lineLength, QLatin1Char('m')));
  const QString problem = read.value().problem ? messages::musicListDamaged(daten.musicListPath(),
                                                                            *read.value().problem)
                                               : QString();
  EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << problem.toStdString();
  EXPECT_EQ(problem.isEmpty(), *c.problem == 0) << problem.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    DatenFolderReads, LongMusicList,
    testing::Values(LongListCase{"no_count_at_the_entry_bound", "Musik", 65536, 0, 65536,
                                 "Die erste Zeile enthält keine Anzahl der Einträge."},
                    LongListCase{"no_count_past_the_entry_bound", "Musik", 65537, 0, -1, ""},
                    LongListCase{"huge_count_past_the_entry_bound", "999999999", 65537, 5, -1, ""},
                    LongListCase{"huge_count_within_the_bound", "999999999", 3, 5, 3,
                                 "Die Datei nennt 999999999 Einträge, enthält aber nur 3."},
                    LongListCase{"count_within_the_bound_stops_there", "2", 100000, 5, 2, ""},
                    // 8 lines of 1 MiB are 8,388,608 characters: the bound itself.
                    LongListCase{"long_lines_at_the_character_bound", "Musik", 8, 1024 * 1024, 8,
                                 "Die erste Zeile enthält keine Anzahl der Einträge."},
                    LongListCase{"long_lines_past_the_character_bound", "9", 9, 1024 * 1024, -1,
                                 ""}),
    [](const testing::TestParamInfo<LongListCase>& tested) {
      return std::string(tested.param.label);
    });

}  // namespace
