// Tests of the cell checks: scores against every par and digit, putts, the marks and the
// fairway of par-3 holes.
#include "round_entry/grid/cell_check.h"

#include <gtest/gtest.h>

#include <string>

namespace scorecard {
namespace {

// Each known par is tried with all ten digits, 30 calls in all. A digit passes exactly when it
// lies inside the par's inclusive range, and the expected failure text is built from that range.
// For example, par 5 with '1' fails because its lowest is '2', while par 3 with '7' passes.
TEST(CellCheckTest, ScoreAgainstParForEveryDigit) {
  struct Range {
    char par;
    char lowest;
    char highest;
    const char* message;
  };
  const Range ranges[] = {
      {'3', '1', '7', "Par 3 - Acceptable Range Is 1-7"},
      {'4', '1', '8', "Par 4 - Acceptable Range Is 1-8"},
      {'5', '2', '9', "Par 5 - Acceptable Range Is 2-9"},
  };
  for (const Range& r : ranges) {
    for (char digit = '0'; digit <= '9'; ++digit) {
      // Labels every failing expectation with its par and digit, so one bad pair among the 30 can
      // be found.
      SCOPED_TRACE(testing::Message() << "par " << r.par << " score " << digit);
      char value = digit;
      const CellCheckResult result = CheckCell(Statistic::kScore, r.par, &value);
      // The digits '0' to '9' are consecutive characters, so comparing the characters gives the
      // same answer as comparing the numbers.
      const bool in_range = digit >= r.lowest && digit <= r.highest;
      EXPECT_EQ(result.passed, in_range);
      EXPECT_EQ(result.message, in_range ? "" : r.message);
      // A score check never writes through the pointer, so the typed digit must come back
      // unchanged.
      EXPECT_EQ(value, digit);
    }
  }
}

// The pars ' ', '0' and '6' match no entry of the range table, so CheckScore's loop ends and
// returns its default passing result.
TEST(CellCheckTest, ScoreOnAHoleWithoutAKnownParPassesEveryDigit) {
  for (char par : {' ', '0', '6'}) {
    for (char digit = '0'; digit <= '9'; ++digit) {
      char value = digit;
      EXPECT_TRUE(CheckCell(Statistic::kScore, par, &value).passed) << par << digit;
    }
  }
}

// The putts check ignores the par, so '4' here is arbitrary. Only a digit above '4' fails.
TEST(CellCheckTest, PuttsZeroToFour) {
  for (char digit = '0'; digit <= '9'; ++digit) {
    char value = digit;
    const CellCheckResult result = CheckCell(Statistic::kPutts, '4', &value);
    EXPECT_EQ(result.passed, digit <= '4') << digit;
    EXPECT_EQ(result.message, digit <= '4' ? "" : "Enter a value 0-4") << digit;
  }
}

TEST(CellCheckTest, PenaltyAndGreenTakeStarOrBlank) {
  const struct {
    char typed;
    bool passed;
  } cases[] = {{'*', true}, {' ', true}, {'x', false}, {'-', false}, {'1', false}};
  for (Statistic statistic : {Statistic::kPenalty, Statistic::kGreen}) {
    for (const auto& c : cases) {
      // Both a par-3 and a par-4 hole are tried, to show that the par-3 rewrite belongs to the
      // fairway alone.
      for (char par : {'3', '4'}) {
        char value = c.typed;
        const CellCheckResult result = CheckCell(statistic, par, &value);
        EXPECT_EQ(result.passed, c.passed) << "'" << c.typed << "' par " << par;
        EXPECT_EQ(result.message, c.passed ? "" : "Answer Must Be '*' Or Blank");
        EXPECT_EQ(value, c.typed);
      }
    }
  }
}

// On par 3, '*' and a blank fail even though other holes accept them, and each becomes '-'. On par
// 5, '-' fails with the mark message, because '-' passes only on par 3.
TEST(CellCheckTest, FairwayOfParThreeAndOtherHoles) {
  const struct {
    char par;
    char typed;
    bool passed;
    char value_after;
    const char* message;
  } cases[] = {
      {'3', '-', true, '-', ""},
      {'3', '*', false, '-', "Fairway Statistic N/A On Par 3's"},
      {'3', ' ', false, '-', "Fairway Statistic N/A On Par 3's"},
      {'3', 'x', false, '-', "Fairway Statistic N/A On Par 3's"},
      {'4', '*', true, '*', ""},
      {'4', ' ', true, ' ', ""},
      {'5', '-', false, '-', "Answer Must Be '*' Or Blank"},
      {'4', 'x', false, 'x', "Answer Must Be '*' Or Blank"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "par " << c.par << " typed '" << c.typed << "'");
    char value = c.typed;
    const CellCheckResult result = CheckCell(Statistic::kFairway, c.par, &value);
    EXPECT_EQ(result.passed, c.passed);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(value, c.value_after);
  }
}

}  // namespace
}  // namespace scorecard
