// The window answers mouse and keyboard as on the game's home platform: a
// tab click gives the tabbed control the focus, a check box or option takes
// a click anywhere in its box, the tabs fill their row, and Enter and Esc
// still press their buttons while a list has the focus. The window's type
// and title-bar buttons: window_layout_test.cpp.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <memory>

#include "dialog/form1.h"
#include "standingame.h"
#include "windowfixture.h"

namespace {

QWidget* control(Form1& f, const char* name) {
  return f.findChild<QWidget*>(QString::fromUtf8(name));
}

using ShownWindow = WindowTest;

// ------------------------------------------------------------ tab click, Enter

struct TabClickCase {
  const char* name;
  const char* focused;  // the control that has the focus before the click
  int focusedPage;      // the page it lies on (-1: the window itself)
  int clickedPage;
};

void PrintTo(const TabClickCase& c, std::ostream* os) { *os << c.name; }

using EnterAfterTabClick = WindowTestWith<TabClickCase>;

TEST_P(EnterAfterTabClick, StartsTheGame) {
  const TabClickCase& c = GetParam();
  StandInGame game(folder);
  Form1& f = openShown();
  if (c.focusedPage >= 0) f.SSTab->setCurrentPage(c.focusedPage);
  QWidget* before = control(f, c.focused);
  ASSERT_TRUE(before);
  before->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(before->hasFocus());

  QTabBar* tabs = f.SSTab->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(c.clickedPage).center());
  EXPECT_EQ(f.SSTab->currentPage(), c.clickedPage);
  EXPECT_EQ(QApplication::focusWidget(), tabs)
      << "focus on " << QApplication::focusWidget()->objectName().toStdString();

  QSignalSpy started(f.cmdstarten, &QPushButton::clicked);
  QSignalSpy saved(f.cmdübernehmen, &QPushButton::clicked);
  QSignalSpy update(f.cmdupdate, &QPushButton::clicked);
  QSignalSpy ended(f.cmdexit, &QPushButton::clicked);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(saved.count(), 0);
  EXPECT_EQ(update.count(), 0) << "the download page was opened";
  EXPECT_EQ(ended.count(), 0);
  EXPECT_TRUE(game.started(10000));
  EXPECT_TRUE(f.hasEnded());
}

INSTANTIATE_TEST_SUITE_P(Tabs, EnterAfterTabClick,
                         testing::Values(
                             // Hiding the page would hand the focus on to the next control in tab
                             // order: "Auf Updates prüfen", "Übernehmen".
                             TabClickCase{.name = "FromExtrasToMusic",
                                          .focused = "chkextras",
                                          .focusedPage = 0,
                                          .clickedPage = 3},
                             TabClickCase{.name = "FromSpeedFieldToDisplay",
                                          .focused = "txtgeschw",
                                          .focusedPage = 0,
                                          .clickedPage = 1},
                             TabClickCase{.name = "FromMissesFieldToControls",
                                          .focused = "txtmaxp",
                                          .focusedPage = 0,
                                          .clickedPage = 2},
                             TabClickCase{.name = "FromMusicListToGeneral",
                                          .focused = "lstmusik",
                                          .focusedPage = 3,
                                          .clickedPage = 0},
                             TabClickCase{.name = "FromApplyButtonToMusic",
                                          .focused = "cmdübernehmen",
                                          .focusedPage = -1,
                                          .clickedPage = 3},
                             TabClickCase{.name = "FromUpdateButtonToTheSamePage",
                                          .focused = "cmdupdate",
                                          .focusedPage = -1,
                                          .clickedPage = 0}),
                         rowName);

TEST_F(ShownWindow, ATabClickCorrectsTheNumberFieldLeft) {
  Form1& f = openShown();
  f.txtgeschw->setFocus(Qt::MouseFocusReason);
  f.txtgeschw->selectAll();
  QTest::keyClicks(f.txtgeschw, "50");
  QTabBar* tabs = f.SSTab->tabBar();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
  EXPECT_EQ(f.txtgeschw->Text(), "20");
}

// ----------------------------------------------------------- the tabs' height

TEST_F(ShownWindow, TabsFillTheirRowOf520Twips) {
  Form1& f = openShown();
  QTabBar* tabs = f.SSTab->tabBar();
  EXPECT_EQ(tabs->geometry(), QRect(0, 0, f.SSTab->width(), 35));
  for (int page = 0; page < 4; ++page) {
    EXPECT_EQ(tabs->tabRect(page).top(), 0) << page;
    EXPECT_EQ(tabs->tabRect(page).height(), 35) << page;
  }
  // The top strip of the row takes a click too.
  for (int page : {3, 1, 2, 0}) {
    const QRect tab = tabs->tabRect(page);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, QPoint(tab.center().x(), tab.top() + 2));
    EXPECT_EQ(f.SSTab->currentPage(), page);
  }
}

// ---------------------------------------------------- clicks on the whole box

struct BoxClickCase {
  const char* name;
  const char* control;
  int page;
  bool option;
};

void PrintTo(const BoxClickCase& c, std::ostream* os) { *os << c.name; }

using ClickAnywhereInTheBox = WindowTestWith<BoxClickCase>;

TEST_P(ClickAnywhereInTheBox, TogglesOrSelects) {
  const BoxClickCase& c = GetParam();
  Form1& f = openShown();
  f.SSTab->setCurrentPage(c.page);
  auto* button = qobject_cast<QAbstractButton*>(control(f, c.control));
  ASSERT_TRUE(button);
  const QRect box = button->rect();
  // The right part of the box, far beyond the caption, and its corners.
  const QPoint points[] = {QPoint(box.right() - 1, box.center().y()), box.bottomRight(),
                           box.topRight()};
  for (const QPoint& at : points) {
    if (c.option) {
      f.opthintergrund[0]->setChecked(true);
      QTest::mouseClick(button, Qt::LeftButton, {}, at);
      EXPECT_TRUE(button->isChecked()) << at.x() << "," << at.y();
      EXPECT_FALSE(f.opthintergrund[0]->isChecked());
    } else {
      auto* check = static_cast<CheckBox*>(button);
      const int before = check->Value();
      QSignalSpy clicks(check, &CheckBox::Click);
      QTest::mouseClick(button, Qt::LeftButton, {}, at);
      EXPECT_EQ(check->Value(), before == 1 ? 0 : 1) << at.x() << "," << at.y();
      EXPECT_EQ(clicks.count(), 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ClickAnywhereInTheBox,
    testing::Values(
        BoxClickCase{.name = "Extras", .control = "chkextras", .page = 0, .option = false},
        BoxClickCase{.name = "AutoStart", .control = "Check3", .page = 0, .option = false},
        BoxClickCase{.name = "NetworkGame", .control = "chknetgame", .page = 2, .option = false},
        BoxClickCase{.name = "Stereo", .control = "Check1", .page = 3, .option = false},
        BoxClickCase{
            .name = "FixedColour", .control = "opthintergrund(1)", .page = 1, .option = true},
        BoxClickCase{
            .name = "FixedPicture", .control = "opthintergrund(2)", .page = 1, .option = true}),
    rowName);

TEST_F(ShownWindow, AClickBesideTheBoxDoesNothing) {
  Form1& f = openShown();
  const int before = f.chkextras->Value();
  // Just right of the box, on the page. Clicked through the window, so that
  // Qt finds the widget under the point, as for a player's click.
  const QPoint beside = f.chkextras->geometry().topRight() + QPoint(3, 5);
  QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {},
                    f.chkextras->parentWidget()->mapTo(&f, beside));
  EXPECT_EQ(f.chkextras->Value(), before);
}

// -------------------------------------------------------------- Enter and Esc

struct KeyCase {
  const char* name;
  Qt::Key key;
  bool starts;  // else it ends the program without starting the game
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

using DefaultAndCancelKeys = WindowTestWith<KeyCase>;

TEST_P(DefaultAndCancelKeys, StillPressTheirButtons) {
  StandInGame game(folder);
  Form1& f = openShown();
  f.cboki->setFocus(Qt::TabFocusReason);
  QSignalSpy started(f.cmdstarten, &QPushButton::clicked);
  QTest::keyClick(f.cboki, GetParam().key);
  EXPECT_EQ(started.count(), GetParam().starts ? 1 : 0);
  EXPECT_TRUE(f.hasEnded());
  EXPECT_EQ(game.started(GetParam().starts ? 10000 : 300), GetParam().starts);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DefaultAndCancelKeys,
    testing::Values(KeyCase{.name = "Enter", .key = Qt::Key_Return, .starts = true},
                    KeyCase{.name = "KeypadEnter", .key = Qt::Key_Enter, .starts = true},
                    KeyCase{.name = "Esc", .key = Qt::Key_Escape, .starts = false}),
    rowName);

}  // namespace
