// The background pickers and the window's one common dialog: colour into the
// swatch, picture path into its box, titles and filters from the language.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include "dialog/form1.h"
#include "programfolder.h"
#include "scripteddialogs.h"
#include "settings/settingsrecord.h"
#include "validsettings.h"
#include "window.h"

using settings::Line;
using settings::lineIndex;

namespace {

const QString kSettings = QStringLiteral("settings.game");
const QString kMusic = QStringLiteral("musik.txt");
constexpr quint32 kStoredColour = 0x00336699;
const QString kStoredPicture = QStringLiteral("C:\\Bilder\\alt.bmp");

// The shipped filter lines as the file dialog is given them.
const QString kGermanPictures =
    QStringLiteral("Bilder (*.bmp;*.jpg;*.png) (*.bmp *.jpg *.png);;Alle Dateien (*.*) (*)");
const QString kEnglishPictures =
    QStringLiteral("Pictures (*.bmp;*.jpg;*.png) (*.bmp *.jpg *.png);;All files (*.*) (*)");
const QString kGermanMusic = QStringLiteral(
    "Musikdateien (*.mp3;*.wav;*.mid;*.ogg) (*.mp3 *.wav *.mid *.ogg);;Alle Dateien (*.*) (*)");
const QString kEnglishMusic = QStringLiteral(
    "Music files (*.mp3;*.wav;*.mid;*.ogg) (*.mp3 *.wav *.mid *.ogg);;All files (*.*) (*)");

QStringList settingsLines(const QString& language, int kind = 0) {
  return validSettings({{Line::LanguageFile, language},
                        {Line::BackgroundKind, QString::number(kind)},
                        {Line::BackgroundColour, QString::number(kStoredColour)},
                        {Line::PicturePath, kStoredPicture}});
}

int checkedOption(const Form1& form) {
  for (int i = 0; i < 3; ++i)
    if (form.opthintergrund[i]->isChecked()) return i;
  return -1;
}

// The line of a shipped language file.
QString shippedLine(const QString& file, int line) { return shippedLanguage(file).value(line - 1); }

// ------------------------------------------------------- choices by option

class BackgroundPickerTest : public testing::TestWithParam<int> {};

TEST_P(BackgroundPickerTest, ChoicesReachSwatchAndPathWithTheOptionUnchanged) {
  const int kind = GetParam();
  ProgramFolder folder;
  folder.write(kSettings, settingsLines(QStringLiteral("german.lng"), kind));
  const QByteArray settingsBefore = folder.bytes(kSettings);
  ScriptedDialogs dialogs;
  const auto formOwner = openWindow(folder, dialogs);
  Form1& form = *formOwner;
  ASSERT_EQ(checkedOption(form), kind);

  dialogs.colors = {0x00C0B0A0u, 0x0000FF00u};
  form.cmdfarbwähler->click();
  EXPECT_EQ(form.shpfarbe->BackColor(), 0x00C0B0A0u);
  EXPECT_EQ(form.cd.Color, 0x00C0B0A0u);
  form.cmdfarbwähler->click();
  EXPECT_EQ(form.shpfarbe->BackColor(), 0x0000FF00u);

  const QString picture = QStringLiteral("/home/spieler/Bilder/Wiese (2).png");
  dialogs.openFiles = {picture};
  form.cmdbildwählen->click();
  EXPECT_EQ(form.txtbildpfad->Text(), picture);

  ASSERT_EQ(dialogs.calls.size(), 3);
  EXPECT_EQ(dialogs.calls[0].title, shippedLine("german.lng", 109));
  EXPECT_EQ(dialogs.calls[0].initialColor, kStoredColour) << "opens on the current colour";
  EXPECT_EQ(dialogs.calls[1].initialColor, 0x00C0B0A0u);
  EXPECT_EQ(dialogs.calls[2].kind, "open");
  EXPECT_EQ(dialogs.calls[2].title, shippedLine("german.lng", 110));
  EXPECT_EQ(dialogs.calls[2].text, kGermanPictures);
  EXPECT_EQ(form.shpfarbe->BackColor(), 0x0000FF00u) << "the picture picker left the swatch";

  EXPECT_EQ(checkedOption(form), kind);
  EXPECT_EQ(folder.bytes(kSettings), settingsBefore) << "a picker saved";
  EXPECT_FALSE(folder.exists(kMusic)) << "a picker saved";

  form.cmdübernehmen->click();
  const QStringList saved = folder.lines(kSettings);
  ASSERT_EQ(saved.size(), 20);
  EXPECT_EQ(saved[lineIndex(Line::BackgroundKind)], QString::number(kind));
  EXPECT_EQ(saved[lineIndex(Line::BackgroundColour)], QString::number(0x0000FF00u));
  EXPECT_EQ(saved[lineIndex(Line::PicturePath)], picture);
}

INSTANTIATE_TEST_SUITE_P(Options, BackgroundPickerTest, testing::Values(0, 1, 2));

// --------------------------------------------------------------- cancel

TEST(BackgroundPickerCancelTest, ClosingWithoutAChoiceChangesNothing) {
  ProgramFolder folder;
  folder.write(kSettings, settingsLines(QStringLiteral("german.lng"), 1));
  ScriptedDialogs dialogs;
  const auto formOwner = openWindow(folder, dialogs);
  Form1& form = *formOwner;
  // An earlier music pick leaves its path in the shared dialog.
  const QString music = QStringLiteral("/musik/lied.mp3");
  dialogs.openFiles = {music};
  form.cmdhinzufügen->click();
  ASSERT_EQ(form.cd.FileName, music);

  dialogs.colors = {std::nullopt};
  dialogs.openFiles = {std::nullopt};
  form.cmdfarbwähler->click();
  form.cmdbildwählen->click();
  EXPECT_EQ(form.shpfarbe->BackColor(), kStoredColour);
  EXPECT_EQ(form.cd.Color, kStoredColour);
  EXPECT_EQ(form.txtbildpfad->Text(), kStoredPicture) << "a cancel took the music path";

  // And a picture pick, then a cancelled music pick, adds nothing.
  dialogs.openFiles = {QStringLiteral("/bilder/b.png"), std::nullopt};
  form.cmdbildwählen->click();
  form.cmdhinzufügen->click();
  ASSERT_EQ(form.lstmusik->ListCount(), 1);
  EXPECT_EQ(form.lstmusik->List(0), music);
  EXPECT_EQ(checkedOption(form), 1);
  EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST(BackgroundPickerCancelTest, WithoutSettingsTheColourIsBlack) {
  ProgramFolder folder;
  ScriptedDialogs dialogs;
  const auto formOwner = openWindow(folder, dialogs);
  Form1& form = *formOwner;
  ASSERT_EQ(form.shpfarbe->BackColor(), 0u);
  dialogs.calls.clear();  // the missing-language message
  dialogs.colors = {std::nullopt};
  form.cmdfarbwähler->click();
  ASSERT_EQ(dialogs.calls.size(), 1);
  EXPECT_EQ(dialogs.calls[0].initialColor, 0u);
  EXPECT_EQ(form.shpfarbe->BackColor(), 0u);
}

// A picked name with a line feed would come back as another path: the save
// reports it and keeps the old file.
TEST(BackgroundPickerCancelTest, PathWithALineBreakIsReportedAtSave) {
  ProgramFolder folder;
  folder.write(kSettings, settingsLines(QStringLiteral("german.lng")));
  const QByteArray settingsBefore = folder.bytes(kSettings);
  ScriptedDialogs dialogs;
  const auto formOwner = openWindow(folder, dialogs);
  Form1& form = *formOwner;
  dialogs.openFiles = {QStringLiteral("/bilder/a\nb.png")};
  form.cmdbildwählen->click();
  EXPECT_FALSE(form.speichern());
  ASSERT_EQ(dialogs.messages().size(), 1);
  EXPECT_TRUE(
      dialogs.messages()[0].text.contains(QDir::toNativeSeparators(folder.datenFile(kSettings))));
  EXPECT_EQ(folder.bytes(kSettings), settingsBefore);
}

// ------------------------------------------------------ language switch

struct SwitchCase {
  const char* name;
  QString from;
  QString to;
  QString pictures;  // the filters in the new language
  QString music;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class DialogTextsAfterSwitchTest : public testing::TestWithParam<SwitchCase> {};

TEST_P(DialogTextsAfterSwitchTest, ComeFromTheNewFile) {
  const SwitchCase& c = GetParam();
  ProgramFolder folder;
  folder.write(kSettings, settingsLines(c.from));
  ScriptedDialogs dialogs;
  const auto formOwner = openWindow(folder, dialogs);
  Form1& form = *formOwner;
  ASSERT_EQ(form.cbosprache->ListCount(), 2);
  ASSERT_TRUE(form.cbosprache->setListIndex(form.cbosprache->ListIndex() == 0 ? 1 : 0));
  ASSERT_EQ(folder.lines(kSettings).value(lineIndex(Line::LanguageFile)), c.to);

  const auto line = [&](int n) {
    EXPECT_NE(shippedLine(c.to, n), shippedLine(c.from, n)) << "line " << n << " tells nothing";
    return shippedLine(c.to, n);
  };
  dialogs.calls.clear();
  dialogs.colors = {0x00010203u};
  dialogs.openFiles = {QStringLiteral("/bilder/b.png"), QStringLiteral("/musik/a.mp3")};
  form.cmdentfernen->click();
  form.cmdfarbwähler->click();
  form.cmdbildwählen->click();
  form.cmdhinzufügen->click();
  form.cmdentfernen->click();

  ASSERT_EQ(dialogs.calls.size(), 5);
  EXPECT_EQ(dialogs.calls[0].title, line(42));
  EXPECT_EQ(dialogs.calls[0].text, line(43));
  EXPECT_EQ(dialogs.calls[1].title, line(109));
  EXPECT_EQ(dialogs.calls[2].title, line(110));
  EXPECT_EQ(dialogs.calls[2].text, c.pictures);
  EXPECT_EQ(dialogs.calls[3].title, line(40));
  EXPECT_EQ(dialogs.calls[3].text, c.music);
  EXPECT_EQ(dialogs.calls[4].title, line(42));
  EXPECT_EQ(dialogs.calls[4].text, line(44));
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogTextsAfterSwitchTest,
                         testing::Values(SwitchCase{"GermanToEnglish", "german.lng", "english.lng",
                                                    kEnglishPictures, kEnglishMusic},
                                         SwitchCase{"EnglishToGerman", "english.lng", "german.lng",
                                                    kGermanPictures, kGermanMusic}),
                         [](const testing::TestParamInfo<SwitchCase>& tested) {
                           return std::string(tested.param.name);
                         });

// ------------------------------------------------ shipped filter lines

struct ShippedFilter {
  const char* name;
  QString file;
  int line;
  QString qt;
  QStringList patterns;  // what the file dialog reads from the first entry
};
void PrintTo(const ShippedFilter& c, std::ostream* os) { *os << c.name; }

class ShippedFilterTest : public testing::TestWithParam<ShippedFilter> {};

// Descriptions here hold parentheses of their own; Qt must still take the
// patterns from the group the conversion appends, and list two entries.
TEST_P(ShippedFilterTest, ConvertsToEntriesTheFileDialogReads) {
  const ShippedFilter& c = GetParam();
  const QString qt = convertFilter(shippedLine(c.file, c.line));
  EXPECT_EQ(qt, c.qt);

  // The pattern Qt's file dialog reads an entry with.
  const QRegularExpression entry(
      QStringLiteral("^(.*)\\(([a-zA-Z0-9_.,*? +;#\\-\\[\\]@\\{\\}/!<>\\$%&=^~:\\|]*)\\)$"));
  const QStringList entries = qt.split(QStringLiteral(";;"));
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entry.match(entries[0]).captured(2).split(u' '), c.patterns);
  EXPECT_EQ(entry.match(entries[1]).captured(2), QStringLiteral("*"));

  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(qt);
  EXPECT_EQ(dialog.nameFilters(), entries);
}

const QStringList kMusicPatterns{"*.mp3", "*.wav", "*.mid", "*.ogg"};
const QStringList kPicturePatterns{"*.bmp", "*.jpg", "*.png"};

INSTANTIATE_TEST_SUITE_P(
    Lines, ShippedFilterTest,
    testing::Values(
        ShippedFilter{"GermanMusic", "german.lng", 41, kGermanMusic, kMusicPatterns},
        ShippedFilter{"EnglishMusic", "english.lng", 41, kEnglishMusic, kMusicPatterns},
        ShippedFilter{"GermanPictures", "german.lng", 111, kGermanPictures, kPicturePatterns},
        ShippedFilter{"EnglishPictures", "english.lng", 111, kEnglishPictures, kPicturePatterns}),
    [](const testing::TestParamInfo<ShippedFilter>& tested) {
      return std::string(tested.param.name);
    });

}  // namespace
