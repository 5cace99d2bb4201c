// Labels as the game's home platform draws them: one that sizes itself to
// its text keeps its left edge (a right-aligned one its right edge), the
// centred heading included; and a "&" in a caption marks an access key that
// moves the focus to the next control in the tab order that can take it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <utility>
#include <vector>

#include "language_fixture.h"
#include "settings/settingsrecord.h"

using settings::Line;

namespace {

// Where a control lies in the window.
QRect inWindow(const Form1& f, const QWidget* control) {
  return {control->mapTo(&f, QPoint(0, 0)), control->size()};
}

// The first and last column of a picture that hold text, dark on the light
// window; an empty range when there is none.
std::pair<int, int> inkColumns(const QImage& picture) {
  int first = picture.width(), last = -1;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (qGray(picture.pixel(x, y)) < 128) {
        first = qMin(first, x);
        last = qMax(last, x);
      }
  return {first, last};
}

using Lines = std::vector<std::pair<int, QString>>;

// The shipped german.lng with some lines replaced.
void writeGerman(const ProgramFolder& folder, const QString& file, const Lines& replaced) {
  QStringList lines = shippedLanguage("german.lng");
  for (const auto& [line, text] : replaced) lines[line - 1] = text;
  folder.write(file, lines);
}

// ------------------------------------------------------- sizing to the text

enum class Edge { Left, Right };

struct SizeCase {
  const char* name;
  const char* label;
  int page;  // -1: on the window
  Lines lines;
  Edge kept;
  int edgeTwips;  // in the window, as drawn
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

// The heading's box at 795 twips is 9585 wide; lblbemusik01 lies at 240 on
// the tabbed control (itself at 240); lblbegeschw ends at 1680 + 1215.
const SizeCase kSizeCases[] = {
    {"HeadingShorter", "heading", -1, {{2, "Tavorin"}, {3, "Kurz"}}, Edge::Left, 795},
    {"HeadingAsShipped", "heading", -1, {}, Edge::Left, 795},
    {"HeadingLongerThanDrawn",
     "heading",
     -1,
     {{2, "Tavorin"}, {3, "Einstellungen 2.1.1"}},
     Edge::Left,
     795},
    {"MusicListShorter", "lblbemusik01", 3, {{34, "Liste:"}}, Edge::Left, 480},
    {"MusicListLonger",
     "lblbemusik01",
     3,
     {{34, "Die Musikstücke, die das Spiel der Reihe nach spielt:"}},
     Edge::Left,
     480},
    {"SpeedShorter", "lblbegeschw", 0, {{12, "Tempo:"}}, Edge::Right, 240 + 1680 + 1215},
    {"SpeedLonger",
     "lblbegeschw",
     0,
     {{12, "Geschwindigkeit des Balls:"}},
     Edge::Right,
     240 + 1680 + 1215},
};

using LabelSize = WindowTestWith<SizeCase>;

TEST_P(LabelSize, KeepsItsEdgeAndShowsItsTextInItsOwnBox) {
  const SizeCase& c = GetParam();
  writeGerman(folder, "german.lng", c.lines);
  Form1& f = openShown();
  if (c.page >= 0) f.SSTab->setCurrentPage(c.page);
  auto* label = f.findChild<Label*>(QString::fromUtf8(c.label));
  ASSERT_TRUE(label);
  const QRect box = inWindow(f, label);
  const int edge = qRound(c.edgeTwips / 15.0);

  if (c.kept == Edge::Left)
    EXPECT_NEAR(box.left(), edge, 1) << "left edge";
  else
    EXPECT_NEAR(box.right() + 1, edge, 1) << "right edge";
  EXPECT_EQ(box.width(), label->sizeHint().width()) << "sized to its text";

  // The text as the player sees it: within the box, filling it.
  const QImage window = f.grab().toImage();
  const QRect visible = box.intersected(window.rect());
  ASSERT_FALSE(visible.isEmpty());
  const auto [first, last] = inkColumns(window.copy(visible));
  ASSERT_LE(first, last) << "no text drawn";
  EXPECT_LE(first, 4) << "text starts " << first << " px into its box";
  if (box == visible) {
    EXPECT_GE(last, box.width() - 5) << "text ends " << box.width() - last << " px before its end";
    // A centred text stays centred within its own box.
    if (label->alignment() & Qt::AlignHCenter) {
      EXPECT_NEAR((first + last) / 2.0, box.width() / 2.0, 3);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Captions, LabelSize, testing::ValuesIn(kSizeCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The heading's caption changes with the language; where its text starts
// does not.
using HeadingCaption = WindowTest;

TEST_F(HeadingCaption, TextStartsAtItsLeftEdgeInEveryLanguage) {
  writeGerman(folder, "german.lng", {{2, "Tavorin"}, {3, "Kurz"}});
  writeGerman(folder, "lang.lng", {{1, "Lang"}, {2, "Tavorin"}, {3, "Einstellungen 2.1.1"}});
  Form1& f = openShown();
  const int drawnLeft = qRound(795 / 15.0);
  const auto textStart = [&] {
    const QRect band(0, f.heading->y(), f.width(), f.heading->height());
    return inkColumns(f.grab(band).toImage()).first;
  };
  const int shortStart = textStart();
  EXPECT_NEAR(shortStart, drawnLeft, 4) << "\"Tavorin Kurz\"";

  const int lang = f.cbosprache->findText("Lang");
  ASSERT_GE(lang, 0);
  choose(f.cbosprache, lang);
  ASSERT_EQ(f.heading->caption(), "Tavorin Einstellungen 2.1.1");
  EXPECT_EQ(f.heading->x(), drawnLeft);
  EXPECT_EQ(textStart(), shortStart) << "longer caption";

  choose(f.cbosprache, f.cbosprache->findText("Deutsch"));
  ASSERT_EQ(f.heading->caption(), "Tavorin Kurz");
  EXPECT_EQ(f.heading->x(), drawnLeft);
  EXPECT_EQ(textStart(), shortStart) << "shorter caption again";
}

// ------------------------------------------------------------- access keys

// A plain label showing `shown` in the label's font, box and alignment: the
// rectangle of pixels where the label looks different.
QRect differenceFromPlain(Label* label, const QString& shown) {
  QLabel plain;
  plain.setTextFormat(Qt::PlainText);
  plain.setFont(label->font());
  plain.setPalette(label->palette());
  plain.setAlignment(label->alignment());
  plain.setWordWrap(label->wordWrap());
  plain.setText(shown);
  plain.resize(label->size());
  const QImage expected = plain.grab().toImage();
  const QImage drawn = label->grab().toImage();
  if (drawn.size() != expected.size()) return QRect(QPoint(0, 0), drawn.size());
  QRect different;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      if (drawn.pixel(x, y) != expected.pixel(x, y)) different |= QRect(x, y, 1, 1);
  return different;
}

struct KeyCase {
  const char* name;
  int line;
  const char* caption;
  const char* label;
  const char* shown;
  int underlined;  // position in `shown` of the underlined letter; -1: none
  std::vector<SettingsChange> settings;
  int page;
  Qt::Key key;            // pressed with Alt
  const char* focused;    // the control that has the focus afterwards
  bool selectsWholeText;  // a number field entered as by Tab
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

const std::vector<SettingsChange> kNetworkPlay = {{Line::Network, "1"}};

const KeyCase kKeyCases[] = {
    {"FieldAfterItsLabel",
     12,
     "&Geschwindigkeit:",
     "lblbegeschw",
     "Geschwindigkeit:",
     0,
     {},
     0,
     Qt::Key_G,
     "txtgeschw",
     true},
    {"LetterInsideTheCaption",
     13,
     "KI-St&ärke:",
     "lblbeki",
     "KI-Stärke:",
     5,
     {},
     0,
     Qt::Key_Adiaeresis,
     "cboki",
     false},
    {"DoubledAmpersandShowsOne",
     14,
     "&Fehler && Treffer:",
     "lblbefehler",
     "Fehler & Treffer:",
     0,
     {},
     0,
     Qt::Key_F,
     "txtmaxp",
     true},
    {"OnlyDoubledAmpersandIsNoKey",
     14,
     "Fehler && Treffer:",
     "lblbefehler",
     "Fehler & Treffer:",
     -1,
     {},
     0,
     Qt::Key_F,
     "cmdstarten",
     false},
    // Player 2 by keyboard: the key list after the hint is shown.
    {"NextControlShown",
     32,
     "&Hinweis: Spieler 1 steuert.",
     "Label10",
     "Hinweis: Spieler 1 steuert.",
     0,
     {{Line::Network, "1"}, {Line::Player2Mode, "1"}},
     2,
     Qt::Key_H,
     "cbotastelsp2",
     false},
    // Player 2 by mouse: player 2's key lists are hidden, player 1's shown.
    {"PassesOverHiddenControls", 32, "&Hinweis: Spieler 1 steuert.", "Label10",
     "Hinweis: Spieler 1 steuert.", 0, kNetworkPlay, 2, Qt::Key_H, "cbotastelsp1", false},
    // Network play disables player 2's mode list; the controls after it in
    // the tab order lie on other pages up to Übernehmen, which is not pressed.
    {"PassesOverDisabledAndOtherPages", 30, "Spieler &2", "lblbesp2", "Spieler 2", 8, kNetworkPlay,
     2, Qt::Key_2, "cmdübernehmen", false},
    {"HeadingLeadsToAButtonWithoutPressingIt",
     3,
     "&Einstellungen",
     "heading",
     "Tavorin Einstellungen",
     8,
     {},
     0,
     Qt::Key_E,
     "cmdupdate",
     false},
    // Without network play the hint is hidden, and so is its access key.
    {"HiddenLabelHasNoKey",
     32,
     "&Hinweis: Spieler 1 steuert.",
     "Label10",
     "Hinweis: Spieler 1 steuert.",
     0,
     {},
     2,
     Qt::Key_H,
     "cmdstarten",
     false},
};

using LabelAccessKey = WindowTestWith<KeyCase>;

TEST_P(LabelAccessKey, MovesTheFocusToTheNextControlThatCanTakeIt) {
  const KeyCase& c = GetParam();
  writeGerman(folder, "german.lng", {{c.line, QString::fromUtf8(c.caption)}});
  QStringList settings = validSettings();
  for (const auto& [line, value] : c.settings) settings[settings::lineIndex(line)] = value;
  writeSettings(settings);
  Form1& f = open();
  ASSERT_TRUE(showActive(f));
  f.SSTab->setCurrentPage(c.page);
  auto* label = f.findChild<Label*>(QString::fromUtf8(c.label));
  ASSERT_TRUE(label);
  ASSERT_EQ(f.windowTitle().contains('&'),
            QString::fromUtf8(c.caption).contains('&') && c.line <= 3)
      << "the title shows the caption as written";

  // What the label shows: the caption without its marks, the access key's
  // letter underlined and nothing else different.
  const QString shown = QString::fromUtf8(c.shown);
  const QRect different = differenceFromPlain(label, shown);
  if (c.underlined < 0) {
    EXPECT_TRUE(different.isEmpty()) << "drawn unlike \"" << c.shown << "\"";
  } else {
    const QFontMetrics metrics(label->font());
    const int letterLeft = metrics.horizontalAdvance(shown.left(c.underlined));
    const int letterRight = metrics.horizontalAdvance(shown.left(c.underlined + 1));
    ASSERT_FALSE(different.isEmpty()) << "no letter underlined";
    EXPECT_LE(different.height(), metrics.lineWidth() + 1) << "more than an underline differs";
    EXPECT_GE(different.left(), letterLeft - 2);
    EXPECT_LE(different.right(), letterRight + 2);
  }

  f.cmdstarten->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(f.cmdstarten->hasFocus());
  std::vector<std::unique_ptr<QSignalSpy>> clicks;
  for (QPushButton* button : f.findChildren<QPushButton*>())
    clicks.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));

  QTest::keyClick(&f, c.key, Qt::AltModifier);

  QWidget* focused = QApplication::focusWidget();
  ASSERT_TRUE(focused);
  EXPECT_EQ(focused->objectName().toStdString(), c.focused);
  EXPECT_FALSE(label->hasFocus());
  if (c.selectsWholeText) {
    const auto* field = static_cast<const TextBox*>(focused);
    EXPECT_EQ(field->selectedText(), field->text()) << "entered as by Tab";
  }
  for (QPushButton* button : f.findChildren<QPushButton*>())
    EXPECT_FALSE(button->isDown()) << button->objectName().toStdString() << " pressed";
  QApplication::processEvents();
  for (const auto& spy : clicks) EXPECT_EQ(spy->count(), 0) << "a button was pressed";
  EXPECT_FALSE(f.hasEnded());
}

INSTANTIATE_TEST_SUITE_P(Captions, LabelAccessKey, testing::ValuesIn(kKeyCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
