// The speed and misses fields of the general page: what they make of a text
// when the player leaves them, and at which moments they correct it.

#include <gtest/gtest.h>

#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "settings/settingsrecord.h"
#include "standingame.h"
#include "windowfixture.h"

using settings::Line;
using settings::lineIndex;

namespace {

// A whole settings file, so that loading reports nothing; speed and misses as given.
QStringList settingsLines(const QString& speed = "5", const QString& misses = "10") {
  // validSettings with only the speed and misses lines replaced; the defaults "5" and "10" lie
  // within both fields' bounds.
  return validSettings({{Line::Speed, speed}, {Line::Misses, misses}});
}

// One set of number settings under which the table cases run.
struct LocaleCase {
  const char* name;
  QLocale locale;
};
// Lets gtest print the locale case by its name.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

// German uses a comma as decimal separator, English and C a point, so '#' in the tables is spelled
// both ways.
const LocaleCase kLocales[] = {
    {"German", QLocale(QLocale::German, QLocale::Germany)},
    {"English", QLocale(QLocale::English, QLocale::UnitedStates)},
    {"C", QLocale::c()},
};

// The user's number settings for as long as it lives.
class DefaultLocale {
 public:
  // saved_ is default-constructed before this body runs, so it holds the default in force before
  // setDefault replaces it.
  explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  // Restores the earlier default, so later tests run under the number settings they expect.
  ~DefaultLocale() { QLocale::setDefault(saved_); }
  // Copying is deleted so that the default is restored exactly once.
  DefaultLocale(const DefaultLocale&) = delete;
  DefaultLocale& operator=(const DefaultLocale&) = delete;

 private:
  QLocale saved_;
};

// Which of the two number fields a case works on.
enum class Field { kSpeed, kMisses };

// kSpeed maps to the speed box, kMisses to the misses box.
TextBox* field(const Form1& f, Field which) {
  return which == Field::kSpeed ? f.txtgeschw : f.txtmaxp;
}

// Enters the field with a mouse click, from a control elsewhere.
void clickInto(const Form1& f, TextBox* box) {
  // Focus goes elsewhere first so that the click is a real entry into the box, with a focus
  // change, even if the box had focus before.
  f.cboki->setFocus(Qt::OtherFocusReason);
  // Clicks the centre of the box, where a player would click to enter it.
  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
}

// Replaces the text as a player would after entering: all selected, typed over.
void typeOver(TextBox* box, const QString& typed) {
  // Select all, Backspace, then type: the box ends with exactly the typed text, and typing ""
  // leaves it empty.
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, typed);
}

// ------------------------------------------------------------ corrections

// '#' stands for the decimal separator of the locale under test.
struct CorrectionCase {
  // Case name, also part of the test name.
  const char* name;
  Field field;
  // Text typed into the field; '#' is replaced by the locale's decimal separator.
  const char* typed;
  // Text expected after Tab leaves the field, with '#' replaced the same way.
  const char* left;  // the text after leaving the field
};
void PrintTo(const CorrectionCase& c, std::ostream* os) { *os << c.name; }

// As the cases show, speed is kept within 1 to 20 and misses at 0 or above; a non-number becomes
// 10, and a value already within bounds stays as typed, fraction or leading zero included: "21"
// becomes "20", "0#5" becomes "1", "05" stays "05".
const CorrectionCase kCorrections[] = {
    {.name = "SpeedEmpty", .field = Field::kSpeed, .typed = "", .left = "10"},
    {.name = "SpeedLetters", .field = Field::kSpeed, .typed = "abc", .left = "10"},
    {.name = "SpeedSignAlone", .field = Field::kSpeed, .typed = "-", .left = "10"},
    {.name = "SpeedZero", .field = Field::kSpeed, .typed = "0", .left = "1"},
    {.name = "SpeedMinusFive", .field = Field::kSpeed, .typed = "-5", .left = "1"},
    {.name = "SpeedOneHalf", .field = Field::kSpeed, .typed = "0#5", .left = "1"},
    {.name = "SpeedOne", .field = Field::kSpeed, .typed = "1", .left = "1"},
    {.name = "SpeedTwenty", .field = Field::kSpeed, .typed = "20", .left = "20"},
    {.name = "SpeedTwentyOne", .field = Field::kSpeed, .typed = "21", .left = "20"},
    {.name = "SpeedNineNineNine", .field = Field::kSpeed, .typed = "999", .left = "20"},
    {.name = "SpeedSevenAndAHalf", .field = Field::kSpeed, .typed = "7#5", .left = "7#5"},
    {.name = "SpeedLeadingZero", .field = Field::kSpeed, .typed = "05", .left = "05"},
    {.name = "MissesEmpty", .field = Field::kMisses, .typed = "", .left = "10"},
    {.name = "MissesLetters", .field = Field::kMisses, .typed = "abc", .left = "10"},
    {.name = "MissesMinusOne", .field = Field::kMisses, .typed = "-1", .left = "10"},
    {.name = "MissesZero", .field = Field::kMisses, .typed = "0", .left = "0"},
    {.name = "MissesNineNineNine", .field = Field::kMisses, .typed = "999", .left = "999"},
    {.name = "MissesTwoAndAHalf", .field = Field::kMisses, .typed = "2#5", .left = "2#5"},
};

// A case of a table, run under each of the number settings: named by both.
template <typename Case>
using InEachLocale = WindowTestWith<std::tuple<LocaleCase, Case>>;

// Names a test after both its parts, e.g. "German_SpeedZero".
template <typename Case>
std::string localeAndCase(const testing::TestParamInfo<std::tuple<LocaleCase, Case>>& tested) {
  return std::string(std::get<0>(tested.param).name) + "_" + std::get<1>(tested.param).name;
}

using NumberFieldCorrectionTest = InEachLocale<CorrectionCase>;

// Types a text into one field under each locale, leaves the field with Tab, and checks the
// correction and that the other field is untouched.
TEST_P(NumberFieldCorrectionTest, LeavingByTabCorrectsUnderTheUsersNumberSettings) {
  // Set before the window opens, so the form works under this locale from the start.
  const DefaultLocale locale(std::get<0>(GetParam()).locale);
  const CorrectionCase c = std::get<1>(GetParam());
  // Taken from the default just set, so '#' becomes "," under German and "." under English and C.
  const QString separator = QLocale().decimalPoint();
  const QString typed = QString::fromUtf8(c.typed).replace('#', separator);
  const QString left = QString::fromUtf8(c.left).replace('#', separator);

  Form1& f = openShown(settingsLines());
  // Focus and key events only reach the form while it is the active window.
  ASSERT_TRUE(f.isActiveWindow());
  TextBox* box = field(f, c.field);
  TextBox* other = field(f, c.field == Field::kSpeed ? Field::kMisses : Field::kSpeed);
  // Taken before any input, to show that leaving one field corrects only that field.
  const QString otherBefore = other->Text();
  clickInto(f, box);
  ASSERT_TRUE(box->hasFocus());
  typeOver(box, typed);
  // Confirms the keys arrived as typed, so a wrong result below comes from leaving the field.
  ASSERT_EQ(box->Text(), typed);

  // Tab moves the focus on; the expected correction happens as the field loses focus.
  QTest::keyClick(box, Qt::Key_Tab);
  ASSERT_FALSE(box->hasFocus());
  EXPECT_EQ(box->Text(), left);
  EXPECT_EQ(other->Text(), otherBefore);
}

// Every locale is combined with every correction, so each case runs under all three number
// settings.
INSTANTIATE_TEST_SUITE_P(Fields, NumberFieldCorrectionTest,
                         testing::Combine(testing::ValuesIn(kLocales),
                                          testing::ValuesIn(kCorrections)),
                         localeAndCase<CorrectionCase>);

// A text from settings.game, entered and left unchanged: only a text outside
// the bounds is replaced, whatever leading zeros or fraction it has. '#' is
// the decimal separator of the number settings under test, '~' a separator
// they do not use.
struct BoundaryCase {
  // Case name, also part of the test name.
  const char* name;
  Field field;
  // Text written into settings.game for the field; '#' and '~' are replaced before writing.
  const char* stored;
  // Text expected after the field is entered and left with no key typed.
  const char* left;
};
void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

// '~' stands for the separator the locale does not use, so "1~5" is not a number under the locale
// and becomes 10; zeros and fractions within bounds stay as stored, e.g. "020" and "20#0" stay
// while "20#5" becomes "20".
const BoundaryCase kBoundaries[] = {
    {.name = "SpeedOneWithLeadingZero", .field = Field::kSpeed, .stored = "01", .left = "01"},
    {.name = "SpeedTwentyWithLeadingZero", .field = Field::kSpeed, .stored = "020", .left = "020"},
    {.name = "SpeedTwentyWithZeroFraction",
     .field = Field::kSpeed,
     .stored = "20#0",
     .left = "20#0"},
    {.name = "SpeedJustAboveTwenty", .field = Field::kSpeed, .stored = "20#5", .left = "20"},
    {.name = "SpeedTwentyOneWithLeadingZero",
     .field = Field::kSpeed,
     .stored = "021",
     .left = "20"},
    {.name = "SpeedJustBelowOne", .field = Field::kSpeed, .stored = "0#9", .left = "1"},
    {.name = "SpeedHalfBelowZero", .field = Field::kSpeed, .stored = "-0#5", .left = "1"},
    {.name = "SpeedZeros", .field = Field::kSpeed, .stored = "000", .left = "1"},
    {.name = "SpeedOtherSeparator", .field = Field::kSpeed, .stored = "1~5", .left = "10"},
    {.name = "MissesHalfBelowZero", .field = Field::kMisses, .stored = "-0#5", .left = "10"},
    {.name = "MissesJustBelowZero", .field = Field::kMisses, .stored = "-0#1", .left = "10"},
    {.name = "MissesZeros", .field = Field::kMisses, .stored = "000", .left = "000"},
    {.name = "MissesTenWithLeadingZero", .field = Field::kMisses, .stored = "010", .left = "010"},
    {.name = "MissesHalf", .field = Field::kMisses, .stored = "0#5", .left = "0#5"},
    {.name = "MissesOtherSeparator", .field = Field::kMisses, .stored = "1~5", .left = "10"},
};

using NumberFieldBoundaryTest = InEachLocale<BoundaryCase>;

// Loads a stored text, enters the field and leaves it with Tab without typing, and checks whether
// the text was kept or replaced.
TEST_P(NumberFieldBoundaryTest, StoredTextIsKeptWithinTheBoundsWhenTheFieldIsLeft) {
  const DefaultLocale locale(std::get<0>(GetParam()).locale);
  const BoundaryCase c = std::get<1>(GetParam());
  const QString separator = QLocale().decimalPoint();
  // The separator the locale does not use: a point under German, a comma under English and C.
  const QString other =
      separator == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
  // Spells a table text in the locale under test, e.g. "1~5" as "1.5" under German and "1,5" under
  // English.
  const auto spelled = [&](const char* text) {
    return QString::fromUtf8(text).replace('#', separator).replace('~', other);
  };
  const QString stored = spelled(c.stored);
  // Only the field under test gets the stored text; the other keeps its default.
  Form1& f =
      openShown(c.field == Field::kSpeed ? settingsLines(stored) : settingsLines("5", stored));
  ASSERT_TRUE(f.isActiveWindow());
  TextBox* box = field(f, c.field);
  // The loaded text must reach the box unchanged, so any correction seen later comes from leaving
  // the field.
  ASSERT_EQ(box->Text(), stored) << "a load corrects nothing";

  clickInto(f, box);
  ASSERT_TRUE(box->hasFocus());
  // Tab with no key typed in between: only the focus change can alter the text.
  QTest::keyClick(box, Qt::Key_Tab);

  ASSERT_FALSE(box->hasFocus());
  EXPECT_EQ(box->Text(), spelled(c.left));
}

INSTANTIATE_TEST_SUITE_P(Bounds, NumberFieldBoundaryTest,
                         testing::Combine(testing::ValuesIn(kLocales),
                                          testing::ValuesIn(kBoundaries)),
                         localeAndCase<BoundaryCase>);

// ---------------------------------------------------------- focus moments

// The moments of a correction, under German number settings.
const QLocale kGerman(QLocale::German, QLocale::Germany);

// How the field is entered: by Tab from the control before it, or by a mouse click.
enum class Entry { kTab, kClick };

// One field and one way of entering it.
struct EntryCase {
  const char* name;
  Field field;
  Entry entry;
};
// Lets gtest print the case by its name.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

using NumberFieldEntryTest = WindowTestWith<EntryCase>;

// The control that Tab leaves for the field.
QWidget* beforeInTabOrder(QWidget* field) {
  // Walks backwards through the focus chain from the field and returns the first visible, enabled
  // control that takes Tab focus; a walk that wraps back to the field gives nullptr.
  for (QWidget* w = field->previousInFocusChain(); w && w != field; w = w->previousInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) return w;
  return nullptr;
}

// Puts "12" into the field with the cursor at its start, enters the field by Tab or by click, and
// checks that the whole text is selected so a typed 7 replaces it.
TEST_P(NumberFieldEntryTest, EnteringSelectsTheWholeTextSoTheFirstKeyReplacesIt) {
  const DefaultLocale locale(kGerman);
  const EntryCase& c = GetParam();
  Form1& f = openShown(settingsLines());
  ASSERT_TRUE(f.isActiveWindow());
  TextBox* box = field(f, c.field);
  box->setText("12");
  // With the cursor at 0 and no selection, a full selection seen later can only come from entering
  // the field.
  box->setCursorPosition(0);

  if (c.entry == Entry::kTab) {
    QWidget* before = beforeInTabOrder(box);
    // Without a control before the field, Tab could not enter it, so the case stops here.
    ASSERT_NE(before, nullptr);
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
  } else {
    clickInto(f, box);
  }

  ASSERT_TRUE(box->hasFocus());
  // The whole text must be selected on entry, so the next key replaces it instead of inserting.
  EXPECT_EQ(box->selectedText(), "12");
  QTest::keyClick(box, Qt::Key_7);
  // "7" and not "712" shows that the first key replaced the selection.
  EXPECT_EQ(box->Text(), "7");
}

INSTANTIATE_TEST_SUITE_P(
    Entries, NumberFieldEntryTest,
    testing::Values(
        EntryCase{.name = "SpeedByTab", .field = Field::kSpeed, .entry = Entry::kTab},
        EntryCase{.name = "SpeedByClick", .field = Field::kSpeed, .entry = Entry::kClick},
        EntryCase{.name = "MissesByTab", .field = Field::kMisses, .entry = Entry::kTab},
        EntryCase{.name = "MissesByClick", .field = Field::kMisses, .entry = Entry::kClick}),
    rowName);

using NumberFieldFocusTest = WindowTest;

// Clicking Apply takes the focus from the field, so "50" is corrected to "20" before the save
// writes the twenty settings lines.
TEST_F(NumberFieldFocusTest, ClickingApplyCorrectsTheFieldBeforeTheSave) {
  const DefaultLocale locale(kGerman);
  Form1& f = openShown(settingsLines());
  ASSERT_TRUE(f.isActiveWindow());
  clickInto(f, f.txtgeschw);
  typeOver(f.txtgeschw, "50");

  QTest::mouseClick(f.cmdübernehmen, Qt::LeftButton);

  EXPECT_EQ(f.txtgeschw->Text(), "20");
  const QStringList saved = savedSettings();
  ASSERT_EQ(saved.size(), 20);
  EXPECT_EQ(saved[lineIndex(Line::Speed)], "20");
  // The correction alone raises no message.
  EXPECT_TRUE(dialogs.messages().isEmpty());
}

// A text typed before Enter, the settings line it affects, and the value that line must hold after
// the save.
struct EnterCase {
  const char* name;
  Field field;
  const char* typed;
  Line line;
  const char* saved;
};
void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }

using NumberFieldEnterTest = WindowTestWith<EnterCase>;

// Enter must correct the field, save, end the form and start the game, in that order as far as the
// saved line shows.
TEST_P(NumberFieldEnterTest, EnterCorrectsTheFieldThenSavesAndStartsTheGame) {
  const DefaultLocale locale(kGerman);
  const EnterCase& c = GetParam();
  // Created before the window opens, so the start of the game can be checked at the end.
  StandInGame game(folder);
  Form1& f = openShown(settingsLines());
  ASSERT_TRUE(f.isActiveWindow());
  TextBox* box = field(f, c.field);
  clickInto(f, box);
  typeOver(box, c.typed);

  // Return with the field still focused: the saved line shows whether the correction came before
  // the save.
  QTest::keyClick(box, Qt::Key_Return);

  const QStringList saved = savedSettings();
  ASSERT_EQ(saved.size(), 20);
  EXPECT_EQ(saved[lineIndex(c.line)], c.saved);
  EXPECT_TRUE(dialogs.messages().isEmpty());
  EXPECT_TRUE(f.hasEnded());
  // game.started is given 5000 to wait for the start, which may follow the form's end.
  EXPECT_TRUE(game.started(5000)) << "the game was not started";
}

INSTANTIATE_TEST_SUITE_P(Fields, NumberFieldEnterTest,
                         testing::Values(EnterCase{.name = "SpeedAbove",
                                                   .field = Field::kSpeed,
                                                   .typed = "50",
                                                   .line = Line::Speed,
                                                   .saved = "20"},
                                         EnterCase{.name = "SpeedLetters",
                                                   .field = Field::kSpeed,
                                                   .typed = "abc",
                                                   .line = Line::Speed,
                                                   .saved = "10"},
                                         EnterCase{.name = "MissesBelow",
                                                   .field = Field::kMisses,
                                                   .typed = "-1",
                                                   .line = Line::Misses,
                                                   .saved = "10"}),
                         rowName);

// A text typed into a field and the text it must become once Tab leaves the field.
struct DeactivationCase {
  const char* name;
  Field field;
  const char* typed;
  const char* afterTab;
};
// Lets gtest print the case by its name.
void PrintTo(const DeactivationCase& c, std::ostream* os) { *os << c.name; }

using NumberFieldDeactivationTest = WindowTestWith<DeactivationCase>;

// Switching to another window and back is not a leaving of the field: the typed text stays until
// Tab moves the focus on within the form.
TEST_P(NumberFieldDeactivationTest, LeavingTheWindowAndComingBackChangesNoText) {
  const DefaultLocale locale(kGerman);
  const DeactivationCase& c = GetParam();
  Form1& f = openShown(settingsLines());
  ASSERT_TRUE(f.isActiveWindow());
  TextBox* box = field(f, c.field);
  clickInto(f, box);
  typeOver(box, c.typed);

  OtherWindow other;
  // Asserted: without the switch the rest would not test a deactivation.
  ASSERT_TRUE(other.switchTo());
  EXPECT_EQ(box->Text(), c.typed) << "switching away corrected the field";
  ASSERT_TRUE(OtherWindow::switchBackTo(f));
  // The focus returns to the same field, so the entry is still open.
  ASSERT_TRUE(box->hasFocus());
  EXPECT_EQ(box->Text(), c.typed) << "coming back changed the field";

  // Still the same entry: leaving it now corrects it.
  QTest::keyClick(box, Qt::Key_Tab);
  // Tab after the return corrects as a normal leaving would, e.g. "50" becomes "20".
  EXPECT_EQ(box->Text(), c.afterTab);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, NumberFieldDeactivationTest,
    testing::Values(
        DeactivationCase{.name = "Speed", .field = Field::kSpeed, .typed = "50", .afterTab = "20"},
        DeactivationCase{
            .name = "Misses", .field = Field::kMisses, .typed = "abc", .afterTab = "10"}),
    rowName);

// A click from another program both activates the window and moves the
// focus: the field left is corrected, the field clicked is entered.
TEST_F(NumberFieldFocusTest, ClickFromAnotherProgramIsAMoveBetweenControls) {
  // The misses field is left holding "abc" while another window is active, then a click on the
  // speed field brings the window back.
  const DefaultLocale locale(kGerman);
  Form1& f = openShown(settingsLines());
  ASSERT_TRUE(f.isActiveWindow());
  clickInto(f, f.txtmaxp);
  typeOver(f.txtmaxp, "abc");
  // Set directly while misses holds the focus, so entering speed must select exactly this text.
  f.txtgeschw->setText("12");
  OtherWindow other;
  ASSERT_TRUE(other.switchTo());
  // Deactivation alone left the misses text uncorrected.
  ASSERT_EQ(f.txtmaxp->Text(), "abc");

  // The click comes before switchBackTo, so it both activates the window and moves the focus.
  QTest::mouseClick(f.txtgeschw, Qt::LeftButton, {}, f.txtgeschw->rect().center());
  ASSERT_TRUE(OtherWindow::switchBackTo(f));

  ASSERT_TRUE(f.txtgeschw->hasFocus());
  // Leaving misses by that click corrects "abc" to 10.
  EXPECT_EQ(f.txtmaxp->Text(), "10") << "the field left was not corrected";
  // The clicked field is entered with its whole text selected, as any entry selects it.
  EXPECT_EQ(f.txtgeschw->selectedText(), "12");
  QTest::keyClick(f.txtgeschw, Qt::Key_7);
  EXPECT_EQ(f.txtgeschw->Text(), "7");
}

// Apply clicked while another window is active must still correct "50" to "20" before it saves.
TEST_F(NumberFieldFocusTest, ClickOnApplyFromAnotherProgramSavesTheCorrection) {
  const DefaultLocale locale(kGerman);
  Form1& f = openShown(settingsLines());
  ASSERT_TRUE(f.isActiveWindow());
  clickInto(f, f.txtgeschw);
  typeOver(f.txtgeschw, "50");
  OtherWindow other;
  ASSERT_TRUE(other.switchTo());

  // Without a window manager the window may only become active later.
  QTest::mouseClick(f.cmdübernehmen, Qt::LeftButton);

  // The field and the saved speed line both hold the correction.
  EXPECT_EQ(f.txtgeschw->Text(), "20");
  const QStringList saved = savedSettings();
  ASSERT_EQ(saved.size(), 20);
  EXPECT_EQ(saved[lineIndex(Line::Speed)], "20");
}

// "50" and "-1" are loaded and saved as they are; only entering and leaving a field corrects it,
// and only that field.
TEST_F(NumberFieldFocusTest, LoadedValuesStayUncorrectedUntilTheFieldIsEnteredAndLeft) {
  const DefaultLocale locale(kGerman);
  Form1& f = openShown(settingsLines("50", "-1"));
  ASSERT_TRUE(f.isActiveWindow());
  EXPECT_EQ(f.txtgeschw->Text(), "50");
  EXPECT_EQ(f.txtmaxp->Text(), "-1");

  // A save with no field entered writes the loaded texts unchanged.
  QTest::mouseClick(f.cmdübernehmen, Qt::LeftButton);
  QStringList saved = savedSettings();
  ASSERT_EQ(saved.size(), 20);
  EXPECT_EQ(saved[lineIndex(Line::Speed)], "50");
  EXPECT_EQ(saved[lineIndex(Line::Misses)], "-1");

  // Entered and left: corrected, and the next save writes the correction.
  clickInto(f, f.txtgeschw);
  // Entering the speed field and leaving it with Tab corrects "50" to "20".
  QTest::keyClick(f.txtgeschw, Qt::Key_Tab);
  EXPECT_EQ(f.txtgeschw->Text(), "20");
  EXPECT_EQ(f.txtmaxp->Text(), "-1") << "only the field left is corrected";
  // The next save writes the corrected speed and the still uncorrected misses.
  QTest::mouseClick(f.cmdübernehmen, Qt::LeftButton);
  saved = savedSettings();
  ASSERT_EQ(saved.size(), 20);
  EXPECT_EQ(saved[lineIndex(Line::Speed)], "20");
  EXPECT_EQ(saved[lineIndex(Line::Misses)], "-1");
}

}  // namespace
