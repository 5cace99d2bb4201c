// The controls page follows its choices: the network box shows its hint and
// locks player 2's mode list, and each mode list shows that player's key
// lists exactly while keyboard control is chosen.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "settings/settingsrecord.h"
#include "windowfixture.h"

using settings::Line;
using settings::lineIndex;

namespace {

// Key codes of the fixture: A and D for player 1, the arrows for player 2.
constexpr int kP1Left = 30, kP1Right = 32, kP2Left = 203, kP2Right = 205;

// Stored holds the values that a settings record carries for the controls page. The defaults put
// player 1 at position 1, where the key lists show, player 2 at position 2, and the network box
// clear. Each test names only the fields it changes, as in settingsLines({.network = "1"}).
struct Stored {
  QString player1Mode = "1";
  QString player2Mode = "2";
  QString network = "0";
};

QStringList settingsLines(const Stored& s) {
  // The modes and the network value go into the record as text exactly as given, even "" or "x".
  // The four key lines always hold the fixture's codes, so that key-list selections can be checked
  // against kP1Left and the other codes.
  return validSettings({{Line::Player1Mode, s.player1Mode},
                        {Line::Player1Left, QString::number(kP1Left)},
                        {Line::Player1Right, QString::number(kP1Right)},
                        {Line::Player2Mode, s.player2Mode},
                        {Line::Player2Left, QString::number(kP2Left)},
                        {Line::Player2Right, QString::number(kP2Right)},
                        {Line::Network, s.network}});
}

bool showControlsPage(Form1& f) {
  // The page must be the current one before clicks and key presses can reach its controls, and
  // before isVisible can be true for anything on it. The result of showActive is returned so that
  // callers can stop with ASSERT_TRUE when the window could not be shown.
  f.SSTab->setCurrentPage(2);
  return showActive(f);
}

// On the box itself: Qt's check box takes clicks on its box and caption only.
void clickNetwork(Form1& f) {
  QWidget* box = f.chknetgame;
  // The point lies half the widget's height in from its left and top edges. That is inside the
  // square at the widget's left end, where the box is drawn.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

// Shown as far as the window is concerned: the tab page may be hidden.
bool shown(const QWidget* control) { return !control->isHidden(); }

// Each pair of key lists is tested as a pair. A pair with one list shown and the other hidden
// fails both the Shown and the Hidden check, so asserting Shown == x together with Hidden == !x
// catches a half-updated pair.
bool player1KeysShown(const Form1& f) { return shown(f.cbotastelsp1) && shown(f.cbotastersp1); }
bool player1KeysHidden(const Form1& f) { return !shown(f.cbotastelsp1) && !shown(f.cbotastersp1); }
bool player2KeysShown(const Form1& f) { return shown(f.cbotastelsp2) && shown(f.cbotastersp2); }
bool player2KeysHidden(const Form1& f) { return !shown(f.cbotastelsp2) && !shown(f.cbotastersp2); }

// ---------------------------------------------------------------- network

struct NetworkCase {
  const char* name;
  int value;
  bool hintShown;
  bool player2ModeEnabled;
};
void PrintTo(const NetworkCase& c, std::ostream* os) { *os << c.name; }

// Any value other than 0 shows the hint, but only 1 locks player 2's mode list. The grey value 2
// shows the hint and leaves the list usable.
const NetworkCase kNetwork[] = {
    {.name = "Clear", .value = 0, .hintShown = false, .player2ModeEnabled = true},
    {.name = "Set", .value = 1, .hintShown = true, .player2ModeEnabled = false},
    {.name = "Grey", .value = 2, .hintShown = true, .player2ModeEnabled = true},
};

using NetworkPlayTest = WindowTestWith<NetworkCase>;

// After the load, the test saves and checks that the network line is written back as it was
// loaded. This includes 2, so the third state survives a save.
TEST_P(NetworkPlayTest, LoadedValueDecidesHintAndPlayer2Lock) {
  const NetworkCase& c = GetParam();
  writeSettings(settingsLines({.network = QString::number(c.value)}));
  Form1& f = open();
  EXPECT_TRUE(dialogs.messages().isEmpty()) << "no message for a settings value";
  EXPECT_EQ(f.chknetgame->Value(), c.value);
  EXPECT_EQ(shown(f.Label10), c.hintShown);
  EXPECT_EQ(f.cbosp2man->isEnabled(), c.player2ModeEnabled);
  ASSERT_TRUE(f.speichern());
  EXPECT_EQ(savedSettings()[lineIndex(Line::Network)], QString::number(c.value));
}

TEST_P(NetworkPlayTest, ValueSetFromCodeDecidesHintAndPlayer2Lock) {
  const NetworkCase& c = GetParam();
  // Start from each other value, so that every change is seen.
  for (int from = 0; from <= 2; ++from) {
    // Setting the value the box already holds would be no change. Each start is therefore one of
    // the other two values, so each target value is reached by a real change from both of them.
    if (from == c.value) continue;
    writeSettings(settingsLines({.network = QString::number(from)}));
    Form1& f = open();
    ASSERT_TRUE(f.chknetgame->setValue(c.value));
    EXPECT_EQ(shown(f.Label10), c.hintShown) << "from " << from;
    EXPECT_EQ(f.cbosp2man->isEnabled(), c.player2ModeEnabled) << "from " << from;
  }
}

INSTANTIATE_TEST_SUITE_P(Values, NetworkPlayTest, testing::ValuesIn(kNetwork), rowName);

using NetworkPlayClickTest = WindowTest;

// The default record has the network box clear (0). The first click must therefore set the box to
// 1 and the second clear it again.
TEST_F(NetworkPlayClickTest, PlayersClicksSetAndClearTheBox) {
  writeSettings(settingsLines({}));
  Form1& f = open();
  ASSERT_TRUE(showControlsPage(f));
  clickNetwork(f);
  ASSERT_EQ(f.chknetgame->Value(), 1);
  // Here isVisible is used rather than shown(), because the controls page is the current one and
  // the whole chain of parent widgets is shown.
  EXPECT_TRUE(f.Label10->isVisible());
  EXPECT_FALSE(f.cbosp2man->isEnabled());
  clickNetwork(f);
  ASSERT_EQ(f.chknetgame->Value(), 0);
  EXPECT_FALSE(f.Label10->isVisible());
  EXPECT_TRUE(f.cbosp2man->isEnabled());
}

TEST_F(NetworkPlayClickTest, Player2OnKeyboardKeepsItsKeyListsWhileLocked) {
  // Player 1 on mode 0 has no key lists shown, so only player 2's lists are in play. Player 2 on
  // mode 1 starts with its key lists shown.
  writeSettings(settingsLines({.player1Mode = "0", .player2Mode = "1"}));
  Form1& f = open();
  ASSERT_TRUE(showControlsPage(f));
  ASSERT_TRUE(player2KeysShown(f));
  const int left = f.cbotastelsp2->ListIndex();
  const int right = f.cbotastersp2->ListIndex();

  clickNetwork(f);

  ASSERT_FALSE(f.cbosp2man->isEnabled());
  // The lock disables player 2's mode list but must keep its selection at 1. Otherwise the key
  // lists would hide along with it.
  EXPECT_EQ(f.cbosp2man->ListIndex(), 1) << "the lock changed player 2's mode";
  EXPECT_TRUE(f.cbotastelsp2->isVisible());
  EXPECT_TRUE(f.cbotastersp2->isVisible());
  EXPECT_TRUE(f.cbotastelsp2->isEnabled());
  EXPECT_TRUE(f.cbotastersp2->isEnabled());
  EXPECT_EQ(f.cbotastelsp2->ListIndex(), left);
  EXPECT_EQ(f.cbotastersp2->ListIndex(), right);

  // Still usable: the player picks another key while the mode list is locked.
  f.cbotastelsp2->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(f.cbotastelsp2, Qt::Key_Down);
  // Key_Down on the focused list moves its selection one entry further. This expects the fixture's
  // left key not to be the last entry of the list.
  EXPECT_EQ(f.cbotastelsp2->ListIndex(), left + 1);
}

// ------------------------------------------------------------- key lists

// Each player's stored mode: the list's position, and the key lists shown
// exactly for keyboard control (position 1).
struct StoredModesCase {
  const char* name;
  const char* player1Mode;  // as stored
  const char* player2Mode;
  int player1Position;  // as the mode list takes it
  int player2Position;
  bool player1Keys;
  bool player2Keys;
};
void PrintTo(const StoredModesCase& c, std::ostream* os) { *os << c.name; }

// The table covers each mode on either side, both players on the keyboard, and a stored "-1". The
// "-1" stays as no selection instead of becoming the computer. Key lists show only where the
// position is 1.
const StoredModesCase kStoredModes[] = {
    {.name = "KeyboardAndMouse",
     .player1Mode = "1",
     .player2Mode = "2",
     .player1Position = 1,
     .player2Position = 2,
     .player1Keys = true,
     .player2Keys = false},
    {.name = "MouseAndKeyboard",
     .player1Mode = "2",
     .player2Mode = "1",
     .player1Position = 2,
     .player2Position = 1,
     .player1Keys = false,
     .player2Keys = true},
    {.name = "KeyboardAndComputer",
     .player1Mode = "1",
     .player2Mode = "0",
     .player1Position = 1,
     .player2Position = 0,
     .player1Keys = true,
     .player2Keys = false},
    {.name = "ComputerAndMouse",
     .player1Mode = "0",
     .player2Mode = "2",
     .player1Position = 0,
     .player2Position = 2,
     .player1Keys = false,
     .player2Keys = false},
    {.name = "BothKeyboard",
     .player1Mode = "1",
     .player2Mode = "1",
     .player1Position = 1,
     .player2Position = 1,
     .player1Keys = true,
     .player2Keys = true},
    {.name = "ComputerAndNoSelection",
     .player1Mode = "0",
     .player2Mode = "-1",
     .player1Position = 0,
     .player2Position = -1,
     .player1Keys = false,
     .player2Keys = false},
    // What cannot be read gives the computer.
    {.name = "ModesUnreadable",
     .player1Mode = "",
     .player2Mode = "x",
     .player1Position = 0,
     .player2Position = 0,
     .player1Keys = false,
     .player2Keys = false},
};

using StoredModesTest = WindowTestWith<StoredModesCase>;

TEST_P(StoredModesTest, KeyListsMatchTheStoredModes) {
  const StoredModesCase& c = GetParam();
  writeSettings(settingsLines({.player1Mode = c.player1Mode, .player2Mode = c.player2Mode}));
  Form1& f = open();
  // The positions are checked as well as the key lists, so a load that shows the right lists from
  // a wrong selection still fails.
  EXPECT_EQ(f.cbosp1man->ListIndex(), c.player1Position);
  EXPECT_EQ(f.cbosp2man->ListIndex(), c.player2Position);
  EXPECT_EQ(player1KeysShown(f), c.player1Keys);
  EXPECT_EQ(player1KeysHidden(f), !c.player1Keys);
  EXPECT_EQ(player2KeysShown(f), c.player2Keys);
  EXPECT_EQ(player2KeysHidden(f), !c.player2Keys);
}

INSTANTIATE_TEST_SUITE_P(Modes, StoredModesTest, testing::ValuesIn(kStoredModes), rowName);

struct ModeCase {
  const char* name;
  int mode;  // -1: no selection
  bool keys;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

using ModeListKeysTest = WindowTestWith<ModeCase>;

// Each player's lists, from shown and from hidden, so every change is seen.
TEST_P(ModeListKeysTest, SelectingFromCodeShowsTheKeyListsExactlyForKeyboard) {
  const ModeCase& c = GetParam();
  // Starting with "1" has every player's key lists shown, and starting with "2" has them hidden.
  // That way each target mode is reached from both states.
  for (const char* start : {"1", "2"}) {
    writeSettings(settingsLines({.player1Mode = start, .player2Mode = start}));
    Form1& f = open();
    ASSERT_TRUE(f.cbosp1man->setListIndex(c.mode));
    EXPECT_EQ(player1KeysShown(f), c.keys) << "from " << start;
    EXPECT_EQ(player1KeysHidden(f), !c.keys) << "from " << start;
    // Player 1's change must leave player 2 as loaded: its key lists are shown exactly when both
    // players started on "1".
    EXPECT_EQ(player2KeysShown(f), std::string(start) == "1") << "player 2 must not follow";
    ASSERT_TRUE(f.cbosp2man->setListIndex(c.mode));
    EXPECT_EQ(player2KeysShown(f), c.keys) << "from " << start;
    EXPECT_EQ(player2KeysHidden(f), !c.keys) << "from " << start;
  }
}

// A mode of -1 passes through setListIndex and clears the selection. It must hide the key lists
// just as the computer and mouse modes do.
INSTANTIATE_TEST_SUITE_P(Modes, ModeListKeysTest,
                         testing::Values(ModeCase{.name = "Computer", .mode = 0, .keys = false},
                                         ModeCase{.name = "Keyboard", .mode = 1, .keys = true},
                                         ModeCase{.name = "Mouse", .mode = 2, .keys = false},
                                         ModeCase{
                                             .name = "NoSelection", .mode = -1, .keys = false}),
                         rowName);

using ModeListPlayerTest = WindowTest;

TEST_F(ModeListPlayerTest, ChoosingWithTheKeyboardOfTheListFollowsToo) {
  // Player 1 starts at position 0, so the first Key_Down reaches the keyboard mode, which shows
  // its key lists. The second reaches position 2, which hides them again.
  writeSettings(settingsLines({.player1Mode = "0", .player2Mode = "2"}));
  Form1& f = open();
  ASSERT_TRUE(showControlsPage(f));
  f.cbosp1man->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(f.cbosp1man, Qt::Key_Down);
  ASSERT_EQ(f.cbosp1man->ListIndex(), 1);
  EXPECT_TRUE(f.cbotastelsp1->isVisible());
  EXPECT_TRUE(f.cbotastersp1->isVisible());
  QTest::keyClick(f.cbosp1man, Qt::Key_Down);
  ASSERT_EQ(f.cbosp1man->ListIndex(), 2);
  EXPECT_FALSE(f.cbotastelsp1->isVisible());
  EXPECT_FALSE(f.cbotastersp1->isVisible());
}

using HiddenKeyListsTest = WindowTest;

TEST_F(HiddenKeyListsTest, KeepEntriesAndSelectionAndAreStillSaved) {
  writeSettings(settingsLines({.player1Mode = "1", .player2Mode = "1"}));
  Form1& f = open();
  ASSERT_TRUE(showControlsPage(f));
  // The lists and their codes are kept in the same order, so index k pairs each list with the key
  // code the fixture stored for it.
  ComboBox* lists[] = {f.cbotastelsp1, f.cbotastersp1, f.cbotastelsp2, f.cbotastersp2};
  const int codes[] = {kP1Left, kP1Right, kP2Left, kP2Right};
  int counts[4], positions[4];
  for (int k = 0; k < 4; ++k) {
    counts[k] = lists[k]->ListCount();
    positions[k] = lists[k]->ListIndex();
    // The entry data at the selected position must be the stored key code. This confirms that the
    // load selected the stored key before the lists are hidden.
    ASSERT_EQ(lists[k]->ItemData(positions[k]), codes[k]) << "fixture key " << k;
  }

  // Player 1 is hidden through the computer mode and player 2 through no selection, so both ways
  // of hiding are checked.
  ASSERT_TRUE(f.cbosp1man->setListIndex(0));
  ASSERT_TRUE(f.cbosp2man->setListIndex(-1));
  ASSERT_TRUE(player1KeysHidden(f));
  ASSERT_TRUE(player2KeysHidden(f));
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(lists[k]->ListCount(), counts[k]) << "list " << k;
    EXPECT_EQ(lists[k]->ListIndex(), positions[k]) << "list " << k;
  }

  // The apply button is pressed with the mouse, so the save runs through the button's own click
  // handling rather than through a direct call.
  QTest::mouseClick(f.cmdübernehmen, Qt::LeftButton);
  ASSERT_TRUE(dialogs.messages().isEmpty());
  const QStringList saved = savedSettings();
  // Every later check indexes the saved record through lineIndex, so its length is checked first.
  ASSERT_EQ(saved.size(), 20);
  EXPECT_EQ(saved[lineIndex(Line::Player1Mode)], "0");
  EXPECT_EQ(saved[lineIndex(Line::Player1Left)], QString::number(kP1Left));
  EXPECT_EQ(saved[lineIndex(Line::Player1Right)], QString::number(kP1Right));
  // The no-selection state is saved as "-1", so it returns as no selection on the next load rather
  // than as the computer.
  EXPECT_EQ(saved[lineIndex(Line::Player2Mode)], "-1");
  EXPECT_EQ(saved[lineIndex(Line::Player2Left)], QString::number(kP2Left));
  EXPECT_EQ(saved[lineIndex(Line::Player2Right)], QString::number(kP2Right));
}

}  // namespace
