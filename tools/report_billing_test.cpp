// Tests of `parscribe report billing`: the same pages as VORNGS11 (report and summary) for the
// same criteria, its CSV rows (the summary's, with or without --summary), and the
// command-line and data errors that print nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "billing/test_bed.h"
#include "tools/data_tool.h"
#include "tools/report_test_context.h"

namespace tools {
namespace {

// Each test runs the command against bed_, which holds the March club. A case that needs the
// program's own output builds a second bed of its own.
class BillingReportTest : public ::testing::Test {
 protected:
  BillingReportTest() {
    billing::testing::AddMarchClub(bed_);
    bed_.clock().set_system_date("261212");  // the date of DATE.CTL
  }

  int Report(std::vector<std::string> args) { return report_.Run(std::move(args)); }

  billing::testing::TestBed bed_;
  // report_ takes bed_, so bed_ must stay declared first. out_ and err_ refer into report_ and
  // always show the last Report call.
  testing::BedReport report_{bed_};
  const std::string& out_ = report_.out;
  const std::string& err_ = report_.err;
};

TEST_F(BillingReportTest, PrintsTheSamePagesAsTheProgramForTheSameCriteria) {
  // On the program side the switch list picks the report (+1) or the summary (+2), matching
  // --summary. The stop "99999" is used with no --members; "00039" with the range 0001-1:0003-9.
  const struct {
    const char* switch_list;
    const char* stop;  // typed on the screen
    std::vector<std::string> options;
  } kCases[] = {
      {"(+1+5)", "99999", {}},
      {"(+2+5)", "99999", {"--summary"}},
      {"(+1+5)", "00039", {"--members", "0001-1:0003-9"}},
      {"(+2+5)", "00039", {"--members", "0001-1:0003-9", "--summary"}},
  };
  for (const auto& c : kCases) {
    billing::testing::TestBed program_bed;
    billing::testing::AddMarchClub(program_bed);
    billing::testing::Typed typed;
    typed.stop = c.stop;
    // The program prints first, in its own bed; its print file is the expected output of the
    // command.
    ASSERT_EQ(program_bed.RunBill(typed, c.switch_list), 0);
    std::vector<std::string> args = {"billing", "--from", "03012026", "--to", "03312026",
                                     "--fee9",  "12.50",  "--fee18",  "23.75"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    ASSERT_EQ(Report(args), 0) << err_;
    // The pages must match byte for byte, and nothing may go to stderr.
    EXPECT_EQ(out_, program_bed.PrintFile()) << c.switch_list << " " << c.stop;
    EXPECT_EQ(err_, "");
  }
}

TEST_F(BillingReportTest, CsvIsTheSummaryWithOrWithoutSummary) {
  // ADAMS has 3 nine-hole and 4 eighteen-hole rounds: 3 × 12.50 + 4 × 23.75 = 37.50 + 95.00 =
  // 132.50. Names holding a comma are quoted, and a member not on file has an empty account.
  const std::string expected =
      "member_id,member_name,account_number,rounds_9,rounds_18,amount\n"
      "0001-1,\"ADAMS, AL\",AC-1,3,4,132.50\n"
      "0002-1,\"BROWN, BO\",B-22,0,1,23.75\n"
      "0003-5,** NOT ON FILE **,,1,0,12.50\n"
      "0004-1,\"DAVIS, DI\",,0,1,23.75\n";
  for (bool summary : {false, true}) {
    std::vector<std::string> args = {"billing", "--from", "03012026", "--to",  "03312026",
                                     "--fee9",  "12.5",   "--fee18",  "23.75", "--csv"};
    if (summary) args.push_back("--summary");
    ASSERT_EQ(Report(args), 0) << err_;
    EXPECT_EQ(out_, expected) << summary;
  }
}

TEST_F(BillingReportTest, AWrongCommandLineIsExitStatusTwoWithOneLineAndNoOutput) {
  const std::vector<std::string> base = {"billing", "--from", "03012026", "--to", "03312026"};
  // Each line is a fee that is missing or out of form, a member range that ends before it begins,
  // or --types, which billing does not accept.
  const std::vector<std::vector<std::string>> kExtra = {
      {"--fee9", "12.50"},                   // no --fee18
      {"--fee18", "23.75"},                  // no --fee9
      {"--fee9", "12.505", "--fee18", "1"},  // a third decimal
      {"--fee9", "1", "--fee18", "1000"},    // above 999.99
      {"--fee9", "-1", "--fee18", "1"},      // a sign
      {"--fee9", "", "--fee18", "1"},        // nothing
      {"--fee9", "1", "--fee18", "1", "--members", "0005-1:0004-9"},
      {"--fee9", "1", "--fee18", "1", "--types", "12"},
  };
  for (const auto& extra : kExtra) {
    std::vector<std::string> args = base;
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(Report(args), kToolUsageError) << ::testing::PrintToString(args);
    EXPECT_EQ(out_, "") << ::testing::PrintToString(args);
    EXPECT_EQ(err_.find("parscribe report: "), 0u) << err_;
    EXPECT_TRUE(testing::OneLine(err_)) << err_;
  }
  // A missing --to is also a command-line error, because of the required() set on it at
  // registration.
  EXPECT_EQ(Report({"billing", "--from", "03012026", "--fee9", "1", "--fee18", "1"}),
            kToolUsageError);
}

TEST_F(BillingReportTest, AMissingDataFileIsExitStatusOneWithNoOutput) {
  // The member file fails to open as a missing file. The message is the program's own open-error
  // text.
  bed_.faults().FailOpen("MEMBER.DAT", platform::FileStatus::MissingFile());
  EXPECT_EQ(
      Report({"billing", "--from", "03012026", "--to", "03312026", "--fee9", "1", "--fee18", "2"}),
      1);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(err_, "parscribe: cannot open MEMBER.DAT: MEMBER FILE OPEN ERROR = 35\n");
}

}  // namespace
}  // namespace tools
