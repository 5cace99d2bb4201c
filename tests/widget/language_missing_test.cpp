// A language file that is missing, unreadable, short, or named by a path:
// the window reports it, falls back to German and loses no stored value.

#include <QDir>
#include <QFile>

#include "filewatch.h"
#include "language_fixture.h"
#include "settings/settingsrecord.h"

using settings::Line;
using settings::lineIndex;

namespace {

using MissingLanguage = WindowTest;

TEST_F(MissingLanguage, FirstStartReportsTheMissingLanguageBeforeTheWindowThenShowsGerman) {
  ASSERT_FALSE(folder.exists(kSettingsFile));

  const Form1& f = open();

  expectMessages({kLanguageNotFound});
  // messages().value(0) gives a default entry instead of reading past the end when no message was
  // recorded, so this check cannot crash the test.
  EXPECT_FALSE(dialogs.messages().value(0).parentShown) << "the window was on screen already";
  EXPECT_EQ(f.sprachdatei, "german.lng");
  EXPECT_EQ(f.windowTitle(), "Tavorin Einstellungen");
  EXPECT_EQ(f.cmdexit->text(), "Abbrechen");
  // The list follows the files' names, english.lng before german.lng, so the fall-back german.lng
  // sits at position 1 and is the entry selected.
  EXPECT_EQ(f.cbosprache->ListIndex(), 1) << "the fall-back's entry is selected";
  EXPECT_EQ(f.cbosprache->List(1), "Deutsch");
  // Setting the list's index during the load raises its Click as a player's choice would; the
  // absence of both files afterwards shows that this selection starts no save.
  EXPECT_FALSE(folder.exists(kSettingsFile)) << "the list's own selection saves nothing";
  EXPECT_FALSE(folder.exists(kMusicFile));
}

using Line17NamingAFileNotInDaten = WindowTestWith<NamedLanguageCase>;

TEST_P(Line17NamingAFileNotInDaten, FallsBackToGerman) {
  writeSettings(record(QString::fromUtf8(GetParam().named)));
  Form1& f = open();
  expectMessages({kLanguageNotFound});
  EXPECT_EQ(f.sprachdatei, "german.lng");
  EXPECT_EQ(f.windowTitle(), "Tavorin Einstellungen");
  EXPECT_EQ(f.cbosprache->ListIndex(), 1);
  // The other lists keep their stored positions although the language fell back, so the fall-back
  // disturbs no other value of the record.
  expectHeldPositionsOfRecord(f);
}

INSTANTIATE_TEST_SUITE_P(MissingLanguage, Line17NamingAFileNotInDaten,
                         testing::Values(NamedLanguageCase{.name = "Missing", .named = "fehlt.lng"},
                                         NamedLanguageCase{.name = "Empty", .named = ""}),
                         rowName);

// english.lng exists in daten, so no message is shown, the English texts are bound and its entry,
// position 0, is selected.
TEST_F(MissingLanguage, Line17NamingAFileThatIsThereShowsNoMessage) {
  writeSettings(record("english.lng"));
  Form1& f = open();
  EXPECT_TRUE(dialogs.messages().isEmpty());
  EXPECT_EQ(f.sprachdatei, "english.lng");
  EXPECT_EQ(f.windowTitle(), "Tavorin Settings");
  EXPECT_EQ(f.cbosprache->ListIndex(), 0);
}

// A path in line 17, to a whole language file beside daten or below it, or
// into daten by a way round.
struct PathCase {
  // Row name that PrintTo gives gtest, so a failing row is printed by this label.
  const char* name;
  const char* named;    // "{outside}": the file beside daten by its whole path
  bool native = false;  // the path with the system's separators
};
// gtest finds this overload and prints a failing parameter by its name instead of by its bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// The rows climb out of daten with either separator, give the whole outside path, name a
// subfolder, and lead back to english.lng, which exists; ParentAlone and ThisFolderAlone name
// directories. Even the ways that reach a listed file must fall back, so a path form is refused
// whatever it points at.
const PathCase kPaths[] = {
    {.name = "Parent", .named = "../draussen.lng"},
    {.name = "ParentWithBackslash", .named = "..\\draussen.lng"},
    {.name = "Whole", .named = "{outside}"},
    {.name = "WholeNative", .named = "{outside}", .native = true},
    {.name = "Below", .named = "unter/tief.lng"},
    {.name = "BackIntoDaten", .named = "../daten/english.lng"},
    {.name = "ThisFolder", .named = "./english.lng"},
    {.name = "ParentAlone", .named = ".."},
    {.name = "ThisFolderAlone", .named = "."},
};

using PathInLine17 = WindowTestWith<PathCase>;

TEST_P(PathInLine17, FallsBackAndOpensNothingOutsideDaten) {
  const PathCase& c = GetParam();
  // A whole language file below daten, and the same beside it.
  const QStringList whole = numberedLines("DRAUSSEN", 140);
  ASSERT_TRUE(QDir(folder.daten()).mkdir("unter"));
  folder.write("unter/tief.lng", whole);
  const QString outsidePath = QDir(folder.path()).filePath("draussen.lng");
  // The copy beside daten has the same content as the file below it, so a read of either would
  // bind a complete language and could not pass unseen.
  ASSERT_TRUE(QFile::copy(folder.datenFile("unter/tief.lng"), outsidePath));

  QString named = QString::fromUtf8(c.named);
  // Only the Whole rows hold the placeholder; in the other rows replace changes nothing.
  named.replace(QStringLiteral("{outside}"), outsidePath);
  if (c.native) named = QDir::toNativeSeparators(named);
  writeSettings(record(named));
  // Both watches begin after every file is written and the record is saved, so those writes are
  // not counted; the test then requires zero events from them once the window is open.
  FileWatch watchOutside;
  FileWatch watchBelow;
  ASSERT_TRUE(watchOutside.add(outsidePath) && watchBelow.add(folder.datenFile("unter/tief.lng")));

  Form1& f = open();

  EXPECT_EQ(watchOutside.events(), 0) << "the file beside daten was opened";
  EXPECT_EQ(watchBelow.events(), 0) << "the file below daten was opened";
  expectMessages({kLanguageNotFound});
  EXPECT_EQ(f.sprachdatei, "german.lng");
  EXPECT_EQ(f.windowTitle(), "Tavorin Einstellungen");
  EXPECT_EQ(f.cbosprache->ListIndex(), 1);
  // Two entries, english.lng and german.lng: neither the subfolder unter nor the file below it
  // becomes an entry.
  EXPECT_EQ(f.cbosprache->ListCount(), 2) << "only the files of daten are listed";
}

INSTANTIATE_TEST_SUITE_P(MissingLanguage, PathInLine17, testing::ValuesIn(kPaths), rowName);

TEST_F(MissingLanguage, MissingFallBackIsReportedByNameAndTheWindowStaysUsable) {
  folder.remove("german.lng");
  const QStringList stored = record("fehlt.lng");
  writeSettings(stored);
  Form1& f = open();

  const auto shown = dialogs.messages();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0].text, kLanguageNotFound);
  EXPECT_EQ(shown[1].title, kErrorTitle);
  EXPECT_TRUE(shown[1].text.contains(nativePath(folder, "german.lng")))
      << shown[1].text.toStdString();
  EXPECT_EQ(f.sprachdatei, "german.lng");
  EXPECT_FALSE(f.hasEnded());
  expectHeldPositionsOfRecord(f);
  ASSERT_EQ(f.cbosprache->ListCount(), 1);
  EXPECT_EQ(f.cbosprache->List(0), "English");
  // english.lng is the only entry and matches no stored name, so nothing is selected and the index
  // reads -1.
  EXPECT_EQ(f.cbosprache->ListIndex(), -1) << "no listed file is named german.lng";

  f.cmdübernehmen->click();

  // The save adds no message to the two from the start, so it succeeded.
  EXPECT_EQ(dialogs.messages().size(), 2) << "the save succeeds";
  QStringList expected = stored;
  // nothing selected: the first listed file
  expected[lineIndex(Line::LanguageFile)] = "english.lng";
  // Only the language line differs from the stored record; every other stored value comes back as
  // written.
  EXPECT_EQ(joined(savedSettings()), joined(expected));
}

// german.lng is listed but its read fails; the expected values below are the texts the window
// carries before any language file is bound, so the failed read must not blank them. The title
// "Einstellungen" differs from the heading "Tavorin Einstellungen".
TEST_F(MissingLanguage, UnreadableFileAtStartLeavesTheWindowsTextsAsDrawn) {
  ASSERT_TRUE(folder.makeUnreadable("german.lng"));
  writeSettings(record("german.lng"));
  Form1& f = open();

  ASSERT_EQ(dialogs.messages().size(), 1);
  EXPECT_EQ(f.windowTitle(), "Einstellungen");
  EXPECT_EQ(f.heading->text(), "Tavorin Einstellungen");
  EXPECT_EQ(f.cmdupdate->text(), "Auf Updates prüfen");
  EXPECT_EQ(f.cmdstarten->text(), "Spiel starten");
  EXPECT_EQ(f.cmdübernehmen->text(), "Übernehmen");
  EXPECT_EQ(f.cmdexit->text(), "Abbrechen");
  EXPECT_EQ(f.cmdübernehmen->toolTip(), "Einstellungen speichern");
  const QStringList tabs{"Allgemein", "Anzeige", "Steuerung", "Musik"};
  // The tab control has four pages, each checked against its caption.
  for (int page = 0; page < 4; ++page) EXPECT_EQ(f.SSTab->tabCaption(page), tabs[page]);
  EXPECT_EQ(f.lblbegeschw->text(), "Geschwindigkeit:");
  EXPECT_EQ(f.chknetgame->text(), "Netzwerkspiel");
  EXPECT_EQ(f.frahintergrund->title(), "Hintergrund");
  EXPECT_EQ(f.opthintergrund[2]->text(), "festes Bild");
  const QStringList strengths{"sehr leicht", "leicht", "mittel", "schwer", "unbesiegbar"};
  ASSERT_EQ(f.cboki->ListCount(), 5);
  // cboki keeps all five strength entries with their texts although no file line replaced them.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(f.cboki->List(k), strengths[k]);
  ASSERT_GE(f.cbosp1man->ListCount(), 3);
  EXPECT_EQ(f.cbosp1man->List(1), "Tastatursteuerung");
  ASSERT_GE(f.cbobild->ListCount(), 2);
  EXPECT_EQ(f.cbobild->List(0), "Vollbild");
  EXPECT_EQ(f.cbobild->List(1), "Fenster");
}

// The file exists, so the single message is the read error naming it by its native path, not the
// not-found text, and no fall-back is loaded.
TEST_F(MissingLanguage, UnreadableLanguageFileIsReportedByNameAndNothingStoredIsLost) {
  ASSERT_TRUE(folder.makeUnreadable("german.lng"));
  const QStringList stored = record("german.lng");
  writeSettings(stored);
  // Its first line "2" is followed by two paths; lstmusik must show both, proving the load went on
  // after the language failed.
  folder.write(kMusicFile, {"2", "C:\\Musik\\a.mp3", "C:\\Musik\\b.mid"});
  Form1& f = open();

  const auto shown = dialogs.messages();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].title, kErrorTitle);
  EXPECT_TRUE(shown[0].text.contains(nativePath(folder, "german.lng")))
      << shown[0].text.toStdString();
  EXPECT_NE(shown[0].text, kLanguageNotFound);
  EXPECT_FALSE(f.hasEnded());
  expectHeldPositionsOfRecord(f);
  ASSERT_EQ(f.cbosprache->ListCount(), 2);
  // The entry is empty because the file's first line could not be read; its name still equals
  // german.lng, so position 1 is selected.
  EXPECT_EQ(f.cbosprache->List(1), QString()) << "an unreadable file gives an empty entry";
  EXPECT_EQ(f.cbosprache->ListIndex(), 1);
  EXPECT_EQ(f.lstmusik->ListCount(), 2) << "the later steps of the load still run";

  f.cmdübernehmen->click();

  // The save adds no message and writes back the stored record unchanged, german.lng included, and
  // the music file stays exactly as written.
  EXPECT_EQ(dialogs.messages().size(), 1);
  EXPECT_EQ(joined(savedSettings()), joined(stored));
  EXPECT_EQ(folder.lines(kMusicFile), QStringList({"2", "C:\\Musik\\a.mp3", "C:\\Musik\\b.mid"}));
}

// With daten holding no language file, the start reports the missing language, then the missing
// fall-back by its path.
TEST_F(MissingLanguage, NoLanguageFileAtAllLeavesAnEmptyListAndSavesTheEmptyName) {
  for (const QString& name : {QStringLiteral("german.lng"), QStringLiteral("english.lng")})
    folder.remove(name);
  const QStringList stored = record("german.lng");
  writeSettings(stored);
  Form1& f = open();

  const auto shown = dialogs.messages();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0].text, kLanguageNotFound);
  EXPECT_TRUE(shown[1].text.contains(nativePath(folder, "german.lng")));
  EXPECT_EQ(f.cbosprache->ListCount(), 0);
  EXPECT_EQ(f.cbosprache->ListIndex(), -1);
  expectHeldPositionsOfRecord(f);

  f.cmdübernehmen->click();

  QStringList expected = stored;
  // An empty listing leaves nothing selected and no first name to take, so the save writes the
  // empty name in the language line.
  expected[lineIndex(Line::LanguageFile)] = QString();
  EXPECT_EQ(joined(savedSettings()), joined(expected));
}

// A language file that ends early, or whose reading a line too long ends:
// the lines read are bound as far as they go, the rest empty, with a
// message naming the lines read and the lines needed when they are fewer.
// A line too long past the lines the window shows costs nothing.
struct CutCase {
  // Row name printed by PrintTo and used as the test's suffix.
  const char* label;
  int lines;    // in the file
  int tooLong;  // the line that is too long; 0: none
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.label; }

using CutLanguageFile = WindowTestWith<CutCase>;

TEST_P(CutLanguageFile, IsBoundAsFarAsItWasReadAndReportedIncomplete) {
  const CutCase& c = GetParam();
  QStringList lines = QStringList{QStringLiteral("Kurz")} + numberedLines("K", c.lines, 2);
  // Line tooLong, at index tooLong - 1, becomes 1024 * 1024 + 1 characters, one past 1 MiB.
  if (c.tooLong) lines[c.tooLong - 1] = QString(1024 * 1024 + 1, QLatin1Char('x'));
  folder.write("kurz.lng", lines);
  const QStringList stored = record("kurz.lng");
  writeSettings(stored);
  Form1& f = open();

  // Reading stops before the too-long line: tooLong 50 gives 49 lines read, tooLong 0 gives all
  // c.lines.
  const int read = c.tooLong ? c.tooLong - 1 : c.lines;
  // %1 takes the file's native path and %2 the number of lines read; the first text is for a read
  // stopped by a long line, the second for a file that simply ends.
  const QString incomplete =
      c.tooLong ? QStringLiteral(
                      "Die Sprachdatei „%1“ ist unvollständig: Gelesen werden konnten "
                      "nur %2 ihrer Zeilen, nötig sind 137.\nEine Zeile der Datei ist "
                      "länger als 1 MiB.\nFehlende Texte bleiben leer.")
                : QStringLiteral(
                      "Die Sprachdatei „%1“ ist unvollständig: Sie hat %2 Zeilen, "
                      "nötig sind 137. Fehlende Texte bleiben leer.");
  const auto shown = dialogs.messages();
  // 137 lines are needed: lines_136 reports 136 and line_50_too_long reports 49, while
  // line_138_too_long reads 137 and line_139_too_long 138, so both show nothing.
  if (read < 137) {
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, kErrorTitle);
    EXPECT_EQ(shown[0].text, incomplete.arg(nativePath(folder, "kurz.lng")).arg(read));
  } else {
    // gtest evaluates the streamed shown[0] only when the expectation fails, that is only when a
    // message exists.
    EXPECT_TRUE(shown.isEmpty()) << shown[0].text.toStdString();
  }
  // texte holds two entries more than the lines read: 49 lines give 51, 137 give 139.
  EXPECT_EQ(f.texte.size(), read + 2);
  expectBoundTo(f, [read](int k) {
    return k == 1 ? QStringLiteral("Kurz") : k <= read ? numberedLine("K", k) : QString();
  });
  expectHeldPositionsOfRecord(f);
  // The selected entry shows the cut file's own first line, so the file was listed and matched by
  // name.
  EXPECT_EQ(f.cbosprache->List(f.cbosprache->ListIndex()), "Kurz");

  f.cmdübernehmen->click();

  // The save adds no message beyond those of the start and writes the stored record back
  // unchanged.
  EXPECT_EQ(dialogs.messages().size(), shown.size());
  EXPECT_EQ(joined(savedSettings()), joined(stored));
}

// The too-long positions 138 and 139 lie past the 137 lines the window needs, so those rows expect
// no message.
INSTANTIATE_TEST_SUITE_P(
    Lengths, CutLanguageFile,
    ::testing::Values(CutCase{.label = "lines_1", .lines = 1, .tooLong = 0},
                      CutCase{.label = "lines_2", .lines = 2, .tooLong = 0},
                      CutCase{.label = "lines_20", .lines = 20, .tooLong = 0},
                      CutCase{.label = "lines_100", .lines = 100, .tooLong = 0},
                      CutCase{.label = "lines_136", .lines = 136, .tooLong = 0},
                      CutCase{.label = "line_2_too_long", .lines = 150, .tooLong = 2},
                      CutCase{.label = "line_50_too_long", .lines = 150, .tooLong = 50},
                      CutCase{.label = "line_138_too_long", .lines = 150, .tooLong = 138},
                      CutCase{.label = "line_139_too_long", .lines = 150, .tooLong = 139}),
    [](const auto& tested) { return std::string(tested.param.label); });

}  // namespace
