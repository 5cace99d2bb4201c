// The language list: each file of daten by its first line, the language in
// use selected, and the file a save takes from the selected position.

#include <QByteArray>

#include "language_fixture.h"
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
  ASSERT_TRUE(makeUnreadable(folder, "d.lng"));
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

// A language file that is there, named by line 17 as no listed file is.
using LanguageInUseThatNoListedNameEquals = WindowTestWith<NamedLanguageCase>;

TEST_P(LanguageInUseThatNoListedNameEquals, SelectsNothing) {
  folder.write("german.txt", folder.lines("german.lng"));
  writeSettings(record(QString::fromUtf8(GetParam().named)));
  Form1& f = open();

  EXPECT_TRUE(dialogs.messages().isEmpty()) << "the file is there";
  EXPECT_EQ(f.windowTitle(), "Tavorin Einstellungen");
  EXPECT_EQ(f.cbosprache->ListIndex(), -1);

  f.cmdübernehmen->click();
  EXPECT_EQ(savedSettings().value(lineIndex(Line::LanguageFile)), "english.lng")
      << "the first listed name";
}

INSTANTIATE_TEST_SUITE_P(
    LanguageListEntries, LanguageInUseThatNoListedNameEquals,
    testing::Values(NamedLanguageCase{.name = "OtherCapitals", .named = "GERMAN.LNG"},
                    NamedLanguageCase{.name = "NotALanguageFile", .named = "german.txt"}),
    rowName);

TEST_F(LanguageListEntries, FallBackSpelledWithOtherCapitalsInDatenIsReadButNotSelected) {
  const QByteArray german = folder.bytes("german.lng");
  folder.remove("german.lng");
  folder.writeBytes("German.lng", german);
  Form1& f = open();  // first start: no settings

  expectMessages({kLanguageNotFound});
  EXPECT_EQ(f.sprachdatei, "german.lng");
  EXPECT_EQ(f.windowTitle(), "Tavorin Einstellungen");
  EXPECT_EQ(f.cbosprache->ListIndex(), -1);
}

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
