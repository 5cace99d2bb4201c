// The speed and misses fields of the general page: what they make of a text
// when the player leaves them, and at which moments they correct it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "dialog/form1.h"
#include "launch/launch.h"
#include "programfolder.h"
#include "scripteddialogs.h"
#include "settings/settingsrecord.h"
#include "standingame.h"
#include "validsettings.h"
#include "window.h"

using settings::Line;
using settings::lineIndex;

namespace {

const QString kSettings = QStringLiteral("settings.game");

// A whole settings file; speed and misses as given.
QStringList settingsLines(const QString& speed, const QString& misses) {
  return validSettings({{Line::Speed, speed}, {Line::Misses, misses}});
}

struct LocaleCase {
  const char* name;
  QLocale locale;
};
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

const LocaleCase kLocales[] = {
    {"German", QLocale(QLocale::German, QLocale::Germany)},
    {"English", QLocale(QLocale::English, QLocale::UnitedStates)},
    {"C", QLocale::c()},
};

enum class Field { kSpeed, kMisses };

// A Form1 on its own program folder with a whole settings file, so that
// loading reports nothing.
class NumberFieldWindow {
 public:
  explicit NumberFieldWindow(const QStringList& settings = settingsLines("5", "10")) {
    folder.write(kSettings, settings);
    form = openWindow(folder, dialogs);
  }

  bool showActive(QWidget* window = nullptr) { return ::showActive(window ? *window : *form); }

  TextBox* field(Field f) const { return f == Field::kSpeed ? form->txtgeschw : form->txtmaxp; }

  // Enters the field with a mouse click, from a control elsewhere.
  void clickInto(TextBox* box) {
    form->cboki->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
  }

  // Replaces the text as a player would after entering: all selected, typed over.
  void typeOver(TextBox* box, const QString& typed) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
  }

  QStringList saved() const { return folder.lines(kSettings); }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
  std::unique_ptr<Form1> form;
};

class LocaleFixture {
 protected:
  void useLocale(const QLocale& locale) {
    saved_ = QLocale();
    QLocale::setDefault(locale);
    changed_ = true;
  }
  void restoreLocale() {
    if (changed_) QLocale::setDefault(saved_);
    changed_ = false;
  }

 private:
  QLocale saved_;
  bool changed_ = false;
};

// ------------------------------------------------------------ corrections

// '#' stands for the decimal separator of the locale under test.
struct CorrectionCase {
  const char* name;
  Field field;
  const char* typed;
  const char* left;  // the text after leaving the field
};
void PrintTo(const CorrectionCase& c, std::ostream* os) { *os << c.name; }

const CorrectionCase kCorrections[] = {
    {"SpeedEmpty", Field::kSpeed, "", "10"},
    {"SpeedLetters", Field::kSpeed, "abc", "10"},
    {"SpeedSignAlone", Field::kSpeed, "-", "10"},
    {"SpeedZero", Field::kSpeed, "0", "1"},
    {"SpeedMinusFive", Field::kSpeed, "-5", "1"},
    {"SpeedOneHalf", Field::kSpeed, "0#5", "1"},
    {"SpeedOne", Field::kSpeed, "1", "1"},
    {"SpeedTwenty", Field::kSpeed, "20", "20"},
    {"SpeedTwentyOne", Field::kSpeed, "21", "20"},
    {"SpeedNineNineNine", Field::kSpeed, "999", "20"},
    {"SpeedSevenAndAHalf", Field::kSpeed, "7#5", "7#5"},
    {"SpeedLeadingZero", Field::kSpeed, "05", "05"},
    {"MissesEmpty", Field::kMisses, "", "10"},
    {"MissesLetters", Field::kMisses, "abc", "10"},
    {"MissesMinusOne", Field::kMisses, "-1", "10"},
    {"MissesZero", Field::kMisses, "0", "0"},
    {"MissesNineNineNine", Field::kMisses, "999", "999"},
    {"MissesTwoAndAHalf", Field::kMisses, "2#5", "2#5"},
};

// A case of a table, run under each of the number settings.
template <typename Case>
class InEachLocale : public testing::TestWithParam<std::tuple<LocaleCase, Case>>,
                     protected LocaleFixture {
 protected:
  void SetUp() override { useLocale(std::get<0>(this->GetParam()).locale); }
  void TearDown() override { restoreLocale(); }

 public:
  static std::string name(const testing::TestParamInfo<std::tuple<LocaleCase, Case>>& tested) {
    return std::string(std::get<0>(tested.param).name) + "_" + std::get<1>(tested.param).name;
  }
};

class NumberFieldCorrectionTest : public InEachLocale<CorrectionCase> {};

TEST_P(NumberFieldCorrectionTest, LeavingByTabCorrectsUnderTheUsersNumberSettings) {
  const CorrectionCase c = std::get<1>(GetParam());
  const QString separator = QLocale().decimalPoint();
  const QString typed = QString::fromUtf8(c.typed).replace('#', separator);
  const QString left = QString::fromUtf8(c.left).replace('#', separator);

  NumberFieldWindow w;
  ASSERT_TRUE(w.showActive());
  TextBox* box = w.field(c.field);
  TextBox* other = w.field(c.field == Field::kSpeed ? Field::kMisses : Field::kSpeed);
  const QString otherBefore = other->Text();
  w.clickInto(box);
  ASSERT_TRUE(box->hasFocus());
  w.typeOver(box, typed);
  ASSERT_EQ(box->Text(), typed);

  QTest::keyClick(box, Qt::Key_Tab);
  ASSERT_FALSE(box->hasFocus());
  EXPECT_EQ(box->Text(), left);
  EXPECT_EQ(other->Text(), otherBefore);
}

INSTANTIATE_TEST_SUITE_P(Fields, NumberFieldCorrectionTest,
                         testing::Combine(testing::ValuesIn(kLocales),
                                          testing::ValuesIn(kCorrections)),
                         NumberFieldCorrectionTest::name);

// A text from settings.game, entered and left unchanged: only a text outside
// the bounds is replaced, whatever leading zeros or fraction it has. '#' is
// the decimal separator of the number settings under test, '~' a separator
// they do not use.
struct BoundaryCase {
  const char* name;
  Field field;
  const char* stored;
  const char* left;
};
void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

const BoundaryCase kBoundaries[] = {
    {"SpeedOneWithLeadingZero", Field::kSpeed, "01", "01"},
    {"SpeedTwentyWithLeadingZero", Field::kSpeed, "020", "020"},
    {"SpeedTwentyWithZeroFraction", Field::kSpeed, "20#0", "20#0"},
    {"SpeedJustAboveTwenty", Field::kSpeed, "20#5", "20"},
    {"SpeedTwentyOneWithLeadingZero", Field::kSpeed, "021", "20"},
    {"SpeedJustBelowOne", Field::kSpeed, "0#9", "1"},
    {"SpeedHalfBelowZero", Field::kSpeed, "-0#5", "1"},
    {"SpeedZeros", Field::kSpeed, "000", "1"},
    {"SpeedOtherSeparator", Field::kSpeed, "1~5", "10"},
    {"MissesHalfBelowZero", Field::kMisses, "-0#5", "10"},
    {"MissesJustBelowZero", Field::kMisses, "-0#1", "10"},
    {"MissesZeros", Field::kMisses, "000", "000"},
    {"MissesTenWithLeadingZero", Field::kMisses, "010", "010"},
    {"MissesHalf", Field::kMisses, "0#5", "0#5"},
    {"MissesOtherSeparator", Field::kMisses, "1~5", "10"},
};

class NumberFieldBoundaryTest : public InEachLocale<BoundaryCase> {};

TEST_P(NumberFieldBoundaryTest, StoredTextIsKeptWithinTheBoundsWhenTheFieldIsLeft) {
  const BoundaryCase c = std::get<1>(GetParam());
  const QString separator = QLocale().decimalPoint();
  const QString other =
      separator == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
  const auto spelled = [&](const char* text) {
    return QString::fromUtf8(text).replace('#', separator).replace('~', other);
  };
  const QString stored = spelled(c.stored);
  NumberFieldWindow w(c.field == Field::kSpeed ? settingsLines(stored, "10")
                                               : settingsLines("5", stored));
  ASSERT_TRUE(w.showActive());
  TextBox* box = w.field(c.field);
  ASSERT_EQ(box->Text(), stored) << "a load corrects nothing";

  w.clickInto(box);
  ASSERT_TRUE(box->hasFocus());
  QTest::keyClick(box, Qt::Key_Tab);

  ASSERT_FALSE(box->hasFocus());
  EXPECT_EQ(box->Text(), spelled(c.left));
}

INSTANTIATE_TEST_SUITE_P(Bounds, NumberFieldBoundaryTest,
                         testing::Combine(testing::ValuesIn(kLocales),
                                          testing::ValuesIn(kBoundaries)),
                         NumberFieldBoundaryTest::name);

// ---------------------------------------------------------- focus moments

class NumberFieldFocusTest : public testing::Test, protected LocaleFixture {
 protected:
  void SetUp() override {
    useLocale(QLocale(QLocale::German, QLocale::Germany));
    workingFolder_ = QDir::currentPath();
  }
  void TearDown() override {
    // Starting the game makes the temporary program folder current.
    QDir::setCurrent(workingFolder_);
    restoreLocale();
  }

 private:
  QString workingFolder_;
};

enum class Entry { kTab, kClick };

struct EntryCase {
  const char* name;
  Field field;
  Entry entry;
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class NumberFieldEntryTest : public NumberFieldFocusTest,
                             public testing::WithParamInterface<EntryCase> {};

// The control that Tab leaves for the field.
QWidget* beforeInTabOrder(QWidget* field) {
  for (QWidget* w = field->previousInFocusChain(); w && w != field; w = w->previousInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) return w;
  return nullptr;
}

TEST_P(NumberFieldEntryTest, EnteringSelectsTheWholeTextSoTheFirstKeyReplacesIt) {
  const EntryCase c = GetParam();
  NumberFieldWindow w;
  ASSERT_TRUE(w.showActive());
  TextBox* box = w.field(c.field);
  box->setText("12");
  box->setCursorPosition(0);

  if (c.entry == Entry::kTab) {
    QWidget* before = beforeInTabOrder(box);
    ASSERT_NE(before, nullptr);
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
  } else {
    w.clickInto(box);
  }

  ASSERT_TRUE(box->hasFocus());
  EXPECT_EQ(box->selectedText(), "12");
  QTest::keyClick(box, Qt::Key_7);
  EXPECT_EQ(box->Text(), "7");
}

INSTANTIATE_TEST_SUITE_P(Entries, NumberFieldEntryTest,
                         testing::Values(EntryCase{"SpeedByTab", Field::kSpeed, Entry::kTab},
                                         EntryCase{"SpeedByClick", Field::kSpeed, Entry::kClick},
                                         EntryCase{"MissesByTab", Field::kMisses, Entry::kTab},
                                         EntryCase{"MissesByClick", Field::kMisses, Entry::kClick}),
                         [](const testing::TestParamInfo<EntryCase>& tested) {
                           return tested.param.name;
                         });

TEST_F(NumberFieldFocusTest, ClickingApplyCorrectsTheFieldBeforeTheSave) {
  NumberFieldWindow w;
  ASSERT_TRUE(w.showActive());
  w.clickInto(w.form->txtgeschw);
  w.typeOver(w.form->txtgeschw, "50");

  QTest::mouseClick(w.form->cmdübernehmen, Qt::LeftButton);

  EXPECT_EQ(w.form->txtgeschw->Text(), "20");
  const QStringList saved = w.saved();
  ASSERT_EQ(saved.size(), 20);
  EXPECT_EQ(saved[lineIndex(Line::Speed)], "20");
  EXPECT_TRUE(w.dialogs.messages().isEmpty());
}

struct EnterCase {
  const char* name;
  Field field;
  const char* typed;
  Line line;
  const char* saved;
};
void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }

class NumberFieldEnterTest : public NumberFieldFocusTest,
                             public testing::WithParamInterface<EnterCase> {};

TEST_P(NumberFieldEnterTest, EnterCorrectsTheFieldThenSavesAndStartsTheGame) {
  const EnterCase c = GetParam();
  NumberFieldWindow w;
  StandInGame game(w.folder);
  ASSERT_TRUE(w.showActive());
  TextBox* box = w.field(c.field);
  w.clickInto(box);
  w.typeOver(box, c.typed);

  QTest::keyClick(box, Qt::Key_Return);

  const QStringList saved = w.saved();
  ASSERT_EQ(saved.size(), 20);
  EXPECT_EQ(saved[lineIndex(c.line)], c.saved);
  EXPECT_TRUE(w.dialogs.messages().isEmpty());
  EXPECT_TRUE(w.form->hasEnded());
  EXPECT_TRUE(game.started(5000)) << "the game was not started";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, NumberFieldEnterTest,
    testing::Values(EnterCase{"SpeedAbove", Field::kSpeed, "50", Line::Speed, "20"},
                    EnterCase{"SpeedLetters", Field::kSpeed, "abc", Line::Speed, "10"},
                    EnterCase{"MissesBelow", Field::kMisses, "-1", Line::Misses, "10"}),
    [](const testing::TestParamInfo<EnterCase>& tested) { return tested.param.name; });

struct DeactivationCase {
  const char* name;
  Field field;
  const char* typed;
  const char* afterTab;
};
void PrintTo(const DeactivationCase& c, std::ostream* os) { *os << c.name; }

class NumberFieldDeactivationTest : public NumberFieldFocusTest,
                                    public testing::WithParamInterface<DeactivationCase> {};

TEST_P(NumberFieldDeactivationTest, LeavingTheWindowAndComingBackChangesNoText) {
  const DeactivationCase c = GetParam();
  NumberFieldWindow w;
  ASSERT_TRUE(w.showActive());
  TextBox* box = w.field(c.field);
  w.clickInto(box);
  w.typeOver(box, c.typed);

  QWidget other;
  other.resize(100, 100);
  ASSERT_TRUE(w.showActive(&other));
  EXPECT_EQ(box->Text(), c.typed) << "switching away corrected the field";
  ASSERT_TRUE(w.showActive());
  ASSERT_TRUE(box->hasFocus());
  EXPECT_EQ(box->Text(), c.typed) << "coming back changed the field";

  // Still the same entry: leaving it now corrects it.
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_EQ(box->Text(), c.afterTab);
}

INSTANTIATE_TEST_SUITE_P(Fields, NumberFieldDeactivationTest,
                         testing::Values(DeactivationCase{"Speed", Field::kSpeed, "50", "20"},
                                         DeactivationCase{"Misses", Field::kMisses, "abc", "10"}),
                         [](const testing::TestParamInfo<DeactivationCase>& tested) {
                           return tested.param.name;
                         });

// A click from another program both activates the window and moves the
// focus: the field left is corrected, the field clicked is entered.
TEST_F(NumberFieldFocusTest, ClickFromAnotherProgramIsAMoveBetweenControls) {
  NumberFieldWindow w;
  ASSERT_TRUE(w.showActive());
  w.clickInto(w.form->txtmaxp);
  w.typeOver(w.form->txtmaxp, "abc");
  w.form->txtgeschw->setText("12");
  QWidget other;
  other.resize(100, 100);
  ASSERT_TRUE(w.showActive(&other));
  ASSERT_EQ(w.form->txtmaxp->Text(), "abc");

  QTest::mouseClick(w.form->txtgeschw, Qt::LeftButton, {}, w.form->txtgeschw->rect().center());
  ASSERT_TRUE(w.showActive());

  ASSERT_TRUE(w.form->txtgeschw->hasFocus());
  EXPECT_EQ(w.form->txtmaxp->Text(), "10") << "the field left was not corrected";
  EXPECT_EQ(w.form->txtgeschw->selectedText(), "12");
  QTest::keyClick(w.form->txtgeschw, Qt::Key_7);
  EXPECT_EQ(w.form->txtgeschw->Text(), "7");
}

TEST_F(NumberFieldFocusTest, ClickOnApplyFromAnotherProgramSavesTheCorrection) {
  NumberFieldWindow w;
  ASSERT_TRUE(w.showActive());
  w.clickInto(w.form->txtgeschw);
  w.typeOver(w.form->txtgeschw, "50");
  QWidget other;
  other.resize(100, 100);
  ASSERT_TRUE(w.showActive(&other));

  // Without a window manager the window may only become active later.
  QTest::mouseClick(w.form->cmdübernehmen, Qt::LeftButton);

  EXPECT_EQ(w.form->txtgeschw->Text(), "20");
  const QStringList saved = w.saved();
  ASSERT_EQ(saved.size(), 20);
  EXPECT_EQ(saved[lineIndex(Line::Speed)], "20");
}

TEST_F(NumberFieldFocusTest, LoadedValuesStayUncorrectedUntilTheFieldIsEnteredAndLeft) {
  NumberFieldWindow w(settingsLines("50", "-1"));
  ASSERT_TRUE(w.showActive());
  EXPECT_EQ(w.form->txtgeschw->Text(), "50");
  EXPECT_EQ(w.form->txtmaxp->Text(), "-1");

  QTest::mouseClick(w.form->cmdübernehmen, Qt::LeftButton);
  QStringList saved = w.saved();
  ASSERT_EQ(saved.size(), 20);
  EXPECT_EQ(saved[lineIndex(Line::Speed)], "50");
  EXPECT_EQ(saved[lineIndex(Line::Misses)], "-1");

  // Entered and left: corrected, and the next save writes the correction.
  w.clickInto(w.form->txtgeschw);
  QTest::keyClick(w.form->txtgeschw, Qt::Key_Tab);
  EXPECT_EQ(w.form->txtgeschw->Text(), "20");
  EXPECT_EQ(w.form->txtmaxp->Text(), "-1") << "only the field left is corrected";
  QTest::mouseClick(w.form->cmdübernehmen, Qt::LeftButton);
  saved = w.saved();
  ASSERT_EQ(saved.size(), 20);
  EXPECT_EQ(saved[lineIndex(Line::Speed)], "20");
  EXPECT_EQ(saved[lineIndex(Line::Misses)], "-1");
}

}  // namespace
