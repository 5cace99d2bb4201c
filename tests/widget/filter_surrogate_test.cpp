// A filter whose description holds half a surrogate pair (found by fuzzing
// convertFilter): the expression the file dialog reads an entry with fails on
// such text, and the dialog would then take the whole entry for patterns.

#include <gtest/gtest.h>

#include "dialog/controls/commondialog.h"
#include "qtfilterentry.h"
#include "rowname.h"

namespace {

struct SurrogateCase {
  const char* name;
  QString filter;
  QString description;  // as the dialog must show it
};

void PrintTo(const SurrogateCase& c, std::ostream* os) { *os << c.name; }

const QString high{QChar(0xD83C)};
const QString low{QChar(0xDFB5)};
const QString replacement{QChar(QChar::ReplacementCharacter)};
const QString music = QStringLiteral("Musik");

class FilterSurrogateTest : public testing::TestWithParam<SurrogateCase> {};

TEST_P(FilterSurrogateTest, EntryStaysReadableByTheFileDialog) {
  const QString qt = convertFilter(GetParam().filter + QStringLiteral("|*.mp3"));
  const QRegularExpressionMatch m = qtFilterEntry().match(qt);
  ASSERT_TRUE(m.hasMatch()) << qt.toStdString();
  EXPECT_EQ(m.captured(1), GetParam().description + QLatin1Char(' '));
  EXPECT_EQ(m.captured(2), QStringLiteral("*.mp3"));
}

INSTANTIATE_TEST_SUITE_P(
    Halves, FilterSurrogateTest,
    testing::Values(SurrogateCase{"LowHalfAlone", music + low, music + replacement},
                    SurrogateCase{"HighHalfAtTheEnd", music + high, music + replacement},
                    SurrogateCase{"HighHalfBeforeALetter", high + music, replacement + music},
                    SurrogateCase{"LowHalfFirst", low + high + music,
                                  replacement + replacement + music},
                    SurrogateCase{"WholePairKept", music + high + low, music + high + low},
                    SurrogateCase{"HalfBeforeAWholePair", music + high + high + low,
                                  music + replacement + high + low}),
    rowName);

}  // namespace
