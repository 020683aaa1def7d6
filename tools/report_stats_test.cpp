// Tests of `parscribe report hole-summary` and `parscribe report rounds-summary` on the small
// fixed club of the statistics tests: the same pages as VORNGS08 and VORNGS09 for the same
// criteria, the CSV rows, and a wrong command line.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "hole_summary/hole_summary.h"
#include "rounds_summary/rounds_summary.h"
#include "shared/test_pdf_pages.h"
#include "shared/test_stats_club.h"
#include "tools/report_test_context.h"

namespace tools {
namespace {

// `parscribe report ARGS...` over a club bed's files, with the date of its DATE.CTL.
testing::ReportResult Report(shared::StatsProgramBed& bed, std::vector<std::string> args) {
  // Setting the clock on every call gives each run the same date, so the page headings of the
  // program and the command can match byte for byte.
  bed.clock().set_system_date("261212");
  return testing::RunReport(bed.faults(), bed.text_files(), bed.clock(), std::move(args));
}

// Each case drives the interactive program with keys and then runs the command with the equivalent
// options. The command's standard output must equal the program's print file exactly.
TEST(StatsReportTest, PrintsTheSamePagesAsTheProgramsForTheSameCriteria) {
  const struct {
    const char* program;
    shared::StatsProgramBed::ProgramRun run;
    std::string keys;  // the criteria screen, Y at the start prompt
    std::vector<std::string> args;
  } kCases[] = {
      {"VORNGS08", hole_summary::RunWithPrintDevice,
       "<Enter><Enter><Enter><Enter>01012023<Enter>12312023<Enter>Y<Enter>Y<Enter>N<Enter>"
       "C<Enter>Y<Enter>",
       {"hole-summary", "--from", "01012023", "--to", "12312023", "--tees", "12"}},
      {"VORNGS08", hole_summary::RunWithPrintDevice,
       "3<Enter>1<Enter><Enter><Enter>01012023<Enter>12312024<Enter>Y<Enter>Y<Enter>Y<Enter>"
       "M<Enter>Y<Enter>",
       {"hole-summary", "--members", "3-1:9999-9", "--from", "01012023", "--to", "12312024",
        "--by", "member"}},
      {"VORNGS09", rounds_summary::RunWithPrintDevice,
       "<Enter><Enter><Enter><Enter>01012023<Enter>12312023<Enter>Y<Enter>Y<Enter>N<Enter>"
       "Y<Enter>Y<Enter>Y<Enter>S<Enter>Y<Enter>",
       {"rounds-summary", "--from", "01012023", "--to", "12312023", "--tees", "12"}},
      {"VORNGS09", rounds_summary::RunWithPrintDevice,
       "<Enter><Enter><Enter><Enter>01012023<Enter>12312023<Enter>Y<Enter>Y<Enter>N<Enter>"
       "Y<Enter>Y<Enter>N<Enter>E<Enter>Y<Enter>",
       {"rounds-summary", "--from", "01012023", "--to", "12312023", "--tees", "12", "--types",
        "12", "--format", "expanded"}},
  };
  for (const auto& c : kCases) {
    // Two separate beds are used, so the command reads the club's files untouched rather than
    // after the program's run.
    shared::StatsProgramBed program_bed(c.program, c.run);
    ASSERT_EQ(program_bed.RunKeys(c.keys), 0) << c.args[0];
    shared::StatsProgramBed command_bed(c.program, c.run);
    const testing::ReportResult result = Report(command_bed, c.args);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, program_bed.PrintFile()) << c.args[0] << " " << c.args.back();
    EXPECT_EQ(result.err, "");
  }
}

// The three rows add up member by member. For example, 1-1's front and back nine and 3-1's 18-hole
// round give 18 + 18 = 36 holes. A cell is empty where a member has no round of that kind, as in
// 1-1's avg_18. The club's putts_per_18 is (35 + 36) / 2 = 35.50, and its three_putts is 2 + 1 =
// 3.
TEST(StatsReportTest, CsvRows) {
  shared::StatsProgramBed bed("VORNGS09", rounds_summary::RunWithPrintDevice);
  const testing::ReportResult rounds =
      Report(bed, {"rounds-summary", "--csv", "--from", "01012023", "--to", "12312023", "--tees",
                   "12"});
  ASSERT_EQ(rounds.status, 0) << rounds.err;
  // The club's gir_pct is 12 + 13 greens of 36 holes, which is 69.4. Its scrambling_pct is 1 of 6
  // missed greens plus 0 of 5, which is 1/11 = 9.1. A name containing a comma is quoted.
  EXPECT_EQ(rounds.out,
            "member_id,member_name,rounds_front9,rounds_back9,rounds_18,holes_played,avg_18,"
            "best_18,worst_18,avg_9,to_par_per_18,putts_per_18,putts_per_gir,fairway_pct,"
            "gir_pct,scrambling_pct,penalties_per_18,three_putts,eagles_or_better_pct,"
            "birdies_pct,pars_pct,bogeys_pct,double_bogeys_or_worse_pct\n"
            "1-1,\"ADAMS, AL\",1,1,0,18,,,,39.00,6.00,35.00,1.83,50.0,66.7,16.7,2.00,2,5.6,0.0,"
            "66.7,16.7,11.1\n"
            "3-1,\"CLARK, CY\",0,0,1,18,76.00,76,76,,4.00,36.00,1.92,43.8,72.2,0.0,1.00,1,0.0,"
            "5.6,66.7,27.8,0.0\n"
            "ALL,,1,1,1,36,76.00,76,76,39.00,5.00,35.50,1.88,46.9,69.4,9.1,1.50,3,2.8,2.8,66.7,"
            "22.2,5.6\n");
  const testing::ReportResult holes =
      Report(bed, {"hole-summary", "--csv", "--from", "01012023", "--to", "12312023", "--tees",
                   "1"});
  ASSERT_EQ(holes.status, 0) << holes.err;
  const std::string header =
      "member_id,member_name,tee_area,hole,par,played,avg_score,avg_to_par,avg_putts,"
      "fairway_pct,gir_pct,penalties,eagles_or_better,birdies,pars,bogeys,"
      "double_bogeys_or_worse\n";
  // Only the header is compared exactly; the rows below are searched for by content.
  ASSERT_EQ(holes.out.substr(0, header.size()), header);
  // The FRONT block of the club: one row per hole; holes 10-18 never played.
  EXPECT_NE(holes.out.find("\n,,1,2,4,1,7.00,3.00,3.00,100.0,0.0,1,0,0,0,0,1\n"),
            std::string::npos)
      << holes.out;
  // A hole never played shows 0 played, empty averages and percentages, and zero counts.
  EXPECT_NE(holes.out.find("\n,,1,18,5,0,,,,,,0,0,0,0,0,0\n"), std::string::npos) << holes.out;
}

// Each case has one unacceptable value: an unknown --by, the date 02302023, an unknown --format,
// or a member range. Each must give exit status 2, nothing on standard output and a single line on
// stderr.
TEST(StatsReportTest, AWrongCommandLineIsExitStatusTwoWithOneLineAndNoOutput) {
  const std::vector<std::string> kCases[] = {
      {"hole-summary", "--by", "tee"},
      {"hole-summary", "--from", "02302023"},
      {"rounds-summary", "--format", "long"},
      {"rounds-summary", "--members", "250-9:12-1"},
  };
  for (const auto& args : kCases) {
    shared::StatsProgramBed bed("VORNGS09", rounds_summary::RunWithPrintDevice);
    const testing::ReportResult result = Report(bed, args);
    EXPECT_EQ(result.status, 2) << args[1];
    EXPECT_EQ(result.out, "") << args[1];
    EXPECT_TRUE(testing::OneLine(result.err)) << result.err;
  }
}

TEST(StatsReportTest, PdfHasThePagesLinesAndNothingOnStandardOutput) {
  std::string dir = std::filesystem::temp_directory_path().string() + "/report-pdf-XXXXXX";
  // mkdtemp replaces the XXXXXX in place, so |dir| then names the directory it created.
  ASSERT_NE(mkdtemp(dir.data()), nullptr);
  const std::vector<std::string> args = {"hole-summary", "--from", "01012023", "--to",
                                         "12312024", "--by", "member"};
  shared::StatsProgramBed text_bed("VORNGS08", hole_summary::RunWithPrintDevice);
  const testing::ReportResult text = Report(text_bed, args);
  ASSERT_EQ(text.status, 0) << text.err;
  std::vector<std::string> pdf_args = args;
  pdf_args.insert(pdf_args.end(), {"--pdf", dir + "/summary.pdf"});
  shared::StatsProgramBed pdf_bed("VORNGS08", hole_summary::RunWithPrintDevice);
  const testing::ReportResult pdf = Report(pdf_bed, pdf_args);
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  EXPECT_EQ(pdf.out, "");
  // Only the body lines are compared, so the PDF's pages carry the same report lines as the text
  // pages of the run without --pdf.
  EXPECT_EQ(shared::BodyLines(platform::PdfPageLines(dir + "/summary.pdf")),
            shared::BodyLines(shared::PrintedPageLines(shared::PrintPages(text.out))));
  // A PDF that cannot be made, and CSV and PDF at once, are refused with nothing written.
  pdf_args.back() = dir + "/missing/summary.pdf";
  shared::StatsProgramBed refused_bed("VORNGS08", hole_summary::RunWithPrintDevice);
  EXPECT_EQ(Report(refused_bed, pdf_args).status, 1);
  pdf_args.push_back("--csv");
  EXPECT_EQ(Report(refused_bed, pdf_args).status, 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tools
