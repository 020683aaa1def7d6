// Tests of the rounds summary's numbers on the small fixed club (shared/test_stats_club.h),
// every figure worked out by hand.
#include "rounds_summary/rounds_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rounds_summary/rounds_report.h"
#include "shared/test_stats_club.h"

namespace rounds_summary {
namespace {

// The CSV row of an entry joined by "|" (every figure in column order).
std::string Joined(const RoundsEntry& entry) {
  std::string text;
  for (const std::string& field : CsvRow(entry)) text += (text.empty() ? "" : "|") + field;
  return text;
}

std::vector<RoundsEntry> Entries(shared::ReportTestBed& bed,
                                 const shared::RoundSelection& selection,
                                 shared::TestObserver* observer) {
  shared::OpenStatsFiles open(bed.store());
  std::vector<RoundsEntry> entries;
  SummarizeRounds(*observer, open.files(), selection,
                  [&entries](const RoundsEntry& entry) { entries.push_back(entry); });
  return entries;
}

TEST(RoundsBlocksTest, MembersAndClubOfTheFixedClub) {
  shared::ReportTestBed bed(shared::kClubPars);
  bed.Add(shared::ClubMembers());
  bed.Add(shared::ClubRounds());
  shared::TestObserver observer;
  const std::vector<RoundsEntry> entries = Entries(bed, shared::ClubSelection(), &observer);
  // BROWN has no round in the period; R4 (after it) and R5 (BACK tee) are not selected.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(observer.selected, 3);
  // Columns: member, name, front-9, back-9, 18, holes, avg 18, best, worst, avg 9,
  // to par/18, putts/18, putts/GIR, fairway %, GIR %, scrambling %, penalties/18,
  // three-putts, eagle-, birdie, par, bogey, double+ (%).
  // ADAMS: R1 40 (front) and R2 38 (back): 78 on par 72 over 18 holes; putts 18 + 17; on
  // the 12 greens in regulation 9 + 13 putts; fairways 4 + 4 of 16; one scramble (hole 6)
  // of 6 missed greens; penalties 2; three-putts on holes 2 and 8; classes 1 0 12 3 2.
  EXPECT_EQ(Joined(entries[0]),
            "1-1|ADAMS, AL                     |1|1|0|18||||39.00|6.00|35.00|1.83|50.0|66.7|16.7|"
            "2.00|2|5.6|0.0|66.7|16.7|11.1");
  // CLARK: R3 76 on par 72; putts 36, 25 on 13 greens; fairways 7 of 16 (43.75); no
  // scramble of 5; one penalty; one three-putt; classes 0 1 12 5 0.
  EXPECT_EQ(Joined(entries[1]),
            "3-1|CLARK, CY                     |0|0|1|18|76.00|76|76||4.00|36.00|1.92|43.8|72.2|"
            "0.0|1.00|1|0.0|5.6|66.7|27.8|0.0");
  // The club: 36 holes, 154 on par 144; putts 71; 47 putts on 25 greens; fairways 15 of 32
  // (46.875); 1 scramble of 11; 3 penalties; 3 three-putts; classes 1 1 24 8 2.
  EXPECT_EQ(Joined(entries[2]),
            "ALL||1|1|1|36|76.00|76|76|39.00|5.00|35.50|1.88|46.9|69.4|9.1|1.50|3|2.8|2.8|66.7|"
            "22.2|5.6");
  // The figures as printed carry the sign of to par.
  EXPECT_EQ(FiguresOf(entries[0]).to_par_per_18, "+6.00");
}

TEST(RoundsBlocksTest, BestAndWorstOfSeveralRoundsAndTheClubEntryWithoutRounds) {
  shared::ReportTestBed bed;  // every hole par 4
  bed.Add({shared::TestMember("00011", "ADAMS, AL")});
  std::vector<shared::RoundRecord> rounds;
  const char* scores[] = {"555555555444444444", "444444444444444444", "666666666555555555"};
  for (int i = 0; i < 3; ++i) {
    rounds.push_back(shared::ClubRound("00011", "2023030" + std::to_string(i + 1), "3", "2",
                                       scores[i], std::string(18, '2'), std::string(18, ' '),
                                       std::string(18, ' '), std::string(18, ' ')));
  }
  bed.Add(rounds);
  shared::TestObserver observer;
  std::vector<RoundsEntry> entries = Entries(bed, shared::RoundSelection(), &observer);
  ASSERT_EQ(entries.size(), 2u);
  const RoundsFigures f = FiguresOf(entries[0]);
  EXPECT_EQ(f.best_18, "72");
  EXPECT_EQ(f.worst_18, "99");
  EXPECT_EQ(f.avg_18, "84.00");  // 81 + 72 + 99
  EXPECT_EQ(f.avg_9, "");

  // Nothing selected: no member entry, and a club entry of blank figures and zero counts.
  shared::RoundSelection none;
  none.type_flags = "NNN";
  entries = Entries(bed, none, &observer);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(Joined(entries[0]), "ALL||0|0|0|0" + std::string(12, '|') + "0" + std::string(5, '|'));
}

}  // namespace
}  // namespace rounds_summary
