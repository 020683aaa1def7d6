// End-to-end tests of VORNGS08 in a pseudo-terminal: the summary by member printed to the file
// PARSCRIBE_PRINTER names, and a halt with H.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "hole_summary/hole_pages.h"
#include "shared/test_pdf_pages.h"
#include "shared/test_stats_e2e.h"

namespace hole_summary {
namespace {

using e2e::PtyProgram;

// Every member, 01/01/2023 to 12/31/2023, FRONT and MIDDLE tees, by |by|, Y to start.
std::string CriteriaKeys(const std::string& by) {
  return "\r\r\r\r01012023\r12312023\rY\rY\rN\r" + by + "\rY\r";
}

class HoleSummaryE2eTest : public shared::StatsClubE2eTest {
 protected:
  std::unique_ptr<PtyProgram> Start(const std::string& printer = "PRINTER.PRN") {
    return StatsClubE2eTest::Start("VORNGS08", printer);
  }
};

TEST_F(HoleSummaryE2eTest, SummaryByMemberToThePrinterFile) {
  auto p = Start();
  ASSERT_TRUE(p->WaitFor("*** HOLE SUMMARY ***", 8, 31));
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  p->Type(CriteriaKeys("M"));
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  EXPECT_EQ(p->TextAt(23, 3, 29), "Golf Rounds Selected:       3");
  EXPECT_EQ(p->TextAt(20, 22, 22), "Processing...    3 - 1");
  EXPECT_TRUE(p->CellAt(23, 54).bold);
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);
  const shared::PrintPages pages = Printed();
  ASSERT_EQ(pages.page_count(), 3) << pages.Dump();
  EXPECT_EQ(pages.At(1, 5, 31, 20), "*** HOLE SUMMARY ***");
  EXPECT_EQ(pages.At(1, 13, 1, 30), "Member ID:    1 - 1  ADAMS, AL");
  EXPECT_EQ(pages.Line(1, 32),
            "OUT 36     9  40.00  +4.00 18.00  50.0  55.6     2     1     0     5     1     2");
  EXPECT_EQ(pages.At(2, 13, 1, 30), "Member ID:    3 - 1  CLARK, CY");
  EXPECT_EQ(pages.Line(2, 34),
            "TOT 72    18  76.00  +4.00 36.00  43.8  72.2     1     0     1    12     5     0");
  EXPECT_EQ(pages.Line(3, 1), std::string(27, ' ') + " *** END OF REPORT ***");
}

// To a PDF: the lines of the text report, and under each block the chart of its holes'
// average to par. A block and its chart take more of a page than the block alone, so each
// block here starts a page of its own; the end line's page has no chart.
TEST_F(HoleSummaryE2eTest, AsAPdfTheSameLinesWithAChartUnderEachBlock) {
  for (const char* printer : {"PRINTER.PRN", "SUMMARY.PDF"}) {
    auto p = Start(printer);
    ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
    p->Type(CriteriaKeys("M"));
    ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
    p->Enter();
    EXPECT_EQ(p->WaitExit(), 0);
  }
  const std::string pdf = dir_.File("SUMMARY.PDF");
  const auto pdf_pages = platform::PdfPageLines(pdf);
  EXPECT_EQ(shared::BodyLines(pdf_pages), shared::BodyLines(shared::PrintedPageLines(Printed())));
  ASSERT_EQ(pdf_pages.size(), 4u);
  ASSERT_EQ(platform::PdfPageCount(pdf), 4);
  // Each block: its heading on line 13, its TOT line on line 34, the chart after an empty line.
  for (int page : {1, 2, 3}) {
    EXPECT_EQ(pdf_pages[page - 1][8].substr(0, 10), "Member ID:");
    EXPECT_GT(platform::PdfInkIn(pdf, page, 36, 36 + kChartLines - 1, 1, 80), 0.01) << page;
    EXPECT_EQ(platform::PdfInkIn(pdf, page, 36 + kChartLines + 1, 60, 1, 80), 0.0) << page;
  }
  EXPECT_EQ(platform::PdfInkIn(pdf, 4, 3, 60, 1, 80), 0.0);
}

TEST_F(HoleSummaryE2eTest, HaltWithHPrintsTheCancelLineAndEndsWithCode9) {
  auto p = Start();
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  // H is waiting before the run starts: the first halt check takes it.
  p->Type(CriteriaKeys("C") + "H");
  ASSERT_TRUE(p->WaitFor("Job Cancelled!", 23, 47));
  EXPECT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 9);
  const shared::PrintPages pages = Printed();
  ASSERT_GE(pages.page_count(), 1) << pages.Dump();
  EXPECT_EQ(pages.Line(pages.page_count(), 1), std::string(27, ' ') + "*** REPORT CANCELLED ***");
}

}  // namespace
}  // namespace hole_summary
