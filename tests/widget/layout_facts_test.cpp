// Every control of the window as drawn: its place and size, and where the
// design gives them, its font, alignment and colour. The numbers are the
// design's twips (15 to a pixel), each measured from its container: the
// window, the tabbed control's corner (the row of tabs included) or the frame.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "windowfixture.h"

namespace {

// Checks each control in kDrawn against the design, one test per row. Each row opens the window
// with valid settings and finds its control by object name. It maps the control's top-left corner
// into window coordinates and adds the row's container corner from containerCorner to the row's
// twips. It then converts the sum with px and compares the edges that the row's Size keeps, within
// one pixel. After that come font and boldness, plus alignment, wrapping and text colour where the
// control is a QLabel or QLineEdit. testName turns each row's name into a test name.
enum class In { Window, Page, Frame };
// A label that sizes itself to its text keeps one edge where it was drawn:
// its right edge when right-aligned, else its left edge (a centred one too);
// the others keep their whole box.
enum class Size { Fixed, KeepsRight, KeepsLeft };
// Unset skips the alignment check altogether, and horizontal gives it no flag.
enum class Align { Unset, Left, Right, Centre };

// The font's point size is compared with pointSize only when family is set; otherwise both family
// and size must match the window's font. The colour and wraps fields are checked only when the
// control is a QLabel.
struct Look {
  const char* family = nullptr;  // nullptr: the window's dialog font
  int pointSize = 0;
  bool bold = false;
  Align align = Align::Unset;
  QRgb colour = 0;  // of the text; 0: the default
  bool wraps = false;
};

// A place and size as QRect takes them: left, top, width, height.
struct Twips {
  // All four are twips, left and top counted from the corner that the row's In names.
  int left, top, width, height;
};

// One test row: name is both the object name searched for and the source of the test's name.
struct Drawn {
  const char* name;
  In in;
  Twips at;
  Size size = Size::Fixed;
  Look look = {};
};
// Lets gtest print a failing row by its control name rather than as raw bytes.
void PrintTo(const Drawn& d, std::ostream* os) { *os << d.name; }

constexpr Look kRightLabel{.align = Align::Right};
constexpr Look kPlayerLabel{.family = "MS Sans Serif",
                            .pointSize = 12,
                            .align = Align::Right,
                            .colour = qRgb(255, 255, 255)};
constexpr Look kCentredText{.align = Align::Centre};

// Frame rows add both corners. For example, opthintergrund(0) lies at 240+4920+360 = 5520 and
// 1440+960+480 = 2880 twips, which is 368 by 192 pixels in the window.
const Drawn kDrawn[] = {
    {.name = "heading",
     .in = In::Window,
     .at = {795, 120, 9585, 900},
     .size = Size::KeepsLeft,
     .look = {.family = "Arial", .pointSize = 39, .align = Align::Centre}},
    {.name = "SSTab", .in = In::Window, .at = {240, 1440, 10575, 4815}},
    {.name = "cmdupdate", .in = In::Window, .at = {840, 6600, 1935, 375}},
    {.name = "cmdstarten", .in = In::Window, .at = {3360, 6480, 2415, 735}},
    {.name = "cmdübernehmen", .in = In::Window, .at = {6000, 6480, 2415, 735}},
    {.name = "cmdexit", .in = In::Window, .at = {8640, 6480, 2175, 735}},
    {.name = "lblbegeschw",
     .in = In::Page,
     .at = {1680, 1080, 1215, 195},
     .size = Size::KeepsRight,
     .look = kRightLabel},
    {.name = "txtgeschw",
     .in = In::Page,
     .at = {3120, 1080, 615, 285},
     .size = Size::Fixed,
     .look = kCentredText},
    {.name = "lblbeki",
     .in = In::Page,
     .at = {2190, 1680, 705, 195},
     .size = Size::KeepsRight,
     .look = kRightLabel},
    {.name = "cboki", .in = In::Page, .at = {3120, 1680, 1095, 315}},
    {.name = "lblbefehler",
     .in = In::Page,
     .at = {1095, 2400, 1800, 195},
     .size = Size::KeepsRight,
     .look = kRightLabel},
    {.name = "txtmaxp",
     .in = In::Page,
     .at = {3120, 2400, 615, 285},
     .size = Size::Fixed,
     .look = kCentredText},
    {.name = "lblbesprache",
     .in = In::Page,
     .at = {3840, 3480, 645, 195},
     .size = Size::KeepsRight,
     .look = kRightLabel},
    {.name = "cbosprache", .in = In::Page, .at = {4680, 3480, 1575, 315}},
    {.name = "chkextras", .in = In::Page, .at = {6120, 1200, 3735, 495}},
    {.name = "Check3", .in = In::Page, .at = {6120, 2040, 3855, 495}},
    {.name = "lblbeauflösung",
     .in = In::Page,
     .at = {945, 1320, 750, 195},
     .size = Size::KeepsRight,
     .look = kRightLabel},
    {.name = "cboauflösung", .in = In::Page, .at = {1920, 1320, 2295, 315}},
    {.name = "cbobild", .in = In::Page, .at = {1920, 1920, 2295, 315}},
    {.name = "frahintergrund", .in = In::Page, .at = {4920, 960, 4815, 2895}},
    {.name = "opthintergrund(0)", .in = In::Frame, .at = {360, 480, 3855, 375}},
    {.name = "opthintergrund(1)", .in = In::Frame, .at = {360, 960, 3615, 255}},
    {.name = "cmdfarbwähler", .in = In::Frame, .at = {960, 1440, 495, 375}},
    {.name = "shpfarbe", .in = In::Frame, .at = {1680, 1320, 495, 495}},
    {.name = "opthintergrund(2)", .in = In::Frame, .at = {360, 2040, 3855, 255}},
    {.name = "cmdbildwählen", .in = In::Frame, .at = {960, 2400, 495, 375}},
    {.name = "txtbildpfad", .in = In::Frame, .at = {1800, 2400, 2775, 375}},
    {.name = "cbosp2man", .in = In::Page, .at = {1320, 720, 1815, 315}},
    {.name = "cbotastelsp2", .in = In::Page, .at = {3840, 720, 1815, 315}},
    {.name = "cbotastersp2", .in = In::Page, .at = {5880, 720, 1815, 315}},
    {.name = "Image1", .in = In::Page, .at = {720, 1200, 2970, 2595}},
    {.name = "lblbesp2",
     .in = In::Page,
     .at = {1680, 1440, 930, 300},
     .size = Size::KeepsRight,
     .look = kPlayerLabel},
    {.name = "chknetgame", .in = In::Page, .at = {4680, 1680, 4095, 255}},
    {.name = "Label10",
     .in = In::Page,
     .at = {4680, 2160, 5400, 1395},
     .size = Size::Fixed,
     .look = {.colour = qRgb(240, 15, 0), .wraps = true}},
    {.name = "lblbesp1",
     .in = In::Page,
     .at = {1680, 3240, 930, 300},
     .size = Size::KeepsRight,
     .look = kPlayerLabel},
    {.name = "cbosp1man", .in = In::Page, .at = {1320, 3960, 1815, 315}},
    {.name = "cbotastelsp1", .in = In::Page, .at = {3840, 3960, 1815, 315}},
    {.name = "cbotastersp1", .in = In::Page, .at = {5880, 3960, 1815, 315}},
    {.name = "Check1", .in = In::Page, .at = {3000, 1200, 2895, 375}},
    {.name = "lblbemusik02",
     .in = In::Page,
     .at = {6600, 1560, 1155, 195},
     .size = Size::KeepsRight,
     .look = kRightLabel},
    {.name = "Sllaut", .in = In::Page, .at = {7920, 1440, 1935, 375}},
    {.name = "lblbemusik01",
     .in = In::Page,
     .at = {240, 1680, 1335, 195},
     .size = Size::KeepsLeft,
     .look = {.align = Align::Left}},
    {.name = "lstmusik", .in = In::Page, .at = {720, 2040, 9255, 1815}},
    {.name = "cmdhinzufügen", .in = In::Page, .at = {720, 4080, 1575, 495}},
    {.name = "cmdentfernen", .in = In::Page, .at = {2520, 4080, 1575, 495}},
    {.name = "lblwarnung",
     .in = In::Page,
     .at = {4320, 4080, 5655, 555},
     .size = Size::Fixed,
     .look = {.align = Align::Left, .wraps = true}},
};

// Where each container's corner lies in the window, in twips.
QPoint containerCorner(In in) {
  // Equals the SSTab row's left and top in kDrawn, and frameOnPage equals the frahintergrund
  // row's; moving either control means changing both places.
  const QPoint tabs(240, 1440);
  const QPoint frameOnPage(4920, 960);
  switch (in) {
    case In::Window:
      return {};
    case In::Page:
      return tabs;
    case In::Frame:
      return tabs + frameOnPage;
  }
  // Reached only by a value outside the three enumerators, which then counts from the window.
  return {};
}

// Kept as a double so the one-pixel tolerance absorbs fractions: 1215 twips is 81 pixels, but 705
// is 47, and 1335 is 89.
double px(int twips) { return twips / 15.0; }

// Only the horizontal flag is produced, since the test masks the vertical bits away before
// comparing.
Qt::Alignment horizontal(Align align) {
  switch (align) {
    case Align::Left:
      return Qt::AlignLeft;
    case Align::Right:
      return Qt::AlignRight;
    case Align::Centre:
      return Qt::AlignHCenter;
    case Align::Unset:
      break;
  }
  return {};
}

using LayoutFacts = WindowTestWith<Drawn>;

TEST_P(LayoutFacts, ControlSitsWhereItWasDrawnInItsLook) {
  const Drawn& d = GetParam();
  writeSettings(validSettings());
  Form1& f = open();
  // Every later number assumes 15 twips to a pixel: 11130/15 = 742 and 7395/15 = 493. The ASSERT
  // therefore stops the row here instead of reporting every edge as off.
  ASSERT_EQ(f.size(), QSize(742, 493)) << "11130 x 7395 twips";
  const auto* w = f.findChild<const QWidget*>(QString::fromUtf8(d.name));
  ASSERT_TRUE(w) << "no control " << d.name;
  // Mapping to the window rather than to the parent makes nesting through page and frame
  // irrelevant; only the container corner decides.
  const QRect at(w->mapTo(&f, QPoint(0, 0)), w->size());
  const QPoint corner = containerCorner(d.in);
  const int left = corner.x() + d.at.left, top = corner.y() + d.at.top;

  // The top is checked for every Size, since a label that sizes itself to its text still keeps its
  // top.
  EXPECT_NEAR(at.y(), px(top), 1) << "top";
  switch (d.size) {
    case Size::Fixed:
      EXPECT_NEAR(at.x(), px(left), 1) << "left";
      EXPECT_NEAR(at.width(), px(d.at.width), 1) << "width";
      EXPECT_NEAR(at.height(), px(d.at.height), 1) << "height";
      break;
    case Size::KeepsRight:
      // For lblbegeschw: left is 240+1680 = 1920 and the right edge is 1920+1215 = 3135 twips, or
      // 209 pixels, whatever width its text gives it.
      EXPECT_NEAR(at.x() + at.width(), px(left + d.at.width), 1) << "right edge";
      break;
    case Size::KeepsLeft:
      EXPECT_NEAR(at.x(), px(left), 1) << "left";
      break;
  }

  const QFont font = w->font();
  if (d.look.family) {
    EXPECT_EQ(font.family(), QString::fromUtf8(d.look.family));
    EXPECT_EQ(font.pointSize(), d.look.pointSize);
  } else {
    // Compared with the window's own font, so the test does not name the dialog font.
    EXPECT_EQ(font.family(), f.font().family()) << "the window's dialog font";
    EXPECT_EQ(font.pointSize(), f.font().pointSize()) << "the window's dialog font";
  }
  // Checked for every row; rows without a Look expect a font that is not bold.
  EXPECT_EQ(font.bold(), d.look.bold);

  // Stays empty for controls that are neither a QLabel nor a QLineEdit, so such a row must leave
  // align Unset or fail.
  Qt::Alignment alignment;
  if (const auto* label = qobject_cast<const QLabel*>(w)) {
    alignment = label->alignment();
    EXPECT_EQ(label->wordWrap(), d.look.wraps) << "wraps within its box";
    const QColor text = label->palette().color(QPalette::WindowText);
    const QColor expected = d.look.colour
                                ? QColor(d.look.colour)
                                : QApplication::palette(label).color(QPalette::WindowText);
    // Compared by name (#rrggbb), so alpha and colour spec play no part.
    EXPECT_EQ(text.name(), expected.name()) << "text colour";
  } else if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
    alignment = field->alignment();
  }
  if (d.look.align != Align::Unset) {
    // The vertical bits are masked off, so a label aligned to its top or centre still matches.
    EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, horizontal(d.look.align)) << "alignment";
  }
}

// gtest accepts only letters, digits and underscores in names. Umlauts become two letters and any
// other character is dropped: "cmdübernehmen" becomes "cmduebernehmen" and "opthintergrund(0)"
// becomes "opthintergrund0".
std::string testName(const ::testing::TestParamInfo<Drawn>& tested) {
  std::string name;
  for (const QChar c : QString::fromUtf8(tested.param.name)) {
    if (c == u'ü')
      name += "ue";
    else if (c == u'ä')
      name += "ae";
    else if (c == u'ö')
      name += "oe";
    else if (c.isLetterOrNumber())
      name += char(c.unicode());
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Window, LayoutFacts, ::testing::ValuesIn(kDrawn), testName);

}  // namespace
