// Tests of the round totals and the course par totals.
#include <gtest/gtest.h>

#include "shared/course_file.h"
#include "shared/round_totals.h"

namespace shared {
namespace {

// Front score 5+4+4+3+6+5+4+7+4 = 42. The front pars hold three 3s, so 9 - 3 = 6 holes have a
// fairway, and its greens show 3 stars. The back pars hold two 3s, which leaves 7 fairway holes.
TEST(RoundTotalsTest, SumsEachNineAndTheRound) {
  RoundRecord r;
  r.score =
      "544365474"
      "655476585";
  r.putts =
      "212221212"
      "222222223";
  r.penalty =
      "*        "
      "*   *    ";
  r.fairway =
      "* -*** -*"
      "**-*  *  ";
  r.green =
      "**  *    "
      "*********";
  const std::string pars =
      "435443534"
      "443544435";
  RoundTotals t = ComputeRoundTotals(r, pars);
  EXPECT_EQ(t.front, (NineTotals{42, 15, 1, 5, 6, 3}));
  EXPECT_EQ(t.back, (NineTotals{51, 19, 2, 4, 7, 9}));
  EXPECT_EQ(t.round, (NineTotals{93, 34, 3, 9, 13, 12}));
}

// The score "5 4x3" counts as 5+0+4+0+3 = 12, and the putts "2?1" as 2+0+1 = 3. Of "+-*X" only the
// '*' is a penalty, and neither '-' nor 'Y' marks a fairway or a green.
TEST(RoundTotalsTest, NonDigitsCountZeroAndOnlyStarsCount) {
  RoundRecord r;
  r.score = "5 4x3" + std::string(13, '0');
  r.putts = "2?1" + std::string(15, ' ');
  r.penalty = "+-*X" + std::string(14, ' ');
  r.fairway = std::string(18, '-');
  r.green = "*" + std::string(17, 'Y');
  RoundTotals t = ComputeRoundTotals(r, std::string(18, '4'));
  EXPECT_EQ(t.front.score, 12);
  EXPECT_EQ(t.front.putts, 3);
  EXPECT_EQ(t.round.penalties, 1);
  EXPECT_EQ(t.round.fairways, 0);
  EXPECT_EQ(t.round.greens, 1);
  EXPECT_EQ(t.round.fairway_holes, 18);  // no par 3
}

// Only holes 1-3 have a par, and it is 3: the front loses three fairway holes (9 - 3 = 6). The
// back holes have no par 3, so all 9 keep a fairway.
TEST(RoundTotalsTest, ShortHoleParsLeaveHolesWithFairways) {
  RoundTotals t = ComputeRoundTotals(RoundRecord{}, "333");
  EXPECT_EQ(t.front.fairway_holes, 6);
  EXPECT_EQ(t.back.fairway_holes, 9);
}

// Spaces and non-digits count as zero, and each total keeps two digits. For example, 81 + 81 = 162
// is stored as "62", and "x4" yields a front of 04.
TEST(ParTotalsTest, SumsNinesWithSpacesAsZero) {
  struct Case {
    const char* hole_par;
    const char* front;
    const char* back;
    const char* total;
  };
  static const Case kCases[] = {
      {"444444444"
       "444444444",
       "36", "36", "72"},
      {"333333333"
       "555555555",
       "27", "45", "72"},
      {"                  ", "00", "00", "00"},
      {"4 4 4 4 4"
       "         ",
       "20", "00", "20"},
      {"999999999"
       "999999999",
       "81", "81", "62"},        // 162: only the two low digits kept
      {"x4", "04", "00", "04"},  // damaged and short
  };
  for (const Case& c : kCases) {
    ParTotals t = ComputeParTotals(c.hole_par);
    EXPECT_EQ(t.front_nine, c.front) << c.hole_par;
    EXPECT_EQ(t.back_nine, c.back) << c.hole_par;
    EXPECT_EQ(t.total, c.total) << c.hole_par;
  }
}

// set_up() goes from false to true once UpdateParTotals has stored the three totals in the record.
TEST(ParTotalsTest, UpdateStoresTheTotalsInTheRecord) {
  CourseRecord c;
  c.hole_par = std::string(18, '4');
  EXPECT_FALSE(c.set_up());
  UpdateParTotals(&c);
  EXPECT_EQ(c.front_nine_par, "36");
  EXPECT_EQ(c.back_nine_par, "36");
  EXPECT_EQ(c.total_par, "72");
  EXPECT_TRUE(c.set_up());
}

}  // namespace
}  // namespace shared
