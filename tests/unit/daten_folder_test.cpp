// What DatenFolder reads of each file: only what the format uses. A line far
// too long for any of the files, placed just past what a file's format uses,
// is never reached; placed within it, it fails under the file's own rule:
// settings.game passes over it, a language file and musik.txt keep the lines
// before it.

#include <gtest/gtest.h>

#include "dialog/messages.h"
#include "programfacts.h"
#include "programfolder.h"
#include "settings/datenfolder.h"
#include "validsettings.h"

namespace {

using settings::Line;
using settings::lineIndex;

const QByteArray kHugeLine = QByteArray(2 * 1024 * 1024, 'x') + "\r\n";

// The lines, then the huge line.
void writeWithHugeLine(const ProgramFolder& folder, const QString& name, const QStringList& lines) {
  folder.write(name, lines);
  folder.appendBytes(name, kHugeLine);
}

TEST(DatenFolderReads, SettingsUpToLine20) {
  ProgramFolder folder(false);
  const DatenFolder daten(folder.path());
  writeWithHugeLine(folder, kSettingsFile, validSettings());
  EXPECT_EQ(daten.readSettings().speed, QStringLiteral("7"));

  QStringList cut = validSettings();
  cut.removeLast();
  writeWithHugeLine(folder, kSettingsFile, cut);
  // Line 20 is passed over; the lines before it still count.
  const settings::LoadedSettings read = daten.readSettings();
  EXPECT_EQ(read.speed, QStringLiteral("7"));
  EXPECT_EQ(read.languageFile, QStringLiteral("german.lng"));
  EXPECT_EQ(read.picturePath, std::nullopt);
}

TEST(DatenFolderReads, LanguageFileUpToLine139AndTheListingLine1) {
  ProgramFolder folder(false);
  const DatenFolder daten(folder.path());
  writeWithHugeLine(folder, "lang.lng", numberedLines("L", 139));
  const files::Result<files::LeadingLines> read = daten.readLanguageFile("lang.lng");
  ASSERT_TRUE(read.ok()) << messages::describe(read.error()).toStdString();
  EXPECT_EQ(read.value().lines, numberedLines("L", 139));
  EXPECT_FALSE(read.value().failure.has_value());

  writeWithHugeLine(folder, "kurz.lng", {"Kurz"});
  writeWithHugeLine(folder, "lang.lng", numberedLines("L", 138));
  const files::Result<files::LeadingLines> cut = daten.readLanguageFile("lang.lng");
  ASSERT_TRUE(cut.ok());
  EXPECT_EQ(cut.value().lines, numberedLines("L", 138)) << "the lines before it are kept";
  ASSERT_TRUE(cut.value().failure.has_value());
  EXPECT_EQ(cut.value().failure->kind, files::FileError::Kind::LineTooLong);
  const QList<LanguageEntry> listed = daten.listLanguages();
  ASSERT_EQ(listed.size(), 2);
  EXPECT_EQ(listed[0].name, "Kurz");
  EXPECT_EQ(listed[1].name, "L 1");
}

TEST(DatenFolderReads, MusicListItsCountAndThatManyPaths) {
  ProgramFolder folder(false);
  const DatenFolder daten(folder.path());
  writeWithHugeLine(folder, kMusicFile, {"2", "a.mp3", "b.mp3"});
  const files::Result<MusicListRead> read = daten.readMusicList();
  ASSERT_TRUE(read.ok()) << messages::describe(read.error()).toStdString();
  EXPECT_EQ(read.value().entries, QStringList({"a.mp3", "b.mp3"}));
  EXPECT_FALSE(read.value().problem.has_value());

  // With a count of 3 the long line is a path the file promised: the paths
  // before it are kept, and the message says how many.
  writeWithHugeLine(folder, kMusicFile, {"3", "a.mp3", "b.mp3"});
  const files::Result<MusicListRead> promised = daten.readMusicList();
  ASSERT_TRUE(promised.ok());
  EXPECT_EQ(promised.value().entries, QStringList({"a.mp3", "b.mp3"}));
  EXPECT_FALSE(promised.value().keepFile);
  EXPECT_EQ(messages::musicListIncomplete(daten.musicListPath(), promised.value()),
            QStringLiteral("Die Musikliste „%1“ konnte nur zum Teil gelesen werden.\nEine Zeile "
                           "der Datei ist länger als 1 MiB.\nÜbernommen wurden die Einträge "
                           "davor (2); beim Speichern wird die Musikliste nur mit ihnen "
                           "gespeichert.")
                .arg(folder.datenFile(kMusicFile)));
}

// A music list longer than any real one: at most 65,536 entries and
// 8,388,608 characters are read; the reading stops at either bound, whatever
// the count says, and keeps the entries before it. Within them a count that
// is no number still keeps every following line.
struct LongListCase {
  const char* label;
  const char* count;
  int lines;            // following the count
  int lineLength;       // characters of each
  int entries;          // read
  bool pastBound;       // the reading stopped at a bound
  const char* problem;  // the damage reported with them, or ""
};

void PrintTo(const LongListCase& c, std::ostream* os) { *os << c.label; }

class LongMusicList : public testing::TestWithParam<LongListCase> {};

TEST_P(LongMusicList, IsReadUpToItsBoundAndNoFurther) {
  const LongListCase& c = GetParam();
  ProgramFolder folder(false);
  const DatenFolder daten(folder.path());
  const QByteArray line = QByteArray(c.lineLength, 'm') + "\r\n";
  folder.write(kMusicFile, {QString::fromUtf8(c.count)});
  folder.appendBytes(kMusicFile, line.repeated(c.lines));
  const files::Result<MusicListRead> read = daten.readMusicList();
  ASSERT_TRUE(read.ok()) << messages::describe(read.error()).toStdString();
  EXPECT_EQ(read.value().entries.size(), c.entries);
  EXPECT_EQ(read.value().entries.value(c.entries - 1), QString(c.lineLength, QLatin1Char('m')));
  EXPECT_FALSE(read.value().keepFile);
  const QString message = read.value().problem || read.value().failure
                              ? messages::musicListIncomplete(daten.musicListPath(), read.value())
                              : QString();
  EXPECT_TRUE(message.contains(QString::fromUtf8(c.problem))) << message.toStdString();
  EXPECT_EQ(read.value().failure.has_value(), c.pastBound) << message.toStdString();
  if (c.pastBound) {
    EXPECT_TRUE(message.contains(
        QStringLiteral("Die Datei hat mehr als 65536 Einträge oder mehr als 8388608 Zeichen; "
                       "weitere Einträge werden nicht gelesen.\n")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Einträge davor (%1)").arg(c.entries)))
        << message.toStdString();
  }
  EXPECT_EQ(message.isEmpty(), *c.problem == 0 && !c.pastBound) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    DatenFolderReads, LongMusicList,
    testing::Values(
        LongListCase{"no_count_at_the_entry_bound", "Musik", 65536, 0, 65536, false,
                     "Die erste Zeile enthält keine Anzahl der Einträge."},
        LongListCase{"no_count_past_the_entry_bound", "Musik", 65537, 0, 65536, true,
                     "Die erste Zeile enthält keine Anzahl der Einträge."},
        LongListCase{"huge_count_past_the_entry_bound", "999999999", 65537, 5, 65536, true, ""},
        LongListCase{"huge_count_within_the_bound", "999999999", 3, 5, 3, false,
                     "Die Datei nennt 999999999 Einträge, enthält aber nur 3."},
        LongListCase{"count_within_the_bound_stops_there", "2", 100000, 5, 2, false, ""},
        // 8 lines of 1 MiB are 8,388,608 characters: the bound itself.
        LongListCase{"long_lines_at_the_character_bound", "Musik", 8, 1024 * 1024, 8, false,
                     "Die erste Zeile enthält keine Anzahl der Einträge."},
        LongListCase{"long_lines_past_the_character_bound", "9", 9, 1024 * 1024, 8, true, ""}),
    [](const testing::TestParamInfo<LongListCase>& tested) {
      return std::string(tested.param.label);
    });

}  // namespace
