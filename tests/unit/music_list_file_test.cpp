// The lines of musik.txt: the count, then that many paths.

#include <gtest/gtest.h>

#include "settings/musiclist.h"

namespace {

struct ParseCase {
  const char* name;
  QStringList lines;
  QStringList entries;
  bool damaged;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseMusicListTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseMusicListTest, TakesTheCountedPaths) {
  const ParseCase& c = GetParam();
  const MusicListRead read = parseMusicList(c.lines);
  EXPECT_EQ(read.entries, c.entries);
  EXPECT_EQ(read.problem.has_value(), c.damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ParseMusicListTest,
    testing::Values(ParseCase{"ZeroAlone", {"0"}, {}, false},
                    ParseCase{"ZeroWithLinesAfter", {"0", "a"}, {}, false},
                    ParseCase{"ExactCount", {"2", "a", "b"}, {"a", "b"}, false},
                    ParseCase{"LinesPastTheCountIgnored", {"1", "a", "b"}, {"a"}, false},
                    ParseCase{"NegativeCount", {"-1", "a"}, {}, false},
                    ParseCase{"BlanksAroundTheCount", {" 2 ", "a", "b"}, {"a", "b"}, false},
                    ParseCase{"PathsKeptExactly",
                              {"3", " a ", "", "C:\\Musik\\ä.mp3"},
                              {" a ", "", "C:\\Musik\\ä.mp3"},
                              false},
                    ParseCase{"Empty", {}, {}, true},
                    ParseCase{"EmptyFirstLine", {"", "a"}, {"a"}, true},
                    ParseCase{"CountWithText", {"2 Titel", "a", "b"}, {"a", "b"}, true},
                    ParseCase{"CountTooLargeForANumber", {"99999999999", "a"}, {"a"}, true},
                    ParseCase{"FewerPathsThanCount", {"3", "a", "b"}, {"a", "b"}, true},
                    ParseCase{"CountOnlyButNotZero", {"1"}, {}, true}),
    [](const testing::TestParamInfo<ParseCase>& tested) { return std::string(tested.param.name); });

TEST(MusicListLinesTest, CountThenEntries) {
  EXPECT_EQ(musicListLines({}), QStringList({"0"}));
  EXPECT_EQ(musicListLines({"a", "", "a"}), QStringList({"3", "a", "", "a"}));
}

}  // namespace
