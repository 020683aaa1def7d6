// Tests of one cell's entry (value, check, message, totals) and of cells walked in a field
// sequence across the two halves of an eighteen-hole round.
#include "round_entry/grid/cell_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "round_entry/grid/grid_testing.h"

namespace scorecard {
namespace {

using grid_testing::CourseWithPars;
using grid_testing::kFourParThrees;
using grid_testing::RecordingTerminal;

constexpr std::string_view kLegend = "F1=PREV-F   F4=QUIT   F7=TOGGLE";

shared::RoundRecord EighteenHoleRound() {
  shared::RoundRecord round;
  round.round_type = "3";
  return round;
}

struct CellCase {
  const char* what;
  int cell;              // of an eighteen-hole round; holes 2, 4, 6, 8 are par 3
  std::string keys;
  bool enter;            // the outcome is an Enter outcome (else a function key)
  FieldMove move;        // for Enter
  char stored;           // the record's value afterwards
  std::vector<std::string> messages;
  std::string totals;    // columns 69-77 of the statistic's line afterwards
};

TEST(CellEntryTest, ValueCheckMessageAndTotals) {
  const std::string legend(kLegend);
  const CellCase cases[] = {
      {"a score in range", 1, "5<Enter>", true, FieldMove::kNext, '5', {}, " 5  0   5"},
      {"a score out of range stays, its totals counted", 2, "8<Enter><Enter>", true,
       FieldMove::kStay, '8', {"Par 3 - Acceptable Range Is 1-7", legend}, " 8  0   8"},
      {"zero on a par 5", 1, "0<Enter><Enter>", true, FieldMove::kStay, '0',
       {"Par 5 - Acceptable Range Is 2-9", legend}, " 0  0   0"},
      {"five putts", 10, "5<Enter><Enter>", true, FieldMove::kStay, '5',
       {"Enter a value 0-4", legend}, " 5  0   5"},
      {"an x as penalty", 19, "x<Enter><Enter>", true, FieldMove::kStay, 'x',
       {"Answer Must Be '*' Or Blank", legend}, "  0 of 18"},
      {"a green in regulation", 45, "*<Enter>", true, FieldMove::kNext, '*', {}, "  1 of 18"},
      {"a star on a par-3 fairway becomes -", 29, "*<Enter><Enter>", true, FieldMove::kStay,
       '-', {"Fairway Statistic N/A On Par 3's", legend}, "  0 of 14"},
      {"a - on a par-5 fairway", 28, "-<Enter><Enter>", true, FieldMove::kStay, '-',
       {"Answer Must Be '*' Or Blank", legend}, "  0 of 14"},
      {"a fairway hit", 28, "*<Enter>", true, FieldMove::kNext, '*', {}, "  1 of 14"},
      {"a typed score left with F1 does not reach the record", 1, "7<F1>", false,
       FieldMove::kStay, '0', {}, " 0  0   0"},
  };
  const shared::CourseRecord course = CourseWithPars(kFourParThrees);
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingTerminal terminal;
    ScorecardGrid grid(terminal);
    shared::RoundRecord round = EighteenHoleRound();
    PrepareGridValues(course, &round);
    grid.DrawFrame();
    grid.DrawHalf(Half::kHoles1To9, round, course);
    terminal.Script(c.keys);

    const FieldOutcome outcome = EnterCell(grid, c.cell, &round, course, kLegend);

    EXPECT_EQ(outcome.key.enter(), c.enter);
    if (c.enter) {
      EXPECT_EQ(outcome.move, c.move);
    }
    const GridCell at = CellOf('3', c.cell);
    EXPECT_EQ(HoleValues(round, at.statistic)[static_cast<size_t>(at.hole - 1)], c.stored);
    EXPECT_EQ(terminal.TextAt(StatisticLine(at.statistic), HoleColumn(at.hole), 1),
              std::string(1, c.stored));
    EXPECT_EQ(terminal.messages(), c.messages);
    EXPECT_EQ(terminal.TextAt(StatisticLine(at.statistic), 69, 9), c.totals);
    EXPECT_EQ(terminal.keys_left(), 0u);
  }
}

// An eighteen-hole round on a course of par 4 holes, its front half drawn.
class EighteenHoleGridTest : public ::testing::Test {
 protected:
  void Draw(std::string scores) {
    round_.score = std::move(scores);
    grid_.DrawFrame();
    grid_.DrawHalf(Half::kHoles1To9, round_, course_);
  }

  RecordingTerminal terminal_;
  ScorecardGrid grid_{terminal_};
  shared::RoundRecord round_ = EighteenHoleRound();
  const shared::CourseRecord course_ = CourseWithPars(std::string(18, '4'));
};

TEST_F(EighteenHoleGridTest, FailedCheckPausesOnTheMessageLine) {
  Draw(std::string(18, '0'));
  terminal_.Script("9<Enter><Enter>");
  EnterCell(grid_, 3, &round_, course_, kLegend);
  // The cell at 13/28, then the enter pause at 23/78.
  EXPECT_EQ(terminal_.key_positions(),
            (std::vector<std::pair<int, int>>{{13, 28}, {13, 28}, {23, 78}}));
}

TEST_F(EighteenHoleGridTest, HalvesSwitchBetweenHoleNineAndTen) {
  Draw("444444444" "555555555");
  // Hole 9 green passes, hole 10 score is shown in the back half; F1 there goes back to
  // hole 9 green in the front half; then quit.
  terminal_.Script("<Enter><F1><Esc>Q<Enter>");
  std::vector<std::pair<int, Half>> seen;
  const FieldSequence sequence{90, {"Quit ADD?  Q=Quit, R=Resume", 31, kLegend}, nullptr};
  const SequenceEnd end = RunFieldSequence(terminal_, sequence, 45, [&](int cell) {
    const FieldOutcome outcome = EnterCell(grid_, cell, &round_, course_, kLegend);
    seen.push_back({cell, grid_.half()});
    return outcome;
  });
  EXPECT_EQ(end, SequenceEnd::kQuit);
  EXPECT_EQ(seen, (std::vector<std::pair<int, Half>>{{45, Half::kHoles1To9},
                                                     {46, Half::kHoles10To18},
                                                     {45, Half::kHoles1To9}}));
  EXPECT_EQ(terminal_.TextAt(11, 63, 2), " 9");
  EXPECT_EQ(terminal_.TextAt(13, 64, 1), "4");
  EXPECT_EQ(terminal_.key_positions()[1], std::make_pair(13, 16));  // hole 10's score
}

TEST_F(EighteenHoleGridTest, BackHalfShowsHolesTenToEighteenWithTheirValues) {
  Draw("444444444" "567555555");
  terminal_.Script("<Enter>");
  EnterCell(grid_, CellNumber('3', 11, Statistic::kScore), &round_, course_, kLegend);
  EXPECT_EQ(terminal_.TextAt(11, 15, 2), "10");
  EXPECT_EQ(terminal_.TextAt(11, 63, 2), "18");
  EXPECT_EQ(terminal_.TextAt(13, 16, 13), "5  ║  6  ║  7");
  EXPECT_EQ(terminal_.TextAt(13, 69, 9), "36 48  84");
}

}  // namespace
}  // namespace scorecard
