// End-to-end tests of VORNGS09 in a pseudo-terminal: the expanded summary printed to the file
// PARSCRIBE_PRINTER names, and quitting at the quit prompt.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rounds_summary/rounds_pages.h"
#include "shared/test_pdf_pages.h"
#include "shared/test_stats_e2e.h"

namespace rounds_summary {
namespace {

using e2e::PtyProgram;

class RoundsSummaryE2eTest : public shared::StatsClubE2eTest {
 protected:
  std::unique_ptr<PtyProgram> Start(const std::string& printer = "PRINTER.PRN") {
    return StatsClubE2eTest::Start("VORNGS09", printer);
  }
};

TEST_F(RoundsSummaryE2eTest, ExpandedSummaryToThePrinterFile) {
  auto p = Start();
  ASSERT_TRUE(p->WaitFor("*** ROUNDS SUMMARY ***", 8, 30));
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  // Every member, 2023, FRONT and MIDDLE tees, every round type, expanded.
  p->Type("\r\r\r\r01012023\r12312023\rY\rY\rN\rY\rY\rY\rE\rY\r");
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  EXPECT_EQ(p->TextAt(23, 3, 29), "Golf Rounds Selected:       3");
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);
  const shared::PrintPages pages = Printed();
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  EXPECT_EQ(pages.Line(1, 13), "Member ID:    1 - 1  ADAMS, AL");
  EXPECT_EQ(pages.Line(1, 22), "Member ID:    3 - 1  CLARK, CY");
  EXPECT_EQ(pages.Line(1, 24),
            "  Holes Played          18  18-Hole Average    76.00  9-Hole Average");
  EXPECT_EQ(pages.Line(1, 31), "ALL MEMBERS");
  EXPECT_EQ(pages.Line(1, 35),
            "  Putts Per 18       35.50  Putts Per GIR       1.88  Three-Putts            3");
  EXPECT_EQ(pages.Line(2, 1), std::string(27, ' ') + " *** END OF REPORT ***");
}

// As a PDF: the lines of the text report, each member's block followed by the bar of its
// holes by score to par (no score chart: nobody has two eighteen-hole rounds), the club's by
// the histogram of the members' averages.
TEST_F(RoundsSummaryE2eTest, AsAPdfTheSameLinesWithTheCharts) {
  for (const char* printer : {"PRINTER.PRN", "SUMMARY.PDF"}) {
    auto p = Start(printer);
    ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
    p->Type("\r\r\r\r01012023\r12312023\rY\rY\rN\rY\rY\rY\rE\rY\r");
    ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
    p->Enter();
    EXPECT_EQ(p->WaitExit(), 0);
  }
  const std::string pdf = dir_.File("SUMMARY.PDF");
  const auto pdf_pages = platform::PdfPageLines(pdf);
  EXPECT_EQ(pdf_pages, shared::PrintedPageLines(Printed()));
  // Page 1: each block's heading after 2 and its 7 lines, an empty line, the chart's box.
  EXPECT_GT(platform::PdfInkIn(pdf, 1, 22, 22 + kSharesChartLines - 1, 1, 80), 0.05);  // 1-1
  EXPECT_GT(platform::PdfInkIn(pdf, 1, 36, 36 + kSharesChartLines - 1, 1, 80), 0.05);  // 3-1
  EXPECT_GT(platform::PdfInkIn(pdf, 1, 50, 50 + kHistogramChartLines - 1, 1, 80), 0.02);  // club
  EXPECT_EQ(platform::PdfInkIn(pdf, 1, 62, 66, 1, 80), 0.0);
}

TEST(RoundsSummaryChartsTest, WhatIsChartedAndWhatIsNot) {
  RoundsEntry member;
  member.member_id = "00011";
  member.member_name = "ADAMS, AL";
  // Nothing played: no chart; one 18-hole round: the shares only; two: the scores too.
  EXPECT_TRUE(EntryCharts(member, true).empty());
  member.rounds_18 = 1;
  member.score_18 = 80;
  member.scores_18 = {80};
  member.holes.holes = 18;
  member.holes.classes = {0, 2, 10, 5, 1};
  ASSERT_EQ(EntryCharts(member, true).size(), 1u);
  EXPECT_EQ(EntryCharts(member, true)[0].kind, platform::Chart::Kind::kShares);
  member.rounds_18 = 2;
  member.score_18 = 164;
  member.scores_18 = {80, 84};
  const std::vector<platform::Chart> charts = EntryCharts(member, true);
  ASSERT_EQ(charts.size(), 2u);
  EXPECT_EQ(charts[0].values, (std::vector<double>{80, 84}));
  EXPECT_EQ(charts[0].reference, 82.0);
  EXPECT_TRUE(EntryCharts(member, false).empty());  // the standard format charts no member

  RoundsEntry club;
  EXPECT_TRUE(EntryCharts(club, false).empty());
  club.member_averages_18 = {71.5, 72.0, 79.9, 80.0, 95.0};
  // Bins of whole strokes, three wide: 71-95 is 25 strokes, more than 12 bins of two.
  const platform::Chart histogram = EntryCharts(club, false).at(0);
  EXPECT_EQ(histogram.labels.front(), "71-73");
  EXPECT_EQ(histogram.labels.back(), "95-97");
  EXPECT_EQ(histogram.values[0], 2);
  EXPECT_EQ(histogram.values[2], 1);  // 77-79: 79.9
  EXPECT_EQ(histogram.values[3], 1);  // 80-82
  double total = 0;
  for (double v : histogram.values) total += v;
  EXPECT_EQ(total, 5);
}

TEST_F(RoundsSummaryE2eTest, QuitAtTheQuitPromptPrintsNothing) {
  auto p = Start();
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  p->Esc();
  ASSERT_TRUE(p->WaitFor("Quit Report?  (Y/N):", 23, 3));
  p->Type("Y\r");
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_EQ(dir_.ReadText("PRINTER.PRN"), "");
}

}  // namespace
}  // namespace rounds_summary
