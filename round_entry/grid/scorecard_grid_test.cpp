// Tests of the scorecard grid on the screen: frame, line 11 in both label modes, the cell
// values and every total at its place and width; and the fairway applicability pass.
#include "round_entry/grid/scorecard_grid.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/memory_terminal.h"
#include "round_entry/grid/grid_testing.h"
#include "shared/screen_frame.h"

namespace scorecard {
namespace {

using grid_testing::CourseWithPars;
using grid_testing::kFourParThrees;

// Only the round type is set; every other field keeps the record's default.
shared::RoundRecord RoundOfType(char round_type) {
  shared::RoundRecord round;
  round.round_type = std::string(1, round_type);
  return round;
}

// The totals column of the grid, columns 69-77 of |line|.
std::string TotalsOf(const platform::MemoryTerminal& terminal, int line) {
  // The totals column only: columns 69-77, nine characters.
  return terminal.TextAt(line, 69, 9);
}

TEST(ScorecardGridTest, FrameIsTheGridLinesOfLinesTenToTwentyTwo) {
  platform::MemoryTerminal terminal;
  ScorecardGrid grid(terminal);
  grid.DrawFrame();
  EXPECT_EQ(terminal.TextAt(10, 1, 80), shared::GridLineText(shared::GridLine::kTop));
  EXPECT_EQ(terminal.TextAt(22, 1, 80), shared::GridLineText(shared::GridLine::kBottom));
  for (int line = 11; line <= 21; line += 2) {
    EXPECT_EQ(terminal.TextAt(line, 1, 80), shared::GridLineText(shared::GridLine::kSide));
  }
  for (int line = 12; line <= 20; line += 2) {
    EXPECT_EQ(terminal.TextAt(line, 1, 80), shared::GridLineText(shared::GridLine::kMiddle));
  }
  // Pins the start of the top line literally, besides comparing it with GridLineText.
  EXPECT_EQ(terminal.TextAt(10, 1, 20), "╠═══════════╦═════╦═");
}

TEST(ScorecardGridTest, LineElevenInHoleNumberAndParMode) {
  // The front pars add up to 35 and the back pars to 36, total 71, which is what the par-mode
  // lines expect.
  const shared::CourseRecord course = CourseWithPars("435443534" "443544435");
  const struct {
    char round_type;
    Half half;
    LabelMode mode;
    std::string line;  // columns 1-80 of line 11
  } cases[] = {
      {kFrontNine, Half::kHoles1To9, LabelMode::kHoleNumbers,
       "║ HOLE #    ║  1  ║  2  ║  3  ║  4  ║  5  ║  6  ║  7  ║  8  ║  9  ║   TOTALS   ║"},
      {kEighteenHoles, Half::kHoles10To18, LabelMode::kHoleNumbers,
       "║ HOLE #    ║ 10  ║ 11  ║ 12  ║ 13  ║ 14  ║ 15  ║ 16  ║ 17  ║ 18  ║   TOTALS   ║"},
      {kFrontNine, Half::kHoles1To9, LabelMode::kPar,
       "║ PAR       ║  4  ║  3  ║  5  ║  4  ║  4  ║  3  ║  5  ║  3  ║  4  ║     35     ║"},
      {kBackNine, Half::kHoles10To18, LabelMode::kPar,
       "║ PAR       ║  4  ║  4  ║  3  ║  5  ║  4  ║  4  ║  4  ║  3  ║  5  ║     36     ║"},
      {kEighteenHoles, Half::kHoles1To9, LabelMode::kPar,
       "║ PAR       ║  4  ║  3  ║  5  ║  4  ║  4  ║  3  ║  5  ║  3  ║  4  ║ 35 36  71  ║"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "round type " << c.round_type);
    platform::MemoryTerminal terminal;
    ScorecardGrid grid(terminal);
    grid.DrawFrame();
    grid.set_label_mode(c.mode);
    // The frame is drawn first because the expected line includes the frame's separators, which
    // DrawHalf writes around.
    grid.DrawHalf(c.half, RoundOfType(c.round_type), course);
    EXPECT_EQ(terminal.TextAt(11, 1, 80), c.line);
  }
}

TEST(ScorecardGridTest, ToggleSwitchesTheLabelModeBackAndForth) {
  platform::MemoryTerminal terminal;
  ScorecardGrid grid(terminal);
  // A new grid starts in hole-number mode.
  EXPECT_EQ(grid.label_mode(), LabelMode::kHoleNumbers);
  grid.ToggleLabelMode();
  EXPECT_EQ(grid.label_mode(), LabelMode::kPar);
  grid.ToggleLabelMode();
  EXPECT_EQ(grid.label_mode(), LabelMode::kHoleNumbers);
}

TEST(ScorecardGridTest, ValuesOfTheHalfStandEmphasisedUnderTheirHoles) {
  platform::MemoryTerminal terminal;
  ScorecardGrid grid(terminal);
  shared::RoundRecord round = RoundOfType(kEighteenHoles);
  // The back nine's scores run 9 down to 1, so hole 10 shows 9 at column 16 and hole 18 shows 1 at
  // 64.
  round.score = "123456789" "987654321";
  round.putts = "000000000" "222222222";
  round.penalty = "*        " "        *";
  // No preparation pass runs here, so hole 10's '-' is shown exactly as stored.
  round.fairway = " *       " "-        ";
  round.green = "         " "*********";
  const shared::CourseRecord course = CourseWithPars(std::string(18, '4'));
  grid.DrawFrame();
  grid.DrawHalf(Half::kHoles10To18, round, course);
  EXPECT_EQ(grid.half(), Half::kHoles10To18);
  EXPECT_EQ(terminal.TextAt(13, 1, 67), "║ SCORE     ║  9  ║  8  ║  7  ║  6  ║  5  ║  4  ║  3  ║  2  ║  1  ║");
  EXPECT_EQ(terminal.TextAt(15, 3, 5), "PUTTS");
  EXPECT_EQ(terminal.TextAt(15, 16, 1), "2");
  EXPECT_EQ(terminal.TextAt(17, 1, 12), "║ PENALTY   ");
  EXPECT_EQ(terminal.TextAt(17, 64, 1), "*");
  EXPECT_EQ(terminal.TextAt(19, 3, 7), "FAIRWAY");
  EXPECT_EQ(terminal.TextAt(19, 16, 1), "-");
  EXPECT_EQ(terminal.TextAt(21, 3, 5), "GREEN");
  EXPECT_EQ(terminal.TextAt(21, 22, 1), "*");
  // Values are shown emphasised and labels are not.
  EXPECT_TRUE(terminal.CellAt(13, 16).emphasised);
  EXPECT_TRUE(terminal.CellAt(21, 64).emphasised);
  EXPECT_FALSE(terminal.CellAt(13, 3).emphasised);
}

struct TotalsCase {
  const char* what;
  char round_type;
  std::string score, putts, penalty, fairway, green;
  std::string lines[5];  // columns 69-77 of lines 13, 15, 17, 19, 21
};

TEST(ScorecardGridTest, TotalsAtTheirPlacesAndWidths) {
  // Holes 2, 4, 6 and 8 are par 3.
  const shared::CourseRecord course = CourseWithPars(kFourParThrees);
  // First case: score 5+4+5+4+5+4+5+4+5 = 41 and putts 14. Fairway stars fall on holes 1, 3 and 9,
  // out of 9 - 4 par-3s = 5 holes. The eighteen-hole case adds the back nine: 41+36 = 77 and 3+9 =
  // 12 of 5+9 = 14.
  const TotalsCase cases[] = {
      {"front nine",
       kFrontNine,
       "545454545" "000000000",
       "212121212" "000000000",
       "*   *    " "         ",
       "*-*- - -*" "         ",
       "** *     " "         ",
       {"    41   ", "    14   ", "  2 of 9 ", "  3 of 5 ", "  3 of 9 "}},
      {"front nine below ten: leading space",
       kFrontNine,
       "111111100" "000000000",
       "100000000" "000000000",
       std::string(18, ' '),
       " - - - - " "         ",
       std::string(18, ' '),
       {"     7   ", "     1   ", "  0 of 9 ", "  0 of 5 ", "  0 of 9 "}},
      {"back nine shows only its own nine",
       kBackNine,
       "999999999" "444444444",
       "444444444" "111111111",
       "*********" "*        ",
       "*********" "*       *",
       "*********" "  *      ",
       {"    36   ", "     9   ", "  1 of 9 ", "  2 of 9 ", "  1 of 9 "}},
      {"eighteen holes",
       kEighteenHoles,
       "545454545" "444444444",
       "212121212" "222222223",
       "*   *    " "*********",
       "*-*- - -*" "*********",
       "** *     " "*        ",
       {"41 36  77", "14 19  33", " 11 of 18", " 12 of 14", "  4 of 18"}},
      {"eighteen holes: a total of 81 and zeros",
       kEighteenHoles,
       "545454545" "555544444",
       std::string(18, '0'),
       std::string(18, ' '),
       " - - - - " "         ",
       "*        " "         ",
       {"41 40  81", " 0  0   0", "  0 of 18", "  0 of 14", "  1 of 18"}},
      {"eighteen holes: a three-digit total",
       kEighteenHoles,
       std::string(18, '9'),
       std::string(18, '4'),
       std::string(18, '*'),
       "*-*-*-*-*" "*********",
       std::string(18, '*'),
       {"81 81 162", "36 36  72", " 18 of 18", " 14 of 14", " 18 of 18"}},
  };
  for (const TotalsCase& c : cases) {
    SCOPED_TRACE(c.what);
    platform::MemoryTerminal terminal;
    ScorecardGrid grid(terminal);
    shared::RoundRecord round = RoundOfType(c.round_type);
    round.score = c.score;
    round.putts = c.putts;
    round.penalty = c.penalty;
    round.fairway = c.fairway;
    round.green = c.green;
    grid.DrawFrame();
    // The totals do not depend on the half, so drawing the round type's first half is enough.
    grid.DrawHalf(FirstHalf(c.round_type), round, course);
    for (int row = 0; row < 5; ++row) {
      EXPECT_EQ(TotalsOf(terminal, 13 + 2 * row), c.lines[row]) << "row " << row;
    }
  }
}

}  // namespace
}  // namespace scorecard
