// Tests of `parscribe report rounds-added`: the same pages as VORNGS03 for the same period,
// its CSV rows, and the command-line and data errors that print nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rounds_added/test_bed.h"
#include "tools/data_tool.h"
#include "tools/report_test_context.h"

namespace tools {
namespace {

using rounds_added::testing::Round;
using shared::TestMember;

// Rounds entered the day before March, on its first, middle and last day, and the day after;
// one of a member not on file.
void AddRounds(rounds_added::testing::TestBed& bed) {
  // 0002-1 is inactive, yet its rounds still appear in the CSV below.
  bed.Add({TestMember("01231", "ADAMS, AL"), TestMember("00021", "BROWN, BO", "I")});
  // The CSV shows each Round as member, date played and accounting date, followed by the round
  // type, the tee area and the round number. Member 0009-9 has no member record and is shown as **
  // NOT ON FILE **.
  bed.Add({Round("01231", "20260227", "20260228"), Round("01231", "20260301", "20260301", "1"),
           Round("00021", "20260228", "20260301", "2", "3"),
           Round("00099", "20260301", "20260301", "3", "2", "2"),
           Round("00021", "20260310", "20260315"), Round("01231", "20260331", "20260331"),
           Round("00021", "20260401", "20260401")});
}

class RoundsAddedReportTest : public ::testing::Test {
 protected:
  RoundsAddedReportTest() {
    AddRounds(bed_);
    bed_.clock().set_system_date("261212");  // the date of DATE.CTL
  }

  int Report(std::vector<std::string> args) { return report_.Run(std::move(args)); }

  rounds_added::testing::TestBed bed_;
  // out_ and err_ are references into report_ and are declared after it, so report_ is built first
  // and they read its latest output.
  testing::BedReport report_{bed_};
  const std::string& out_ = report_.out;
  const std::string& err_ = report_.err;
};

TEST_F(RoundsAddedReportTest, PrintsTheSamePagesAsTheProgramForTheSamePeriod) {
  const struct {
    // begin and end are typed on the program's screen. An empty end makes a one-day period, which
    // the command matches by leaving out --to.
    const char* begin;  // typed on the screen
    const char* end;
    std::vector<std::string> options;
  } kCases[] = {
      {"03012026", "03312026", {"--from", "03012026", "--to", "03312026"}},
      {"03152026", "", {"--from", "03152026"}},
      {"03022026", "03022026", {"--from", "03022026", "--to", "03022026"}},  // no rounds
  };
  for (const auto& c : kCases) {
    rounds_added::testing::TestBed program_bed;
    AddRounds(program_bed);
    ASSERT_EQ(program_bed.RunList(c.begin, c.end), 0);
    std::vector<std::string> args = {"rounds-added"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    ASSERT_EQ(Report(args), 0) << err_;
    EXPECT_EQ(out_, program_bed.PrintFile()) << c.begin;
    EXPECT_EQ(err_, "");
  }
}

TEST_F(RoundsAddedReportTest, CsvHasAHeaderAndOneRowPerRound) {
  // Accounting dates from 03/01 to 03/15 take four rounds, while the 02/28 and 03/31 entries fall
  // outside. Here, rows on the same date follow member ID order, and dates are printed as
  // YYYY-MM-DD.
  ASSERT_EQ(Report({"rounds-added", "--from", "03012026", "--to", "03152026", "--csv"}), 0) << err_;
  EXPECT_EQ(out_,
            "accounting_date,member_id,member_name,date_played,tee_area,round_type,round_number,"
            "score,putts\n"
            "2026-03-01,0002-1,\"BROWN, BO\",2026-02-28,3,2,1,45,18\n"
            "2026-03-01,0009-9,** NOT ON FILE **,2026-03-01,2,3,2,90,36\n"
            "2026-03-01,0123-1,\"ADAMS, AL\",2026-03-01,2,1,1,45,18\n"
            "2026-03-15,0002-1,\"BROWN, BO\",2026-03-10,2,3,1,90,36\n");
}

TEST_F(RoundsAddedReportTest, AWrongCommandLineIsExitStatusTwoWithOneLineAndNoOutput) {
  // Each case is refused: --from is missing, 02/30 is not a date, the period runs backwards, and
  // --members is not an option of rounds-added.
  const std::vector<std::string> kCases[] = {
      {"rounds-added"},
      {"rounds-added", "--to", "03312026"},
      {"rounds-added", "--from", "02302026"},
      {"rounds-added", "--from", "03312026", "--to", "03012026"},
      {"rounds-added", "--from", "03012026", "--members", "0001-1:0002-1"},
  };
  for (const auto& args : kCases) {
    EXPECT_EQ(Report(args), kToolUsageError) << ::testing::PrintToString(args);
    EXPECT_EQ(out_, "") << ::testing::PrintToString(args);
    EXPECT_EQ(err_.find("parscribe report: "), 0u) << err_;
    EXPECT_TRUE(testing::OneLine(err_)) << err_;
  }
}

TEST_F(RoundsAddedReportTest, AMissingDataFileIsExitStatusOneWithNoOutput) {
  bed_.faults().FailOpen("GOLFSTAT.DAT", platform::FileStatus::MissingFile());
  // --from is given, so the command line passes and it is the missing file that stops the run.
  EXPECT_EQ(Report({"rounds-added", "--from", "03012026"}), 1);
  EXPECT_EQ(out_, "");
  EXPECT_TRUE(testing::OneLine(err_)) << err_;
}

}  // namespace
}  // namespace tools
