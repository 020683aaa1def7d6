// Tests of `parscribe report analysis`: the count table VORNGS13 shows for the same period,
// as lines of text and as CSV rows, and a period the wrong way round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/test_bed.h"
#include "tools/report_test_context.h"

namespace tools {
namespace {

using shared::TestMember;
using shared::TestRound;

// Rounds of every kind in June 2023 and one in July, two active members and one inactive.
void AddClub(analysis::testing::TestBed& bed) {
  bed.Add({TestRound("00011", "20230601", "1", "1"), TestRound("00011", "20230602", "3", "2"),
           TestRound("00011", "20230603", "3", "2", "2"), TestRound("00021", "20230630", "2", "3"),
           TestRound("00021", "20230701", "3", "3")});
  bed.Add({TestMember("00011", "ADAMS, AL"), TestMember("00021", "BROWN, BO"),
           TestMember("00031", "COLE, CY", "I")});
}

testing::ReportResult Report(analysis::testing::TestBed& bed, std::vector<std::string> args) {
  return testing::RunReport(bed.faults(), bed.text_files(), bed.clock(), std::move(args));
}

TEST(AnalysisReportCommandTest, PrintsTheCountTableTheProgramShowsForTheSamePeriod) {
  analysis::testing::TestBed program_bed;
  AddClub(program_bed);
  ASSERT_EQ(program_bed.RunPeriod("06012023", "06302023"), 0);
  analysis::testing::TestBed command_bed;
  AddClub(command_bed);
  const testing::ReportResult result =
      Report(command_bed, {"analysis", "--from", "06012023", "--to", "06302023"});
  ASSERT_EQ(result.status, 0) << result.err;
  std::string expected = std::string(29, ' ') + "*** SYSTEM ANALYSIS ***\n\n" +
                         std::string(9, ' ') + "PLAY PERIOD: 06/01/2023 - 06/30/2023\n\n";
  for (int line = 14; line <= 20; ++line) {
    // Column 1 of the screen is its frame.
    std::string shown = " " + program_bed.DonePause().TextAt(line, 2, 78);
    shown.erase(shown.find_last_not_of(' ') + 1);
    expected += shown + "\n";
  }
  EXPECT_EQ(result.out, expected);
}

TEST(AnalysisReportCommandTest, CsvHasARowPerCellThenTheMemberCounts) {
  analysis::testing::TestBed bed;
  AddClub(bed);
  const testing::ReportResult result =
      Report(bed, {"analysis", "--csv", "--from", "06012023", "--to", "06302023"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "tee_area,round_type,rounds\n"
            "FRONT,FRONT-9,1\nMIDDLE,FRONT-9,0\nBACK,FRONT-9,0\n"
            "FRONT,BACK-9,0\nMIDDLE,BACK-9,0\nBACK,BACK-9,1\n"
            "FRONT,18-HOLE,0\nMIDDLE,18-HOLE,2\nBACK,18-HOLE,0\n"
            "members,active,2\nmembers,inactive,1\n");
}

TEST(AnalysisReportCommandTest, APeriodThatEndsBeforeItBeginsIsACommandLineError) {
  analysis::testing::TestBed bed;
  const testing::ReportResult result =
      Report(bed, {"analysis", "--from", "07012023", "--to", "06302023"});
  EXPECT_EQ(result.status, kToolUsageError);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "parscribe report: --from/--to: the period ends before it begins: 07012023 to "
            "06302023\n");
}

}  // namespace
}  // namespace tools
