// Tests of the round lines: the standard line of each round type and the expanded blocks,
// with their totals, counts over their bases and edit patterns.
#include "detail_report/round_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shared/record_text.h"

namespace detail_report {
namespace {

using Texts = std::vector<std::pair<int, std::string>>;

// An 80-column line holding |texts| at their columns and blanks elsewhere.
std::string LineOf(const Texts& texts) {
  // Column c is index c - 1 of an 80-blank string, so {13, "MIDDLE"} fills indices 12-17, that is
  // columns 13-18.
  std::string line(80, ' ');
  // Each text overwrites exactly its own length, so a later text wins where two overlap, and the
  // line stays 80 characters while every text ends by column 80.
  for (const auto& [col, text] : texts) line.replace(static_cast<size_t>(col - 1), text.size(), text);
  return line;
}

// A line of an expanded block: |label| at column 36, the nine characters of |holes| at
// columns 45, 48, ... 69, and |totals| at their columns.
std::string BlockLine(const std::string& label, const std::string& holes, Texts totals) {
  Texts texts = {{36, label}};
  // Hole h (0-8) goes to column 45 + 3h, from 45 to 69, one character each; |holes| must hold nine
  // characters, one per hole.
  for (int h = 0; h < 9; ++h) texts.push_back({45 + 3 * h, holes.substr(static_cast<size_t>(h), 1)});
  for (const auto& total : totals) texts.push_back(total);
  return LineOf(texts);
}

// Tee area "2" matches the example rounds' tee; UpdateParTotals runs after hole_par is set, and
// the expected course par figures (36, 72) rest on these pars.
shared::CourseRecord Course(const std::string& hole_par) {
  shared::CourseRecord course;
  course.tee_area = "2";
  course.hole_par = hole_par;
  shared::UpdateParTotals(&course);
  return course;
}

// The example front-nine round: holes 3 and 7 are par 3, par 36, score 40, putts 14, no
// penalty, 5 fairways of 7, 2 greens.
shared::RoundRecord FrontNineExample() {
  shared::RoundRecord round;
  round.member_number = "0001";
  round.member_suffix = "1";
  round.date_played = "20230210";
  round.tee_area = "2";
  round.round_type = "1";
  round.round_number = "1";
  // Front nine only: holes 10-18 hold '0'. Score 5+4+4+4+5+4+5+4+5 = 40; putts 2+2+1+1+2+2+1+2+1 =
  // 14.
  round.score = "544454545000000000";
  round.putts = "221122121000000000";
  round.penalty = std::string(18, ' ');
  // Fairway hits '*' on holes 1, 4, 5, 6 and 8 give 5; '-' on holes 3 and 7, the par 3s of
  // kFrontTwoParThrees, leaves a base of 9 - 2 = 7, printed "5/7".
  round.fairway = shared::PadTo("* -***-* ", 18);
  // Greens on holes 1 and 5 print "2/9"; the blank penalties print "0/9".
  round.green = shared::PadTo("*   *", 18);
  return round;
}
// Front pars 4+5+3+4+4+4+3+5+4 = 36, with par 3s on holes 3 and 7; the back nine is all par 4.
const std::string kFrontTwoParThrees = "453444354" + std::string(9, '4');

// An eighteen-hole round on an all-par-4 course: front 39, back 41 (80), putts 15 + 17,
// penalties on holes 2 and 12, fairways on 10 holes, greens on 7.
shared::RoundRecord EighteenHoleExample() {
  shared::RoundRecord round = FrontNineExample();
  round.round_type = "3";
  round.tee_area = "3";
  round.round_number = "2";
  // Front 4*6 + 5*3 = 39, back 5 + 4*4 + 5*4 = 41, round 80.
  round.score = "444444555" "544445555";
  // Putts 1 + 8*2 = 17 on each nine, 34 in all, which is what the standard line and the back block
  // expect.
  round.putts = "122222222" "222221222";
  // Penalty marks at positions 2 and 12, holes 2 and 12: " 2/18" over the round, "1/9" on the back
  // nine.
  round.penalty = shared::PadTo(" *         *", 18);
  // Fairways 8 front + 2 back = 10; every hole of that course is par 4, so the base is 18.
  round.fairway = "**** ****" "**       ";
  // Greens on front holes 1, 2, 4 and 7 and back holes 11, 13 and 17: 4 + 3 = 7.
  round.green = "** *  *  " " * *   * ";
  return round;
}

TEST(StandardRoundLineTest, EveryRoundTypeInItsColumns) {
  shared::RoundRecord putts_08 = FrontNineExample();
  // 1+1+0+0+0+1+2+2+1 = 8 putts, expected right-aligned as " 8" in the two columns from 53.
  putts_08.putts = "110001221000000000";
  shared::RoundRecord back = FrontNineExample();
  back.round_type = "2";
  // Tee area "1" prints "FRONT"; the back nine's par, score and putts move three columns right, to
  // 39, 48 and 56.
  back.tee_area = "1";
  back.score = std::string(9, '0') + "544454545";
  back.putts = std::string(9, '0') + "221122121";
  // Penalty marks on holes 10 and 13 give "2/9"; the fairway string puts '-' on holes 12 and 16,
  // the par 3s of kBackTwoParThrees, so the base is 7.
  back.penalty = shared::PadTo("         *  *", 18);
  back.fairway = std::string(9, ' ') + "* -***-* ";
  back.green = std::string(9, ' ') + "*   *    ";
  const std::string kBackTwoParThrees = std::string(9, '4') + "453444354";

  struct Case {
    const char* what;
    shared::RoundRecord round;
    std::string hole_par;
    Texts texts;
  };
  // In the eighteen-hole case the ratios take five columns, starting one column left (61, 69, 76),
  // with the hit count right-aligned in two.
  const Case cases[] = {
      {"front nine, holes 3 and 7 par 3", FrontNineExample(), kFrontTwoParThrees,
       {{1, "02/10/2023"}, {13, "MIDDLE"}, {21, "FRONT-9"}, {31, "1"}, {36, "36"}, {45, "40"},
        {53, "14"}, {62, "0/9"}, {70, "5/7"}, {77, "2/9"}}},
      {"putts 08 print a blank and 8", putts_08, kFrontTwoParThrees,
       {{1, "02/10/2023"}, {13, "MIDDLE"}, {21, "FRONT-9"}, {31, "1"}, {36, "36"}, {45, "40"},
        {53, " 8"}, {62, "0/9"}, {70, "5/7"}, {77, "2/9"}}},
      {"back nine in the back columns", back, kBackTwoParThrees,
       {{1, "02/10/2023"}, {13, "FRONT"}, {21, "BACK-9"}, {31, "1"}, {39, "36"}, {48, "40"},
        {56, "14"}, {62, "2/9"}, {70, "5/7"}, {77, "2/9"}}},
      {"eighteen holes: nines side by side, totals over 18", EighteenHoleExample(),
       std::string(18, '4'),
       {{1, "02/10/2023"}, {13, "BACK"}, {21, "18-HOLE"}, {31, "2"}, {36, "36"}, {39, "36"},
        {45, "39"}, {48, "41"}, {53, "17"}, {56, "17"}, {61, " 2/18"}, {69, "10/18"},
        {76, " 7/18"}}},
  };
  for (const Case& c : cases) {
    // Whole 80-column lines are compared, so any stray character outside the expected texts also
    // fails.
    EXPECT_EQ(StandardRoundLine(c.round, Course(c.hole_par)).str(), LineOf(c.texts)) << c.what;
  }
}

TEST(ExpandedRoundLinesTest, NineHoleRoundIsOneBlockOfSixLines) {
  const std::vector<shared::PrintText> lines =
      ExpandedRoundLines(FrontNineExample(), Course(kFrontTwoParThrees));
  std::string first = BlockLine("Par", "453444354", {{72, "36"}});
  // Columns 1-35 of the first line take the round's date, tee, type and number; the replace keeps
  // the label and figures from column 36 on.
  first.replace(0, 35, LineOf({{1, "02/10/2023"}, {13, "MIDDLE"}, {21, "FRONT-9"}, {31, "1"}}), 0, 35);
  const std::vector<std::string> expected = {
      first,
      BlockLine("Score", "544454545", {{72, "40"}}),
      BlockLine("Putts", "221122121", {{72, "14"}}),
      BlockLine("Penalty", "         ", {{72, "0/9"}}),
      // "-" is printed as stored on the par-3 holes and is not a fairway hit.
      BlockLine("Fairway", "* -***-* ", {{72, "5/7"}}),
      BlockLine("Green", "*   *    ", {{72, "2/9"}}),
  };
  // ASSERT stops the test before the loop indexes past a short result.
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].str(), expected[i]) << "line " << i + 1;
}

TEST(ExpandedRoundLinesTest, EighteenHoleRoundAddsTheBackBlockWithTheRoundTotals) {
  const std::vector<shared::PrintText> lines =
      ExpandedRoundLines(EighteenHoleExample(), Course(std::string(18, '4')));
  // Twelve lines: the front block at 0-5, then the back block at 6-11.
  ASSERT_EQ(lines.size(), 12u);
  // Only the round identity in columns 1-35 of the first line is checked here.
  EXPECT_EQ(lines[0].str().substr(0, 35), LineOf({{1, "02/10/2023"}, {13, "BACK"}, {21, "18-HOLE"},
                                                   {31, "2"}}).substr(0, 35));
  // Columns 1-34 of the back block stay blank.
  const std::vector<std::string> back_block = {
      BlockLine("Par", "444444444", {{72, "36"}, {79, "72"}}),
      BlockLine("Score", "544445555", {{72, "41"}, {78, " 80"}}),
      BlockLine("Putts", "222221222", {{72, "17"}, {79, "34"}}),
      BlockLine("Penalty", "  *      ", {{72, "1/9"}, {76, " 2/18"}}),
      BlockLine("Fairway", "**       ", {{72, "2/9"}, {76, "10/18"}}),
      BlockLine("Green", " * *   * ", {{72, "3/9"}, {76, " 7/18"}}),
  };
  // The round totals sit after the nine totals: par 72 at column 79, score " 80" at 78 and the
  // ratios over 18 at 76.
  for (size_t i = 0; i < back_block.size(); ++i) {
    EXPECT_EQ(lines[6 + i].str(), back_block[i]) << "back block line " << i + 1;
  }
  // lines[7] is the back block's Score line; columns 78-80 hold the round score 39 + 41 = 80 after
  // a leading blank.
  EXPECT_EQ(lines[7].str().substr(77, 3), " 80");
}

TEST(ColumnHeadingTest, BothFormats) {
  EXPECT_EQ(ColumnHeading1(false).str(),
            LineOf({{1, "Date"}, {13, "Tee"}, {21, "Type"}, {29, "Round"}, {36, "Course"},
                    {45, "Player"}, {53, "Total"}, {60, "Total"}, {68, "Total"}, {76, "Total"}}));
  EXPECT_EQ(ColumnHeading2(false).str(),
            LineOf({{1, "Played"}, {13, "Area"}, {21, "Round"}, {30, "No."}, {37, "Par"},
                    {45, "Score"}, {53, "Putts"}, {60, "Penalty"}, {68, "Fairway"}, {76, "Green"}}));
  // "Hole #" at column 36 puts hole 1 at 45 and "9-H" at 72, the hole and nine-total columns of
  // the blocks; on the second line the two-digit numbers end at those columns.
  EXPECT_EQ(ColumnHeading1(true).str(),
            LineOf({{1, "Date"}, {13, "Tee"}, {21, "Type"}, {29, "Round"},
                    {36, "Hole #   1  2  3  4  5  6  7  8  9  9-H  18-H"}}));
  EXPECT_EQ(ColumnHeading2(true).str(),
            LineOf({{1, "Played"}, {13, "Area"}, {21, "Round"}, {30, "No."},
                    {36, "Hole #  10 11 12 13 14 15 16 17 18  TOT   TOT"}}));
}

}  // namespace
}  // namespace detail_report
