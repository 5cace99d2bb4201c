// The behaviour the control classes add to Qt's widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFocusEvent>
#include <QImage>
#include <QListView>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <QtEndian>
#include <functional>
#include <memory>
#include <vector>

#include "dialog/controls/checkbox.h"
#include "dialog/controls/colour.h"
#include "dialog/controls/combobox.h"
#include "dialog/controls/commondialog.h"
#include "dialog/controls/dialogservice.h"
#include "dialog/controls/listbox.h"
#include "dialog/controls/ownpicture.h"
#include "dialog/controls/shape.h"
#include "dialog/controls/slider.h"
#include "dialog/controls/tabcontrol.h"
#include "dialog/controls/textbox.h"
#include "qtfilterentry.h"
#include "rowname.h"
#include "scripteddialogs.h"
#include "window.h"

namespace {

// A shown, active top-level window, so that clicks and Tab move the focus.
std::unique_ptr<QWidget> activeWindow() {
  // Only builds the window and gives it a vertical layout. Widgets added to that layout become the
  // window's children, so dropping the unique_ptr deletes them too. Callers must still pass the
  // window to showActive before sending clicks or Tab.
  auto window = std::make_unique<QWidget>();
  window->setLayout(new QVBoxLayout);
  return window;
}

// Entries are named from 0, so three entries give "entry 0" to "entry 2".
// ItemDataKeepsSignedNumbersPerEntry relies on List(2) being "entry 2".
ComboBox* fillCombo(ComboBox& combo, int entries) {
  for (int i = 0; i < entries; ++i) combo.AddItem(QStringLiteral("entry %1").arg(i));
  return &combo;
}

// ---------------------------------------------------------------- ComboBox

TEST(ComboBoxTest, AddItemAndClearSelectNothingAndRaiseNothing) {
  // Neither AddItem nor Clear may raise Click or select an entry. Only setListIndex, checked
  // elsewhere, raises Click.
  ComboBox combo;
  QSignalSpy clicks(&combo, &ComboBox::Click);
  combo.AddItem("a");
  // A plain QComboBox makes its first added item current. This control must keep ListIndex at -1
  // until code or the player chooses.
  EXPECT_EQ(combo.ListIndex(), -1) << "the first AddItem must not select it";
  combo.AddItem("b");
  EXPECT_EQ(combo.ListIndex(), -1);
  ASSERT_TRUE(combo.setListIndex(1));
  combo.AddItem("c");
  EXPECT_EQ(combo.ListIndex(), 1) << "AddItem keeps a selection";
  // The setListIndex(1) above raised one Click. Clearing the spy means only Clear and the AddItem
  // after it are counted, and both must count zero.
  clicks.clear();
  combo.Clear();
  EXPECT_EQ(combo.ListCount(), 0);
  EXPECT_EQ(combo.ListIndex(), -1);
  combo.AddItem("d");
  EXPECT_EQ(combo.ListIndex(), -1) << "the first AddItem after Clear must not select it";
  EXPECT_EQ(clicks.count(), 0);
}

// One call of setListIndex on a three-entry combo. If accepted, ListIndex becomes index and one
// Click follows. If refused, the call returns false and start stays.
struct ListIndexCase {
  int start;  // ListIndex before
  int index;  // position set from code
  bool accepted;
};
void PrintTo(const ListIndexCase& c, std::ostream* os) {
  *os << "from " << c.start << " set " << c.index;
}

class ComboListIndexTest : public testing::TestWithParam<ListIndexCase> {};

TEST_P(ComboListIndexTest, SetsOrRefusesAndRaisesClickOncePerAcceptedCall) {
  const ListIndexCase c = GetParam();
  ComboBox combo;
  fillCombo(combo, 3);
  // Set before the spy exists, so the Click for the starting position is not counted.
  ASSERT_TRUE(combo.setListIndex(c.start));
  QSignalSpy clicks(&combo, &ComboBox::Click);
  EXPECT_EQ(combo.setListIndex(c.index), c.accepted);
  EXPECT_EQ(combo.ListIndex(), c.accepted ? c.index : c.start);
  // An accepted call raises exactly one Click, even when it sets the entry already selected (1 to
  // 1) or -1 again. A refused call raises none.
  EXPECT_EQ(clicks.count(), c.accepted ? 1 : 0);
}

// With three entries, the accepted positions are -1 through 2. The positions 3, -2 and 1000 are
// refused and leave the starting entry selected.
INSTANTIATE_TEST_SUITE_P(
    Positions, ComboListIndexTest,
    testing::Values(ListIndexCase{.start = -1, .index = 0, .accepted = true},
                    ListIndexCase{.start = 0, .index = 2, .accepted = true},
                    ListIndexCase{.start = 2, .index = -1, .accepted = true},
                    ListIndexCase{.start = 1, .index = 1, .accepted = true},  // same entry again
                    ListIndexCase{.start = -1, .index = -1, .accepted = true},
                    ListIndexCase{.start = 1, .index = 3, .accepted = false},
                    ListIndexCase{.start = 1, .index = -2, .accepted = false},
                    ListIndexCase{.start = 0, .index = 1000, .accepted = false}));

// Click from code is delivered before setListIndex returns. A handler that sets another combo
// therefore runs that combo's handler nested inside its own.
TEST(ComboBoxTest, ClickFromCodeIsRaisedAtOnceAndNested) {
  ComboBox first;
  ComboBox second;
  fillCombo(first, 2);
  fillCombo(second, 3);
  std::vector<QString> order;
  // Inside the handler, first already reports its new index 1, so second is set to 2. second's
  // Click must appear before this handler goes on.
  QObject::connect(&first, &ComboBox::Click, [&] {
    order.push_back("first in");
    second.setListIndex(first.ListIndex() + 1);
    order.push_back(QStringLiteral("first out, second at %1").arg(second.ListIndex()));
  });
  QObject::connect(&second, &ComboBox::Click, [&] { order.push_back("second"); });

  ASSERT_TRUE(first.setListIndex(1));
  order.push_back("returned");

  // "returned" comes last: the outer setListIndex only returns once both handlers have finished.
  const std::vector<QString> expected{"first in", "second", "first out, second at 2", "returned"};
  EXPECT_EQ(order, expected);
}

TEST(ComboBoxTest, PlayersChoiceOfTheSelectedEntryRaisesClick) {
  auto window = activeWindow();
  auto* combo = new ComboBox;
  window->layout()->addWidget(combo);
  fillCombo(*combo, 3);
  // showPopup and the key press below need the window shown and active.
  ASSERT_TRUE(showActive(*window));
  ASSERT_TRUE(combo->setListIndex(1));
  QSignalSpy clicks(combo, &ComboBox::Click);

  combo->showPopup();
  ASSERT_TRUE(combo->view()->isVisible());
  ASSERT_EQ(combo->view()->currentIndex().row(), 1);
  // Return on the popup's current row 1 picks the entry that is already selected. ListIndex stays
  // 1, yet the player's choice must still count as one Click.
  QTest::keyClick(combo->view(), Qt::Key_Return);

  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(combo->ListIndex(), 1);
  EXPECT_FALSE(combo->view()->isVisible());
}

TEST(ComboBoxTest, PlayersKeyboardChoiceRaisesClick) {
  ComboBox combo;
  fillCombo(combo, 3);
  ASSERT_TRUE(combo.setListIndex(0));
  QSignalSpy clicks(&combo, &ComboBox::Click);
  // Down on the closed combo moves from entry 0 to entry 1. A player's change raises one Click, as
  // a change from code does.
  QTest::keyClick(&combo, Qt::Key_Down);
  EXPECT_EQ(combo.ListIndex(), 1);
  EXPECT_EQ(clicks.count(), 1);
}

// Each entry holds one signed 32-bit number; even the lowest qint32 survives. Positions outside 0
// to ListCount-1 are refused by setItemData and give nullopt from ItemData. An entry never given a
// number reads as 0.
TEST(ComboBoxTest, ItemDataKeepsSignedNumbersPerEntry) {
  ComboBox combo;
  fillCombo(combo, 3);
  ASSERT_TRUE(combo.setItemData(0, -1));
  ASSERT_TRUE(combo.setItemData(2, std::numeric_limits<qint32>::min()));
  EXPECT_FALSE(combo.setItemData(3, 7));
  EXPECT_FALSE(combo.setItemData(-1, 7));
  EXPECT_EQ(combo.ItemData(0), std::optional<qint32>(-1));
  EXPECT_EQ(combo.ItemData(1), std::optional<qint32>(0)) << "an entry never given a number";
  EXPECT_EQ(combo.ItemData(2), std::optional<qint32>(std::numeric_limits<qint32>::min()));
  EXPECT_EQ(combo.ItemData(3), std::nullopt);
  EXPECT_EQ(combo.ItemData(-1), std::nullopt);
  EXPECT_EQ(combo.List(2), "entry 2");
  // List on a missing position gives an empty QString rather than failing.
  EXPECT_EQ(combo.List(3), QString());
}

// ---------------------------------------------------------------- CheckBox

struct CheckMapping {
  int value;
  Qt::CheckState state;
};
void PrintTo(const CheckMapping& c, std::ostream* os) { *os << "value " << c.value; }

class CheckBoxMappingTest : public testing::TestWithParam<CheckMapping> {};

TEST_P(CheckBoxMappingTest, ValueMapsToQtStateBothWays) {
  const CheckMapping m = GetParam();
  CheckBox fromValue;
  // Start away from the value, so that setValue has to change something.
  fromValue.setCheckState(m.state == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
  // setValue returns true for each of 0, 1 and 2.
  ASSERT_TRUE(fromValue.setValue(m.value));
  EXPECT_EQ(fromValue.checkState(), m.state);

  CheckBox fromState;
  fromState.setCheckState(m.state);
  EXPECT_EQ(fromState.Value(), m.value);
}

INSTANTIATE_TEST_SUITE_P(Values, CheckBoxMappingTest,
                         testing::Values(CheckMapping{0, Qt::Unchecked},
                                         CheckMapping{1, Qt::Checked},
                                         CheckMapping{2, Qt::PartiallyChecked}));

// A player's click moves Value from before to after. Grey (2) goes to 1, never back to 2, as the
// instantiation below lists.
struct ClickCycle {
  int before;
  int after;
};
void PrintTo(const ClickCycle& c, std::ostream* os) { *os << c.before << " to " << c.after; }

class CheckBoxClickTest : public testing::TestWithParam<ClickCycle> {};

TEST_P(CheckBoxClickTest, PlayersClickNeverMakesItGrey) {
  const ClickCycle c = GetParam();
  auto window = activeWindow();
  auto* box = new CheckBox;
  box->setText("box");
  window->layout()->addWidget(box);
  ASSERT_TRUE(showActive(*window));
  // Set from code before the spy exists, so only the mouse click's Click is counted.
  ASSERT_TRUE(box->setValue(c.before));
  QSignalSpy clicks(box, &CheckBox::Click);

  QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());

  EXPECT_EQ(box->Value(), c.after);
  EXPECT_EQ(clicks.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cycle, CheckBoxClickTest,
                         testing::Values(ClickCycle{0, 1}, ClickCycle{1, 0}, ClickCycle{2, 1}));

// Walking the steps from the new box's 0: 1 clicks, 1 again does not, 2 clicks, 3 and -1 are
// refused without a click, 0 clicks, and 0 again does not.
TEST(CheckBoxTest, SetValueRaisesClickOnlyOnChangeAndRefusesOthers) {
  struct Step {
    int value;
    bool accepted;
    int clicks;  // Click raised by this step
  };
  const Step steps[] = {{1, true, 1},   {1, true, 0}, {2, true, 1}, {3, false, 0},
                        {-1, false, 0}, {0, true, 1}, {0, true, 0}};
  CheckBox box;
  QSignalSpy clicks(&box, &CheckBox::Click);
  // A new CheckBox starts at 0. This is the value the refused steps must leave in place until an
  // accepted step changes it.
  int expectedValue = 0;
  for (const Step& s : steps) {
    clicks.clear();
    EXPECT_EQ(box.setValue(s.value), s.accepted) << s.value;
    if (s.accepted) expectedValue = s.value;
    EXPECT_EQ(box.Value(), expectedValue) << s.value;
    EXPECT_EQ(clicks.count(), s.clicks) << s.value;
  }
}

// ----------------------------------------------------------------- TextBox

// Two text boxes in an active window; the second's GotFocus handler selects
// as a window's handler does.
struct TextBoxWindow {
  // The layout's owner is the window, so the raw TextBox pointers live as long as window does.
  std::unique_ptr<QWidget> window = activeWindow();
  TextBox* first = new TextBox;
  TextBox* second = new TextBox;
  // Counts of GotFocus and LostFocus on the second box only. The tests use them to tell a real
  // focus move from a window switch.
  int gotFocus = 0;
  int lostFocus = 0;

  // selStart -1 makes the GotFocus handler only count and leave the selection alone. Otherwise it
  // selects selLength characters from selStart within "12345".
  TextBoxWindow(int selStart, int selLength) {
    window->layout()->addWidget(first);
    window->layout()->addWidget(second);
    second->setText("12345");
    // The cursor starts at 0, so a cursor of 5 afterwards can only come from the click or the
    // handler's selection.
    second->setCursorPosition(0);
    QObject::connect(second, &TextBox::GotFocus, [this, selStart, selLength] {
      ++gotFocus;
      if (selStart >= 0) {
        second->setSelStart(selStart);
        second->setSelLength(selLength);
      }
    });
    QObject::connect(second, &TextBox::LostFocus, [this] { ++lostFocus; });
  }

  // Returns false when the window could not be shown active or the first box did not take focus.
  // The tests then stop at their ASSERT.
  bool start() {
    if (!showActive(*window)) return false;
    first->setFocus(Qt::OtherFocusReason);
    return first->hasFocus();
  }

  void clickSecond() {
    // Right of the text: a plain click would put the cursor at its end.
    QTest::mouseClick(second, Qt::LeftButton, {}, second->rect().center());
  }
};

// How focus reaches the second box: Tab from the first box, or a mouse click on the second.
enum class Entry { kTab, kClick };

// selected and cursor are what the second box must show after focus arrives. With selStart 1 and
// selLength 2, that is "23" with the cursor at 3.
struct SelectionCase {
  const char* name;
  Entry entry;
  int selStart;  // -1: the handler selects nothing
  int selLength;
  QString selected;  // after entering
  int cursor;
};
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

class TextBoxEntryTest : public testing::TestWithParam<SelectionCase> {};

// The selection made in the GotFocus handler must survive the rest of the entry. This includes the
// mouse press and release, which would otherwise place the cursor.
TEST_P(TextBoxEntryTest, SelectionOfGotFocusStandsAfterEntering) {
  const SelectionCase c = GetParam();
  TextBoxWindow w(c.selStart, c.selLength);
  ASSERT_TRUE(w.start());

  if (c.entry == Entry::kTab) {
    QTest::keyClick(w.first, Qt::Key_Tab);
  } else {
    w.clickSecond();
  }

  // Exactly one GotFocus per entry: the handler ran once, so the selection checked next is its
  // own.
  ASSERT_TRUE(w.second->hasFocus());
  EXPECT_EQ(w.gotFocus, 1);
  EXPECT_EQ(w.second->selectedText(), c.selected);
  EXPECT_EQ(w.second->cursorPosition(), c.cursor);
}

// In ClickCursorOnly, a zero-length selection at 2 leaves only the cursor there. In
// ClickNoHandlerSelection, nothing is selected, so the click right of the text puts the cursor at
// its end, 5.
INSTANTIATE_TEST_SUITE_P(Entries, TextBoxEntryTest,
                         testing::Values(SelectionCase{.name = "TabSelectAll",
                                                       .entry = Entry::kTab,
                                                       .selStart = 0,
                                                       .selLength = 5,
                                                       .selected = "12345",
                                                       .cursor = 5},
                                         SelectionCase{.name = "TabSelectPart",
                                                       .entry = Entry::kTab,
                                                       .selStart = 1,
                                                       .selLength = 2,
                                                       .selected = "23",
                                                       .cursor = 3},
                                         SelectionCase{.name = "ClickSelectAll",
                                                       .entry = Entry::kClick,
                                                       .selStart = 0,
                                                       .selLength = 5,
                                                       .selected = "12345",
                                                       .cursor = 5},
                                         SelectionCase{.name = "ClickSelectPart",
                                                       .entry = Entry::kClick,
                                                       .selStart = 1,
                                                       .selLength = 2,
                                                       .selected = "23",
                                                       .cursor = 3},
                                         SelectionCase{.name = "ClickCursorOnly",
                                                       .entry = Entry::kClick,
                                                       .selStart = 2,
                                                       .selLength = 0,
                                                       .selected = "",
                                                       .cursor = 2},
                                         SelectionCase{.name = "ClickNoHandlerSelection",
                                                       .entry = Entry::kClick,
                                                       .selStart = -1,
                                                       .selLength = 0,
                                                       .selected = "",
                                                       .cursor = 5}),
                         rowName);

// Press and release are sent apart so that each can be caught moving the cursor away from the
// handler's selection of "12345".
TEST(TextBoxTest, TypingAfterAClickReplacesTheSelectionAndLaterClicksPlaceTheCursor) {
  TextBoxWindow w(0, 5);
  ASSERT_TRUE(w.start());
  QTest::mousePress(w.second, Qt::LeftButton, {}, w.second->rect().center());
  EXPECT_EQ(w.second->selectedText(), "12345") << "the press moved the cursor";
  QTest::mouseRelease(w.second, Qt::LeftButton, {}, w.second->rect().center());
  EXPECT_EQ(w.second->selectedText(), "12345") << "the release moved the cursor";
  // Typing over the whole selection replaces it, leaving just "x".
  QTest::keyClick(w.second, Qt::Key_X);
  EXPECT_EQ(w.second->Text(), "x");

  // The box already has focus here. This click raises no GotFocus, so a plain cursor placement
  // clears the selection made by selectAll.
  w.second->selectAll();
  w.clickSecond();
  EXPECT_EQ(w.second->selectedText(), "") << "only the focusing click keeps the selection";
  EXPECT_EQ(w.gotFocus, 1);
}

// Leaving the window and coming back is not a focus move. It must raise neither LostFocus on the
// way out nor a second GotFocus on the way back.
TEST(TextBoxTest, SwitchingToAnotherWindowIsNoFocusMove) {
  TextBoxWindow w(0, 5);
  ASSERT_TRUE(w.start());
  QTest::keyClick(w.first, Qt::Key_Tab);
  ASSERT_TRUE(w.second->hasFocus());
  ASSERT_EQ(w.gotFocus, 1);

  OtherWindow other;
  ASSERT_TRUE(other.switchTo());
  EXPECT_EQ(w.lostFocus, 0);
  ASSERT_TRUE(OtherWindow::switchBackTo(*w.window));
  ASSERT_TRUE(w.second->hasFocus());
  EXPECT_EQ(w.gotFocus, 1);

  // Tab to another control of the same window is a real move and raises LostFocus once.
  QTest::keyClick(w.second, Qt::Key_Tab);
  EXPECT_EQ(w.lostFocus, 1) << "a move to another control of the window is one";
}

// Whether a focus event with this reason raises GotFocus and LostFocus.
struct ReasonCase {
  Qt::FocusReason reason;
  bool raised;
};
void PrintTo(const ReasonCase& c, std::ostream* os) { *os << "reason " << int(c.reason); }

class TextBoxReasonTest : public testing::TestWithParam<ReasonCase> {};

// The events are sent straight to an unshown box, so only the reason in each event decides whether
// the signals are raised.
TEST_P(TextBoxReasonTest, FocusEventsFollowTheReason) {
  const ReasonCase c = GetParam();
  TextBox box;
  QSignalSpy got(&box, &TextBox::GotFocus);
  QSignalSpy lost(&box, &TextBox::LostFocus);
  QFocusEvent in(QEvent::FocusIn, c.reason);
  QApplication::sendEvent(&box, &in);
  QFocusEvent out(QEvent::FocusOut, c.reason);
  QApplication::sendEvent(&box, &out);
  EXPECT_EQ(got.count(), c.raised ? 1 : 0);
  EXPECT_EQ(lost.count(), c.raised ? 1 : 0);
}

// Window activation and popups raise neither signal. Tab, Backtab, mouse and other reasons raise
// both.
INSTANTIATE_TEST_SUITE_P(Reasons, TextBoxReasonTest,
                         testing::Values(ReasonCase{Qt::ActiveWindowFocusReason, false},
                                         ReasonCase{Qt::PopupFocusReason, false},
                                         ReasonCase{Qt::TabFocusReason, true},
                                         ReasonCase{Qt::BacktabFocusReason, true},
                                         ReasonCase{Qt::MouseFocusReason, true},
                                         ReasonCase{Qt::OtherFocusReason, true}));

// cursor -1 selects the whole text before editing. An empty pasted string skips the paste step.
struct TypedLengthCase {
  const char* name;
  QString fromCode;
  int cursor;  // -1: the whole text selected
  QString typed;
  QString pasted;
  QString after;
};
void PrintTo(const TypedLengthCase& c, std::ostream* os) { *os << c.name; }

class TextBoxTypedLengthTest : public testing::TestWithParam<TypedLengthCase> {};

// The limit of 3 applies only to what is typed or pasted. Text set from code keeps its full
// length, but no input is taken while the text is at or above the limit.
TEST_P(TextBoxTypedLengthTest, TakesAtMostThreeTypedOrPastedCharacters) {
  const TypedLengthCase c = GetParam();
  TextBox box;
  box.setTypedLength(3);
  box.setText(c.fromCode);
  EXPECT_EQ(box.Text(), c.fromCode) << "text from code is never cut";
  if (c.cursor < 0) {
    box.selectAll();
  } else {
    box.setCursorPosition(c.cursor);
  }
  // keyClicks types one character at a time, so each keystroke is checked against the limit on its
  // own.
  QTest::keyClicks(&box, c.typed);
  if (!c.pasted.isEmpty()) {
    // The paste goes through the system clipboard and Ctrl+V, as a player's paste would.
    QGuiApplication::clipboard()->setText(c.pasted);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
  }
  EXPECT_EQ(box.Text(), c.after);
}

// With the limit 3, "12" with the cursor at 1 takes only the 7 of "789", giving "172". "1" with
// the cursor at 0 takes "98" from the paste, giving "981". A selection is removed before counting,
// so "100" selected takes "987". "12345" from code refuses "6" but lets a backspace shrink it to
// "1234".
INSTANTIATE_TEST_SUITE_P(Edits, TextBoxTypedLengthTest,
                         testing::Values(TypedLengthCase{.name = "TypedIntoEmpty",
                                                         .fromCode = "",
                                                         .cursor = 0,
                                                         .typed = "1234",
                                                         .pasted = "",
                                                         .after = "123"},
                                         TypedLengthCase{.name = "TypedInTheMiddle",
                                                         .fromCode = "12",
                                                         .cursor = 1,
                                                         .typed = "789",
                                                         .pasted = "",
                                                         .after = "172"},
                                         TypedLengthCase{.name = "PastedAtTheEnd",
                                                         .fromCode = "1",
                                                         .cursor = 1,
                                                         .typed = "",
                                                         .pasted = "98765",
                                                         .after = "198"},
                                         TypedLengthCase{.name = "PastedAtTheStart",
                                                         .fromCode = "1",
                                                         .cursor = 0,
                                                         .typed = "",
                                                         .pasted = "98765",
                                                         .after = "981"},
                                         TypedLengthCase{.name = "PastedOverTheSelection",
                                                         .fromCode = "100",
                                                         .cursor = -1,
                                                         .typed = "",
                                                         .pasted = "98765",
                                                         .after = "987"},
                                         TypedLengthCase{.name = "TypedOverTheSelection",
                                                         .fromCode = "100",
                                                         .cursor = -1,
                                                         .typed = "7",
                                                         .pasted = "",
                                                         .after = "7"},
                                         TypedLengthCase{.name = "LongerFromCodeTakesNoMore",
                                                         .fromCode = "12345",
                                                         .cursor = 5,
                                                         .typed = "6",
                                                         .pasted = "",
                                                         .after = "12345"},
                                         TypedLengthCase{.name = "LongerFromCodeMayShrink",
                                                         .fromCode = "12345",
                                                         .cursor = 5,
                                                         .typed = "\b",
                                                         .pasted = "",
                                                         .after = "1234"}),
                         rowName);

// ----------------------------------------------------------------- ListBox

struct RemovalCase {
  // A ListBox of "a", "b", "c" with one entry selected (or none), then one RemoveItem call.
  int selected;  // -1: none
  int removed;
  bool accepted;
  int countAfter;
};
void PrintTo(const RemovalCase& c, std::ostream* os) {
  *os << "selected " << c.selected << " removed " << c.removed;
}

class ListBoxRemovalTest : public testing::TestWithParam<RemovalCase> {};

// After any accepted removal nothing is selected and no row is current, whichever entry went. A
// refused removal keeps both the count and the selection.
TEST_P(ListBoxRemovalTest, NothingIsSelectedAfterARemoval) {
  const RemovalCase c = GetParam();
  ListBox list;
  for (const char* text : {"a", "b", "c"}) list.AddItem(text);
  ASSERT_TRUE(list.setListIndex(c.selected));
  EXPECT_EQ(list.RemoveItem(c.removed), c.accepted);
  EXPECT_EQ(list.ListCount(), c.countAfter);
  EXPECT_EQ(list.ListIndex(), c.accepted ? -1 : c.selected);
  if (c.accepted) {
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_TRUE(list.selectedItems().isEmpty());
  }
}

// Removing entry 0 while entry 2 is selected still clears the selection, though "c" remains at
// position 1. Positions 3 and -1 are refused.
INSTANTIATE_TEST_SUITE_P(
    Removals, ListBoxRemovalTest,
    testing::Values(RemovalCase{.selected = 1, .removed = 1, .accepted = true, .countAfter = 2},
                    RemovalCase{.selected = 2, .removed = 2, .accepted = true, .countAfter = 2},
                    RemovalCase{.selected = 0, .removed = 0, .accepted = true, .countAfter = 2},
                    RemovalCase{.selected = 2, .removed = 0, .accepted = true, .countAfter = 2},
                    RemovalCase{.selected = -1, .removed = 1, .accepted = true, .countAfter = 2},
                    RemovalCase{.selected = 1, .removed = 3, .accepted = false, .countAfter = 3},
                    RemovalCase{.selected = 1, .removed = -1, .accepted = false, .countAfter = 3}));

// ListIndex reports the selected entry, never Qt's current row. A row can be current without being
// selected.
TEST(ListBoxTest, ListIndexIsTheSelectionNotTheCurrentRow) {
  ListBox list;
  for (const char* text : {"a", "b", "c"}) list.AddItem(text);
  // Focusing an empty-handed list makes row 0 current without selecting it.
  list.selectionModel()->setCurrentIndex(list.model()->index(0, 0), QItemSelectionModel::NoUpdate);
  EXPECT_EQ(list.ListIndex(), -1);
  ASSERT_TRUE(list.setListIndex(2));
  EXPECT_EQ(list.ListIndex(), 2);
  // Position 3 is out of range for three entries. It is refused, and the selection at 2 stays.
  EXPECT_FALSE(list.setListIndex(3));
  EXPECT_EQ(list.ListIndex(), 2);
  ASSERT_TRUE(list.setListIndex(-1));
  EXPECT_EQ(list.ListIndex(), -1);
  ASSERT_TRUE(list.setListIndex(1));
  // Clear must leave no current row behind, so the entry added afterwards is neither selected nor
  // current.
  list.Clear();
  list.AddItem("d");
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.currentRow(), -1);
}

// ------------------------------------------------------------------ Slider

struct SliderValueCase {
  // A value given to setValue on a slider that holds 40, and whether it is taken.
  const char* name;
  int value;
  bool accepted;
};
void PrintTo(const SliderValueCase& c, std::ostream* os) { *os << c.name; }

class SliderValueTest : public testing::TestWithParam<SliderValueCase> {};

// The slider's range is 0 to 100, both ends included. A refused value returns false and leaves the
// 40 set first.
TEST_P(SliderValueTest, RefusesValuesOutsideTheRangeAndKeepsItsValue) {
  const SliderValueCase& c = GetParam();
  Slider slider;
  ASSERT_TRUE(slider.setValue(40));
  EXPECT_EQ(slider.setValue(c.value), c.accepted) << c.value;
  EXPECT_EQ(slider.Value(), c.accepted ? c.value : 40) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    SliderTest, SliderValueTest,
    testing::Values(SliderValueCase{.name = "AboveTheTop", .value = 101, .accepted = false},
                    SliderValueCase{.name = "BelowTheBottom", .value = -1, .accepted = false},
                    SliderValueCase{.name = "Bottom", .value = 0, .accepted = true},
                    SliderValueCase{.name = "Top", .value = 100, .accepted = true},
                    SliderValueCase{.name = "Inside", .value = 57, .accepted = true}),
    rowName);

// A key pressed on the slider at 40, and the value it must reach.
struct SliderKeyCase {
  const char* name;
  Qt::Key key;
  int after;  // from 40
};
void PrintTo(const SliderKeyCase& c, std::ostream* os) { *os << c.name; }

class SliderKeyTest : public testing::TestWithParam<SliderKeyCase> {};

// Right moves by one. PageUp and PageDown move by five, from 40 to 45 or 35.
TEST_P(SliderKeyTest, KeysMoveByLineAndPageStep) {
  const SliderKeyCase& c = GetParam();
  Slider slider;
  ASSERT_TRUE(slider.setValue(40));
  QTest::keyClick(&slider, c.key);
  EXPECT_EQ(slider.Value(), c.after) << c.key;
}

INSTANTIATE_TEST_SUITE_P(
    SliderTest, SliderKeyTest,
    testing::Values(SliderKeyCase{.name = "Right", .key = Qt::Key_Right, .after = 41},
                    SliderKeyCase{.name = "PageUp", .key = Qt::Key_PageUp, .after = 45},
                    SliderKeyCase{.name = "PageDown", .key = Qt::Key_PageDown, .after = 35}),
    rowName);

// -------------------------------------------------------- Shape and colours

struct ColourCase {
  // bgr has red in the low byte, green in the next and blue in the third. For example, 0x00336699
  // is red 0x99, green 0x66, blue 0x33.
  const char* name;
  quint32 bgr;  // as settings.game stores it
  QColor color;
};
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class ColourTest : public testing::TestWithParam<ColourCase> {};

// The conversion must work both ways, so a colour read from settings and written back keeps its
// number.
TEST_P(ColourTest, RedIsInTheLowByte) {
  const ColourCase& c = GetParam();
  EXPECT_EQ(colorFromBgr(c.bgr), c.color) << std::hex << c.bgr;
  EXPECT_EQ(bgrFromColor(c.color), c.bgr) << std::hex << c.bgr;
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ColourTest,
    testing::Values(ColourCase{.name = "Red", .bgr = 0x000000FF, .color = QColor(255, 0, 0)},
                    ColourCase{.name = "Green", .bgr = 0x0000FF00, .color = QColor(0, 255, 0)},
                    ColourCase{.name = "Blue", .bgr = 0x00FF0000, .color = QColor(0, 0, 255)},
                    ColourCase{
                        .name = "Mixed", .bgr = 0x00336699, .color = QColor(0x99, 0x66, 0x33)}),
    rowName);

// With a 60 by 30 box, the middle pixel (30, 15) shows the back colour 0x00336699 as RGB 99 66 33.
TEST(ShapeTest, PaintsItsBackColorInsideAnOutline) {
  Shape shape;
  shape.resize(60, 30);
  shape.setBackColor(0x00336699);
  const QImage image = shape.grab().toImage();
  EXPECT_EQ(image.pixelColor(30, 15), QColor(0x99, 0x66, 0x33));
  // The outline lies on the box's edge, away from the rounded corners.
  const QColor edge = image.pixelColor(30, 0);
  // The top edge's middle pixel must differ from the fill and not be transparent, so an outline is
  // drawn over the fill there.
  EXPECT_NE(edge, QColor(0x99, 0x66, 0x33));
  EXPECT_GT(edge.alpha(), 0);
}

// -------------------------------------------------------------- TabControl

TEST(TabControlTest, PagesLieBelowTheRowAndOnlyTheCurrentIsShown) {
  // Built with three pages and a tab row 35 pixels high. In a 300 by 200 control, each page gets
  // the rectangle from y 35 down, 300 wide and 200 - 35 = 165 high.
  auto window = std::make_unique<QWidget>();
  auto* tabs = new TabControl(3, 35, window.get());
  tabs->setGeometry(10, 10, 300, 200);
  for (int i = 0; i < 3; ++i) tabs->setTabCaption(i, QStringLiteral("Tab %1").arg(i));
  auto* onFirst = new TextBox(tabs->page(0));
  auto* onSecond = new TextBox(tabs->page(1));
  ASSERT_TRUE(showActive(*window));

  // Checks every page's geometry on each call and returns the pages that are visible. After any
  // page change, exactly one must be listed.
  auto shown = [&] {
    std::vector<int> pages;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(tabs->page(i)->geometry(), QRect(0, 35, 300, 165)) << i;
      if (tabs->page(i)->isVisible()) pages.push_back(i);
    }
    return pages;
  };
  // Whether a round of Tab presses through the window reaches the control.
  auto reachedByTab = [&](QWidget* target) {
    bool reached = false;
    for (int i = 0; i < 4; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached = reached || target->hasFocus();
    }
    return reached;
  };
  EXPECT_EQ(tabs->currentPage(), 0);
  EXPECT_EQ(shown(), std::vector<int>{0});
  // The tabs stand on the page frame: the bar ends where the pages begin.
  EXPECT_EQ(tabs->tabBar()->geometry().bottom() + 1, 35);
  EXPECT_GE(tabs->tabBar()->geometry().top(), 0);
  EXPECT_EQ(tabs->tabBar()->width(), 300);
  onFirst->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(onFirst->hasFocus());
  // Controls on a hidden page must stay out of the Tab chain, not just out of sight.
  EXPECT_FALSE(reachedByTab(onSecond)) << "a control on a hidden page took the focus";

  // A click on the second tab must switch pages just as setCurrentPage does.
  QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
  EXPECT_EQ(tabs->currentPage(), 1);
  EXPECT_EQ(shown(), std::vector<int>{1});
  EXPECT_TRUE(reachedByTab(onSecond));

  tabs->setCurrentPage(2);
  EXPECT_EQ(shown(), std::vector<int>{2});
  // Page 3 does not exist in a three-page control: the call leaves page 2 current, and page(3)
  // gives nullptr.
  tabs->setCurrentPage(3);
  EXPECT_EQ(tabs->currentPage(), 2);
  EXPECT_EQ(tabs->page(3), nullptr);
}

// ------------------------------------------------------------ CommonDialog

struct FilterCase {
  // A filter in the window's own syntax, description|patterns pairs with patterns split by ';',
  // and the Qt name filter it must become.
  const char* name;
  QString filter;
  QString qt;
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class ConvertFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(ConvertFilterTest, GivesQtSyntax) {
  EXPECT_EQ(convertFilter(GetParam().filter), GetParam().qt);
}

// The pairs become entries joined by ";;". Patterns lose their ';' and "*.*" turns into "*". A
// description with no patterns gets "(*)", and an empty description takes its patterns' text. ";;"
// inside a description shrinks to ";" and a line feed becomes a space, so Qt cannot split there.
// Patterns Qt cannot read, such as "*.(a)" or "*.bä", are dropped.
INSTANTIATE_TEST_SUITE_P(
    Filters, ConvertFilterTest,
    testing::Values(
        FilterCase{"Music", "Musikdateien (*.mp3;*.wav)|*.mp3;*.wav|Alle Dateien|*.*",
                   "Musikdateien (*.mp3;*.wav) (*.mp3 *.wav);;Alle Dateien (*)"},
        FilterCase{"Pictures", "Bilder|*.bmp;*.jpg;*.gif", "Bilder (*.bmp *.jpg *.gif)"},
        FilterCase{"DescriptionWithParentheses", "Texte (Klartext)|*.txt",
                   "Texte (Klartext) (*.txt)"},
        FilterCase{"Empty", "", ""}, FilterCase{"OnlySeparators", "|||", ""},
        FilterCase{"DescriptionWithoutPatterns", "a|", "a (*)"},
        FilterCase{"TrailingOddDescription", "Bilder|*.bmp|Alle", "Bilder (*.bmp);;Alle (*)"},
        FilterCase{"PatternsWithoutDescription", "|*.txt", "*.txt (*.txt)"},
        FilterCase{"BlanksAndEmptyPatterns", " Bilder | *.bmp ;; *.jpg ;", "Bilder (*.bmp *.jpg)"},
        FilterCase{"SeparatorsInsideDescription", "a;;b\nc|*.x", "a;b c (*.x)"},
        FilterCase{"PatternsQtCannotRead", "x|*.(a);*.b;*.bä", "x (*.b)"},
        FilterCase{"NoPatternQtCanRead", "x|(a)", "x (*)"}),
    rowName);

// Tries every string of up to four characters from a small alphabet of separators, brackets, line
// breaks, a NUL and a non-ASCII letter. Each non-empty result must split into entries with a
// readable pattern group.
TEST(ConvertFilterTest, NeverCrashesOnGarbageAndGivesEntriesQtCanRead) {
  ASSERT_TRUE(qtFilterEntry().isValid());
  const QString alphabet = QStringLiteral("|;*.() a\n\r;;\0ä");
  // Every string of up to four characters from the alphabet.
  std::vector<QString> inputs{QString()};
  for (int length = 1; length <= 4; ++length) {
    std::vector<QString> longer;
    for (const QString& s : inputs) {
      // inputs also holds every shorter string, so only those one character short of the current
      // length are extended. This keeps each string from being built twice.
      if (s.size() != length - 1) continue;
      for (QChar c : alphabet) longer.push_back(s + c);
    }
    inputs.insert(inputs.end(), longer.begin(), longer.end());
  }
  for (const QString& input : inputs) {
    const QString qt = convertFilter(input);
    // An empty result gives the dialog no filter, so there is nothing to check.
    if (qt.isEmpty()) continue;
    // Each entry Qt splits off must end in a pattern group Qt can read.
    for (const QString& entry : qt.split(QStringLiteral(";;"))) {
      const QRegularExpressionMatch m = qtFilterEntry().match(entry);
      // Group 2 of qtFilterEntry holds the patterns of the entry's last bracket group. It must
      // exist and hold more than blanks, or Qt would show an entry that matches nothing.
      EXPECT_TRUE(m.hasMatch() && !m.captured(2).trimmed().isEmpty()) << input.toStdString();
    }
  }
}

// A dialog answered with a choice, or cancelled.
struct AnswerCase {
  // Whether the scripted dialog returns a choice (true) or is cancelled (false).
  const char* name;
  bool chosen;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class CommonDialogTest : public testing::TestWithParam<AnswerCase> {};

// ShowColor returns true only on a choice and then stores it in Color. On cancel, Color keeps
// 0x00ABCDEF. Either way, the dialog opens on the current Color with the owner and title given.
TEST_P(CommonDialogTest, ShowColorTakesAChoiceAndKeepsColorOnCancel) {
  const std::optional<quint32> answer =
      GetParam().chosen ? std::optional<quint32>(0x00123456u) : std::nullopt;
  ScriptedDialogs dialogs;
  QWidget owner;
  CommonDialog cd(dialogs, &owner);
  cd.DialogTitle = "Farbe";
  cd.Color = 0x00ABCDEF;
  // ScriptedDialogs answers calls from this queue in order, so the answer must be queued before
  // ShowColor runs.
  dialogs.colors.push_back(answer);
  EXPECT_EQ(cd.ShowColor(), answer.has_value());
  EXPECT_EQ(cd.Color, answer.value_or(0x00ABCDEF));
  ASSERT_EQ(dialogs.calls.size(), 1);
  EXPECT_EQ(dialogs.calls[0].parent, &owner);
  EXPECT_EQ(dialogs.calls[0].title, "Farbe");
  EXPECT_EQ(dialogs.calls[0].initialColor, 0x00ABCDEFu);
}

// ShowOpen gives the dialog the Qt form of Filter, "Musik (*.mp3);;Alle Dateien (*)". Filter
// itself stays in the window's syntax for later calls. FileName changes only on a choice.
TEST_P(CommonDialogTest, ShowOpenConvertsTheFilterAndKeepsFileNameOnCancel) {
  const std::optional<QString> answer =
      GetParam().chosen ? std::optional<QString>("/tmp/x.mp3") : std::nullopt;
  ScriptedDialogs dialogs;
  QWidget owner;
  CommonDialog cd(dialogs, &owner);
  cd.DialogTitle = "Musik";
  cd.Filter = "Musik|*.mp3|Alle Dateien|*.*";
  cd.FileName = "/old.wav";
  dialogs.openFiles.push_back(answer);
  EXPECT_EQ(cd.ShowOpen(), answer.has_value());
  EXPECT_EQ(cd.FileName, answer.value_or("/old.wav"));
  ASSERT_EQ(dialogs.calls.size(), 1);
  EXPECT_EQ(dialogs.calls[0].parent, &owner);
  EXPECT_EQ(dialogs.calls[0].title, "Musik");
  EXPECT_EQ(dialogs.calls[0].text, "Musik (*.mp3);;Alle Dateien (*)");
  EXPECT_EQ(cd.Filter, "Musik|*.mp3|Alle Dateien|*.*") << "Filter stays in its own syntax";
}

INSTANTIATE_TEST_SUITE_P(Answers, CommonDialogTest,
                         testing::Values(AnswerCase{.name = "Chosen", .chosen = true},
                                         AnswerCase{.name = "Cancelled", .chosen = false}),
                         rowName);

// -------------------------------------------------------------- own pictures

// The pixels of a picture as red, green and blue, for comparing.
QImage rgb(const QImage& picture) { return picture.convertToFormat(QImage::Format_RGB32); }

// ownPicture must read the window's bitmaps to the same pixels as QImage's own BMP reader. A
// missing resource gives a null picture rather than an error.
TEST(OwnPictureTest, ShowsTheWindowsPicturesAsQtsOwnReaderDoes) {
  const QImage field = ownPicture(QStringLiteral(":/assets/field.bmp")).toImage();
  ASSERT_EQ(field.size(), QSize(1024, 768));
  EXPECT_EQ(rgb(field), rgb(QImage(QStringLiteral(":/assets/field.bmp"))));
  EXPECT_EQ(field.pixel(512, 384), qRgb(163, 10, 82)) << "the field";
  EXPECT_EQ(field.pixel(2, 384), qRgb(0, 0, 0)) << "the left rail";

  const QImage icon = ownPicture(QStringLiteral(":/assets/icon.bmp")).toImage();
  ASSERT_EQ(icon.size(), QSize(32, 32));
  EXPECT_EQ(rgb(icon), rgb(QImage(QStringLiteral(":/assets/icon.bmp"))));
  EXPECT_EQ(icon.pixel(8, 16), qRgb(32, 224, 0)) << "the green field";
  EXPECT_TRUE(ownPicture(QStringLiteral(":/assets/none.bmp")).isNull());
}

// A BMP as Qt writes it.
QByteArray bmpOf(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(picture.save(&buffer, "BMP"));
  return bytes;
}

// A 24-bit picture whose pixels differ by position, so rows or columns read in the wrong place
// show up in the comparison.
QImage colourful(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x * 40, y * 60, 200 - x * y));
  return picture;
}

// An 8-bit picture with a palette. Each pixel's index is (x * 37 + y * 11) % 256; for example,
// pixel (1, 1) takes index 48.
QImage withPalette(int width, int height) {
  QImage picture(width, height, QImage::Format_Indexed8);
  // A full palette, as the icon's: Qt writes fewer colours in fewer bits.
  QList<QRgb> palette;
  for (int i = 0; i < 256; ++i) palette.append(qRgb(i, 255 - i, (i * 7) % 256));
  picture.setColorTable(palette);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, uint((x * 37 + y * 11) % 256));
  return picture;
}

// Row lengths that need padding to four bytes, and ones that need none.
TEST(OwnPictureTest, ReadsRowsOfEveryLengthAsQtDoes) {
  // BMP rows are padded to four bytes. At 24 bits, width 1 gives 3 bytes padded to 4, while width
  // 4 gives 12 and needs none. At 8 bits, width 5 needs 3 bytes of padding and width 8 none.
  for (const QImage& picture :
       {colourful(1, 1), colourful(3, 2), colourful(4, 3), colourful(5, 7), withPalette(1, 1),
        withPalette(5, 3), withPalette(8, 2), withPalette(7, 7)}) {
    const QByteArray bytes = bmpOf(picture);
    // Byte 28 of a BMP is the low byte of the bits-per-pixel field. Both kinds must be written as
    // 8 or 24 bits, the only kinds this test means to read.
    ASSERT_EQ(int(bytes[28]), picture.depth() == 8 ? 8 : 24) << "bits a pixel as written";
    const QImage read = uncompressedBitmap(bytes);
    ASSERT_FALSE(read.isNull()) << picture.width() << "x" << picture.height();
    EXPECT_EQ(rgb(read), rgb(picture)) << picture.width() << "x" << picture.height();
    // Also compared with Qt's own reader on the same bytes, so the two readers agree on the
    // written file.
    EXPECT_EQ(rgb(read), rgb(QImage::fromData(bytes, "BMP")));
  }
}

// spoil changes one thing in a valid BMP that uncompressedBitmap must then refuse.
struct BadBitmap {
  const char* name;
  std::function<void(QByteArray&)> spoil;
};
void PrintTo(const BadBitmap& c, std::ostream* os) { *os << c.name; }

// BMP header fields are little-endian 32-bit numbers. This writes value at the given byte offset
// in that order.
void put32(QByteArray& bytes, int at, qint32 value) {
  qToLittleEndian(value, reinterpret_cast<uchar*>(bytes.data()) + at);
}

class OwnPictureRefusesTest : public testing::TestWithParam<BadBitmap> {};

// Anything but what the generator writes gives no picture, and reads nothing
// outside the file.
TEST_P(OwnPictureRefusesTest, GivesNoPicture) {
  // Each spoiling is applied to both a 24-bit and an 8-bit file, as the two are read along
  // different paths.
  for (const QImage& picture : {colourful(5, 3), withPalette(5, 3)}) {
    QByteArray bytes = bmpOf(picture);
    GetParam().spoil(bytes);
    EXPECT_TRUE(uncompressedBitmap(bytes).isNull()) << picture.depth() << " bits";
  }
}

// The offsets follow the BMP header: 10 is where the pixels start, 18 the width, 22 the height
// (negative means rows run top-down), 28 the bits per pixel, and 30 the compression. 40 bytes cut
// the header short, and chopping one byte shortens the last row.
INSTANTIATE_TEST_SUITE_P(
    Files, OwnPictureRefusesTest,
    testing::Values(BadBitmap{"Empty", [](QByteArray& b) { b.clear(); }},
                    BadBitmap{"NoBitmap", [](QByteArray& b) { b[0] = 'P'; }},
                    BadBitmap{"HeaderCut", [](QByteArray& b) { b.truncate(40); }},
                    BadBitmap{"LastRowCut", [](QByteArray& b) { b.chop(1); }},
                    BadBitmap{"Compressed", [](QByteArray& b) { put32(b, 30, 1); }},
                    BadBitmap{"TopDown", [](QByteArray& b) { put32(b, 22, -3); }},
                    BadBitmap{"NoWidth", [](QByteArray& b) { put32(b, 18, 0); }},
                    BadBitmap{"HugeWidth", [](QByteArray& b) { put32(b, 18, 0x7fffffff); }},
                    BadBitmap{"PixelsBeyondTheEnd",
                              [](QByteArray& b) { put32(b, 10, 0x7ffffff0); }},
                    BadBitmap{"SixteenBits", [](QByteArray& b) { b[28] = 16; }}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
