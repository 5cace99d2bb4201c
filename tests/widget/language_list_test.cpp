// The language list: each file of daten by its first line, the language in
// use selected, and the file a save takes from the selected position.

#include <QByteArray>

#include "language_fixture.h"
#include "settings/datenfolder.h"
#include "settings/settingsrecord.h"

using settings::Line;
using settings::lineIndex;

namespace {

using LanguageListEntries = WindowTest;

TEST_F(LanguageListEntries, ListShowsEachFilesFirstLineWithTheLanguageInUseSelected) {
  writeSettings(record("german.lng"));
  Form1& f = open();
  ASSERT_EQ(f.cbosprache->ListCount(), 2);
  EXPECT_EQ(f.cbosprache->List(0), "English");
  EXPECT_EQ(f.cbosprache->List(1), "Deutsch");
  EXPECT_EQ(f.cbosprache->ItemData(0), 0);
  EXPECT_EQ(f.cbosprache->ItemData(1), 1);
  EXPECT_EQ(f.cbosprache->ListIndex(), 1);
}

TEST_F(LanguageListEntries, EmptyAndUnreadableListedFilesGiveEmptyEntriesAtTheirPositions) {
  folder.writeBytes("b.lng", QByteArray());
  folder.write("c.lng", {"", "zwei"});
  ASSERT_TRUE(folder.makeUnreadable("d.lng"));
  writeSettings(record("german.lng"));
  Form1& f = open();

  EXPECT_TRUE(dialogs.messages().isEmpty());
  ASSERT_EQ(f.cbosprache->ListCount(), 5);
  const QStringList entries{f.cbosprache->List(0), f.cbosprache->List(1), f.cbosprache->List(2),
                            f.cbosprache->List(3), f.cbosprache->List(4)};
  EXPECT_EQ(entries, QStringList({"", "", "", "English", "Deutsch"}));
  for (int k = 0; k < 5; ++k) EXPECT_EQ(f.cbosprache->ItemData(k), k);
  EXPECT_EQ(f.cbosprache->ListIndex(), 4);

  // Each position still leads to its own file.
  choose(f.cbosprache, 3);
  EXPECT_EQ(savedSettings().value(lineIndex(Line::LanguageFile)), "english.lng");
  EXPECT_EQ(f.windowTitle(), "Tavorin Settings");
}

TEST_F(LanguageListEntries, TwoFilesWithTheSameFirstLineEachLeadToTheirOwnFile) {
  folder.writeLanguage("a.lng", "Gleich", "A", 140);
  folder.writeLanguage("b.lng", "Gleich", "B", 140);
  writeSettings(record("a.lng"));
  Form1& f = open();
  ASSERT_EQ(f.cbosprache->ListCount(), 4);
  EXPECT_EQ(f.cbosprache->List(0), "Gleich");
  EXPECT_EQ(f.cbosprache->List(1), "Gleich");
  EXPECT_EQ(f.cbosprache->ListIndex(), 0);

  choose(f.cbosprache, 1);
  EXPECT_EQ(savedSettings().value(lineIndex(Line::LanguageFile)), "b.lng");
  EXPECT_EQ(f.windowTitle(), "B 2 B 3");
  EXPECT_EQ(f.cbosprache->ListIndex(), 1);

  choose(f.cbosprache, 0);
  EXPECT_EQ(savedSettings().value(lineIndex(Line::LanguageFile)), "a.lng");
  EXPECT_EQ(f.windowTitle(), "A 2 A 3");
  EXPECT_EQ(f.cbosprache->ListIndex(), 0);
}

// The language in use is selected as its file was found: the exact name
// first, otherwise the name that differs only in case; so a save keeps it.
// A name of another extension is read but listed nowhere: nothing selected,
// and a save takes the first listed file.
struct InUseCase {
  const char* label;
  QStringList files;   // written into daten beside english.lng, each a German text
  const char* line17;  // nullptr: no settings.game, a first start
  const char* read;    // the file whose texts the window shows, nullptr: none listed
  const char* saved;   // line 17 after "Übernehmen"
};

void PrintTo(const InUseCase& c, std::ostream* os) { *os << c.label; }

using LanguageInUse = WindowTestWith<InUseCase>;

TEST_P(LanguageInUse, IsSelectedAsItsFileWasFoundAndSavedAgain) {
  const InUseCase& c = GetParam();
  const QStringList german = folder.lines("german.lng");
  folder.remove("german.lng");
  // Each file its own title, so that the window shows which one it read.
  for (const QString& name : c.files) {
    QStringList lines = german;
    lines[2] = name;
    folder.write(name, lines);
  }
  if (c.line17) writeSettings(record(QString::fromUtf8(c.line17)));
  Form1& f = open();

  if (c.line17)
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "the file is there";
  else
    expectMessages({kLanguageNotFound});
  const QString read = QString::fromUtf8(c.read);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Tavorin ") + read);
  const int selected = f.cbosprache->ListIndex();
  const QStringList listed = DatenFolder(folder.path()).languageFileNames();
  if (c.line17 && QString::fromUtf8(c.line17).endsWith(".txt"))
    EXPECT_EQ(selected, -1);
  else
    EXPECT_EQ(listed.value(selected), read) << "selected " << selected;

  f.cmdübernehmen->click();
  EXPECT_EQ(savedSettings().value(lineIndex(Line::LanguageFile)), QString::fromUtf8(c.saved));
}

INSTANTIATE_TEST_SUITE_P(
    LanguageListEntries, LanguageInUse,
    ::testing::Values(InUseCase{.label = "exact_name",
                                .files = {"german.lng"},
                                .line17 = "german.lng",
                                .read = "german.lng",
                                .saved = "german.lng"},
                      InUseCase{.label = "stored_with_capitals",
                                .files = {"German.lng"},
                                .line17 = "german.lng",
                                .read = "German.lng",
                                .saved = "German.lng"},
                      InUseCase{.label = "named_with_capitals",
                                .files = {"german.lng"},
                                .line17 = "GERMAN.LNG",
                                .read = "german.lng",
                                .saved = "german.lng"},
                      InUseCase{.label = "fall_back_stored_with_capitals",
                                .files = {"German.lng"},
                                .line17 = nullptr,
                                .read = "German.lng",
                                .saved = "German.lng"},
                      // Two spellings side by side (a folder that tells case apart): the
                      // exact one, or else the first of them in name order.
                      InUseCase{.label = "exact_among_two_spellings",
                                .files = {"german.lng", "German.lng"},
                                .line17 = "german.lng",
                                .read = "german.lng",
                                .saved = "german.lng"},
                      InUseCase{.label = "capitals_among_two_spellings",
                                .files = {"german.lng", "German.lng"},
                                .line17 = "GERMAN.lng",
                                .read = "German.lng",
                                .saved = "German.lng"},
                      InUseCase{.label = "other_extension",
                                .files = {"german.lng", "german.txt"},
                                .line17 = "german.txt",
                                .read = "german.txt",
                                .saved = "english.lng"}),
    [](const testing::TestParamInfo<InUseCase>& tested) {
      return std::string(tested.param.label);
    });

TEST_F(LanguageListEntries, SaveTakesTheNameAtTheSelectedPositionOfANewListing) {
  const QStringList stored = record("german.lng");
  writeSettings(stored);
  Form1& f = open();
  ASSERT_EQ(f.cbosprache->ListIndex(), 1);

  folder.write("aaa.lng", {"Erste"});
  f.cmdübernehmen->click();
  EXPECT_EQ(savedSettings().value(lineIndex(Line::LanguageFile)), "english.lng")
      << "position 1 of the new listing";

  folder.remove("aaa.lng");
  folder.remove("english.lng");
  f.cmdübernehmen->click();
  EXPECT_EQ(savedSettings().value(lineIndex(Line::LanguageFile)), QString())
      << "position 1 with one file left";

  folder.remove("german.lng");
  f.cmdübernehmen->click();
  EXPECT_TRUE(dialogs.messages().isEmpty());
  QStringList expected = stored;
  expected[lineIndex(Line::LanguageFile)] = QString();
  EXPECT_EQ(joined(savedSettings()), joined(expected))
      << "a position beyond the files saves the empty name";

  // The empty name counts as a missing language file at the next start.
  open();
  EXPECT_EQ(dialogs.messages().value(0).text, kLanguageNotFound);
}

}  // namespace
