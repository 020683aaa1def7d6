// Tests of `parscribe report member-list`: the same pages as VORNGS10 for the same criteria,
// its CSV rows, and the command-line and data errors that print nothing.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "member_list/test_bed.h"
#include "tools/data_tool.h"
#include "tools/report_test_context.h"

namespace tools {
namespace {

using shared::TestMember;

// The bed of the member list with a few members, for the program and the command line.
class MemberListReportTest : public ::testing::Test {
 protected:
  MemberListReportTest() {
    // The first member has an account number and two comments, the second comment containing
    // quotes. 0002-1 has status I, and 0002-2 has status X, which the CSV shows as INACTIVE.
    bed_.Add({TestMember("01231", "ADAMS, AL", "A", "AC-77", "PLAYS TUESDAYS", "SAYS \"FORE\""),
              TestMember("00021", "BROWN, BO", "I"), TestMember("00022", "ABLE, BEA", "X")});
    bed_.clock().set_system_date("261212");  // the date of DATE.CTL
  }

  // `parscribe report ARGS...` over the bed's files; keeps stdout and stderr.
  int Report(std::vector<std::string> args) {
    // Runs the whole command line over the bed's faults, files and clock. out_ and err_ keep the
    // output of the last run for the checks that follow.
    const testing::ReportResult result =
        testing::RunReport(bed_.faults(), bed_.text_files(), bed_.clock(), std::move(args));
    out_ = result.out;
    err_ = result.err;
    return result.status;
  }

  member_list::testing::TestBed bed_;
  std::string out_;
  std::string err_;
};

TEST_F(MemberListReportTest, PrintsTheSamePagesAsTheProgramForTheSameCriteria) {
  const struct {
    // switch_list and format_key are handed to the program exactly as written, and options is the
    // command line for the same list.
    const char* switch_list;
    const char* format_key;
    std::vector<std::string> options;
  } kCases[] = {
      {"(+1+5)", "S", {}},
      {"(+1+5)", "E", {"--format", "expanded"}},
      {"(+2+5)", "S", {"--by", "name", "--format", "standard"}},
      {"(+2+5)", "E", {"--by", "name", "--format", "expanded"}},
  };
  for (const auto& c : kCases) {
    member_list::testing::TestBed program_bed;
    // Uses the same members as the fixture's bed, so that the program and the command read the
    // same member file.
    program_bed.Add({TestMember("01231", "ADAMS, AL", "A", "AC-77", "PLAYS TUESDAYS",
                                "SAYS \"FORE\""),
                     TestMember("00021", "BROWN, BO", "I"), TestMember("00022", "ABLE, BEA", "X")});
    ASSERT_EQ(program_bed.RunList(c.format_key, c.switch_list), 0);
    std::vector<std::string> args = {"member-list"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    // The command runs on the fixture's bed_, and the program runs on program_bed.
    ASSERT_EQ(Report(args), 0) << err_;
    EXPECT_EQ(out_, program_bed.PrintFile()) << c.switch_list << " " << c.format_key;
    EXPECT_EQ(err_, "");
  }
}

TEST_F(MemberListReportTest, CsvHasAHeaderAndOneRowPerMemberInTheListOrder) {
  // In name order ABLE comes before ADAMS and BROWN, whatever their member IDs.
  ASSERT_EQ(Report({"member-list", "--csv", "--by", "name"}), 0) << err_;
  // Names containing commas are quoted; the quotes of the second comment are doubled inside a
  // quoted field; and an empty account number or comment becomes an empty field.
  EXPECT_EQ(out_,
            "member_id,member_name,account_number,status,comment_1,comment_2\n"
            "0002-2,\"ABLE, BEA\",,INACTIVE,,\n"
            "0123-1,\"ADAMS, AL\",AC-77,ACTIVE,PLAYS TUESDAYS,\"SAYS \"\"FORE\"\"\"\n"
            "0002-1,\"BROWN, BO\",,INACTIVE,,\n");
}

TEST_F(MemberListReportTest, AWrongCommandLineIsExitStatusTwoWithOneLineAndNoOutput) {
  // Each case is refused: no report name, an unknown report, a --by value outside id and name, a
  // format other than standard and expanded, --tees (which member-list does not take), and a stray
  // positional argument.
  const std::vector<std::string> kCases[] = {
      {},
      {"no-such-report"},
      {"member-list", "--by", "account"},
      {"member-list", "--format", "wide"},
      {"member-list", "--tees", "12"},
      {"member-list", "extra"},
  };
  for (const auto& args : kCases) {
    EXPECT_EQ(Report(args), kToolUsageError) << ::testing::PrintToString(args);
    EXPECT_EQ(out_, "") << ::testing::PrintToString(args);
    // Usage errors start with the "parscribe report: " prefix, while the data errors below start
    // with "parscribe: ".
    EXPECT_EQ(err_.find("parscribe report: "), 0u) << err_;
    EXPECT_TRUE(testing::OneLine(err_)) << err_;
  }
}

TEST_F(MemberListReportTest, AMissingOrUnreadyDataFileIsExitStatusOneWithNoOutput) {
  bed_.faults().FailOpen("MEMBER.DAT", platform::FileStatus::MissingFile());
  EXPECT_EQ(Report({"member-list"}), 1);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(err_, "parscribe: cannot open MEMBER.DAT: MEMBER FILE OPEN ERROR = 35\n");
}

TEST_F(MemberListReportTest, AReadErrorHalfWayStopsWithStatusOne) {
  // The fault makes a read-next on MEMBER.DAT fail with an I/O error. The process then exits with
  // status 1 instead of returning, so the run goes into EXPECT_EXIT, and its message is matched on
  // std::cerr.
  bed_.faults().FailOn("MEMBER.DAT", shared::FileOp::kReadNext, 2, platform::FileStatus::IoError());
  const auto run = [this] {
    std::istringstream in;
    std::ostringstream out;
    ToolContext context{bed_.faults(), bed_.text_files(), bed_.clock(), in, out, std::cerr};
    (void)RunDataTool({"report", "member-list"}, context);
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), "^parscribe: MEMBER FILE READ ERROR = 30\n$");
}

TEST_F(MemberListReportTest, AStandardOutputThatTakesNothingIsExitStatusOneWithOneLine) {
  std::istringstream in;
  std::ostringstream out, err;
  // With badbit set, every write to out fails.
  out.setstate(std::ios::badbit);  // a closed pipe, a full disk
  ToolContext context{bed_.faults(), bed_.text_files(), bed_.clock(), in, out, err};
  // RunDataTool is called directly so that it can be given the failing stream.
  EXPECT_EQ(RunDataTool({"report", "member-list"}, context), 1);
  EXPECT_EQ(err.str().find("parscribe: cannot write standard output: "), 0u) << err.str();
  EXPECT_TRUE(testing::OneLine(err.str())) << err.str();
}

TEST_F(MemberListReportTest, HelpListsTheReportAndItsOptions) {
  // The top-level help must name the report, and the report's own help must list each option it
  // takes.
  ASSERT_EQ(Report({"--help"}), 0);
  EXPECT_NE(out_.find("member-list"), std::string::npos) << out_;
  ASSERT_EQ(Report({"member-list", "--help"}), 0);
  for (const char* option : {"--dir", "--by", "--format", "--csv"}) {
    EXPECT_NE(out_.find(option), std::string::npos) << option << "\n" << out_;
  }
}

}  // namespace
}  // namespace tools
