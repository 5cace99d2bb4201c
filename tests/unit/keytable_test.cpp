// Checks of the key table that fills the four key lists.

#include "settings/keytable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "listfacts.h"

namespace {

// Compares KeyTable with kKeyFacts entry by entry. The size is asserted first so a shorter table
// stops the test before the loop indexes past its end. Each failure names its position.
TEST(KeyTable, EveryEntryHasItsLabelAndCodeInListOrder) {
  ASSERT_EQ(KeyTable.size(), kKeyFacts.size());
  for (std::size_t i = 0; i < kKeyFacts.size(); ++i) {
    EXPECT_STREQ(KeyTable[i].label, kKeyFacts[i].label) << "position " << i;
    EXPECT_EQ(KeyTable[i].code, kKeyFacts[i].code) << "position " << i;
  }
}

// One label that appears twice in the table, with the position and code of its main-block entry
// and of its keypad entry.
struct DoubledLabel {
  const char* label;
  std::size_t mainPosition;
  int mainCode;
  std::size_t keypadPosition;
  int keypadCode;
};
// Quotes the label in test names and failure output so its leading blank stays visible, as in "
// 1".
void PrintTo(const DoubledLabel& c, std::ostream* os) { *os << '"' << c.label << '"'; }

class KeyTableDoubledLabels : public ::testing::TestWithParam<DoubledLabel> {};

TEST_P(KeyTableDoubledLabels, MainAndKeypadKeyHaveOwnCodes) {
  const DoubledLabel& d = GetParam();
  EXPECT_STREQ(KeyTable.at(d.mainPosition).label, d.label);
  EXPECT_EQ(KeyTable.at(d.mainPosition).code, d.mainCode);
  EXPECT_STREQ(KeyTable.at(d.keypadPosition).label, d.label);
  EXPECT_EQ(KeyTable.at(d.keypadPosition).code, d.keypadCode);
}

// There are thirteen rows, the number the count test below relies on. For example, " 1" sits at
// position 1 with code 2 and at position 77 with code 79. Of all keypad codes, only Return's 156
// lies above 127.
const DoubledLabel kDoubledLabels[] = {
    {" 1", 1, 2, 77, 79},        {" 2", 2, 3, 78, 80},          {" 3", 3, 4, 79, 81},
    {" 4", 4, 5, 73, 75},        {" 5", 5, 6, 74, 76},          {" 6", 6, 7, 75, 77},
    {" 7", 7, 8, 69, 71},        {" 8", 8, 9, 70, 72},          {" 9", 9, 10, 71, 73},
    {" 0", 10, 11, 80, 82},      {"Minus (-)", 11, 12, 72, 74}, {"Komma (,)", 49, 51, 81, 83},
    {"Return", 27, 28, 85, 156},
};

INSTANTIATE_TEST_SUITE_P(Labels, KeyTableDoubledLabels, ::testing::ValuesIn(kDoubledLabels));

// Counts entries per label. Each doubled label adds exactly one entry, so the distinct labels
// number the table size less 13: the 123 entries the code tests imply give 110.
TEST(KeyTable, ExactlyTheThirteenDoubledLabelsStandTwice) {
  std::map<std::string, int> count;
  for (const KeyEntry& entry : KeyTable) ++count[entry.label];
  std::set<std::string> doubled;
  for (const auto& [label, n] : count) {
    EXPECT_LE(n, 2) << label;
    if (n == 2) doubled.insert(label);
  }
  std::set<std::string> expected;
  for (const DoubledLabel& d : kDoubledLabels) expected.insert(d.label);
  EXPECT_EQ(doubled, expected);
  EXPECT_EQ(count.size(), KeyTable.size() - 13);
}

TEST(KeyTable, CodesAscendStrictlyFromOneToTwoHundredThirtySeven) {
  for (std::size_t i = 1; i < KeyTable.size(); ++i) {
    EXPECT_LT(KeyTable[i - 1].code, KeyTable[i].code) << "positions " << i - 1 << " and " << i;
  }
  EXPECT_EQ(KeyTable.front().code, 1);
  EXPECT_EQ(KeyTable.back().code, 237);
}

TEST(KeyTable, MainBlockCodesRunWithoutGapsExceptGrave) {
  // Below the extended keys the codes run 1 to 40, 42 to 83, then 87 and 88.
  std::vector<int> expected;
  // Builds 1 to 88 without 41 and without 84 to 86, 84 codes in all. Since codes ascend strictly,
  // comparing the vectors checks both the set of codes and their order.
  for (int code = 1; code <= 88; ++code) {
    if (code != 41 && (code < 84 || code > 86)) expected.push_back(code);
  }
  std::vector<int> actual;
  for (const KeyEntry& entry : KeyTable) {
    if (entry.code < 128) actual.push_back(entry.code);
  }
  EXPECT_EQ(actual, expected);
}

TEST(KeyTable, ThirtyNineExtendedKeys) {
  // Together with the 84 codes below 128, these 39 fix the table at 123 entries.
  const auto extended = std::count_if(KeyTable.begin(), KeyTable.end(),
                                      [](const KeyEntry& e) { return e.code > 127; });
  EXPECT_EQ(extended, 39);
}

TEST(KeyTable, SkippedCodesAreAbsent) {
  const int skipped[] = {41,  86,  100, 101, 102, 112, 115, 121, 123, 125, 126,
                         141, 144, 145, 146, 147, 148, 149, 150, 151, 179};
  // Some skipped codes repeat gaps that other tests already imply, such as 41 and 86. Listing each
  // code singly makes a failure report the exact code.
  for (int code : skipped) {
    const bool present = std::any_of(KeyTable.begin(), KeyTable.end(),
                                     [code](const KeyEntry& e) { return e.code == code; });
    EXPECT_FALSE(present) << "code " << code;
  }
}

TEST(KeyTable, ExactlyFourLabelsHoldUmlauts) {
  // find() on std::string looks for the UTF-8 byte sequence of ä or ü. The vector comparison also
  // fixes the order in which these four labels occur in the table.
  std::vector<std::string> withUmlaut;
  for (const KeyEntry& entry : KeyTable) {
    const std::string label = entry.label;
    if (label.find("ä") != std::string::npos || label.find("ü") != std::string::npos) {
      withUmlaut.push_back(label);
    }
  }
  const std::vector<std::string> expected = {"Einfügen", "Apps-Menütaste", "Web-Vorwärts",
                                             "Web-Zurück"};
  EXPECT_EQ(withUmlaut, expected);
}

bool isLetterOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

TEST(KeyTable, OnlyLettersAndDigitsCarryOneLeadingBlank) {
  // Collects the character after each leading blank. 26 letters once and 10 digits twice give the
  // 46 checked at the end; digits appear twice because both the main block and the keypad carry
  // them.
  std::multiset<char> keys;
  for (const KeyEntry& entry : KeyTable) {
    const std::string label = entry.label;
    ASSERT_FALSE(label.empty());
    EXPECT_NE(label.back(), ' ') << '"' << label << '"';
    if (label[0] == ' ') {
      // A leading blank is followed by exactly one byte, so such labels are two bytes long.
      ASSERT_EQ(label.size(), 2u) << '"' << label << '"';
      EXPECT_TRUE(isLetterOrDigit(label[1])) << '"' << label << '"';
      keys.insert(label[1]);
    } else {
      // Without a leading blank, a label may not be a lone letter or digit.
      EXPECT_FALSE(label.size() == 1 && isLetterOrDigit(label[0])) << '"' << label << '"';
    }
  }
  for (char c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(keys.count(c), 1u) << c;
  for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(keys.count(c), 2u) << c;
  EXPECT_EQ(keys.size(), 46u);
}

TEST(KeyTable, LabelsHoldTwoToNineteenCharacters) {
  for (const KeyEntry& entry : KeyTable) {
    const std::string label = entry.label;
    // Count characters, not bytes: UTF-8 continuation bytes are 10xxxxxx.
    const auto chars = std::count_if(label.begin(), label.end(), [](char c) {
      // A byte is counted unless it is a continuation byte, so "Einfügen" with nine bytes counts
      // as eight characters.
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    EXPECT_GE(chars, 2) << label;
    EXPECT_LE(chars, 19) << label;
  }
}

TEST(KeyTable, BackslashLabelHoldsOneBackslash) {
  // Checks the entry at position 41 by its bytes: thirteen in all, with exactly one backslash
  // among them.
  const std::string label = KeyTable.at(41).label;
  EXPECT_EQ(std::count(label.begin(), label.end(), '\\'), 1);
  EXPECT_EQ(label.size(), 13u);
}

}  // namespace
