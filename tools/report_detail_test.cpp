// Tests of `parscribe report detail`: the same pages as VORNGS07 for the same criteria, its
// CSV rows, and the command-line and data errors that print nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "detail_report/test_bed.h"
#include "tools/report_test_context.h"

namespace tools {
namespace {

using detail_report::testing::Member;
using detail_report::testing::Round;
using detail_report::testing::TestBed;
using detail_report::testing::Typed;

// Members 0001-1 (two rounds a tee area and type each), 0002-1 inactive, 0003-1 and
// 0004-1, with rounds inside and outside 2023.
void AddClub(TestBed& bed) {
  // Member 0002-1 is added with status "I", and 0002-2 does not exist, so the member range and the
  // inactive status both have something to act on.
  bed.Add(Member("00011", "ADAMS, AL"));
  bed.Add(Member("00021", "BROWN, BO", "I"));
  bed.Add(Member("00031", "COLE, CY"));
  bed.Add(Member("00041", "DUNN, DI"));
  // 0001-1 has two rounds on 01/05/2023 and one on 12/31/2022, and 0004-1 has one on 01/01/2024,
  // so the 2023 period of the first case leaves rounds out at both ends.
  bed.Add(Round("00011", "20230105", "1", "1"));
  bed.Add(Round("00011", "20230105", "2", "2"));
  bed.Add(Round("00011", "20230212", "3", "3"));
  bed.Add(Round("00011", "20221231", "3", "2"));
  bed.Add(Round("00021", "20230301", "3", "2"));
  bed.Add(Round("00031", "20230704", "3", "1"));
  // The fifth argument gives 0003-1 a second round on the same day; the CSV test shows this
  // argument as round_number 2.
  bed.Add(Round("00031", "20230704", "3", "1", "2"));
  bed.Add(Round("00041", "20240101", "1", "3"));
}

testing::ReportResult Report(TestBed& bed, std::vector<std::string> args) {
  // Set before every run so the program and the command read the same system date.
  bed.clock().set_system_date("261212");  // the date of the program's DATE.CTL
  return testing::RunReport(bed.faults(), bed.text_files(), bed.clock(), std::move(args));
}

TEST(DetailReportCommandTest, PrintsTheSamePagesAsTheProgramForTheSameCriteria) {
  const struct {
    // typed is what is entered on the program's criteria screen, and options is the matching
    // command line. Tee areas come first, then round types: --tees 32 gives NYYYYY, and --types 2
    // gives YYYNYN.
    Typed typed;
    std::vector<std::string> options;
  } kCases[] = {
      {Typed{}, {"--members", "0001-1:9999-9", "--from", "01012023", "--to", "12312023"}},
      {Typed{"00011", "99999", "01011980", "12312079", "YYYYYY", "E"},
       {"--format", "expanded"}},
      {Typed{"00031", "00041", "07042023", "12312024", "NYYYYY", "S"},
       {"--members", "0003-1:0004-1", "--from", "07042023", "--to", "12312024", "--tees", "32",
        "--format", "standard"}},
      {Typed{"00011", "99999", "01012020", "12312029", "YYYNYN", "E"},
       {"--from", "01012020", "--to", "12312029", "--types", "2", "--format", "expanded"}},
  };
  // Each case gets two fresh beds with the same club, so the program and the command start from
  // identical files.
  for (const auto& c : kCases) {
    TestBed program_bed;
    AddClub(program_bed);
    // If the program fails, there is no print file to compare, so the case stops here.
    ASSERT_EQ(program_bed.RunReport(c.typed), 0);
    TestBed command_bed;
    AddClub(command_bed);
    std::vector<std::string> args = {"detail"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const testing::ReportResult result = Report(command_bed, args);
    ASSERT_EQ(result.status, 0) << result.err;
    // The command's standard output must match the program's print file byte for byte.
    EXPECT_EQ(result.out, program_bed.PrintFile()) << ::testing::PrintToString(c.options);
    EXPECT_EQ(result.err, "");
  }
}

TEST(DetailReportCommandTest, CsvHasOneRowPerSelectedRoundWithTheTotalsOfItsNines) {
  TestBed bed;
  bed.SetCourse("1", "345345345453453453");
  bed.Add(Member("00011", "ADAMS, AL"));
  shared::RoundRecord front = Round("00011", "20230105", "1", "1");
  // One penalty, one fairway and two greens are marked on this round, which gives the 1, 1 and 2
  // in the penalties, fairways and greens columns of its row.
  front.penalty[0] = '*';
  front.fairway[1] = '*';
  front.green[2] = '*';
  front.green[3] = '*';
  bed.Add(front);
  bed.Add(Round("00011", "20230106", "2", "2"));
  // The third and fourth arguments come out as 18-HOLE and FRONT. The hole scores add up to 36 on
  // each nine, so the score is 72, and the fifth argument becomes round_number 2.
  bed.Add(Round("00011", "20230107", "3", "1", "2", "345345345453453453"));
  const testing::ReportResult result = Report(bed, {"detail", "--csv"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out,
            "member_id,member_name,date_played,tee_area,round_type,round_number,score,putts,"
            "penalties,fairways,greens,fairway_chances\n"
            "0001-1,\"ADAMS, AL\",01/05/2023,FRONT,FRONT-9,1,36,18,1,1,2,6\n"
            "0001-1,\"ADAMS, AL\",01/06/2023,MIDDLE,BACK-9,1,36,18,0,0,0,9\n"
            "0001-1,\"ADAMS, AL\",01/07/2023,FRONT,18-HOLE,2,72,36,0,0,0,12\n");
}

TEST(DetailReportCommandTest, AWrongCommandLineIsExitStatusTwoWithOneLineAndNoOutput) {
  TestBed bed;
  AddClub(bed);
  // Each case breaks one rule: no colon; no hyphen at one end or at both; number 0000; suffix 0;
  // start after stop; month 13; 02/29 in a non-leap year; a seven-digit date; a period that ends
  // before it begins; tee 4; a tee named twice; no round types at all; an unknown format; and
  // --by, which detail does not take.
  const std::vector<std::string> kCases[] = {
      {"detail", "--members", "0001-1"},
      {"detail", "--members", "0001-1:0001"},
      {"detail", "--members", "00011:00021"},
      {"detail", "--members", "0000-1:0002-1"},
      {"detail", "--members", "0001-0:0002-1"},
      {"detail", "--members", "0002-1:0001-9"},
      {"detail", "--from", "13012023"},
      {"detail", "--from", "02292023"},
      {"detail", "--to", "1231202"},
      {"detail", "--from", "12312023", "--to", "01012023"},
      {"detail", "--tees", "4"},
      {"detail", "--tees", "11"},
      {"detail", "--types", ""},
      {"detail", "--format", "long"},
      {"detail", "--by", "name"},
  };
  for (const auto& args : kCases) {
    const testing::ReportResult result = Report(bed, args);
    EXPECT_EQ(result.status, kToolUsageError) << ::testing::PrintToString(args);
    EXPECT_EQ(result.out, "") << ::testing::PrintToString(args);
    // A usage error must be reported on exactly one line of standard error.
    EXPECT_TRUE(testing::OneLine(result.err)) << result.err;
  }
}

TEST(DetailReportCommandTest, AMissingOrDamagedFileOrAnUnreadyCourseIsExitStatusOne) {
  {
    TestBed bed;
    // A failed open is reported with the file's name and its status message, and the run ends with
    // status 1 before anything is printed.
    bed.faults().FailOpen("GOLFSTAT.DAT", platform::FileStatus::WrongKind());
    const testing::ReportResult result = Report(bed, {"detail"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "parscribe: cannot open GOLFSTAT.DAT: GOLFSTAT FILE OPEN ERROR = 39\n");
  }
  {
    TestBed bed;
    // The course record set up this way is refused as not set up, and the message points the user
    // to option H of the menu.
    bed.SetCourse("2", std::string(18, '0'));
    const testing::ReportResult result = Report(bed, {"detail"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "parscribe: INCOMPLETE COURSE SETUP! (set up the course with option H of the "
              "menu)\n");
  }
}

}  // namespace
}  // namespace tools
