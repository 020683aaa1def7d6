// Tests of the cell order of each round type and the screen places of the cells.
#include "round_entry/grid/grid_layout.h"

#include <gtest/gtest.h>

namespace scorecard {
namespace {

// One expected mapping: a round type and cell number, the hole and statistic that cell holds, and
// the half of the grid that shows it.
struct CellCase {
  char round_type;
  int cell;
  GridCell expected;
  Half half;
};

constexpr Statistic kScore = Statistic::kScore;
constexpr Statistic kPutts = Statistic::kPutts;
constexpr Statistic kFairway = Statistic::kFairway;
constexpr Statistic kGreen = Statistic::kGreen;
constexpr Half kFront = Half::kHoles1To9;
constexpr Half kBack = Half::kHoles10To18;

// The cases sit at the ends of rows and nines. Cell 10 of a front nine is hole 1 PUTTS because the
// nine SCORE cells come first. Cell 55 of eighteen holes is 45 + 10, the first PUTTS cell of the
// back nine.
TEST(GridLayoutTest, CellsRunRowByRowWithinANine) {
  const CellCase cases[] = {
      {kFrontNine, 1, {1, kScore}, kFront},     {kFrontNine, 9, {9, kScore}, kFront},
      {kFrontNine, 10, {1, kPutts}, kFront},    {kFrontNine, 36, {9, kFairway}, kFront},
      {kFrontNine, 45, {9, kGreen}, kFront},    {kBackNine, 1, {10, kScore}, kBack},
      {kBackNine, 10, {10, kPutts}, kBack},     {kBackNine, 45, {18, kGreen}, kBack},
      {kEighteenHoles, 1, {1, kScore}, kFront}, {kEighteenHoles, 45, {9, kGreen}, kFront},
      {kEighteenHoles, 46, {10, kScore}, kBack}, {kEighteenHoles, 55, {10, kPutts}, kBack},
      {kEighteenHoles, 90, {18, kGreen}, kBack},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "round type " << c.round_type << " cell " << c.cell);
    EXPECT_EQ(CellOf(c.round_type, c.cell), c.expected);
    EXPECT_EQ(HalfOfCell(c.round_type, c.cell), c.half);
    // Going back from the expected hole and statistic checks that CellNumber inverts CellOf at
    // each of these cells.
    EXPECT_EQ(CellNumber(c.round_type, c.expected.hole, c.expected.statistic), c.cell);
  }
}

// Every cell number maps to a hole the round type covers, and CellNumber returns that same number.
// So no two cells of a round type can share a hole and statistic.
TEST(GridLayoutTest, EveryCellOfARoundTypeIsAHoleItCoversOnce) {
  for (char round_type : {kFrontNine, kBackNine, kEighteenHoles}) {
    const int cells = CellCount(round_type);
    EXPECT_EQ(cells, round_type == kEighteenHoles ? 90 : 45);
    for (int cell = 1; cell <= cells; ++cell) {
      const GridCell at = CellOf(round_type, cell);
      EXPECT_TRUE(Covers(round_type, at.hole)) << round_type << " cell " << cell;
      EXPECT_EQ(CellNumber(round_type, at.hole, at.statistic), cell);
    }
  }
  EXPECT_EQ(FirstHalf(kBackNine), kBack);
  EXPECT_EQ(FirstHalf(kFrontNine), kFront);
  EXPECT_EQ(FirstHalf(kEighteenHoles), kFront);
}

TEST(GridLayoutTest, ScreenPlaces) {
  EXPECT_EQ(StatisticLine(kScore), 13);
  EXPECT_EQ(StatisticLine(kGreen), 21);
  // Hole columns step by 6, so hole 9 is at 16 + 8 × 6 = 64. Holes 10-18 reuse the same columns
  // because only one half is on the screen at a time.
  EXPECT_EQ(HoleColumn(1), 16);
  EXPECT_EQ(HoleColumn(9), 64);
  EXPECT_EQ(HoleColumn(10), 16);
  EXPECT_EQ(HoleColumn(18), 64);
}

}  // namespace
}  // namespace scorecard
