// End-to-end tests of VORNGS10 in a pseudo-terminal: the standard list by member ID and the
// expanded list by name printed to the file PARSCRIBE_PRINTER names, a halt with H, quitting,
// and the refused launch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "member_list/test_bed.h"
#include "shared/test_pdf_pages.h"
#include "shared/test_print_pages.h"
#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/typed_ahead_run.h"
#include "tests/e2e/work_dir.h"

namespace member_list {
namespace {

using e2e::PtyProgram;
using shared::TestMember;

class MemberListE2eTest : public ::testing::Test {
 protected:
  MemberListE2eTest() {
    dir_.InitReady();
    dir_.Load("MEMBER.DAT",
              {TestMember("01231", "ADAMS, AL", "A", "AC-77", "Plays Tuesdays").Format(),
               TestMember("00021", "BROWN, BO", "I").Format(),
               TestMember("00031", "ADAMS, AL", "A", "", "", "Second Adams").Format()});
  }

  // VORNGS10 with |switches|, printing to PRINTER.PRN in the working directory.
  std::unique_ptr<PtyProgram> Start(const char* switches) {
    return e2e::StartReportChild("VORNGS10", switches, dir_.path());
  }

  e2e::WorkDir dir_;
};

TEST_F(MemberListE2eTest, StandardListByIdToThePrinterFile) {
  auto p = Start("(+1+5)");
  ASSERT_TRUE(p->WaitFor(" *** MEMBER LIST BY ID *** ", 8, 27));
  ASSERT_TRUE(p->WaitFor("F4=QUIT", 23, 3));
  p->Type("S\rY\r");
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  EXPECT_EQ(p->TextAt(23, 3, 25), "Members Selected:       3");
  EXPECT_EQ(p->TextAt(17, 27, 26), " 123 - 1     Processing...");
  EXPECT_EQ(p->TextAt(18, 27, 9), "ADAMS, AL");
  EXPECT_TRUE(p->CellAt(23, 54).bold);
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);

  const shared::PrintPages pages(dir_.ReadText("PRINTER.PRN"));
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  const std::vector<std::string> expected = {
      "",
      "",
      "Date: 12/12/2026           PINE VALLEY                              Page:      1",
      "                           SATURDAY GROUP",
      "                           *** Member List By ID ***",
      "",
      "Member ID   Acct NBR   Member Name                     Status",
      "--------------------------------------------------------------------------------",
      "   2 - 1               BROWN, BO                       INACTIVE **",
      "   3 - 1               ADAMS, AL                       ACTIVE",
      " 123 - 1    AC-77      ADAMS, AL                       ACTIVE",
  };
  ASSERT_EQ(pages.line_count(1), static_cast<int>(expected.size())) << pages.Dump();
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(pages.Line(1, static_cast<int>(i) + 1), expected[i]) << "line " << i + 1;
  }
  EXPECT_EQ(pages.Line(2, 1), "                            *** END OF REPORT ***");
  EXPECT_TRUE(pages.ends_at_top_of_page());
}

// Members with equal names follow one another in member ID order.
TEST_F(MemberListE2eTest, ExpandedListByNameWithEqualNames) {
  auto p = Start("(+2+5)");
  ASSERT_TRUE(p->WaitFor("*** MEMBER LIST BY NAME ***", 8, 27));
  p->Type("x\r");
  ASSERT_TRUE(p->WaitFor("S=Standard, E=Expanded", 23, 3));
  ASSERT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  p->Enter();
  ASSERT_TRUE(p->WaitFor("F4=QUIT", 23, 3));
  EXPECT_EQ(p->TextAt(13, 40, 1), "x");
  p->Type("e\rY\r");
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  EXPECT_EQ(p->TextAt(23, 3, 25), "Members Selected:       3");
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);

  const shared::PrintPages pages(dir_.ReadText("PRINTER.PRN"));
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  const std::vector<std::string> expected = {
      "                          *** Member List By Name ***",
      "",
      "Member Name                     Member ID   Acct NBR   Status",
      "--------------------------------------------------------------------------------",
      "",
      "ADAMS, AL                          3 - 1               ACTIVE",
      "                                        Comments:",
      "                                        Comments: Second Adams",
      "",
      "ADAMS, AL                        123 - 1    AC-77      ACTIVE",
      "                                        Comments: Plays Tuesdays",
      "                                        Comments:",
      "",
      "BROWN, BO                          2 - 1               INACTIVE **",
      "                                        Comments:",
      "                                        Comments:",
  };
  ASSERT_EQ(pages.line_count(1), 4 + static_cast<int>(expected.size())) << pages.Dump();
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(pages.Line(1, static_cast<int>(i) + 5), expected[i]) << "line " << i + 5;
  }
}

TEST_F(MemberListE2eTest, HWhileTheListRunsCancelsIt) {
  auto p = Start("(+1+5)");
  ASSERT_TRUE(p->WaitFor("F4=QUIT", 23, 3));
  // H typed ahead with the answer: the halt check after the first member finds it.
  p->Type("S\rY\rH");
  ASSERT_TRUE(p->WaitFor("Job Cancelled!", 23, 47));
  ASSERT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  EXPECT_EQ(p->TextAt(23, 3, 25), "Members Selected:       1");
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 9);
  const shared::PrintPages pages(dir_.ReadText("PRINTER.PRN"));
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  EXPECT_EQ(pages.line_count(1), 9);
  EXPECT_EQ(pages.Line(2, 1), "                           *** REPORT CANCELLED ***");
}

// PARSCRIBE_PRINTER naming a .pdf file: the same pages as the text report, as a PDF; a PDF
// that cannot be made is the print file error; a halted list is a complete PDF ending with
// the cancel line.
TEST_F(MemberListE2eTest, ToAPdfFileTheSamePagesAsPrinted) {
  for (const char* answers : {"S\rY\r", "E\rY\r"}) {
    for (const char* printer : {"PRINTER.PRN", "LIST.PDF"}) {
      e2e::ChildOptions options;
      options.printer = dir_.File(printer);
      auto p = e2e::StartChild("VORNGS10", "(+2+5)", dir_.path(), options);
      ASSERT_TRUE(p->WaitFor("F4=QUIT", 23, 3));
      p->Type(answers);
      ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
      p->Enter();
      EXPECT_EQ(p->WaitExit(), 0);
    }
    const shared::PrintPages printed(dir_.ReadText("PRINTER.PRN"));
    EXPECT_EQ(platform::PdfPageLines(dir_.File("LIST.PDF")), shared::PrintedPageLines(printed))
        << answers;
    EXPECT_EQ(platform::PdfPageCount(dir_.File("LIST.PDF")), printed.page_count());
    std::remove(dir_.File("PRINTER.PRN").c_str());
  }

  // A PDF that cannot be made is the print file error, and nothing is left behind.
  e2e::ChildOptions options;
  options.printer = dir_.File("missing/LIST.PDF");
  auto p = e2e::StartChild("VORNGS10", "(+1+5)", dir_.path(), options);
  ASSERT_TRUE(p->WaitFor("PRINT FILE OPEN ERROR = 35", 24, 1));
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 9);
  EXPECT_FALSE(dir_.Exists("missing"));

  options.printer = dir_.File("HALTED.pdf");
  auto halted = e2e::StartChild("VORNGS10", "(+1+5)", dir_.path(), options);
  ASSERT_TRUE(halted->WaitFor("F4=QUIT", 23, 3));
  halted->Type("S\rY\rH");
  ASSERT_TRUE(halted->WaitFor("Job Cancelled!", 23, 47));
  halted->Enter();
  EXPECT_EQ(halted->WaitExit(), 9);
  const auto pages = platform::PdfPageLines(dir_.File("HALTED.pdf"));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1], std::vector<std::string>{"                           *** REPORT CANCELLED ***"});
}

// Keys typed ahead with the answer reach the halt check one per check, the first at the
// first check (after the first member): H as the fourth key cancels after the fourth member,
// and keys other than H are used up there, none left for the end pause.
TEST_F(MemberListE2eTest, KeysTypedAheadAreTakenOnePerHaltCheck) {
  dir_.Load("MEMBER.DAT",
            {TestMember("00041", "DAVIS, DI").Format(), TestMember("00051", "EVANS, ED").Format()});
  const e2e::TypedAheadRun runs[] = {
      {"x1qH", "Job Cancelled!", 47, "Members Selected:       4", 9},
      {"x1q", "DONE!", 54, "Members Selected:       5", 0},
  };
  for (const e2e::TypedAheadRun& run : runs) {
    auto p = Start("(+1+5)");
    ASSERT_TRUE(p->WaitFor("F4=QUIT", 23, 3));
    e2e::CheckTypedAheadRun(*p, "S\rY\r", run);
  }
}

TEST_F(MemberListE2eTest, QuitAndRefusedLaunch) {
  auto p = Start("(+1+5)");
  ASSERT_TRUE(p->WaitFor("F4=QUIT", 23, 3));
  p->Esc();
  ASSERT_TRUE(p->WaitFor("Quit Report?  (Y/N):", 23, 3));
  p->Type("Y\r");
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_EQ(dir_.ReadText("PRINTER.PRN"), "");

  auto refused = Start("(+5)");
  ASSERT_TRUE(refused->WaitFor("ILLEGAL EXECUTION OF VORNGS10.EXE!", 24, 1));
  EXPECT_EQ(refused->WaitExit(), 9);
  EXPECT_EQ(refused->bells(), 0);
}

}  // namespace
}  // namespace member_list
