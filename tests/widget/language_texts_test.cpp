// The window's texts from the language file: each from its own line, and
// what no line gives.

#include <QDir>

#include "language_fixture.h"
#include "listfacts.h"

namespace {

using LanguageTexts = WindowTest;

TEST_F(LanguageTexts, EveryShippedFileFillsEveryBoundText) {
  const QStringList shipped =
      QDir(shippedDaten()).entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name);
  ASSERT_TRUE(shipped.contains("german.lng"));
  ASSERT_TRUE(shipped.contains("english.lng"));
  for (const QString& name : shipped) {
    SCOPED_TRACE(name.toStdString());
    const QStringList file = shippedLanguage(name);
    // Asserting at least 137 lines first keeps the loop's checks meaningful, and line(k) turns the
    // 1-based line number into a 0-based index with value(), which gives an empty string past the
    // end instead of failing.
    ASSERT_GE(file.size(), 137);
    const auto line = [&](int k) { return file.value(k - 1); };
    // The calls are cleared for each shipped file, so a message left by an earlier file in the
    // loop cannot fail this file's check that nothing was shown.
    dialogs.calls.clear();
    writeSettings(record(name));

    Form1& f = open();

    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(f.sprachdatei, name);
    for (const Bound& b : boundTexts(f)) {
      EXPECT_FALSE(b.shown.isEmpty()) << b.what.toStdString() << " (line " << b.line << ")";
      EXPECT_EQ(b.shown, line(b.line)) << b.what.toStdString() << " (line " << b.line << ")";
    }
    EXPECT_FALSE(line(2).isEmpty());
    EXPECT_EQ(f.windowTitle(), line(2) + QLatin1Char(' ') + line(3));
    EXPECT_EQ(f.heading->text(), f.windowTitle());
    // The lines the handlers read are there too.
    for (int k : {40, 41, 42, 43, 44, 109, 110, 111}) {
      EXPECT_FALSE(f.texte.text(k).isEmpty()) << "line " << k;
      EXPECT_EQ(f.texte.text(k), line(k));
    }
    // Its name is the list entry of its own file, selected.
    ASSERT_GE(f.cbosprache->ListIndex(), 0);
    // ListIndex is asserted non-negative just above, so List() is never asked for a negative
    // index.
    EXPECT_EQ(f.cbosprache->List(f.cbosprache->ListIndex()), line(1));
    expectHeldPositionsOfRecord(f);
  }
}

TEST_F(LanguageTexts, EachTextComesFromItsOwnLine) {
  folder.writeLanguage("probe.lng", "Probe", "L", 140);
  writeSettings(record("probe.lng"));
  Form1& f = open();

  EXPECT_TRUE(dialogs.messages().isEmpty());
  // Every bound text is compared with numberedLine("L", k), so a text taken from the wrong line
  // shows the number of the line it actually came from.
  expectBoundTo(f, [](int k) { return numberedLine("L", k); });
  // After the language texts are loaded, each entry's item data still equals its position: 0 to 4
  // for cboki and 0 to 2 for both player combos.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(f.cboki->ItemData(k), k);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(f.cbosp1man->ItemData(k), k);
    EXPECT_EQ(f.cbosp2man->ItemData(k), k);
  }
  expectHeldPositionsOfRecord(f);
}

TEST_F(LanguageTexts, TextsThatNoLineGivesStayAsTheyAre) {
  folder.writeLanguage("probe.lng", "Probe", "L", 140);
  writeSettings(record("probe.lng"));
  Form1& f = open();

  // No language line gives these captions, the resolution list or the key lists, so they keep
  // their built-in values from kResolutionFacts and kKeyFacts.
  EXPECT_EQ(f.cmdfarbwähler->text(), "...");
  EXPECT_EQ(f.cmdbildwählen->text(), "...");
  ASSERT_EQ(f.cboauflösung->ListCount(), int(kResolutionFacts.size()));
  for (int i = 0; i < int(kResolutionFacts.size()); ++i)
    EXPECT_EQ(f.cboauflösung->List(i), QString::fromUtf8(kResolutionFacts[i]));
  for (ComboBox* keys : {f.cbotastelsp1, f.cbotastersp1, f.cbotastelsp2, f.cbotastersp2}) {
    ASSERT_EQ(keys->ListCount(), int(kKeyFacts.size()));
    for (int i = 0; i < int(kKeyFacts.size()); ++i) {
      ASSERT_EQ(keys->List(i), QString::fromUtf8(kKeyFacts[i].label)) << i;
      ASSERT_EQ(keys->ItemData(i), kKeyFacts[i].code) << i;
    }
  }
  // No line gives a tooltip to these controls, so any non-empty tooltip here would mean a line was
  // bound to the wrong control.
  const QWidget* untipped[] = {
      f.heading,        f.lblbegeschw, f.lblbeki, f.lblbefehler,  f.lblbesprache, f.lblbeauflösung,
      f.lblbesp1,       f.lblbesp2,    f.Label10, f.lblbemusik01, f.lblbemusik02, f.lblwarnung,
      f.frahintergrund, f.txtbildpfad, f.Image1,  f.shpfarbe,     f.SSTab};
  for (const QWidget* control : untipped)
    EXPECT_EQ(control->toolTip(), QString()) << control->objectName().toStdString();
}

TEST_F(LanguageTexts, FileOf137LinesLoadsWholeAndLine138ReadsEmpty) {
  folder.writeLanguage("kurz.lng", "Kurz", "K", 137);
  writeSettings(record("kurz.lng"));
  Form1& f = open();

  EXPECT_TRUE(dialogs.messages().isEmpty()) << "137 lines are a whole language file";
  EXPECT_EQ(f.texte.size(), 139);
  expectBoundTo(f, [](int k) { return k <= 137 ? numberedLine("K", k) : QString(); });
  EXPECT_EQ(f.cmdübernehmen->toolTip(), "K 137");
  EXPECT_EQ(f.cmdexit->toolTip(), QString());
}

// Only the lines the window shows and the one after them are read: a file
// as long as the disk holds costs no more than a short one.
TEST_F(LanguageTexts, FileOf200LinesIsReadUpToLine139AndShowsNothingPastLine138) {
  folder.writeLanguage("lang.lng", "Lang", "G", 200);
  writeSettings(record("lang.lng"));
  Form1& f = open();

  EXPECT_TRUE(dialogs.messages().isEmpty());
  EXPECT_EQ(f.texte.size(), 141);
  EXPECT_EQ(f.texte.text(139), "G 139");
  EXPECT_EQ(f.texte.text(140), QString());
  EXPECT_EQ(f.texte.text(200), QString());
  EXPECT_EQ(f.texte.text(70), "G 70") << "lines 45 to 104 are read and shown nowhere";
  expectBoundTo(f, [](int k) { return numberedLine("G", k); });
}

TEST_F(LanguageTexts, EmptyLine3GivesLine2AndABlankAsTitle) {
  QStringList lines = folder.lines("german.lng");
  lines[2] = QString();
  folder.write("german.lng", lines);
  writeSettings(record("german.lng"));
  Form1& f = open();

  EXPECT_EQ(f.windowTitle(), "Tavorin ");
  EXPECT_EQ(f.heading->text(), "Tavorin ");
}

TEST_F(LanguageTexts, EmptyLineInTheMiddleGivesAnEmptyTextAndTheRestKeepTheirLines) {
  QStringList lines = numberedLines("M", 140);
  // Subtracting 1 turns the 1-based line numbers 19 and 113 into list indices.
  lines[19 - 1] = lines[113 - 1] = QString();
  folder.write("mitte.lng", lines);
  writeSettings(record("mitte.lng"));
  Form1& f = open();

  EXPECT_TRUE(dialogs.messages().isEmpty());
  expectBoundTo(f, [](int k) { return k == 19 || k == 113 ? QString() : numberedLine("M", k); });
  EXPECT_EQ(f.cboki->List(2), QString());
  // Even when the entry's text is empty, it is still counted and stays selected at index 2.
  EXPECT_EQ(f.cboki->ListIndex(), 2) << "an empty entry is still an entry";
}

}  // namespace
