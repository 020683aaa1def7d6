// Tests of the hole summary's numbers on the small fixed club (shared/test_stats_club.h),
// every figure worked out by hand; and the rounding of shown figures at .005 and .05.
#include "hole_summary/hole_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/test_stats_club.h"

namespace hole_summary {
namespace {

// A line's figures joined by "|": label, par, played, average score, to par, putts,
// fairway %, GIR %, penalties, the five class counts.
std::string Joined(const HoleLine& line) {
  std::string text = line.label + "|" + line.par + "|" + line.played + "|" + line.avg_score +
                     "|" + line.avg_to_par + "|" + line.avg_putts + "|" + line.fairway_pct + "|" +
                     line.gir_pct + "|" + line.penalties;
  for (const std::string& count : line.classes) text += "|" + count;
  return text;
}

class HoleBlocksTest : public ::testing::Test {
 protected:
  HoleBlocksTest() : bed_(shared::kClubPars) {
    bed_.Add(shared::ClubMembers());
    bed_.Add(shared::ClubRounds());
  }

  std::vector<HoleBlock> Blocks(const HoleCriteria& criteria) {
    shared::OpenStatsFiles open(bed_.store());
    std::vector<HoleBlock> blocks;
    SummarizeHoles(observer_, open.files(), criteria,
                   [&blocks](const HoleBlock& block) { blocks.push_back(block); });
    return blocks;
  }

  shared::ReportTestBed bed_;
  shared::TestObserver observer_;
};

TEST_F(HoleBlocksTest, ClubBlocksPerTeeAreaPlayed) {
  const std::vector<HoleBlock> blocks = Blocks({shared::ClubSelection(), SummaryBy::kClub});
  // R1 on the FRONT tee; R2 and R3 on the MIDDLE tee; R4-R6 excluded.
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(observer_.selected, 3);
  EXPECT_EQ(blocks[0].member_id, "");
  EXPECT_EQ(blocks[0].tee_area, "1");
  EXPECT_EQ(blocks[0].rounds, 1);
  EXPECT_EQ(blocks[1].tee_area, "2");
  EXPECT_EQ(blocks[1].rounds, 2);

  // FRONT: one front nine; holes 10-18 never played.
  const std::vector<std::string> front = {
      "1|3|1|3.00|0.00|2.00||100.0|0|0|0|1|0|0",
      "2|4|1|7.00|+3.00|3.00|100.0|0.0|1|0|0|0|0|1",  // triple bogey
      "3|5|1|3.00|-2.00|1.00|0.0|100.0|0|1|0|0|0|0",  // eagle
      "4|4|1|4.00|0.00|2.00|100.0|100.0|0|0|0|1|0|0",
      "5|4|1|5.00|+1.00|2.00|0.0|0.0|0|0|0|0|1|0",
      "6|4|1|4.00|0.00|1.00|100.0|0.0|0|0|0|1|0|0",
      "7|4|1|4.00|0.00|2.00|0.0|100.0|0|0|0|1|0|0",
      "8|4|1|6.00|+2.00|3.00|0.0|0.0|1|0|0|0|0|1",
      "9|4|1|4.00|0.00|2.00|100.0|100.0|0|0|0|1|0|0",
      "10|4|0||||||0|0|0|0|0|0",
      "11|4|0||||||0|0|0|0|0|0",
      "12|3|0||||||0|0|0|0|0|0",
      "13|4|0||||||0|0|0|0|0|0",
      "14|4|0||||||0|0|0|0|0|0",
      "15|4|0||||||0|0|0|0|0|0",
      "16|4|0||||||0|0|0|0|0|0",
      "17|4|0||||||0|0|0|0|0|0",
      "18|5|0||||||0|0|0|0|0|0",
      "OUT|36|9|40.00|+4.00|18.00|50.0|55.6|2|1|0|5|1|2",
      "IN|36|0||||||0|0|0|0|0|0",
      // A hole of the range never played: no average; fairways and greens over the holes played.
      "TOT|72|9||||50.0|55.6|2|1|0|5|1|2",
  };
  const std::vector<HoleLine> front_lines = HoleLines(blocks[0]);
  ASSERT_EQ(front_lines.size(), front.size());
  for (size_t i = 0; i < front.size(); ++i) EXPECT_EQ(Joined(front_lines[i]), front[i]);

  // MIDDLE: CLARK's eighteen (holes 1-9 once) and ADAMS's back nine (holes 10-18 twice).
  const std::vector<std::string> middle = {
      "1|3|1|4.00|+1.00|2.00||0.0|0|0|0|0|1|0",
      "2|4|1|4.00|0.00|2.00|100.0|100.0|0|0|0|1|0|0",
      "3|5|1|5.00|0.00|2.00|100.0|100.0|0|0|0|1|0|0",
      "4|4|1|3.00|-1.00|1.00|100.0|100.0|0|0|1|0|0|0",
      "5|4|1|4.00|0.00|2.00|0.0|100.0|0|0|0|1|0|0",
      "6|4|1|4.00|0.00|2.00|100.0|100.0|0|0|0|1|0|0",
      "7|4|1|4.00|0.00|2.00|0.0|100.0|0|0|0|1|0|0",
      "8|4|1|5.00|+1.00|2.00|0.0|0.0|1|0|0|0|1|0",
      "9|4|1|4.00|0.00|2.00|0.0|100.0|0|0|0|1|0|0",
      "10|4|2|4.50|+0.50|2.00|100.0|50.0|0|0|0|1|1|0",
      "11|4|2|4.50|+0.50|2.00|100.0|50.0|0|0|0|1|1|0",
      "12|3|2|3.50|+0.50|2.50||50.0|0|0|0|1|1|0",  // par 3: no fairway figure
      "13|4|2|4.00|0.00|2.00|100.0|100.0|0|0|0|2|0|0",
      "14|4|2|4.00|0.00|1.50|50.0|100.0|0|0|0|2|0|0",
      "15|4|2|4.50|+0.50|2.00|0.0|50.0|0|0|0|1|1|0",
      "16|4|2|4.00|0.00|2.00|0.0|100.0|0|0|0|2|0|0",
      "17|4|2|4.00|0.00|2.00|0.0|100.0|0|0|0|2|0|0",
      "18|5|2|5.50|+0.50|2.00|0.0|50.0|0|0|0|1|1|0",
      "OUT|36|9|37.00|+1.00|17.00|50.0|77.8|1|0|1|6|2|0",
      // Fairways 7 of 16 = 43.75 %: shown 43.8.
      "IN|36|18|38.50|+2.50|18.00|43.8|72.2|0|0|0|13|5|0",
      "TOT|72|27|75.50|+3.50|35.00|45.8|74.1|1|0|1|19|7|0",
  };
  const std::vector<HoleLine> middle_lines = HoleLines(blocks[1]);
  ASSERT_EQ(middle_lines.size(), middle.size());
  for (size_t i = 0; i < middle.size(); ++i) EXPECT_EQ(Joined(middle_lines[i]), middle[i]);
}

TEST_F(HoleBlocksTest, MemberBlocksInMemberIdOrderWithoutMembersWithoutRounds) {
  const std::vector<HoleBlock> blocks = Blocks({shared::ClubSelection(), SummaryBy::kMember});
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].member_id, "00011");
  EXPECT_EQ(blocks[0].member_name, shared::PadTo("ADAMS, AL", 30));
  EXPECT_EQ(blocks[0].tee_area, "1");
  EXPECT_EQ(blocks[1].member_id, "00011");
  EXPECT_EQ(blocks[1].tee_area, "2");
  // BROWN's only round is before the period.
  EXPECT_EQ(blocks[2].member_id, "00031");
  EXPECT_EQ(blocks[2].tee_area, "2");
  EXPECT_EQ(blocks[2].rounds, 1);
  // ADAMS on the MIDDLE tee played the back nine only: OUT and TOT have no average.
  const std::vector<HoleLine> adams = HoleLines(blocks[1]);
  EXPECT_EQ(Joined(adams[18]), "OUT|36|0||||||0|0|0|0|0|0");
  EXPECT_EQ(Joined(adams[19]), "IN|36|9|38.00|+2.00|17.00|50.0|77.8|0|0|0|7|2|0");
  EXPECT_EQ(Joined(adams[20]), "TOT|72|9||||50.0|77.8|0|0|0|7|2|0");
  const std::vector<HoleLine> clark = HoleLines(blocks[2]);
  EXPECT_EQ(Joined(clark[20]), "TOT|72|18|76.00|+4.00|36.00|43.8|72.2|1|0|1|12|5|0");
  // The run display showed each member read, R4 included (read, then not selected).
  EXPECT_EQ(observer_.shown.front(), "20,36:   1");
}

TEST_F(HoleBlocksTest, PeriodMemberRangeAndTeeFlagsSelect) {
  struct Case {
    const char* name;
    std::string start, stop, begin, end, tees;
    long long selected;
  };
  const Case cases[] = {
      {"every round", "00000", "99999", "19800101", "20791231", "YYY", 6},
      {"the period ends the day before R4", "00000", "99999", "20230101", "20240109", "YYY", 4},
      {"R4 on the end date", "00000", "99999", "20230101", "20240110", "YYY", 5},
      {"R6 on the begin date", "00000", "99999", "20221231", "20231231", "YYY", 5},
      {"CLARK alone", "00031", "00031", "19800101", "20791231", "YYY", 2},
      {"up to BROWN", "00000", "00021", "19800101", "20791231", "YYY", 4},
      {"MIDDLE only", "00000", "99999", "19800101", "20791231", "NYN", 3},
      {"no tee area", "00000", "99999", "19800101", "20791231", "NNN", 0},
  };
  for (const Case& c : cases) {
    shared::TestObserver observer;
    shared::RoundSelection selection;
    selection.start_id = c.start;
    selection.stop_id = c.stop;
    selection.begin_stored = c.begin;
    selection.end_stored = c.end;
    selection.tee_flags = c.tees;
    shared::OpenStatsFiles open(bed_.store());
    long long rounds = 0;
    SummarizeHoles(observer, open.files(), {selection, SummaryBy::kClub},
                   [&rounds](const HoleBlock& block) { rounds += block.rounds; });
    EXPECT_EQ(observer.selected, c.selected) << c.name;
    EXPECT_EQ(rounds, c.selected) << c.name;
  }
}

// Eight eighteen-hole rounds: hole averages in eighths, so .005 and .05 show how they round.
TEST(HoleBlocksRoundingTest, HalfwayFiguresRoundAwayFromZero) {
  shared::ReportTestBed bed;  // every hole par 4
  bed.Add({shared::TestMember("00011", "ADAMS, AL")});
  std::vector<shared::RoundRecord> rounds;
  for (int i = 0; i < 8; ++i) {
    // Hole 1: 3 in seven rounds and 4 in one: 3.125 (to par -0.875). Hole 2: 5 in one,
    // 4 in the others: 4.125. One fairway of 144 hit; putts 1 on hole 1 in one round.
    shared::RoundRecord round = shared::ClubRound(
        "00011", "2023030" + std::to_string(i + 1), "3", "2",
        std::string(i == 0 ? "45" : "34") + std::string(16, '4'),
        std::string(i == 0 ? "1" : "2") + std::string(17, '2'),
        std::string(i == 0 ? "*" : " ") + std::string(17, ' '), std::string(18, ' '),
        std::string(18, ' '));
    rounds.push_back(round);
  }
  bed.Add(rounds);
  shared::OpenStatsFiles open(bed.store());
  shared::TestObserver observer;
  std::vector<HoleLine> lines;
  SummarizeHoles(observer, open.files(), {shared::RoundSelection(), SummaryBy::kClub},
                 [&lines](const HoleBlock& block) { lines = HoleLines(block); });
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[0].avg_score, "3.13");     // 3.125
  EXPECT_EQ(lines[0].avg_to_par, "-0.88");   // -0.875
  EXPECT_EQ(lines[0].avg_putts, "1.88");     // 1.875
  EXPECT_EQ(lines[0].fairway_pct, "12.5");
  EXPECT_EQ(lines[1].avg_score, "4.13");
  EXPECT_EQ(lines[1].avg_to_par, "+0.13");
  // TOT: fairways 1 of 144 = 0.694 %; 1 of 8 on hole 1 only. Scores 25+33+16*32 = 570 / 8.
  EXPECT_EQ(lines[20].fairway_pct, "0.7");
  EXPECT_EQ(lines[20].avg_score, "71.25");
  EXPECT_EQ(lines[20].avg_to_par, "-0.75");
}

}  // namespace
}  // namespace hole_summary
