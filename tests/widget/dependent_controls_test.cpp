// The controls page follows its choices: the network box shows its hint and
// locks player 2's mode list, and each mode list shows that player's key
// lists exactly while keyboard control is chosen.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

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

// Key codes of the fixture: A and D for player 1, the arrows for player 2.
constexpr int kP1Left = 30, kP1Right = 32, kP2Left = 203, kP2Right = 205;

struct Stored {
  QString player1Mode = "1";
  QString player2Mode = "2";
  QString network = "0";
};

QStringList settingsLines(const Stored& s) {
  return validSettings({{Line::Player1Mode, s.player1Mode},
                        {Line::Player1Left, QString::number(kP1Left)},
                        {Line::Player1Right, QString::number(kP1Right)},
                        {Line::Player2Mode, s.player2Mode},
                        {Line::Player2Left, QString::number(kP2Left)},
                        {Line::Player2Right, QString::number(kP2Right)},
                        {Line::Network, s.network}});
}

struct Window {
  explicit Window(const Stored& stored = {}) {
    folder.write(kSettings, settingsLines(stored));
    form = openWindow(folder, dialogs);
  }

  bool showControlsPage() {
    form->SSTab->setCurrentPage(2);
    return showActive(*form);
  }

  // On the box itself: Qt's check box takes clicks on its box and caption only.
  void clickNetwork() {
    QWidget* box = form->chknetgame;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
  }

  // Shown as far as the window is concerned: the tab page may be hidden.
  static bool shown(QWidget* control) { return !control->isHidden(); }

  bool player1KeysShown() const { return shown(form->cbotastelsp1) && shown(form->cbotastersp1); }
  bool player1KeysHidden() const {
    return !shown(form->cbotastelsp1) && !shown(form->cbotastersp1);
  }
  bool player2KeysShown() const { return shown(form->cbotastelsp2) && shown(form->cbotastersp2); }
  bool player2KeysHidden() const {
    return !shown(form->cbotastelsp2) && !shown(form->cbotastersp2);
  }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
  std::unique_ptr<Form1> form;
};

// ---------------------------------------------------------------- network

struct NetworkCase {
  const char* name;
  int value;
  bool hintShown;
  bool player2ModeEnabled;
};
void PrintTo(const NetworkCase& c, std::ostream* os) { *os << c.name; }

const NetworkCase kNetwork[] = {
    {"Clear", 0, false, true},
    {"Set", 1, true, false},
    {"Grey", 2, true, true},
};

class NetworkPlayTest : public testing::TestWithParam<NetworkCase> {};

TEST_P(NetworkPlayTest, LoadedValueDecidesHintAndPlayer2Lock) {
  const NetworkCase c = GetParam();
  Window w({.network = QString::number(c.value)});
  EXPECT_EQ(w.form->chknetgame->Value(), c.value);
  EXPECT_EQ(Window::shown(w.form->Label10), c.hintShown);
  EXPECT_EQ(w.form->cbosp2man->isEnabled(), c.player2ModeEnabled);
}

TEST_P(NetworkPlayTest, ValueSetFromCodeDecidesHintAndPlayer2Lock) {
  const NetworkCase c = GetParam();
  // Start from each other value, so that every change is seen.
  for (int from = 0; from <= 2; ++from) {
    if (from == c.value) continue;
    Window w({.network = QString::number(from)});
    ASSERT_TRUE(w.form->chknetgame->setValue(c.value));
    EXPECT_EQ(Window::shown(w.form->Label10), c.hintShown) << "from " << from;
    EXPECT_EQ(w.form->cbosp2man->isEnabled(), c.player2ModeEnabled) << "from " << from;
  }
}

INSTANTIATE_TEST_SUITE_P(Values, NetworkPlayTest, testing::ValuesIn(kNetwork),
                         [](const testing::TestParamInfo<NetworkCase>& tested) {
                           return tested.param.name;
                         });

TEST(NetworkPlayClickTest, PlayersClicksSetAndClearTheBox) {
  Window w;
  ASSERT_TRUE(w.showControlsPage());
  w.clickNetwork();
  ASSERT_EQ(w.form->chknetgame->Value(), 1);
  EXPECT_TRUE(w.form->Label10->isVisible());
  EXPECT_FALSE(w.form->cbosp2man->isEnabled());
  w.clickNetwork();
  ASSERT_EQ(w.form->chknetgame->Value(), 0);
  EXPECT_FALSE(w.form->Label10->isVisible());
  EXPECT_TRUE(w.form->cbosp2man->isEnabled());
}

TEST(NetworkPlayClickTest, Player2OnKeyboardKeepsItsKeyListsWhileLocked) {
  Window w({.player1Mode = "0", .player2Mode = "1"});
  ASSERT_TRUE(w.showControlsPage());
  ASSERT_TRUE(w.player2KeysShown());
  const int left = w.form->cbotastelsp2->ListIndex();
  const int right = w.form->cbotastersp2->ListIndex();

  w.clickNetwork();

  ASSERT_FALSE(w.form->cbosp2man->isEnabled());
  EXPECT_EQ(w.form->cbosp2man->ListIndex(), 1) << "the lock changed player 2's mode";
  EXPECT_TRUE(w.form->cbotastelsp2->isVisible());
  EXPECT_TRUE(w.form->cbotastersp2->isVisible());
  EXPECT_TRUE(w.form->cbotastelsp2->isEnabled());
  EXPECT_TRUE(w.form->cbotastersp2->isEnabled());
  EXPECT_EQ(w.form->cbotastelsp2->ListIndex(), left);
  EXPECT_EQ(w.form->cbotastersp2->ListIndex(), right);

  // Still usable: the player picks another key while the mode list is locked.
  w.form->cbotastelsp2->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(w.form->cbotastelsp2, Qt::Key_Down);
  EXPECT_EQ(w.form->cbotastelsp2->ListIndex(), left + 1);
}

// ------------------------------------------------------------- key lists

struct LoadedModesCase {
  const char* name;
  const char* player1Mode;
  const char* player2Mode;
  bool player1Keys;
  bool player2Keys;
};
void PrintTo(const LoadedModesCase& c, std::ostream* os) { *os << c.name; }

class StoredModesTest : public testing::TestWithParam<LoadedModesCase> {};

TEST_P(StoredModesTest, KeyListsMatchTheStoredModes) {
  const LoadedModesCase c = GetParam();
  Window w({.player1Mode = c.player1Mode, .player2Mode = c.player2Mode});
  EXPECT_EQ(w.player1KeysShown(), c.player1Keys);
  EXPECT_EQ(w.player1KeysHidden(), !c.player1Keys);
  EXPECT_EQ(w.player2KeysShown(), c.player2Keys);
  EXPECT_EQ(w.player2KeysHidden(), !c.player2Keys);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, StoredModesTest,
    testing::Values(LoadedModesCase{"KeyboardAndMouse", "1", "2", true, false},
                    LoadedModesCase{"MouseAndKeyboard", "2", "1", false, true},
                    LoadedModesCase{"BothKeyboard", "1", "1", true, true},
                    LoadedModesCase{"ComputerAndNoSelection", "0", "-1", false, false},
                    LoadedModesCase{"ModesUnreadable", "", "x", false, false}),
    [](const testing::TestParamInfo<LoadedModesCase>& tested) { return tested.param.name; });

struct ModeCase {
  const char* name;
  int mode;  // -1: no selection
  bool keys;
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class ModeListKeysTest : public testing::TestWithParam<ModeCase> {};

// Each player's lists, from shown and from hidden, so every change is seen.
TEST_P(ModeListKeysTest, SelectingFromCodeShowsTheKeyListsExactlyForKeyboard) {
  const ModeCase c = GetParam();
  for (const char* start : {"1", "2"}) {
    Window w({.player1Mode = start, .player2Mode = start});
    ASSERT_TRUE(w.form->cbosp1man->setListIndex(c.mode));
    EXPECT_EQ(w.player1KeysShown(), c.keys) << "from " << start;
    EXPECT_EQ(w.player1KeysHidden(), !c.keys) << "from " << start;
    EXPECT_EQ(w.player2KeysShown(), std::string(start) == "1") << "player 2 must not follow";
    ASSERT_TRUE(w.form->cbosp2man->setListIndex(c.mode));
    EXPECT_EQ(w.player2KeysShown(), c.keys) << "from " << start;
    EXPECT_EQ(w.player2KeysHidden(), !c.keys) << "from " << start;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeListKeysTest,
                         testing::Values(ModeCase{"Computer", 0, false},
                                         ModeCase{"Keyboard", 1, true}, ModeCase{"Mouse", 2, false},
                                         ModeCase{"NoSelection", -1, false}),
                         [](const testing::TestParamInfo<ModeCase>& tested) {
                           return tested.param.name;
                         });

TEST(ModeListPlayerTest, ChoosingWithTheKeyboardOfTheListFollowsToo) {
  Window w({.player1Mode = "0", .player2Mode = "2"});
  ASSERT_TRUE(w.showControlsPage());
  w.form->cbosp1man->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(w.form->cbosp1man, Qt::Key_Down);
  ASSERT_EQ(w.form->cbosp1man->ListIndex(), 1);
  EXPECT_TRUE(w.form->cbotastelsp1->isVisible());
  EXPECT_TRUE(w.form->cbotastersp1->isVisible());
  QTest::keyClick(w.form->cbosp1man, Qt::Key_Down);
  ASSERT_EQ(w.form->cbosp1man->ListIndex(), 2);
  EXPECT_FALSE(w.form->cbotastelsp1->isVisible());
  EXPECT_FALSE(w.form->cbotastersp1->isVisible());
}

TEST(HiddenKeyListsTest, KeepEntriesAndSelectionAndAreStillSaved) {
  Window w({.player1Mode = "1", .player2Mode = "1"});
  ASSERT_TRUE(w.showControlsPage());
  ComboBox* lists[] = {w.form->cbotastelsp1, w.form->cbotastersp1, w.form->cbotastelsp2,
                       w.form->cbotastersp2};
  const int codes[] = {kP1Left, kP1Right, kP2Left, kP2Right};
  int counts[4], positions[4];
  for (int k = 0; k < 4; ++k) {
    counts[k] = lists[k]->ListCount();
    positions[k] = lists[k]->ListIndex();
    ASSERT_EQ(lists[k]->ItemData(positions[k]), codes[k]) << "fixture key " << k;
  }

  ASSERT_TRUE(w.form->cbosp1man->setListIndex(0));
  ASSERT_TRUE(w.form->cbosp2man->setListIndex(-1));
  ASSERT_TRUE(w.player1KeysHidden());
  ASSERT_TRUE(w.player2KeysHidden());
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(lists[k]->ListCount(), counts[k]) << "list " << k;
    EXPECT_EQ(lists[k]->ListIndex(), positions[k]) << "list " << k;
  }

  QTest::mouseClick(w.form->cmdübernehmen, Qt::LeftButton);
  ASSERT_TRUE(w.dialogs.messages().isEmpty());
  const QStringList saved = w.folder.lines(kSettings);
  ASSERT_EQ(saved.size(), 20);
  EXPECT_EQ(saved[lineIndex(Line::Player1Mode)], "0");
  EXPECT_EQ(saved[lineIndex(Line::Player1Left)], QString::number(kP1Left));
  EXPECT_EQ(saved[lineIndex(Line::Player1Right)], QString::number(kP1Right));
  EXPECT_EQ(saved[lineIndex(Line::Player2Mode)], "-1");
  EXPECT_EQ(saved[lineIndex(Line::Player2Left)], QString::number(kP2Left));
  EXPECT_EQ(saved[lineIndex(Line::Player2Right)], QString::number(kP2Right));
}

}  // namespace
