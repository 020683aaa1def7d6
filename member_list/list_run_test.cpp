// Tests of the member list run: the pages in both orders and formats, the page thresholds
// and the page number through the whole list, members with equal names, the empty member
// file, the run display, the halt and the file statuses that stop the list.
#include "member_list/list_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "member_list/test_bed.h"

namespace member_list {
namespace {

using shared::TestMember;
using testing::NumberedMembers;
using testing::TestBed;

const std::string kHyphens(80, '-');

// Lines 1 to |lines.size()| of |page| against |lines|.
void ExpectLines(const shared::PrintPages& pages, int page, const std::vector<std::string>& lines) {
  // Only the first lines.size() lines are compared, so a page with extra lines still passes here;
  // the tests check line_count on their own.
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(pages.Line(page, static_cast<int>(i) + 1), lines[i])
        << "page " << page << " line " << i + 1 << "\n"
        << pages.Dump();
  }
}

// The members are added out of ID order and print sorted by ID: "00021" prints as "   2 - 1", its
// first four digits as the number and the last as the suffix. Status "I" and "X" both print
// INACTIVE **, and the standard format leaves out the comment "NOT PRINTED".
TEST(ListRunTest, StandardListByIdListsInactiveMembersAndEndsWithTheEndLine) {
  TestBed bed;
  bed.Add({TestMember("01231", "ADAMS, AL", "A", "AC-77"), TestMember("00021", "BROWN, BO", "I"),
           TestMember("00022", "BROWN, BEA", "X", "", "NOT PRINTED")});
  ASSERT_EQ(bed.RunList("S"), 0);
  const shared::PrintPages pages = bed.Pages();
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  // Eight heading lines plus one line per member: 8 + 3 = 11.
  ASSERT_EQ(pages.line_count(1), 11);
  ExpectLines(
      pages, 1,
      {"", "", "Date: 12/12/2026           PINE VALLEY                              Page:      1",
       "                           SATURDAY GROUP",
       "                           *** Member List By ID ***", "",
       "Member ID   Acct NBR   Member Name" + std::string(21, ' ') + "Status", kHyphens,
       "   2 - 1" + std::string(15, ' ') + "BROWN, BO" + std::string(23, ' ') + "INACTIVE **",
       "   2 - 2" + std::string(15, ' ') + "BROWN, BEA" + std::string(22, ' ') + "INACTIVE **",
       " 123 - 1    AC-77      ADAMS, AL" + std::string(23, ' ') + "ACTIVE"});
  // The end line comes from the run's end of report, after the list, and stands alone at the top
  // of a second page.
  EXPECT_EQ(pages.line_count(2), 1);
  EXPECT_EQ(pages.Line(2, 1), std::string(27, ' ') + " *** END OF REPORT ***");
  EXPECT_TRUE(pages.ends_at_top_of_page());
}

TEST(ListRunTest, The53rdStandardMemberStartsPageTwoUnderANewHeading) {
  TestBed bed;
  bed.Add(NumberedMembers(53));
  ASSERT_EQ(bed.RunList("S"), 0);
  const shared::PrintPages pages = bed.Pages();
  ASSERT_EQ(pages.page_count(), 3) << pages.Dump();
  EXPECT_EQ(pages.line_count(1), 60);
  EXPECT_EQ(pages.At(1, 9, 1, 8), "   1 - 1");
  EXPECT_EQ(pages.At(1, 60, 24, 11), "MEMBER 0052");
  EXPECT_EQ(pages.At(2, 3, 69, 12), "Page:      2");
  EXPECT_EQ(pages.At(2, 5, 28, 25), "*** Member List By ID ***");
  EXPECT_EQ(pages.Line(2, 8), kHyphens);
  EXPECT_EQ(pages.At(2, 9, 1, 34), "  53 - 1" + std::string(15, ' ') + "MEMBER 0053");
  EXPECT_EQ(pages.line_count(2), 9);
}

TEST(ListRunTest, ExpandedListPrintsThirteenMembersAPageWithTheirCommentLines) {
  TestBed bed;
  std::vector<shared::MemberRecord> members = NumberedMembers(14);
  members[0].comment_1 = shared::PadTo("Plays Tuesdays", 30);
  members[0].comment_2 = shared::PadTo("Left-handed clubs, lower case", 30);
  bed.Add(members);
  ASSERT_EQ(bed.RunList("E"), 0);
  const shared::PrintPages pages = bed.Pages();
  ASSERT_EQ(pages.page_count(), 3) << pages.Dump();
  ExpectLines(
      pages, 1,
      {"", "", "Date: 12/12/2026           PINE VALLEY                              Page:      1",
       "                           SATURDAY GROUP",
       "                           *** Member List By ID ***", "",
       "Member ID   Acct NBR   Member Name" + std::string(21, ' ') + "Status", kHyphens, "",
       "   1 - 1" + std::string(15, ' ') + "MEMBER 0001" + std::string(21, ' ') + "ACTIVE",
       std::string(40, ' ') + "Comments: Plays Tuesdays",
       std::string(40, ' ') + "Comments: Left-handed clubs, lower case", "",
       "   2 - 1" + std::string(15, ' ') + "MEMBER 0002" + std::string(21, ' ') + "ACTIVE",
       // A blank comment still prints its line.
       std::string(40, ' ') + "Comments:", std::string(40, ' ') + "Comments:"});
  EXPECT_EQ(pages.line_count(1), 60);
  EXPECT_EQ(pages.At(1, 58, 24, 11), "MEMBER 0013");
  EXPECT_EQ(pages.At(1, 60, 41, 9), "Comments:");
  EXPECT_EQ(pages.At(2, 3, 75, 6), "     2");
  EXPECT_EQ(pages.At(2, 10, 24, 11), "MEMBER 0014");
  EXPECT_EQ(pages.line_count(2), 12);
}

// Two members share "BROWN, BO". Name order puts 00011 before 00021, and reading goes on to
// "CLARK, CY", so a duplicate-key read does not end the list. Lower-case "s" is accepted, and
// "(+2+5)" selects name order.
TEST(ListRunTest, NameOrderListsEqualNamesOneAfterTheOtherAndGoesOnPastThem) {
  TestBed bed;
  bed.Add({TestMember("00031", "CLARK, CY"), TestMember("00021", "BROWN, BO", "A", "B-2"),
           TestMember("00011", "BROWN, BO", "I", "B-1"), TestMember("00041", "ADAMS, AL")});
  ASSERT_EQ(bed.RunList("s", "(+2+5)"), 0);
  const shared::PrintPages pages = bed.Pages();
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  ExpectLines(
      pages, 1,
      {"", "", "Date: 12/12/2026           PINE VALLEY                              Page:      1",
       "                           SATURDAY GROUP",
       "                          *** Member List By Name ***", "",
       "Member Name" + std::string(21, ' ') + "Member ID   Acct NBR   Status", kHyphens,
       "ADAMS, AL" + std::string(23, ' ') + "   4 - 1" + std::string(15, ' ') + "ACTIVE",
       "BROWN, BO" + std::string(23, ' ') + "   1 - 1    B-1        INACTIVE **",
       "BROWN, BO" + std::string(23, ' ') + "   2 - 1    B-2        ACTIVE",
       "CLARK, CY" + std::string(23, ' ') + "   3 - 1" + std::string(15, ' ') + "ACTIVE"});
  EXPECT_EQ(pages.line_count(1), 12);
}

TEST(ListRunTest, PageNumberRunsThroughTheWholeListByName) {
  TestBed bed;
  bed.Add(NumberedMembers(105));
  ASSERT_EQ(bed.RunList("S", "(+2+5)"), 0);
  const shared::PrintPages pages = bed.Pages();
  ASSERT_EQ(pages.page_count(), 4) << pages.Dump();
  for (int page = 1; page <= 3; ++page) {
    EXPECT_EQ(pages.At(page, 3, 75, 6), "     " + std::to_string(page));
    EXPECT_EQ(pages.At(page, 5, 27, 27), "*** Member List By Name ***");
  }
  EXPECT_EQ(pages.At(3, 9, 1, 11), "MEMBER 0105");
}

// In both orders the start finds no member, so ReadMembers returns before any read, heading or
// display update.
TEST(ListRunTest, EmptyMemberFilePrintsOnlyTheEndLine) {
  for (const char* switch_list : {"(+1+5)", "(+2+5)"}) {
    TestBed bed;
    ASSERT_EQ(bed.RunList("E", switch_list), 0);
    const shared::PrintPages pages = bed.Pages();
    ASSERT_EQ(pages.page_count(), 1) << pages.Dump();
    EXPECT_EQ(pages.Line(1, 1), std::string(27, ' ') + " *** END OF REPORT ***");
    EXPECT_EQ(pages.line_count(1), 1);
    const auto& pause = bed.terminal().waits().back();
    EXPECT_EQ(pause.TextAt(23, 3, 76),
              "Members Selected:       0" + std::string(26, ' ') + "DONE!     Press [Enter]  ");
    // No member: "Processing..." is never written.
    EXPECT_EQ(pause.TextAt(17, 27, 26), std::string(26, ' '));
  }
}

// The display is overwritten for each member, so after the run it shows the last one: "01231" as "
// 123 - 1".
TEST(ListRunTest, RunDisplayShowsTheLastMemberTheCountAndDone) {
  TestBed bed;
  bed.Add({TestMember("00011", "ADAMS, AL"), TestMember("01231", "CLARK, CY", "I")});
  ASSERT_EQ(bed.RunList("S"), 0);
  const auto& pause = bed.terminal().waits().back();
  EXPECT_EQ(pause.TextAt(17, 27, 26), " 123 - 1     Processing...");
  EXPECT_EQ(pause.TextAt(18, 27, 30), shared::PadTo("CLARK, CY", 30));
  EXPECT_EQ(pause.TextAt(23, 3, 76),
            "Members Selected:       2" + std::string(26, ' ') + "DONE!     Press [Enter]  ");
  const auto emphasised = [&pause](int line, int col) {
    return pause.image.cells[static_cast<size_t>((line - 1) * 80 + col - 1)].emphasised;
  };
  EXPECT_TRUE(emphasised(17, 30));   // member number
  EXPECT_TRUE(emphasised(17, 32));   // "-"
  EXPECT_TRUE(emphasised(17, 34));   // suffix
  EXPECT_FALSE(emphasised(17, 40));  // "Processing..."
  EXPECT_TRUE(emphasised(18, 27));   // name
  EXPECT_TRUE(emphasised(23, 54));   // DONE!
}

// The first halt check follows the read of member 2 and finds no key. The second follows member
// 3's read and takes x. The third follows member 4's read and takes H, so members 1 to 3 are
// printed and counted (8 + 3 = 11 lines).
TEST(ListRunTest, HaltBetweenMembersPrintsTheCancelLineAndStopsWith9) {
  TestBed bed;
  bed.Add(NumberedMembers(4));
  // The halt checks come after each read of a next member. The keys show up from the second
  // (before member 3): x is used up without effect, H before member 4 cancels.
  bed.terminal().HideKeysForPolls(1);
  // The final Enter answers the "Press [Enter]" of the cancel line.
  bed.terminal().Script("S<Enter>Y<Enter>xH<Enter>");
  EXPECT_EXIT(bed.Run(), ::testing::ExitedWithCode(9),
              "L23:║ Members Selected: +3 +Job Cancelled! +Press \\[Enter\\] +║");
  const shared::PrintPages pages = bed.Pages();
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  EXPECT_EQ(pages.line_count(1), 11);
  EXPECT_EQ(pages.At(1, 11, 24, 11), "MEMBER 0003");
  EXPECT_EQ(pages.Line(2, 1), std::string(27, ' ') + "*** REPORT CANCELLED ***");
  EXPECT_TRUE(pages.ends_at_top_of_page());
}

TEST(ListRunTest, MemberFileStatusesTheListCannotHandleStopItWithCode9) {
  const struct {
    const char* what;
    shared::FileOp op;
    // nth counts calls of op from 1. The second ReadNext is the first read inside the member loop,
    // after member 1 is printed.
    int nth;
    platform::FileStatus status;
    const char* message;
  } cases[] = {
      // A failing start is not an empty member file.
      {"start", shared::FileOp::kStart, 1, platform::FileStatus::IoError(),
       "MEMBER FILE READ ERROR = 30"},
      {"first read", shared::FileOp::kReadNext, 1, platform::FileStatus::AtEnd(),
       "MEMBER FILE READ ERROR = 10"},
      {"next read", shared::FileOp::kReadNext, 2, platform::FileStatus::NoPosition(),
       "MEMBER FILE READ ERROR = 46"},
  };
  // The first read after a successful start must find a member, so AtEnd there is an error. Only
  // reads inside the loop end the list on AtEnd.
  for (const auto& c : cases) {
    TestBed bed;
    bed.Add(NumberedMembers(2));
    bed.faults().FailOn("MEMBER.DAT", c.op, c.nth, c.status);
    bed.terminal().Script("S<Enter>Y<Enter><Enter>");
    EXPECT_EXIT(bed.Run(), ::testing::ExitedWithCode(9),
                std::string("L23:║ ") + c.message + " +Press \\[Enter\\] +║")
        << c.what;
  }
}

}  // namespace
}  // namespace member_list
