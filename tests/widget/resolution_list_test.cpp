// The six screen modes: each entry, chosen by its text, is stored as its
// position, and a stored position shows that entry again.

#include <gtest/gtest.h>

#include "listfacts.h"
#include "settings/settingsrecord.h"
#include "windowfixture.h"

using settings::Line;
using settings::lineIndex;

namespace {

struct Mode {
  const char* label;
  // The number the resolution line must hold for this entry, which is the entry's position in the
  // list.
  int stored;
};
void PrintTo(const Mode& m, std::ostream* os) { *os << m.label << " as " << m.stored; }

using ResolutionListTest = WindowTestWith<Mode>;

// The entry is looked up by its text, not by a fixed index, so a missing or reordered entry fails
// here. After the save the list is cleared to -1, so laden must select the entry again from the
// stored number alone.
TEST_P(ResolutionListTest, EntryChosenByItsTextIsStoredAsItsPositionAndShownAgain) {
  const Mode& mode = GetParam();
  writeSettings(validSettings());
  Form1& f = open();
  int chosen = -1;
  for (int i = 0; i < f.cboauflösung->ListCount(); ++i)
    if (f.cboauflösung->List(i) == QString::fromUtf8(mode.label)) chosen = i;
  // chosen keeps the last matching index and stays -1 when no entry carries the label.
  ASSERT_GE(chosen, 0) << "no entry " << mode.label;
  ASSERT_TRUE(f.cboauflösung->setListIndex(chosen));

  ASSERT_TRUE(f.speichern());
  EXPECT_EQ(savedSettings().value(lineIndex(Line::Resolution)), QString::number(mode.stored));

  f.cboauflösung->setListIndex(-1);
  f.laden();
  ASSERT_GE(f.cboauflösung->ListIndex(), 0);
  EXPECT_EQ(f.cboauflösung->List(f.cboauflösung->ListIndex()), QString::fromUtf8(mode.label));
}

INSTANTIATE_TEST_SUITE_P(Modes, ResolutionListTest,
                         ::testing::Values(Mode{"800x600x16", 0}, Mode{"1024x768x16", 1},
                                           Mode{"1280x1024x16", 2}, Mode{"800x600x32", 3},
                                           Mode{"1024x768x32", 4}, Mode{"1280x1024x32", 5}),
                         [](const auto& tested) {
                           // Turns a label such as "800x600x16" into the test name
                           // "Mode_800_600_16".
                           std::string name = tested.param.label;
                           for (char& c : name)
                             if (c == 'x') c = '_';
                           return "Mode_" + name;
                         });

}  // namespace
