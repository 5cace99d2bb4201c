// The window as drawn: its controls, its type and title-bar buttons, the tab
// order, and what Enter and Esc press. Each control's place and look:
// layout_facts_test.cpp.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include "settings/settingsrecord.h"
#include "windowfixture.h"

using settings::Line;
using settings::lineIndex;

using WindowLayout = WindowTest;

// Each test writes validSettings() through writeSettings before open(), so the window is built
// from a known settings record.
TEST_F(WindowLayout, EveryNamedControlExistsOnce) {
  writeSettings(validSettings());
  Form1& f = open();
  const char* names[] = {"heading",
                         "SSTab",
                         "cmdupdate",
                         "cmdstarten",
                         "cmdübernehmen",
                         "cmdexit",
                         "lblbegeschw",
                         "txtgeschw",
                         "lblbeki",
                         "cboki",
                         "lblbefehler",
                         "txtmaxp",
                         "lblbesprache",
                         "cbosprache",
                         "chkextras",
                         "Check3",
                         "lblbeauflösung",
                         "cboauflösung",
                         "cbobild",
                         "frahintergrund",
                         "opthintergrund(0)",
                         "opthintergrund(1)",
                         "cmdfarbwähler",
                         "shpfarbe",
                         "opthintergrund(2)",
                         "cmdbildwählen",
                         "txtbildpfad",
                         "cbosp2man",
                         "cbotastelsp2",
                         "cbotastersp2",
                         "Image1",
                         "lblbesp2",
                         "chknetgame",
                         "Label10",
                         "lblbesp1",
                         "cbosp1man",
                         "cbotastelsp1",
                         "cbotastersp1",
                         "Check1",
                         "lblbemusik02",
                         "Sllaut",
                         "lblbemusik01",
                         "lstmusik",
                         "cmdhinzufügen",
                         "cmdentfernen",
                         "lblwarnung"};
  // findChildren matches objectName across all descendants, so a count of 0 means the control is
  // missing or renamed and 2 means a duplicate. Names with non-ASCII letters go through fromUtf8
  // so they match the UTF-8 source text, and the streamed name tells which entry failed.
  for (const char* name : names)
    EXPECT_EQ(f.findChildren<QWidget*>(QString::fromUtf8(name)).size(), 1) << name;
}

TEST_F(WindowLayout, OpensOnTheFirstPage) {
  writeSettings(validSettings());
  Form1& f = open();
  EXPECT_EQ(f.SSTab->currentPage(), 0);
  // The page count makes any added or removed page fail here.
  EXPECT_EQ(f.SSTab->tabBar()->count(), 4);
  // A default button is the one Enter presses.
  EXPECT_TRUE(f.cmdstarten->isDefault());
  EXPECT_FALSE(f.windowIcon().isNull());
  // The image must have a loaded pixmap that stretches to the label's size.
  EXPECT_FALSE(f.Image1->pixmap().isNull());
  EXPECT_TRUE(f.Image1->hasScaledContents());
  EXPECT_EQ(f.Sllaut->minimum(), 0);
  EXPECT_EQ(f.Sllaut->maximum(), 100);
  // Page step 5 and single step 1: from 50, PageUp gives 55 and an arrow key gives 51.
  EXPECT_EQ(f.Sllaut->pageStep(), 5);
  EXPECT_EQ(f.Sllaut->singleStep(), 1);
}

// A normal window for the window manager, with the buttons of its title bar
// as drawn, before it is shown and once it is.
struct TitleBarButton {
  // Row label shown in failure output through PrintTo.
  const char* name;
  // The single title-bar hint bit this row checks.
  Qt::WindowType flag;
  // Whether that bit must be set (true) or clear (false).
  bool there;
};
void PrintTo(const TitleBarButton& c, std::ostream* os) { *os << c.name; }

using WindowFlags = WindowTestWith<TitleBarButton>;

TEST_P(WindowFlags, NormalWindowWithItsTitleBarButtons) {
  const TitleBarButton& c = GetParam();
  writeSettings(validSettings());
  Form1& f = open();
  // Masking with one flag tests only that bit, whatever the other flags are.
  EXPECT_EQ(bool(f.windowFlags() & c.flag), c.there) << "before it is shown";

  // The checks below need a native window handle, so the test stops if showing and activating
  // fails.
  ASSERT_TRUE(showActive(f));
  EXPECT_EQ(f.windowType(), Qt::Window);
  EXPECT_EQ(f.windowHandle()->type(), Qt::Window);
  // No transient parent, so the window stands alone rather than belonging to another window.
  EXPECT_EQ(f.windowHandle()->transientParent(), nullptr);
  EXPECT_EQ(bool(f.windowFlags() & c.flag), c.there) << "shown";
}

// Minimise and close must be present; maximise must be absent.
INSTANTIATE_TEST_SUITE_P(
    Window, WindowFlags,
    testing::Values(
        TitleBarButton{.name = "Minimise", .flag = Qt::WindowMinimizeButtonHint, .there = true},
        TitleBarButton{.name = "Close", .flag = Qt::WindowCloseButtonHint, .there = true},
        TitleBarButton{.name = "NoMaximise", .flag = Qt::WindowMaximizeButtonHint, .there = false}),
    rowName);

TEST_F(WindowLayout, TabVisitsThePageInOrderAndSkipsOtherPages) {
  writeSettings(validSettings());
  Form1& f = open();
  ASSERT_TRUE(showActive(f));
  // Focus starts on the last entry of expected, so the 11 Tab presses must come back to where they
  // started.
  f.cmdstarten->setFocus(Qt::OtherFocusReason);
  const QList<QWidget*> expected = {f.cmdexit,   f.SSTab->tabBar(), f.txtgeschw,     f.cboki,
                                    f.txtmaxp,   f.Check3,          f.cmdübernehmen, f.chkextras,
                                    f.cmdupdate, f.cbosprache,      f.cmdstarten};
  for (QWidget* next : expected) {
    // The key goes to whichever widget has focus now, as a real Tab press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Stops at the first wrong stop, because later presses would start from the wrong widget. It
    // prints "nothing" when focus was lost.
    ASSERT_EQ(QApplication::focusWidget(), next)
        << "expected " << next->objectName().toStdString() << ", got "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "nothing");
  }
}

TEST_F(WindowLayout, NumberFieldsTakeThreeTypedCharactersButKeepLongerStoredText) {
  QStringList lines = validSettings();
  // A stored speed of four characters, one more than typing allows.
  lines[lineIndex(Line::Speed)] = "1234";
  writeSettings(lines);
  Form1& f = open();
  // Read back in full: the three-character limit applies only to typed input.
  EXPECT_EQ(f.txtgeschw->Text(), "1234");
  ASSERT_TRUE(showActive(f));
  f.txtmaxp->setFocus(Qt::TabFocusReason);
  // Selecting all makes the typed keys replace the old text instead of adding to it.
  f.txtmaxp->selectAll();
  QTest::keyClicks(f.txtmaxp, "98765");
  // Of the five typed characters, only the first three are kept.
  EXPECT_EQ(f.txtmaxp->Text(), "987");
}
