// Choosing another language: one save, then one load in the new language;
// a failing save or an unreadable file keeps the language in use.

#include <QDir>
#include <QSignalSpy>

#include "language_fixture.h"
#include "settings/settingsrecord.h"

using settings::Line;
using settings::lineIndex;

namespace {

using LanguageSwitch = WindowTest;

// After two edits, choosing entry 0, English, must run exactly one save and one load and show no
// message.
TEST_F(LanguageSwitch, ChoosingAnotherLanguageSavesOnceThenLoadsOnce) {
  writeSettings(record("german.lng"));
  Form1& f = openCounting();
  f.txtgeschw->setText("15");
  f.chkextras->setValue(0);
  QSignalSpy clicks(f.cbosprache, &ComboBox::Click);

  choose(f.cbosprache, 0);

  EXPECT_EQ(calls.saves, 1);
  EXPECT_EQ(calls.loads, 1);
  EXPECT_EQ(clicks.count(), 2) << "the choice, and the list's own selection inside the load";
  EXPECT_TRUE(dialogs.messages().isEmpty());
  QStringList expected = record("english.lng");
  expected[lineIndex(Line::Speed)] = "15";
  expected[lineIndex(Line::Extras)] = "0";
  // The saved record carries both edits and the new language name, so the save read the window
  // before the load replaced anything.
  EXPECT_EQ(joined(savedSettings()), joined(expected));
  EXPECT_EQ(f.sprachdatei, "english.lng");
  EXPECT_EQ(f.cbosprache->ListIndex(), 0);
  // The load reads the settings back from the file, so "15" and 0 surviving it show that the save
  // came first.
  EXPECT_EQ(f.txtgeschw->Text(), "15") << "the saved values, shown in the new language";
  EXPECT_EQ(f.chkextras->Value(), 0);
  const QStringList english = shippedLanguage("english.lng");
  // Line k of the shipped file is its index k - 1; value gives an empty text past its end.
  expectBoundTo(f, [&](int k) { return english.value(k - 1); });
  expectHeldPositionsOfRecord(f);
}

// Choosing the entry already selected is not skipped: it still saves, so the edited value "3"
// reaches the file, and still reloads.
TEST_F(LanguageSwitch, ChoosingTheLanguageAlreadyInUseSavesAndLoadsToo) {
  writeSettings(record("german.lng"));
  Form1& f = openCounting();
  f.txtmaxp->setText("3");

  choose(f.cbosprache, 1);

  EXPECT_EQ(calls.saves, 1);
  EXPECT_EQ(calls.loads, 1);
  EXPECT_EQ(savedSettings().value(lineIndex(Line::Misses)), "3");
  EXPECT_EQ(savedSettings().value(lineIndex(Line::LanguageFile)), "german.lng");
  EXPECT_EQ(f.cbosprache->ListIndex(), 1);
}

// laden is called directly: the list's own selection inside it raises Click once, yet no save
// follows.
TEST_F(LanguageSwitch, TheListsOwnSelectionInALoadStartsNoSave) {
  writeSettings(record("german.lng"));
  Form1& f = openCounting();
  QSignalSpy clicks(f.cbosprache, &ComboBox::Click);

  f.laden();

  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(calls.saves, 0);
  EXPECT_EQ(calls.loads, 1);
  // wirdgeladen must read false once laden has returned.
  EXPECT_FALSE(f.wirdgeladen);
}

// With english.lng removed, position 1 lies past the one file left, so the save writes the empty
// name; the load then reports it missing and falls back to german.lng, now entry 0.
TEST_F(LanguageSwitch, ChoosingAPositionPastTheFilesNowPresentSavesTheEmptyName) {
  writeSettings(record("german.lng"));
  Form1& f = openCounting();
  folder.remove("english.lng");  // Deutsch, entry 1, is now the only file

  choose(f.cbosprache, 1);

  EXPECT_EQ(calls.saves, 1);
  EXPECT_EQ(calls.loads, 1);
  EXPECT_EQ(savedSettings().value(lineIndex(Line::LanguageFile)), QString());
  expectMessages({kLanguageNotFound});
  EXPECT_EQ(f.sprachdatei, "german.lng");
  ASSERT_EQ(f.cbosprache->ListCount(), 1);
  EXPECT_EQ(f.cbosprache->ListIndex(), 0);
}

// 139 lines: the most that is read of any language file.
struct ShorterCase {
  // Row name printed by PrintTo.
  const char* name;
  // Line count of a.lng, the file in use before the change.
  int longer;
  // Line count of b.lng, the file chosen.
  int shorter;
};
void PrintTo(const ShorterCase& c, std::ostream* os) { *os << c.name; }

using ChangeToAShorterFile = WindowTestWith<ShorterCase>;

TEST_P(ChangeToAShorterFile, LeavesNothingOfTheLongerOne) {
  const ShorterCase& c = GetParam();
  folder.writeLanguage("a.lng", "Lang", "A", c.longer);
  folder.writeLanguage("b.lng", "Kurz", "B", c.shorter);
  writeSettings(record("a.lng"));
  Form1& f = open();
  ASSERT_EQ(f.cmdexit->toolTip(), "A 138");

  choose(f.cbosprache, 1);

  EXPECT_TRUE(dialogs.messages().isEmpty());
  EXPECT_EQ(f.texte.size(), c.shorter + 2);
  // Every line past the shorter file must read empty after the change, so no text of a.lng
  // survives in texte.
  for (int k = c.shorter + 1; k <= c.longer; ++k) EXPECT_EQ(f.texte.text(k), QString()) << k;
  expectBoundTo(f, [&](int k) {
    return k == 1 ? QStringLiteral("Kurz") : k <= c.shorter ? numberedLine("B", k) : QString();
  });
}

INSTANTIATE_TEST_SUITE_P(
    LanguageSwitch, ChangeToAShorterFile,
    testing::Values(ShorterCase{.name = "From150To137Lines", .longer = 150, .shorter = 137},
                    ShorterCase{.name = "From150To139Lines", .longer = 150, .shorter = 139}),
    rowName);

// kaputt.lng follows english.lng and german.lng by name, so it is entry 2 of three; its read fails
// after the save.
TEST_F(LanguageSwitch, ChangeToAnUnreadableFileKeepsTheTextsAndLosesNoValue) {
  ASSERT_TRUE(folder.makeUnreadable("kaputt.lng"));
  writeSettings(record("german.lng"));
  Form1& f = openCounting();
  ASSERT_EQ(f.cbosprache->ListCount(), 3);

  choose(f.cbosprache, 2);

  EXPECT_EQ(calls.saves, 1);
  EXPECT_EQ(calls.loads, 1);
  ASSERT_EQ(dialogs.messages().size(), 1);
  EXPECT_TRUE(dialogs.messages()[0].text.contains(nativePath(folder, "kaputt.lng")));
  // The failed read keeps the German texts in use instead of blanking them.
  EXPECT_EQ(f.windowTitle(), "Tavorin Einstellungen") << "the texts in use stay";
  EXPECT_EQ(f.texte.text(2), "Tavorin");
  // The list keeps the chosen entry although its file could not be read.
  EXPECT_EQ(f.cbosprache->ListIndex(), 2);
  expectHeldPositionsOfRecord(f);

  f.cmdübernehmen->click();
  // A later save writes the chosen name kaputt.lng with every other stored value unchanged.
  EXPECT_EQ(joined(savedSettings()), joined(record("kaputt.lng")));
}

using FailingSwitch = WindowTestWith<QString>;

// The parameter names the file in daten that the save cannot write.
TEST_P(FailingSwitch, ReportsKeepsTheLanguageAndStartsNothingMore) {
  const QString& blocked = GetParam();
  writeSettings(record("german.lng"));
  folder.write(kMusicFile, {"1", "C:\\Musik\\a.mp3"});
  Form1& f = openCounting();
  const QStringList settingsBefore = savedSettings();
  const QStringList musicBefore = folder.lines(kMusicFile);
  // A folder where the file belongs: no one, root included, can write it.
  folder.remove(blocked);
  ASSERT_TRUE(QDir(folder.daten()).mkdir(blocked));
  QSignalSpy clicks(f.cbosprache, &ComboBox::Click);

  choose(f.cbosprache, 0);

  // The failed save is counted once and starts neither a second save nor a load.
  EXPECT_EQ(calls.saves, 1) << "no second save";
  EXPECT_EQ(calls.loads, 0) << "nothing is reloaded";
  const auto shown = dialogs.messages();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].title, kErrorTitle);
  EXPECT_TRUE(shown[0].text.contains(nativePath(folder, blocked))) << shown[0].text.toStdString();
  EXPECT_EQ(f.sprachdatei, "german.lng");
  // The list goes back to german.lng, and that reselection raises the second Click.
  EXPECT_EQ(f.cbosprache->ListIndex(), 1) << "the language in use is shown again";
  EXPECT_EQ(clicks.count(), 2) << "the choice and the reselection";
  EXPECT_EQ(f.windowTitle(), "Tavorin Einstellungen");
  // With the music file blocked, the settings file still equals the record from before the choice
  // and names german.lng.
  if (blocked == kMusicFile) {
    EXPECT_EQ(joined(savedSettings()), joined(settingsBefore));
  }
  // With the settings file blocked, the music file stays as it was before the choice.
  if (blocked == kSettingsFile) {
    EXPECT_EQ(folder.lines(kMusicFile), musicBefore);
  }

  // Once the file can be written again, a save keeps the language in use.
  folder.remove(blocked);
  // With the directory gone, the save succeeds without a message and writes the record with
  // german.lng, because the list was reset to it.
  f.cmdübernehmen->click();
  EXPECT_EQ(dialogs.messages().size(), 1);
  EXPECT_EQ(joined(savedSettings()), joined(record("german.lng")));
  EXPECT_EQ(folder.lines(kMusicFile), musicBefore);
}

// Names each row after the file it blocks.
INSTANTIATE_TEST_SUITE_P(BlockedFile, FailingSwitch, ::testing::Values(kSettingsFile, kMusicFile),
                         [](const auto& tested) {
                           return tested.param == kMusicFile ? "MusicList" : "SettingsFile";
                         });

}  // namespace
