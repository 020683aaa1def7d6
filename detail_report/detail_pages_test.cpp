// Tests of the detail report pages: the member's page heading, the page thresholds of both
// formats, the criteria footer and the criteria page.
#include "detail_report/detail_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "detail_report/test_bed.h"
#include "platform/indexed_file.h"
#include "shared/program.h"
#include "shared/test_doubles.h"
#include "shared/test_platform.h"
#include "shared/test_print_pages.h"

namespace detail_report {
namespace {

using testing::Member;
using testing::Round;

// The printer writes into the string sink_, and pages_ reads the criteria_ that each test changes.
class DetailPagesTest : public ::testing::Test {
 protected:
  DetailPagesTest() {
    // Shows as "Date: 12/12/2026" on every page heading.
    program_.set_working_date("12122026");
    course_.tee_area = "2";
    course_.course_name = shared::PadTo("PINE VALLEY", 25);
    course_.group_name = shared::PadTo("SATURDAY GROUP", 25);
    // Par 4 on every hole makes each nine 36, as the expanded blocks show.
    course_.hole_par = std::string(18, '4');
    shared::UpdateParTotals(&course_);
    criteria_.start_number = "0001";
    criteria_.start_suffix = "1";
    criteria_.stop_number = "0123";
    criteria_.stop_suffix = "4";
    criteria_.begin_date = "01012023";
    criteria_.end_date = "12312023";
    // This mix of Y and N lets the footer tests tell each flag line from the others.
    criteria_.flags = {"Y", "N", "Y", "Y", "Y", "N"};
    criteria_.format = "S";
    // The fixture starts with the counter at 99 and page 0, as a new member does.
    pages_.StartMember(Member("00421", "JONES, ANN"));
  }

  shared::PrintPages Pages() {
    // Output can stay buffered in the printer until Flush, so pages are parsed only after it.
    printer_.Flush();
    return shared::PrintPages(sink_);
  }

  shared::TestTerminal terminal_;
  // store_ and the other members before program_ are built first because program_ holds them.
  std::unique_ptr<platform::IndexedFileStore> store_ = platform::NewMemoryIndexedFileStore();
  shared::TestTextFiles text_files_;
  shared::TestClock clock_;
  shared::Program program_{"VORNGS07", terminal_, *store_, text_files_, clock_};
  std::string sink_;
  shared::ReportPrinter printer_{program_, platform::NewMemoryPrinter(&sink_)};
  shared::CourseRecord course_;
  Criteria criteria_;
  // Declared last so that printer_ and criteria_ are built before the pages that refer to them.
  DetailPages pages_{printer_, criteria_};
};

TEST_F(DetailPagesTest, PageHeadingOfAMember) {
  pages_.PrintPageHeading(course_);
  EXPECT_EQ(printer_.line_counter(), 11);
  EXPECT_EQ(printer_.page_number(), 1);
  const shared::PrintPages pages = Pages();
  ASSERT_EQ(pages.page_count(), 1);
  EXPECT_EQ(pages.Line(1, 3), "Date: 12/12/2026           PINE VALLEY                              Page:      1");
  EXPECT_EQ(pages.Line(1, 4), "                           SATURDAY GROUP");
  EXPECT_EQ(pages.Line(1, 5), "                        *** Golf Round Detail Report ***              --Period--");
  // Member ID 00421 shows as number "  42", "-" and suffix "1".
  EXPECT_EQ(pages.Line(1, 6), "Member ID:   42 - 1                                             From: 01/01/2023");
  EXPECT_EQ(pages.Line(1, 7), "Member Name: JONES, ANN                                           To: 12/31/2023");
  EXPECT_EQ(pages.Line(1, 8), "");
  EXPECT_EQ(pages.Line(1, 9), "Date        Tee     Type    Round  Course   Player  Total  Total   Total   Total");
  EXPECT_EQ(pages.Line(1, 10), "Played      Area    Round    No.    Par     Score   Putts  Penalty Fairway Green");
  EXPECT_EQ(pages.Line(1, 11), std::string(80, '-'));
}

TEST_F(DetailPagesTest, FiftyStandardRoundsFillLines12To61) {
  // After the heading the counter is 11; fifty rounds bring it to 61, above 60, so the 51st round
  // starts page 2.
  for (int i = 0; i < 51; ++i) pages_.PrintRound(Round("00421", "20230301"), course_);
  const shared::PrintPages pages = Pages();
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  EXPECT_EQ(pages.line_count(1), 61);
  EXPECT_EQ(pages.At(1, 12, 1, 10), "03/01/2023");
  EXPECT_EQ(pages.At(1, 61, 1, 10), "03/01/2023");
  EXPECT_EQ(pages.At(2, 3, 75, 6), "     2");
  EXPECT_EQ(pages.At(2, 12, 1, 10), "03/01/2023");
  EXPECT_EQ(pages.line_count(2), 12);
}

TEST_F(DetailPagesTest, ExpandedThresholdsDependOnTheRoundType) {
  criteria_.format = "E";
  struct Case {
    const char* round_type;
    int counter;
    int pages;  // pages after printing the round at that line counter
  };
  // Each type sits right at its threshold, then one above it: "3" uses 47, "1" and "2" use 54, so
  // "1" at 48 stays on the page.
  const Case cases[] = {{"3", 47, 1}, {"3", 48, 2}, {"1", 48, 1}, {"2", 54, 1}, {"2", 55, 2}};
  for (const Case& c : cases) {
    sink_.clear();
    pages_.StartMember(Member("00421", "JONES, ANN"));
    // The heading gives page 1 before the counter is set, so a second page can only come from
    // PrintRound.
    pages_.PrintPageHeading(course_);
    printer_.set_line_counter(c.counter);
    pages_.PrintRound(Round("00421", "20230301", c.round_type), course_);
    EXPECT_EQ(Pages().page_count(), c.pages) << "type " << c.round_type << " at " << c.counter;
  }
}

TEST_F(DetailPagesTest, ExpandedPageHoldsSevenNineHoleBlocksOrThreeEighteenHoleRounds) {
  criteria_.format = "E";
  struct Case {
    const char* round_type;
    int per_page;
    int last_line;  // of the last block on the first page
  };
  // Nine-hole: 11 + 7 × 7 = 60. Eighteen-hole: 11 + 3 × 14 = 53, and a fourth round sees 53 > 47.
  const Case cases[] = {{"1", 7, 60}, {"3", 3, 53}};
  for (const Case& c : cases) {
    sink_.clear();
    pages_.StartMember(Member("00421", "JONES, ANN"));
    // One round more than fits, so the last one opens page 2.
    for (int i = 0; i <= c.per_page; ++i) {
      pages_.PrintRound(Round("00421", "20230301", c.round_type), course_);
    }
    const shared::PrintPages pages = Pages();
    ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
    EXPECT_EQ(pages.line_count(1), c.last_line) << c.round_type;
    EXPECT_EQ(pages.At(1, 13, 1, 10), "03/01/2023") << c.round_type;
    EXPECT_EQ(pages.At(1, 13, 36, 3), "Par") << c.round_type;
    EXPECT_EQ(pages.At(2, 13, 1, 10), "03/01/2023") << c.round_type;
  }
}

TEST_F(DetailPagesTest, FooterFollowsTheRoundsAndLeavesTheLineCounter) {
  pages_.PrintPageHeading(course_);
  pages_.PrintRound(Round("00421", "20230301"), course_);
  pages_.PrintFooter(course_);
  // The footer leaves the counter where the round left it.
  EXPECT_EQ(printer_.line_counter(), 12);
  const shared::PrintPages pages = Pages();
  ASSERT_EQ(pages.page_count(), 1);
  EXPECT_EQ(pages.Line(1, 15), "         Report Criteria:");
  EXPECT_EQ(pages.Line(1, 17), "         FRONT TEE FLAG  = Y");
  EXPECT_EQ(pages.Line(1, 18), "         MIDDLE TEE FLAG = N");
  EXPECT_EQ(pages.Line(1, 19), "         BACK TEE FLAG   = Y");
  EXPECT_EQ(pages.Line(1, 20), "         FRONT-9 FLAG    = Y");
  EXPECT_EQ(pages.Line(1, 21), "         BACK-9 FLAG     = Y");
  EXPECT_EQ(pages.Line(1, 22), "         18-HOLE FLAG    = N");
  EXPECT_EQ(pages.Line(1, 24), "         STANDARD FORMAT");
  EXPECT_EQ(pages.line_count(1), 24);
}

TEST_F(DetailPagesTest, FooterGoesToANewPageAboveLine49) {
  struct Case {
    int counter;
    int pages;
  };
  for (const Case& c : {Case{49, 1}, Case{50, 2}, Case{99, 2}}) {
    sink_.clear();
    // A page is begun so that a footer needing no heading still has a page to print on.
    printer_.Print("", shared::Advance::kAfterPage);
    printer_.set_line_counter(c.counter);
    pages_.PrintFooter(course_);
    EXPECT_EQ(Pages().page_count(), c.pages) << c.counter;
  }
  // Under the heading of a member without printed rounds.
  EXPECT_EQ(Pages().Line(2, 14), "         Report Criteria:");
}

TEST_F(DetailPagesTest, CriteriaPageStandsOnAPageOfItsOwn) {
  // The criteria page shows the format, so "EXPANDED FORMAT" is expected.
  criteria_.format = "E";
  pages_.PrintPageHeading(course_);
  pages_.PrintCriteriaPage(1234);
  const shared::PrintPages pages = Pages();
  ASSERT_EQ(pages.page_count(), 2);
  const std::vector<std::string> expected = {
      "",
      "",
      "",
      "         Detail Report Criteria:",
      "",
      "         START MEMBER    =    1 - 1",
      "         STOP MEMBER     =  123 - 4",
      "         BEGIN DATE      = 01/01/2023",
      "         END DATE        = 12/31/2023",
      "",
      "         FRONT TEE FLAG  = Y",
      "         MIDDLE TEE FLAG = N",
      "         BACK TEE FLAG   = Y",
      "         FRONT-9 FLAG    = Y",
      "         BACK-9 FLAG     = Y",
      "         18-HOLE FLAG    = N",
      "",
      "         EXPANDED FORMAT",
      "",
      "         TOTAL ROUNDS:   1,234",
  };
  // The count is asserted first so that the loop reads no line past the page.
  ASSERT_EQ(pages.line_count(2), static_cast<int>(expected.size())) << pages.Dump();
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(pages.Line(2, static_cast<int>(i) + 1), expected[i]) << "line " << i + 1;
  }
}

}  // namespace
}  // namespace detail_report
