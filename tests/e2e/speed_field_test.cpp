// The speed field of the real window: entered by a mouse click, typed into,
// and corrected however the focus leaves it before the save.

#include "e2e_support.h"
#include "rowname.h"
#include "settings/settingsrecord.h"

using settings::Line;
using settings::lineIndex;

using namespace e2e;

// The three ways the focus can leave the speed field before the save.
enum class Leave { TabThenÜbernehmen, ClickÜbernehmen, Enter };

// One row of the table; name labels the row in test output.
struct SpeedCase {
  const char* name;
  const char* typed;
  Leave leave;
  const char* saved;  // line 1 of settings.game
};

// Prints a row by its name, so a failure shows the case rather than the raw bytes of the struct.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class SpeedField : public E2eTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedField, IsCorrectedBeforeTheSave) {
  const SpeedCase& c = GetParam();
  ProgramFolder folder;
  QStringList settings = validSettings();
  // Every row saves a value other than 7, so the wait below can tell a save by the changed bytes.
  settings[lineIndex(Line::Speed)] = "7";
  folder.write(kSettingsFile, settings);
  const QByteArray before = folder.bytes(kSettingsFile);
  StandInGame game(folder);

  RunningProgram& run = program(folder);
  ASSERT_TRUE(run.start());
  const QString window = run.waitForWindow(kGermanTitle);
  ASSERT_FALSE(window.isEmpty());

  // Entering by a click selects the whole "7", so the typed text replaces it.
  ASSERT_TRUE(run.click(window, controlCentre(folder, "txtgeschw")));
  // The typed text replaces the selected "7".
  ASSERT_TRUE(run.type(window, c.typed));
  switch (c.leave) {
    // Tab moves the focus on first; only then is Übernehmen clicked.
    case Leave::TabThenÜbernehmen:
      ASSERT_TRUE(run.key(window, {"Tab"}));
      ASSERT_TRUE(run.click(window, controlCentre(folder, "cmdübernehmen")));
      break;
    // The click moves the focus out of the field and presses the button in one step.
    case Leave::ClickÜbernehmen:
      ASSERT_TRUE(run.click(window, controlCentre(folder, "cmdübernehmen")));
      break;
    // Enter in the window presses "Spiel starten", which saves before starting the game.
    case Leave::Enter:
      ASSERT_TRUE(run.key(window, {"Return"}));
      break;
  }

  // Waits for the file's bytes to change, since the save may come a moment after the press.
  ASSERT_TRUE(waitUntil([&] { return folder.bytes(kSettingsFile) != before; }, kFileTimeoutMs))
      << "nothing was saved";
  const QStringList lines = folder.lines(kSettingsFile);
  // A save writes all 20 settings lines.
  ASSERT_EQ(lines.size(), 20);
  // In these rows, 50 comes back as 20 whichever way the focus leaves the field, while 3 is kept
  // as typed.
  EXPECT_EQ(lines[lineIndex(Line::Speed)], c.saved);

  // Only Enter ends the program; the two Übernehmen rows must leave it open.
  if (c.leave == Leave::Enter) {
    EXPECT_TRUE(run.waitForEnd()) << "Enter did not start the game and end";
    EXPECT_TRUE(game.start(kFileTimeoutMs)) << "the game was not started";
  } else {
    EXPECT_TRUE(run.hasWindow(kGermanTitle)) << "Übernehmen closed the window";
    // No wait is given, because a game started by Übernehmen would already be a fault.
    EXPECT_FALSE(game.started());
  }
}

// Four rows: 50 with each way out of the field, and one value inside the bounds. rowName builds
// the test names from the rows.
INSTANTIATE_TEST_SUITE_P(E2e, SpeedField,
                         ::testing::Values(SpeedCase{.name = "FiftyThenTab",
                                                     .typed = "50",
                                                     .leave = Leave::TabThenÜbernehmen,
                                                     .saved = "20"},
                                           SpeedCase{.name = "FiftyThenClick",
                                                     .typed = "50",
                                                     .leave = Leave::ClickÜbernehmen,
                                                     .saved = "20"},
                                           SpeedCase{.name = "FiftyThenEnter",
                                                     .typed = "50",
                                                     .leave = Leave::Enter,
                                                     .saved = "20"},
                                           SpeedCase{.name = "InsideTheBounds",
                                                     .typed = "3",
                                                     .leave = Leave::TabThenÜbernehmen,
                                                     .saved = "3"}),
                         rowName);
