// Loading settings.game into the window and saving it back.

#include <QLabel>
#include <QRadioButton>
#include <functional>

#include "listfacts.h"
#include "settings/keytable.h"
#include "settings/settingsrecord.h"
#include "windowfixture.h"

using settings::Line;
using settings::lineIndex;

using SettingsFile = WindowTest;

// Almost every control is set away from its loaded value, then saved, and the window is opened
// again from that file. Each control must come back as set, and so must the colour dialog's colour
// and the language file.
TEST_F(SettingsFile, SaveThenLoadKeepsEveryControl) {
  writeSettings(validSettings());
  Form1& f = open();
  f.txtgeschw->setText("9");
  f.cboki->setListIndex(4);
  f.txtmaxp->setText("0");
  f.cbosp1man->setListIndex(2);
  f.cbotastelsp1->setListIndex(0);
  f.cbotastersp1->setListIndex(122);
  f.cbosp2man->setListIndex(1);
  f.cbotastelsp2->setListIndex(69);
  f.cbotastersp2->setListIndex(85);
  f.Check1->setValue(2);
  f.cboauflösung->setListIndex(5);
  f.cbobild->setListIndex(2);
  f.Check3->setValue(2);
  f.chkextras->setValue(2);
  f.Sllaut->setValue(0);
  f.chknetgame->setValue(2);
  f.opthintergrund[2]->setChecked(true);
  f.shpfarbe->setBackColor(0x00123456);
  f.txtbildpfad->setText("D:\\Spiele\\Größe.jpg");
  ASSERT_TRUE(f.speichern());

  // Line by line: strength and display are stored one above their index (4 → "5", 2 → "3"), the
  // player modes and the resolution as their index, and each key list as its entry's key code
  // (index 0 → "1", 122 → "237"). The colour is stored in decimal, 0x123456 → "1193046".
  EXPECT_EQ(savedSettings(),
            QStringList({"9",   "5",          "0",  "2",       "1",
                         "237", "1",          "71", "156",     "2",
                         "5",   "3",          "2",  "2",       "0",
                         "2",   "german.lng", "2",  "1193046", "D:\\Spiele\\Größe.jpg"}));

  // open() reads the file just saved, so every control below must come from that file and not from
  // the values set above.
  Form1& g = open();
  EXPECT_TRUE(dialogs.messages().isEmpty());
  EXPECT_EQ(g.txtgeschw->Text(), "9");
  EXPECT_EQ(g.cboki->ListIndex(), 4);
  EXPECT_EQ(g.txtmaxp->Text(), "0");
  EXPECT_EQ(g.cbosp1man->ListIndex(), 2);
  EXPECT_EQ(g.cbotastelsp1->ListIndex(), 0);
  EXPECT_EQ(g.cbotastersp1->ListIndex(), 122);
  EXPECT_EQ(g.cbosp2man->ListIndex(), 1);
  EXPECT_EQ(g.cbotastelsp2->ListIndex(), 69);
  EXPECT_EQ(g.cbotastersp2->ListIndex(), 85);
  EXPECT_EQ(g.Check1->Value(), 2);
  EXPECT_EQ(g.cboauflösung->ListIndex(), 5);
  EXPECT_EQ(g.cbobild->ListIndex(), 2);
  EXPECT_EQ(g.Check3->Value(), 2);
  EXPECT_EQ(g.chkextras->Value(), 2);
  EXPECT_EQ(g.Sllaut->Value(), 0);
  EXPECT_EQ(g.chknetgame->Value(), 2);
  EXPECT_EQ(checkedOption(g), 2);
  EXPECT_EQ(g.shpfarbe->BackColor(), 0x00123456u);
  // The colour dialog's colour follows the colour shown in the shape.
  EXPECT_EQ(g.cd.Color, 0x00123456u);
  EXPECT_EQ(g.txtbildpfad->Text(), "D:\\Spiele\\Größe.jpg");
  EXPECT_EQ(g.sprachdatei, "german.lng");
}

// With no settings.game at all, the window keeps the state it was designed with. The key lists
// stay empty and hidden, and no resolution is chosen.
TEST_F(SettingsFile, FirstStartWithoutFileGivesTheDesignStateAndSavesNoSelections) {
  Form1& f = open();
  ASSERT_EQ(dialogs.messages().size(), 1);  // the missing language file
  EXPECT_EQ(f.txtgeschw->Text(), "5");
  EXPECT_EQ(f.txtmaxp->Text(), "10");
  EXPECT_EQ(f.cboki->ListIndex(), 0);
  EXPECT_EQ(f.cbobild->ListIndex(), 0);
  EXPECT_EQ(f.cbosp1man->ListIndex(), 0);
  EXPECT_EQ(f.cbosp2man->ListIndex(), 0);
  for (ComboBox* keys : {f.cbotastelsp1, f.cbotastersp1, f.cbotastelsp2, f.cbotastersp2}) {
    EXPECT_EQ(keys->ListIndex(), -1);
    EXPECT_TRUE(keys->isHidden());
  }
  EXPECT_EQ(f.cboauflösung->ListIndex(), -1);
  EXPECT_EQ(f.Check1->Value(), 1);
  EXPECT_EQ(f.Check3->Value(), 0);
  EXPECT_EQ(f.chkextras->Value(), 0);
  EXPECT_EQ(f.chknetgame->Value(), 0);
  EXPECT_EQ(checkedOption(f), 0);
  EXPECT_EQ(f.shpfarbe->BackColor(), 0u);
  EXPECT_EQ(f.cd.Color, 0u);
  EXPECT_EQ(f.txtbildpfad->Text(), "");

  // On saving, unselected lists write their "none" values: "0" for strength-style lists would be
  // index -1 + 1, but the strength stands at index 0 and so writes "1". Empty key lists write "0"
  // and the resolution writes "-1". The missing language file is still saved as "german.lng".
  ASSERT_TRUE(f.speichern());
  // The slider stands at the top of its range until a file moves it.
  EXPECT_EQ(savedSettings(),
            QStringList({"5",  "1", "10", "0", "0",   "0", "0",          "0", "0", "1",
                         "-1", "1", "0",  "0", "100", "0", "german.lng", "0", "0", ""}));
}

TEST_F(SettingsFile, FileEndingAfterLineFiveRepeatsItsLastKey) {
  writeSettings({"8", "3", "4", "1", "200"});
  Form1& f = open();
  EXPECT_EQ(f.txtgeschw->Text(), "8");
  EXPECT_EQ(f.cboki->ListIndex(), 2);
  EXPECT_EQ(f.txtmaxp->Text(), "4");
  EXPECT_EQ(f.cbosp1man->ListIndex(), 1);
  for (ComboBox* keys : {f.cbotastelsp1, f.cbotastersp1, f.cbotastelsp2, f.cbotastersp2})
    EXPECT_EQ(keys->ItemData(keys->ListIndex()), 200);
  EXPECT_EQ(f.cbosp2man->ListIndex(), 0);
  EXPECT_EQ(f.cbobild->ListIndex(), 0);
  EXPECT_EQ(f.cboauflösung->ListIndex(), -1);
  EXPECT_EQ(checkedOption(f), 0);
  EXPECT_EQ(f.shpfarbe->BackColor(), 0u);
  ASSERT_EQ(dialogs.messages().size(), 1);
  EXPECT_EQ(dialogs.messages()[0].text, kLanguageNotFound);
}

// Five extra lines follow the twenty valid ones. Loading ignores them and the save writes back
// exactly the twenty.
TEST_F(SettingsFile, LinesAfterTheTwentiethAreNeitherReadNorKept) {
  QStringList lines = validSettings();
  lines << "21"
        << "x"
        << "y"
        << "z"
        << "25";
  writeSettings(lines);
  Form1& f = open();
  EXPECT_EQ(f.txtbildpfad->Text(), validSettings()[19]);
  ASSERT_TRUE(f.speichern());
  EXPECT_EQ(savedSettings(), validSettings());
}

// One line of a valid record replaced by a value that cannot serve as it is.
struct MalformedCase {
  const char* name;
  Line line;
  // The text written on that line in place of the valid value.
  const char* value;
  // Checks the control the line feeds after loading.
  std::function<void(const Form1&)> check;
  const char* savedAs;  // what the next save writes on that line
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

using MalformedValue = WindowTestWith<MalformedCase>;

// Exactly one line of a valid record is replaced. Loading it must show no message, the check runs
// against the control, and after a save only that line is compared with savedAs.
TEST_P(MalformedValue, LoadsSafelyAndSavesBackAsTheControlHoldsIt) {
  const MalformedCase& c = GetParam();
  QStringList lines = validSettings();
  lines[lineIndex(c.line)] = c.value;
  writeSettings(lines);
  Form1& f = open();
  EXPECT_TRUE(dialogs.messages().isEmpty()) << "no message for a settings value";
  c.check(f);
  ASSERT_TRUE(f.speichern());
  EXPECT_EQ(savedSettings()[lineIndex(c.line)], c.savedAs);
}

// Lists without a selection save "-1" + 1 = "0" for strength and display, and "-1" for modes and
// resolution. Key values not offered save "0". An out-of-range check box or volume value keeps the
// control's design value, 1 or 100. A colour must fit in 24 bits (0 to 16777215, that is
// 0xFFFFFF), otherwise it is black. Speed text is taken as written.
const MalformedCase kMalformed[] = {
    {.name = "StrengthZeroSelectsNothing",
     .line = Line::ComputerStrength,
     .value = "0",
     .check = [](auto& f) { EXPECT_EQ(f.cboki->ListIndex(), -1); },
     .savedAs = "0"},
    {.name = "StrengthBeyondListGivesFirst",
     .line = Line::ComputerStrength,
     .value = "6",
     .check = [](auto& f) { EXPECT_EQ(f.cboki->ListIndex(), 0); },
     .savedAs = "1"},
    {.name = "StrengthNegativeGivesFirst",
     .line = Line::ComputerStrength,
     .value = "-3",
     .check = [](auto& f) { EXPECT_EQ(f.cboki->ListIndex(), 0); },
     .savedAs = "1"},
    {.name = "StrengthNoNumberGivesFirst",
     .line = Line::ComputerStrength,
     .value = "stark",
     .check = [](auto& f) { EXPECT_EQ(f.cboki->ListIndex(), 0); },
     .savedAs = "1"},
    {.name = "StrengthEmptyGivesFirst",
     .line = Line::ComputerStrength,
     .value = "",
     .check = [](auto& f) { EXPECT_EQ(f.cboki->ListIndex(), 0); },
     .savedAs = "1"},
    {.name = "DisplayWordGivesFirst",
     .line = Line::DisplayMode,
     .value = "Fenster",
     .check = [](auto& f) { EXPECT_EQ(f.cbobild->ListIndex(), 0); },
     .savedAs = "1"},
    {.name = "DisplayZeroSelectsNothing",
     .line = Line::DisplayMode,
     .value = "0",
     .check = [](auto& f) { EXPECT_EQ(f.cbobild->ListIndex(), -1); },
     .savedAs = "0"},
    {.name = "DisplayBeyondListGivesFirst",
     .line = Line::DisplayMode,
     .value = "4",
     .check = [](auto& f) { EXPECT_EQ(f.cbobild->ListIndex(), 0); },
     .savedAs = "1"},
    {.name = "ModeMinusOneSelectsNothing",
     .line = Line::Player1Mode,
     .value = "-1",
     .check =
         [](auto& f) {
           // A player mode of none also hides that player's key list.
           EXPECT_EQ(f.cbosp1man->ListIndex(), -1);
           EXPECT_TRUE(f.cbotastelsp1->isHidden());
         },
     .savedAs = "-1"},
    {.name = "ModeBeyondListGivesComputer",
     .line = Line::Player2Mode,
     .value = "3",
     .check = [](auto& f) { EXPECT_EQ(f.cbosp2man->ListIndex(), 0); },
     .savedAs = "0"},
    {.name = "ModeNoNumberGivesComputer",
     .line = Line::Player1Mode,
     .value = "Maus",
     .check = [](auto& f) { EXPECT_EQ(f.cbosp1man->ListIndex(), 0); },
     .savedAs = "0"},
    {.name = "ModeEmptyGivesComputer",
     .line = Line::Player2Mode,
     .value = "",
     .check = [](auto& f) { EXPECT_EQ(f.cbosp2man->ListIndex(), 0); },
     .savedAs = "0"},
    {.name = "ResolutionBeyondListSelectsNothing",
     .line = Line::Resolution,
     .value = "6",
     .check = [](auto& f) { EXPECT_EQ(f.cboauflösung->ListIndex(), -1); },
     .savedAs = "-1"},
    {.name = "ResolutionNoNumberSelectsNothing",
     .line = Line::Resolution,
     .value = "hoch",
     .check = [](auto& f) { EXPECT_EQ(f.cboauflösung->ListIndex(), -1); },
     .savedAs = "-1"},
    {.name = "KeyZeroIsNoKey",
     .line = Line::Player1Left,
     .value = "0",
     .check = [](auto& f) { EXPECT_EQ(f.cbotastelsp1->ListIndex(), -1); },
     .savedAs = "0"},
    {.name = "KeyGraveIsNotOffered",
     .line = Line::Player1Left,
     .value = "41",
     .check = [](auto& f) { EXPECT_EQ(f.cbotastelsp1->ListIndex(), -1); },
     .savedAs = "0"},
    {.name = "KeyAboveTableIsNotOffered",
     .line = Line::Player1Right,
     .value = "238",
     .check =
         [](auto& f) {
           // The list is matched against its own line only; line 5 selected A before.
           EXPECT_EQ(f.cbotastersp1->ListIndex(), -1);
           EXPECT_EQ(f.cbotastelsp1->ListIndex(), 29);
         },
     .savedAs = "0"},
    {.name = "KeyCodeSelectsItsEntry",
     .line = Line::Player1Left,
     .value = "200",
     .check =
         [](auto& f) { EXPECT_EQ(f.cbotastelsp1->ItemData(f.cbotastelsp1->ListIndex()), 200); },
     .savedAs = "200"},
    {.name = "CheckOutsideKeepsDesignValue",
     .line = Line::Stereo,
     .value = "3",
     .check = [](auto& f) { EXPECT_EQ(f.Check1->Value(), 1); },
     .savedAs = "1"},
    {.name = "CheckNoNumberKeepsDesignValue",
     .line = Line::AutoStart,
     .value = "ja",
     .check = [](auto& f) { EXPECT_EQ(f.Check3->Value(), 0); },
     .savedAs = "0"},
    {.name = "CheckGreyIsKept",
     .line = Line::Extras,
     .value = "2",
     .check = [](auto& f) { EXPECT_EQ(f.chkextras->Value(), 2); },
     .savedAs = "2"},
    {.name = "VolumeAboveRangeKeepsSlider",
     .line = Line::Volume,
     .value = "101",
     .check = [](auto& f) { EXPECT_EQ(f.Sllaut->Value(), 100); },
     .savedAs = "100"},
    {.name = "VolumeBelowRangeKeepsSlider",
     .line = Line::Volume,
     .value = "-1",
     .check = [](auto& f) { EXPECT_EQ(f.Sllaut->Value(), 100); },
     .savedAs = "100"},
    {.name = "BackgroundPictureOption",
     .line = Line::BackgroundKind,
     .value = "2",
     .check = [](auto& f) { EXPECT_TRUE(f.opthintergrund[2]->isChecked()); },
     .savedAs = "2"},
    {.name = "BackgroundOutsideGivesFirstOption",
     .line = Line::BackgroundKind,
     .value = "5",
     .check = [](auto& f) { EXPECT_TRUE(f.opthintergrund[0]->isChecked()); },
     .savedAs = "0"},
    {.name = "BackgroundNoNumberGivesFirstOption",
     .line = Line::BackgroundKind,
     .value = "Bild",
     .check = [](auto& f) { EXPECT_TRUE(f.opthintergrund[0]->isChecked()); },
     .savedAs = "0"},
    {.name = "ColourTooLargeGivesBlack",
     .line = Line::BackgroundColour,
     .value = "16777216",
     .check =
         [](auto& f) {
           // 16777216 is one above 0xFFFFFF, so both the shape and the colour dialog fall back to
           // black.
           EXPECT_EQ(f.shpfarbe->BackColor(), 0u);
           EXPECT_EQ(f.cd.Color, 0u);
         },
     .savedAs = "0"},
    {.name = "ColourNegativeGivesBlack",
     .line = Line::BackgroundColour,
     .value = "-1",
     .check = [](auto& f) { EXPECT_EQ(f.shpfarbe->BackColor(), 0u); },
     .savedAs = "0"},
    {.name = "ColourEmptyGivesBlack",
     .line = Line::BackgroundColour,
     .value = "",
     .check = [](auto& f) { EXPECT_EQ(f.shpfarbe->BackColor(), 0u); },
     .savedAs = "0"},
    {.name = "ColourLargestIsKept",
     .line = Line::BackgroundColour,
     .value = "16777215",
     .check = [](auto& f) { EXPECT_EQ(f.shpfarbe->BackColor(), 0xFFFFFFu); },
     .savedAs = "16777215"},
    {.name = "SpeedTakenUnchecked",
     .line = Line::Speed,
     .value = "abc",
     .check = [](auto& f) { EXPECT_EQ(f.txtgeschw->Text(), "abc"); },
     .savedAs = "abc"},
    {.name = "LongSpeedNotCut",
     .line = Line::Speed,
     .value = "1000",
     .check = [](auto& f) { EXPECT_EQ(f.txtgeschw->Text(), "1000"); },
     .savedAs = "1000"},
};

INSTANTIATE_TEST_SUITE_P(SettingsFile, MalformedValue, ::testing::ValuesIn(kMalformed), rowName);

// A line longer than any line may be, in place of one line of a valid
// record: that line alone is passed over as one that cannot be read (a key
// line so passed over is no key read, so its list is matched against the
// last key read before it); every other line applies, and the next save
// writes them back, the passed-over line as its control then holds it.
struct LongLineCase {
  const char* name;
  // The one line of the record that is made too long.
  Line line;
  // What the next save writes on that line. For the second and third key lines, this is the code
  // held by the key line before it in the valid record, 30 or 32.
  const char* savedAs;
  bool languageMissing = false;  // line 17: the language file counts as missing
};

void PrintTo(const LongLineCase& c, std::ostream* os) { *os << c.name; }

using LineTooLong = WindowTestWith<LongLineCase>;

// The line replaced has 1024 * 1024 + 1 = 1,048,577 characters. The saved record must equal the
// valid one with only that line replaced by savedAs.
TEST_P(LineTooLong, IsPassedOverAndEveryOtherLineApplies) {
  const LongLineCase& c = GetParam();
  QStringList lines = validSettings();
  lines[lineIndex(c.line)] = QString(1024 * 1024 + 1, QLatin1Char('x'));
  writeSettings(lines);
  Form1& f = open();
  if (c.languageMissing)
    EXPECT_EQ(dialogs.messages().value(0).text, kLanguageNotFound);
  else
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages()[0].text.toStdString();
  // The count is checked apart from the text, since the text comparison alone would let a second
  // message through.
  EXPECT_EQ(dialogs.messages().size(), c.languageMissing ? 1 : 0);

  ASSERT_TRUE(f.speichern());
  EXPECT_EQ(savedSettings(), validSettings({{c.line, QString::fromUtf8(c.savedAs)}}));
}

INSTANTIATE_TEST_SUITE_P(
    SettingsFile, LineTooLong,
    ::testing::Values(LongLineCase{"Speed", Line::Speed, "5"},
                      LongLineCase{"ComputerStrength", Line::ComputerStrength, "1"},
                      LongLineCase{"Player1Mode", Line::Player1Mode, "0"},
                      // No key read before it: the list keeps having none.
                      LongLineCase{"FirstKey", Line::Player1Left, "0"},
                      LongLineCase{"SecondKeyTakesTheFirst", Line::Player1Right, "30"},
                      LongLineCase{"ThirdKeyTakesTheSecond", Line::Player2Left, "32"},
                      LongLineCase{"Resolution", Line::Resolution, "-1"},
                      LongLineCase{"Extras", Line::Extras, "0"},
                      LongLineCase{"Volume", Line::Volume, "100"},
                      LongLineCase{"LanguageFile", Line::LanguageFile, "german.lng", true},
                      LongLineCase{"BackgroundColour", Line::BackgroundColour, "0"},
                      LongLineCase{"PicturePath", Line::PicturePath, ""}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Every key list must take every entry, save that entry's own code on its own line and select it
// again from that code.
TEST_F(SettingsFile, EveryKeyRoundTripsInEveryListByItsOwnCode) {
  writeSettings(validSettings());
  Form1& f = open();
  ComboBox* lists[] = {f.cbotastelsp1, f.cbotastersp1, f.cbotastelsp2, f.cbotastersp2};
  // The lists reach index 122, so n is at least 123. The offsets 0, 31, 62 and 93 are all below n,
  // which puts the four lists on different entries in every round. For example, round 0 sets 0,
  // 31, 62 and 93.
  const int n = int(kKeyFacts.size());
  for (int round = 0; round < n; ++round) {
    // Each list meets every entry once, each at another one in a round.
    for (int k = 0; k < 4; ++k) lists[k]->setListIndex((round + 31 * k) % n);
    // Each round is saved, then all lists are cleared to -1, so laden has to select every entry
    // again from the codes in the file.
    ASSERT_TRUE(f.speichern());
    const QStringList saved = savedSettings();
    for (ComboBox* list : lists) list->setListIndex(-1);
    f.laden();
    for (int k = 0; k < 4; ++k) {
      const int position = (round + 31 * k) % n;
      ASSERT_EQ(lists[k]->List(position), QString::fromUtf8(kKeyFacts[position].label)) << position;
      // Key lines are found by their own line index, so each list is checked against the line it
      // writes.
      ASSERT_EQ(saved[lineIndex(settings::kKeyLines[k])].toInt(), kKeyFacts[position].code)
          << position;
      ASSERT_EQ(lists[k]->ListIndex(), position)
          << "list " << k << " code " << kKeyFacts[position].code;
    }
  }
}

// Whole and equal, without printing 40,000 characters when not.
testing::AssertionResult sameText(const QString& actual, const QString& expected) {
  // On failure only the two lengths are reported, never the texts themselves.
  if (actual == expected) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << actual.size() << " characters, expected " << expected.size();
}

// The texts of lines 1, 3 and 20 come back whole however long they are:
// a plain "Übernehmen" changes nothing, though the line edits cut at 32,767
// characters by default, and typing into a number field still adds nothing
// once it holds three characters or more.
TEST_F(SettingsFile, LongTextsComeBackWhole) {
  // 40,000 characters exceeds the 32,767 that a QLineEdit holds by default. The misses line has 1
  // + 50,000 = 50,001 characters and the picture path 3 + 70,000 + 4 = 70,007.
  const QString longSpeed = QString(40000, QLatin1Char('7'));
  const QString longMisses = QStringLiteral("1") + QString(50000, QLatin1Char('0'));
  const QString longPicture =
      QStringLiteral("C:\\") + QString(70000, QLatin1Char('x')) + QStringLiteral(".bmp");
  QStringList lines = validSettings();
  lines[lineIndex(Line::Speed)] = longSpeed;
  lines[lineIndex(Line::Misses)] = longMisses;
  lines[lineIndex(Line::PicturePath)] = longPicture;
  writeSettings(lines);
  Form1& f = open();
  EXPECT_TRUE(sameText(f.txtgeschw->Text(), longSpeed));
  EXPECT_TRUE(sameText(f.txtmaxp->Text(), longMisses));
  EXPECT_TRUE(sameText(f.txtbildpfad->Text(), longPicture));

  // A save without any edit must write all three texts back unchanged.
  ASSERT_TRUE(f.speichern());
  const QStringList saved = savedSettings();
  EXPECT_TRUE(sameText(saved.value(lineIndex(Line::Speed)), longSpeed));
  EXPECT_TRUE(sameText(saved.value(lineIndex(Line::Misses)), longMisses));
  EXPECT_TRUE(sameText(saved.value(lineIndex(Line::PicturePath)), longPicture));

  // The picture path is no number field: a player may add to it.
  f.txtbildpfad->setCursorPosition(int(f.txtbildpfad->Text().size()));
  f.txtbildpfad->insert(QStringLiteral("x"));
  EXPECT_TRUE(sameText(f.txtbildpfad->Text(), longPicture + QStringLiteral("x")));
  // QLineEdit::insert validates the result as typing does, so a "1" put in front of the
  // 40,000-digit speed must be refused and leave the text as it was.
  f.txtgeschw->setCursorPosition(0);
  f.txtgeschw->insert(QStringLiteral("1"));
  EXPECT_TRUE(sameText(f.txtgeschw->Text(), longSpeed))
      << "a number field takes no more typed text";
}
