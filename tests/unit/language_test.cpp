// The language table and the language list, apart from the window.

#include <gtest/gtest.h>

#include <QDir>

#include "files/textfile.h"
#include "language/languagetable.h"
#include "programfolder.h"
#include "settings/datenfolder.h"

namespace {

// ---------------------------------------------------------- LanguageTable

TEST(LanguageTableTest, HasNoPositionsBeforeTheFirstLoad) {
  // A table never rebuilt has size 0, and text() gives an empty string for any position instead of
  // failing.
  const LanguageTable table;
  EXPECT_EQ(table.size(), 0);
  EXPECT_EQ(table.text(0), QString());
  EXPECT_EQ(table.text(2), QString());
}

// A list of n lines yields n + 2 positions. Positions 0 and n + 1 stay empty and line k sits at
// position k, so 140 lines give 142. Negative and out-of-range positions also read as empty.
TEST(LanguageTableTest, FileOfNLinesGivesPositionsZeroToNPlusOne) {
  LanguageTable table;
  table.rebuild(numberedLines("L", 140));
  EXPECT_EQ(table.size(), 142);
  EXPECT_EQ(table.text(0), QString()) << "position 0 stays empty";
  EXPECT_EQ(table.text(1), "L 1");
  EXPECT_EQ(table.text(140), "L 140");
  EXPECT_EQ(table.text(141), QString()) << "position n+1 exists and is empty";
  EXPECT_EQ(table.text(142), QString()) << "beyond the table reads as empty";
  EXPECT_EQ(table.text(-1), QString());
}

TEST(LanguageTableTest, LinesAreKeptExactlyAsRead) {
  LanguageTable table;
  table.rebuild({"Deutsch", "  zwei  ", "", "vier\t"});
  EXPECT_EQ(table.text(2), "  zwei  ") << "no trimming";
  EXPECT_EQ(table.text(3), QString()) << "an empty line is an empty text";
  EXPECT_EQ(table.text(4), "vier\t") << "the lines after an empty one keep their numbers";
}

TEST(LanguageTableTest, EachLoadReplacesTheWholeTable) {
  LanguageTable table;
  table.rebuild(numberedLines("alt", 150));
  // 137 lines give 139 positions, whatever size the table had before.
  table.rebuild(numberedLines("neu", 137));
  EXPECT_EQ(table.size(), 139);
  EXPECT_EQ(table.text(1), "neu 1");
  EXPECT_EQ(table.text(137), "neu 137");
  EXPECT_EQ(table.text(138), QString()) << "nothing of the longer earlier file survives";
  EXPECT_EQ(table.text(150), QString());
}

TEST(LanguageTableTest, EmptyFileGivesPositionsZeroAndOne) {
  LanguageTable table;
  table.rebuild(numberedLines("alt", 5));
  // An empty list still gives the two empty positions 0 and 1 and drops the five old lines.
  table.rebuild({});
  EXPECT_EQ(table.size(), 2);
  EXPECT_EQ(table.text(1), QString());
}

// ------------------------------------------------------------ LanguageList

TEST(LanguageListTest, OneEntryPerLanguageFileInNameOrderShowingLineOne) {
  // Only unhidden regular files ending in .lng, in any case, become entries. Sorting ignores case,
  // which gives alpha, Bravo, zulu, and each entry's name is the file's first line.
  ProgramFolder folder(false);
  folder.write("zulu.lng", {"Zulu", "z"});
  folder.write("Bravo.LNG", {"Bravo"});
  folder.write("alpha.lng", {"Alpha", "a"});
  folder.write("notes.txt", {"keine Sprache"});
  folder.write("alpha.lng.bak", {"keine Sprache"});
  folder.write(".hidden.lng", {"versteckt"});
  // A folder named like a language file must not be listed. Asserting mkdir makes sure that folder
  // really exists.
  ASSERT_TRUE(QDir(folder.daten()).mkdir("ordner.lng"));

  const QList<LanguageEntry> entries = DatenFolder(folder.path()).listLanguages();
  ASSERT_EQ(entries.size(), 3);
  EXPECT_EQ(entries[0].fileName, "alpha.lng");
  EXPECT_EQ(entries[0].name, "Alpha");
  EXPECT_EQ(entries[1].fileName, "Bravo.LNG");
  EXPECT_EQ(entries[1].name, "Bravo");
  EXPECT_EQ(entries[2].fileName, "zulu.lng");
  EXPECT_EQ(entries[2].name, "Zulu");
}

// An entry with no readable first line keeps its place with an empty name, so later files keep the
// positions the sorted listing gives them.
TEST(LanguageListTest, EmptyOrUnreadableFileGivesAnEmptyEntryAtItsPosition) {
  ProgramFolder folder(false);
  folder.write("a.lng", {"A"});
  folder.writeBytes("b.lng", QByteArray());
  folder.write("c.lng", {"", "zwei"});
  ASSERT_TRUE(folder.makeUnreadable("d.lng"));
  folder.write("e.lng", {"E"});

  const QList<LanguageEntry> entries = DatenFolder(folder.path()).listLanguages();
  ASSERT_EQ(entries.size(), 5);
  const QStringList names{entries[0].name, entries[1].name, entries[2].name, entries[3].name,
                          entries[4].name};
  EXPECT_EQ(names, QStringList({"A", "", "", "", "E"}));
  EXPECT_EQ(entries[3].fileName, "d.lng");
  EXPECT_EQ(entries[4].fileName, "e.lng");
}

TEST(LanguageListTest, NameLineIsTakenAsReadInTheCodePage) {
  ProgramFolder folder(false);
  // The literal is split after \xe7 because the hex escape would otherwise swallow the following
  // a. The byte is read in the code page as ç, and the \r\n does not become part of the name.
  folder.writeBytes("f.lng", QByteArray("Fran\xe7"
                                        "ais\r\nzwei\r\n"));
  const QList<LanguageEntry> entries = DatenFolder(folder.path()).listLanguages();
  ASSERT_EQ(entries.size(), 1);
  EXPECT_EQ(entries[0].name, QString::fromUtf8("Français"));
}

TEST(LanguageListTest, NoLanguageFileGivesNoEntry) {
  ProgramFolder folder(false);
  EXPECT_TRUE(DatenFolder(folder.path()).listLanguages().isEmpty());
  // A data folder that does not exist gives an empty list, just as an empty one does.
  EXPECT_TRUE(DatenFolder(QDir(folder.path()).filePath("fehlt")).listLanguages().isEmpty());
}

TEST(LanguageListTest, PositionLeadsToTheFileOfANewListing) {
  ProgramFolder folder(false);
  folder.write("b.lng", {"B"});
  folder.write("a.lng", {"A"});
  folder.write("c.lng", {"C"});
  // Each call lists the folder again, so a position follows name order at the moment of asking.
  // After a.lng is removed, c.lng moves from position 2 to 1.
  EXPECT_EQ(DatenFolder(folder.path()).languageFileAt(0), "a.lng");
  EXPECT_EQ(DatenFolder(folder.path()).languageFileAt(1), "b.lng");
  EXPECT_EQ(DatenFolder(folder.path()).languageFileAt(2), "c.lng");
  EXPECT_EQ(DatenFolder(folder.path()).languageFileAt(-1), "a.lng")
      << "no selection gives the first file";
  EXPECT_EQ(DatenFolder(folder.path()).languageFileAt(3), QString()) << "one past the last file";
  EXPECT_EQ(DatenFolder(folder.path()).languageFileAt(7), QString()) << "beyond the files present";

  folder.remove("a.lng");
  EXPECT_EQ(DatenFolder(folder.path()).languageFileAt(1), "c.lng")
      << "the listing at the time of asking";
}

TEST(LanguageListTest, NoLanguageFileGivesTheEmptyName) {
  ProgramFolder folder(false);
  // With no language file, even -1, which otherwise means the first file, gives the empty name.
  EXPECT_EQ(DatenFolder(folder.path()).languageFileAt(-1), QString());
  EXPECT_EQ(DatenFolder(folder.path()).languageFileAt(0), QString());
  EXPECT_EQ(DatenFolder(folder.path()).languageFileAt(2), QString());
}

TEST(LanguageListTest, OnlyABareFileNameCanNameALanguageFile) {
  // Only a bare name passes. Empty, dot and dot-dot, any name with a slash or backslash, a drive
  // path, and a name with an embedded NUL are refused, while blanks are allowed.
  EXPECT_TRUE(files::isPlainName("german.lng"));
  EXPECT_TRUE(files::isPlainName("Sprache mit Leerzeichen.lng"));
  EXPECT_FALSE(files::isPlainName(""));
  EXPECT_FALSE(files::isPlainName("."));
  EXPECT_FALSE(files::isPlainName(".."));
  EXPECT_FALSE(files::isPlainName("../german.lng"));
  EXPECT_FALSE(files::isPlainName("..\\german.lng"));
  EXPECT_FALSE(files::isPlainName("/etc/passwd"));
  EXPECT_FALSE(files::isPlainName("C:\\Spiele\\german.lng"));
  EXPECT_FALSE(files::isPlainName(QStringLiteral("german.lng") + QChar(0) + "x"));
}

}  // namespace
