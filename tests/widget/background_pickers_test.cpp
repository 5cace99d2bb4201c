// The background pickers and the window's one common dialog: colour into the
// swatch, picture path into its box, titles and filters from the language.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "language_fixture.h"
#include "qtfilterentry.h"
#include "settings/settingsrecord.h"
#include "windowfixture.h"

using settings::Line;
using settings::lineIndex;

namespace {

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

// The line of a shipped language file.
QString shippedLine(const QString& file, int line) { return shippedLanguage(file).value(line - 1); }

// ------------------------------------------------------- choices by option

using BackgroundPickerTest = WindowTestWith<int>;

TEST_P(BackgroundPickerTest, ChoicesReachSwatchAndPathWithTheOptionUnchanged) {
  const int kind = GetParam();
  writeSettings(settingsLines(QStringLiteral("german.lng"), kind));
  const QByteArray settingsBefore = folder.bytes(kSettingsFile);
  Form1& f = open();
  ASSERT_EQ(checkedOption(f), kind);

  dialogs.colors = {0x00C0B0A0u, 0x0000FF00u};
  f.cmdfarbwähler->click();
  EXPECT_EQ(f.shpfarbe->BackColor(), 0x00C0B0A0u);
  EXPECT_EQ(f.cd.Color, 0x00C0B0A0u);
  f.cmdfarbwähler->click();
  EXPECT_EQ(f.shpfarbe->BackColor(), 0x0000FF00u);

  const QString picture = QStringLiteral("/home/spieler/Bilder/Wiese (2).png");
  dialogs.openFiles = {picture};
  f.cmdbildwählen->click();
  EXPECT_EQ(f.txtbildpfad->Text(), picture);

  ASSERT_EQ(dialogs.calls.size(), 3);
  EXPECT_EQ(dialogs.calls[0].title, shippedLine("german.lng", 109));
  EXPECT_EQ(dialogs.calls[0].initialColor, kStoredColour) << "opens on the current colour";
  EXPECT_EQ(dialogs.calls[1].initialColor, 0x00C0B0A0u);
  EXPECT_EQ(dialogs.calls[2].kind, "open");
  EXPECT_EQ(dialogs.calls[2].title, shippedLine("german.lng", 110));
  EXPECT_EQ(dialogs.calls[2].text, kGermanPictures);
  EXPECT_EQ(f.shpfarbe->BackColor(), 0x0000FF00u) << "the picture picker left the swatch";

  EXPECT_EQ(checkedOption(f), kind);
  EXPECT_EQ(folder.bytes(kSettingsFile), settingsBefore) << "a picker saved";
  EXPECT_FALSE(folder.exists(kMusicFile)) << "a picker saved";

  f.cmdübernehmen->click();
  const QStringList saved = savedSettings();
  ASSERT_EQ(saved.size(), 20);
  EXPECT_EQ(saved[lineIndex(Line::BackgroundKind)], QString::number(kind));
  EXPECT_EQ(saved[lineIndex(Line::BackgroundColour)], QString::number(0x0000FF00u));
  EXPECT_EQ(saved[lineIndex(Line::PicturePath)], picture);
}

INSTANTIATE_TEST_SUITE_P(Options, BackgroundPickerTest, testing::Values(0, 1, 2));

// --------------------------------------------------------------- cancel

using BackgroundPickerCancelTest = WindowTest;

TEST_F(BackgroundPickerCancelTest, ClosingWithoutAChoiceChangesNothing) {
  writeSettings(settingsLines(QStringLiteral("german.lng"), 1));
  Form1& f = open();
  // An earlier music pick leaves its path in the shared dialog.
  const QString music = QStringLiteral("/musik/lied.mp3");
  dialogs.openFiles = {music};
  f.cmdhinzufügen->click();
  ASSERT_EQ(f.cd.FileName, music);

  dialogs.colors = {std::nullopt};
  dialogs.openFiles = {std::nullopt};
  f.cmdfarbwähler->click();
  f.cmdbildwählen->click();
  EXPECT_EQ(f.shpfarbe->BackColor(), kStoredColour);
  EXPECT_EQ(f.cd.Color, kStoredColour);
  EXPECT_EQ(f.txtbildpfad->Text(), kStoredPicture) << "a cancel took the music path";

  // And a picture pick, then a cancelled music pick, adds nothing.
  dialogs.openFiles = {QStringLiteral("/bilder/b.png"), std::nullopt};
  f.cmdbildwählen->click();
  f.cmdhinzufügen->click();
  ASSERT_EQ(f.lstmusik->ListCount(), 1);
  EXPECT_EQ(f.lstmusik->List(0), music);
  EXPECT_EQ(checkedOption(f), 1);
  EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(BackgroundPickerCancelTest, WithoutSettingsTheColourIsBlack) {
  Form1& f = open();
  ASSERT_EQ(f.shpfarbe->BackColor(), 0u);
  dialogs.calls.clear();  // the missing-language message
  dialogs.colors = {std::nullopt};
  f.cmdfarbwähler->click();
  ASSERT_EQ(dialogs.calls.size(), 1);
  EXPECT_EQ(dialogs.calls[0].initialColor, 0u);
  EXPECT_EQ(f.shpfarbe->BackColor(), 0u);
}

// A picked name with a line feed would come back as another path: the save
// reports it and keeps the old file.
TEST_F(BackgroundPickerCancelTest, PathWithALineBreakIsReportedAtSave) {
  writeSettings(settingsLines(QStringLiteral("german.lng")));
  const QByteArray settingsBefore = folder.bytes(kSettingsFile);
  Form1& f = open();
  dialogs.openFiles = {QStringLiteral("/bilder/a\nb.png")};
  f.cmdbildwählen->click();
  EXPECT_FALSE(f.speichern());
  ASSERT_EQ(dialogs.messages().size(), 1);
  EXPECT_TRUE(dialogs.messages()[0].text.contains(
      QDir::toNativeSeparators(folder.datenFile(kSettingsFile))));
  EXPECT_EQ(folder.bytes(kSettingsFile), settingsBefore);
}

// ------------------------------------------------------ language switch

// After the player chose another language, every handler takes its texts
// from the new file: the music list's two messages, the dialogs' titles, and
// the filters, as the dialog holds them and as the file dialog is given them.
struct SwitchCase {
  const char* name;
  std::function<void(const ProgramFolder&)> prepare = nullptr;  // language files of its own
  QString from;
  QString to;
  int listed;        // entries of the language list
  QString pictures;  // the filters in the new language, as the file dialog gets them
  QString music;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

void writeAlphaAndBeta(const ProgramFolder& folder) {
  folder.writeLanguage("a.lng", "Alpha", "A", 140);
  folder.writeLanguage("b.lng", "Beta", "B", 140);
}

const SwitchCase kSwitches[] = {
    {.name = "GermanToEnglish",
     .from = "german.lng",
     .to = "english.lng",
     .listed = 2,
     .pictures = kEnglishPictures,
     .music = kEnglishMusic},
    {.name = "EnglishToGerman",
     .from = "english.lng",
     .to = "german.lng",
     .listed = 2,
     .pictures = kGermanPictures,
     .music = kGermanMusic},
    // Each line its own text, so that a line taken from the wrong place shows.
    {.name = "NumberedLines",
     .prepare = writeAlphaAndBeta,
     .from = "a.lng",
     .to = "b.lng",
     .listed = 4,
     .pictures = "B 111 (*)",
     .music = "B 41 (*)"},
};

using DialogTextsAfterSwitchTest = WindowTestWith<SwitchCase>;

TEST_P(DialogTextsAfterSwitchTest, ComeFromTheNewFile) {
  const SwitchCase& c = GetParam();
  if (c.prepare) c.prepare(folder);
  writeSettings(settingsLines(c.from));
  Form1& f = open();
  ASSERT_EQ(f.cbosprache->ListCount(), c.listed);
  const int entry = f.cbosprache->findText(folder.lines(c.to).value(0));
  ASSERT_GE(entry, 0) << "no entry for " << c.to.toStdString();
  choose(f.cbosprache, entry);
  ASSERT_EQ(f.sprachdatei, c.to);
  ASSERT_EQ(savedSettings().value(lineIndex(Line::LanguageFile)), c.to);

  const auto line = [&](int n) {
    const QString text = folder.lines(c.to).value(n - 1);
    EXPECT_NE(text, folder.lines(c.from).value(n - 1)) << "line " << n << " tells nothing";
    return text;
  };
  dialogs.calls.clear();
  dialogs.colors = {0x00010203u};
  dialogs.openFiles = {QStringLiteral("/bilder/b.png"), QStringLiteral("/musik/a.mp3")};
  f.cmdentfernen->click();  // the music list is empty
  f.cmdfarbwähler->click();
  f.cmdbildwählen->click();
  EXPECT_EQ(f.cd.Filter, line(111));
  f.cmdhinzufügen->click();
  EXPECT_EQ(f.cd.Filter, line(41));
  f.cmdentfernen->click();  // nothing selected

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

INSTANTIATE_TEST_SUITE_P(Languages, DialogTextsAfterSwitchTest, testing::ValuesIn(kSwitches),
                         rowName);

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

  const QStringList entries = qt.split(QStringLiteral(";;"));
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(qtFilterEntry().match(entries[0]).captured(2).split(u' '), c.patterns);
  EXPECT_EQ(qtFilterEntry().match(entries[1]).captured(2), QStringLiteral("*"));

  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilter(qt);
  EXPECT_EQ(dialog.nameFilters(), entries);
}

const QStringList kMusicPatterns{"*.mp3", "*.wav", "*.mid", "*.ogg"};
const QStringList kPicturePatterns{"*.bmp", "*.jpg", "*.png"};

INSTANTIATE_TEST_SUITE_P(Lines, ShippedFilterTest,
                         testing::Values(ShippedFilter{.name = "GermanMusic",
                                                       .file = "german.lng",
                                                       .line = 41,
                                                       .qt = kGermanMusic,
                                                       .patterns = kMusicPatterns},
                                         ShippedFilter{.name = "EnglishMusic",
                                                       .file = "english.lng",
                                                       .line = 41,
                                                       .qt = kEnglishMusic,
                                                       .patterns = kMusicPatterns},
                                         ShippedFilter{.name = "GermanPictures",
                                                       .file = "german.lng",
                                                       .line = 111,
                                                       .qt = kGermanPictures,
                                                       .patterns = kPicturePatterns},
                                         ShippedFilter{.name = "EnglishPictures",
                                                       .file = "english.lng",
                                                       .line = 111,
                                                       .qt = kEnglishPictures,
                                                       .patterns = kPicturePatterns}),
                         rowName);

}  // namespace
