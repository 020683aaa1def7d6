// Tests of the golf statistics: hole classes, the sums one hole adds, exact quotients and
// their rounding half away from zero when shown.
#include "shared/golf_stats.h"

#include <gtest/gtest.h>

#include <string>

namespace shared {
namespace {

TEST(GolfStatsTest, ClassOfToPar) {
  const struct {
    int to_par;
    HoleClass expected;
  } cases[] = {{-4, kEagleOrBetter}, {-2, kEagleOrBetter}, {-1, kBirdie}, {0, kPar},
               {1, kBogey},          {2, kDoubleOrWorse},  {5, kDoubleOrWorse}};
  for (const auto& c : cases) EXPECT_EQ(ClassOf(c.to_par), c.expected) << c.to_par;
}

TEST(GolfStatsTest, CoveredHolesByRoundType) {
  EXPECT_EQ(CoveredHoles("1").first, 1);
  EXPECT_EQ(CoveredHoles("1").last, 9);
  EXPECT_EQ(CoveredHoles("2").first, 10);
  EXPECT_EQ(CoveredHoles("2").last, 18);
  EXPECT_EQ(CoveredHoles("3").first, 1);
  EXPECT_EQ(CoveredHoles("3").last, 18);
}

// One round, holes 1-6 of a course "345453": each hole shows one rule.
TEST(GolfStatsTest, EachHoleAddsItsSums) {
  RoundRecord round;
  round.score = "246755" + std::string(12, '0');
  round.putts = "132301" + std::string(12, '0');
  round.fairway = "-* *  " + std::string(12, ' ');
  round.green = "*  * *" + std::string(12, ' ');
  round.penalty = "   *  " + std::string(12, ' ');
  const std::string par = "345453";
  struct Case {
    int hole;
    HoleTally expected;
  };
  auto tally = [](long long score, long long par, long long putts, long long fairway_holes,
                  long long fairways, long long greens, long long green_putts,
                  long long missed, long long scrambles, long long penalties,
                  long long three_putts, int klass) {
    HoleTally t;
    t.holes = 1;
    t.score = score;
    t.par = par;
    t.putts = putts;
    t.fairway_holes = fairway_holes;
    t.fairways = fairways;
    t.greens = greens;
    t.green_putts = green_putts;
    t.missed_greens = missed;
    t.scrambles = scrambles;
    t.penalties = penalties;
    t.three_putts = three_putts;
    t.classes[klass] = 1;
    return t;
  };
  const Case cases[] = {
      // par 3 in 2 with 1 putt on the green: birdie; "-": no fairway to count.
      {1, tally(2, 3, 1, 0, 0, 1, 1, 0, 0, 0, 0, kBirdie)},
      // par 4 in 4, fairway hit, green missed, 3 putts: a scramble (to par 0), a three-putt.
      {2, tally(4, 4, 3, 1, 1, 0, 0, 1, 1, 0, 1, kPar)},
      // par 5 in 6, fairway missed (a space still counts as a chance).
      {3, tally(6, 5, 2, 1, 0, 0, 0, 1, 0, 0, 0, kBogey)},
      // par 4 in 7 with a penalty: triple bogey, 3 putts on a green hit in regulation.
      {4, tally(7, 4, 3, 1, 1, 1, 3, 0, 0, 1, 1, kDoubleOrWorse)},
      // par 5 in 5, green missed, no putt: a scramble.
      {5, tally(5, 5, 0, 1, 0, 0, 0, 1, 1, 0, 0, kPar)},
      // par 3 holed in 5... with the fairway flag a space: counted by its flag.
      {6, tally(5, 3, 1, 1, 0, 1, 1, 0, 0, 0, 0, kDoubleOrWorse)},
  };
  for (const Case& c : cases) {
    HoleTally t;
    AddHole(round, c.hole, par[static_cast<size_t>(c.hole - 1)], &t);
    EXPECT_EQ(t, c.expected) << "hole " << c.hole;
  }
  // An eagle: par 5 in 3.
  round.score[0] = '3';
  HoleTally eagle;
  AddHole(round, 1, '5', &eagle);
  EXPECT_EQ(eagle.classes[kEagleOrBetter], 1);
  // Sums add up field by field.
  HoleTally all;
  for (int hole = 1; hole <= 6; ++hole) AddHole(round, hole, par[static_cast<size_t>(hole - 1)], &all);
  HoleTally twice = all;
  twice.Add(all);
  EXPECT_EQ(twice.holes, 12);
  EXPECT_EQ(twice.score, 2 * all.score);
  EXPECT_EQ(twice.classes[kDoubleOrWorse], 2 * all.classes[kDoubleOrWorse]);
}

TEST(GolfStatsTest, ShownFiguresRoundHalfAwayFromZeroFromTheExactQuotient) {
  const struct {
    long long sum;
    long long count;
    int decimals;
    bool sign;
    const char* shown;
  } cases[] = {
      {0, 0, 2, false, ""},         // a figure whose count is zero is blank
      {9, 2, 2, false, "4.50"},
      {2, 3, 2, false, "0.67"},
      {1, 3, 2, false, "0.33"},
      {1, 200, 2, false, "0.01"},   // 0.005 rounds up
      {-1, 200, 2, false, "-0.01"}, // -0.005 rounds away from zero
      {1, 201, 2, false, "0.00"},   // just below .005
      {-1, 201, 2, true, "0.00"},   // zero shows no sign
      {1, 20, 1, false, "0.1"},     // 0.05 with 1 decimal
      {-1, 20, 1, false, "-0.1"},
      {1, 21, 1, false, "0.0"},
      {200, 3, 1, false, "66.7"},
      {100, 1, 1, false, "100.0"},
      {3, 4, 2, true, "+0.75"},
      {-3, 4, 2, true, "-0.75"},
      {162, 1, 2, false, "162.00"},
      {12345, 1000, 2, false, "12.35"},
      {12345, -1000, 2, false, "-12.35"},  // a negative count moves its sign to the sum
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShowQuotient(Quotient(c.sum, c.count), c.decimals, c.sign), c.shown)
        << c.sum << "/" << c.count << " with " << c.decimals;
  }
}

TEST(GolfStatsTest, QuotientsAddExactlyAndABlankPartMakesABlankSum) {
  // 1/3 + 1/6 = 1/2: shown 0.50, where the shown parts would add up to 0.50 too, but
  // 1/3 + 1/3 + 1/3 = 1 where the shown parts add up to 0.99.
  EXPECT_EQ(ShowAverage(Quotient(1, 3) + Quotient(1, 6)), "0.50");
  EXPECT_EQ(ShowAverage(Quotient(1, 3) + Quotient(1, 3) + Quotient(1, 3)), "1.00");
  EXPECT_EQ(ShowSignedAverage(Quotient(7, 2) - Quotient(4, 1)), "-0.50");
  EXPECT_TRUE((Quotient(1, 3) + Quotient()).blank());
  EXPECT_TRUE((Quotient() - Quotient(1, 3)).blank());
  // Large sums of a big club do not overflow.
  EXPECT_EQ(ShowAverage(Quotient(4'500'000'000LL, 1'000'000) + Quotient(4'500'000'000LL, 999'999)),
            "9000.00");
}

TEST(GolfStatsTest, FiguresOfATally) {
  HoleTally t;
  t.holes = 27;
  EXPECT_EQ(Per18(3, t), Quotient(54, 27));
  EXPECT_EQ(ShowAverage(Per18(3, t)), "2.00");
  EXPECT_EQ(ShowAverage(PerHole(54, t)), "2.00");
  EXPECT_EQ(ShowPercent(Percent(1, 8)), "12.5");
  EXPECT_EQ(ShowPercent(Percent(0, 0)), "");
  EXPECT_EQ(ShowAverage(Per18(5, HoleTally{})), "");
}

}  // namespace
}  // namespace shared
