// End-to-end tests of VORNGS07 in a pseudo-terminal: a standard and an expanded report
// printed to the file PARSCRIBE_PRINTER names, a halt with H, a printer that cannot take the
// report, new report files in the working directory, quitting, and the refused launch.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "detail_report/test_bed.h"
#include "shared/test_print_pages.h"
#include "tests/e2e/child_program.h"
#include "tests/e2e/pty_harness.h"
#include "tests/e2e/typed_ahead_run.h"
#include "tests/e2e/work_dir.h"

namespace detail_report {
namespace {

using e2e::PtyProgram;
using testing::Member;
using testing::Round;

// Member 1-1 to 9999-9, 01/01/2023 to 12/31/2023, every flag Y, format |format|, and Y at
// the start prompt.
std::string CriteriaKeys(const std::string& format) {
  return "1\r1\r9999\r9\r01012023\r12312023\rY\rY\rY\rY\rY\rY\r" + format + "\rY\r";
}

class DetailReportE2eTest : public ::testing::Test {
 protected:
  DetailReportE2eTest() {
    dir_.InitReady();
    dir_.Load("MEMBER.DAT", {Member("00011", "ADAMS, AL").Format(),
                             Member("00021", "BROWN, BO", "I").Format(),
                             Member("00031", "CLARK, CY").Format()});
    shared::RoundRecord eighteen = Round("00011", "20230210");
    eighteen.score = "444444555" "544445555";
    dir_.Load("GOLFSTAT.DAT", {Round("00011", "20221231").Format(), eighteen.Format(),
                               Round("00011", "20230301", "1", "1").Format(),
                               Round("00021", "20230301").Format(),
                               Round("00031", "20231231", "2", "3").Format()});
  }

  // VORNGS07 with the launch marker, printing to |printer| ("" leaves PARSCRIBE_PRINTER unset).
  std::unique_ptr<PtyProgram> Start(const std::string& printer, const char* switches = "(+5)") {
    e2e::ChildOptions options;
    options.printer = printer;
    return e2e::StartChild("VORNGS07", switches, dir_.path(), options);
  }
  std::string PrintPath() const { return dir_.File("PRINTER.PRN"); }

  // The files REPORT-*.PRN in the working directory.
  std::vector<std::string> ReportFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("REPORT-", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".PRN") {
        names.push_back(name);
      }
    }
    return names;
  }

  e2e::WorkDir dir_;
};

TEST_F(DetailReportE2eTest, StandardReportToThePrinterFile) {
  auto p = Start(PrintPath());
  ASSERT_TRUE(p->WaitFor("*** GOLF ROUND DETAIL REPORT ***", 8, 25));
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  p->Type(CriteriaKeys("S"));
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  EXPECT_EQ(p->TextAt(23, 3, 29), "Golf Rounds Selected:       3");
  EXPECT_EQ(p->TextAt(20, 22, 22), "Processing...    3 - 1");
  EXPECT_TRUE(p->CellAt(23, 54).bold);
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);

  const shared::PrintPages pages(dir_.ReadText("PRINTER.PRN"));
  ASSERT_EQ(pages.page_count(), 4) << pages.Dump();
  const std::vector<std::string> adams = {
      "",
      "",
      "Date: 12/12/2026           PINE VALLEY                              Page:      1",
      "                           SATURDAY GROUP",
      "                        *** Golf Round Detail Report ***              --Period--",
      "Member ID:    1 - 1                                             From: 01/01/2023",
      "Member Name: ADAMS, AL                                            To: 12/31/2023",
      "",
      "Date        Tee     Type    Round  Course   Player  Total  Total   Total   Total",
      "Played      Area    Round    No.    Par     Score   Putts  Penalty Fairway Green",
      "--------------------------------------------------------------------------------",
      "02/10/2023  MIDDLE  18-HOLE   1    36 36    39 41   18 18    0/18    0/18   0/18",
      "03/01/2023  FRONT   FRONT-9   1    36       36      18       0/9     0/9    0/9",
      "",
      "",
      "         Report Criteria:",
      "",
      "         FRONT TEE FLAG  = Y",
      "         MIDDLE TEE FLAG = Y",
      "         BACK TEE FLAG   = Y",
      "         FRONT-9 FLAG    = Y",
      "         BACK-9 FLAG     = Y",
      "         18-HOLE FLAG    = Y",
      "",
      "         STANDARD FORMAT",
  };
  ASSERT_EQ(pages.line_count(1), static_cast<int>(adams.size())) << pages.Dump();
  for (size_t i = 0; i < adams.size(); ++i) {
    EXPECT_EQ(pages.Line(1, static_cast<int>(i) + 1), adams[i]) << "page 1 line " << i + 1;
  }
  // Brown is inactive; Clark's back nine on the end date is on his own page 1.
  EXPECT_EQ(pages.Line(2, 7).substr(0, 22), "Member Name: CLARK, CY");
  EXPECT_EQ(pages.Line(2, 12), "12/31/2023  BACK    BACK-9    1       36       36      18    0/9     0/9    0/9");
  EXPECT_EQ(pages.At(2, 3, 75, 6), "     1");
  EXPECT_EQ(pages.Line(3, 20), "         TOTAL ROUNDS:       3");
  EXPECT_EQ(pages.Line(4, 1), "                            *** END OF REPORT ***");
  EXPECT_TRUE(pages.ends_at_top_of_page());
}

TEST_F(DetailReportE2eTest, ExpandedReportPrintsBlocksWithTheRoundTotals) {
  auto p = Start(PrintPath());
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  p->Type(CriteriaKeys("E"));
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);
  const shared::PrintPages pages(dir_.ReadText("PRINTER.PRN"));
  ASSERT_EQ(pages.page_count(), 4) << pages.Dump();
  EXPECT_EQ(pages.Line(1, 9), "Date        Tee     Type    Round  Hole #   1  2  3  4  5  6  7  8  9  9-H  18-H");
  EXPECT_EQ(pages.Line(1, 13), "02/10/2023  MIDDLE  18-HOLE   1    Par      4  4  4  4  4  4  4  4  4  36");
  EXPECT_EQ(pages.Line(1, 14), "                                   Score    4  4  4  4  4  4  5  5  5  39");
  EXPECT_EQ(pages.Line(1, 20), "                                   Par      4  4  4  4  4  4  4  4  4  36     72");
  EXPECT_EQ(pages.At(1, 21, 78, 3), " 80");
  EXPECT_EQ(pages.Line(1, 24), "                                   Fairway                             0/9  0/18");
  EXPECT_EQ(pages.At(1, 27, 1, 10), "03/01/2023");
  EXPECT_EQ(pages.Line(3, 18), "         EXPANDED FORMAT");
}

TEST_F(DetailReportE2eTest, HaltWithHPrintsTheCancelLineAndEndsWithCode9) {
  auto p = Start(PrintPath());
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  // H is waiting before the run starts: the first halt check takes it.
  p->Type(CriteriaKeys("S") + "H");
  ASSERT_TRUE(p->WaitFor("Job Cancelled!", 23, 47));
  EXPECT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 9);
  const shared::PrintPages pages(dir_.ReadText("PRINTER.PRN"));
  ASSERT_EQ(pages.page_count(), 1) << pages.Dump();
  EXPECT_EQ(pages.Line(1, 1), "                           *** REPORT CANCELLED ***");
}

// Keys typed ahead with the answer reach the halt check one per check (before each member
// and each round of the period), the first at the first check: H as the fourth key cancels
// after the two rounds of 1-1, and keys other than H are used up there, none left for the
// end pause.
TEST_F(DetailReportE2eTest, KeysTypedAheadAreTakenOnePerHaltCheck) {
  const e2e::TypedAheadRun runs[] = {
      {"x1qH", "Job Cancelled!", 47, "Golf Rounds Selected:       2", 9},
      {"x1q", "DONE!", 54, "Golf Rounds Selected:       3", 0},
  };
  for (const e2e::TypedAheadRun& run : runs) {
    auto p = Start(PrintPath());
    ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
    e2e::CheckTypedAheadRun(*p, CriteriaKeys("S"), run);
  }
}

TEST_F(DetailReportE2eTest, PrinterThatCannotTakeTheReportCanBeCancelled) {
  auto p = Start("/dev/full");
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  p->Type(CriteriaKeys("S"));
  ASSERT_TRUE(p->WaitFor("Printer Not Ready!  R=Retry, C=Cancel:", 23, 3));
  // R writes the line again, which the full device refuses again.
  p->Type("R\r");
  ASSERT_TRUE(p->WaitBlockedOnKey());
  ASSERT_TRUE(p->WaitFor("Printer Not Ready!  R=Retry, C=Cancel:  ", 23, 3));
  p->Type("C\r");
  ASSERT_TRUE(p->WaitFor("Job Cancelled!", 23, 47));
  EXPECT_EQ(p->TextAt(23, 3, 21), "Golf Rounds Selected:");
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 9);
}

TEST_F(DetailReportE2eTest, RetryPrintsTheWholeReportOnceThePrinterTakesItAgain) {
  // The printer file is already as large as the program may make a file, so every write
  // is refused until the test empties it; reports are appended, so the retried write then
  // starts the file afresh.
  constexpr size_t kLargestFile = 1 << 20;
  dir_.WriteText("PRINTER.PRN", std::string(kLargestFile, 'x'));
  e2e::ChildOptions options;
  options.printer = PrintPath();
  auto p = e2e::StartChild(
      e2e::TestBinDir() + "/fault_launch",
      {"--fsize", std::to_string(kLargestFile), "--", e2e::BinDir() + "/VORNGS07", "(+5)"},
      dir_.path(), options);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  p->Type(CriteriaKeys("S"));
  ASSERT_TRUE(p->WaitFor("Printer Not Ready!  R=Retry, C=Cancel:", 23, 3));
  dir_.WriteText("PRINTER.PRN", "");
  p->Type("R\r");
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  EXPECT_EQ(p->TextAt(23, 3, 29), "Golf Rounds Selected:       3");
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);
  const shared::PrintPages pages(dir_.ReadText("PRINTER.PRN"));
  ASSERT_EQ(pages.page_count(), 4) << pages.Dump();
  EXPECT_EQ(pages.Line(1, 3).substr(0, 16), "Date: 12/12/2026");
  EXPECT_EQ(pages.Line(4, 1), "                            *** END OF REPORT ***");
}

TEST_F(DetailReportE2eTest, PrintCommandTakesTheWholeReportOnItsInput) {
  auto p = Start("|cat > PIPED.PRN");
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  p->Type(CriteriaKeys("S"));
  ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
  p->Enter();
  EXPECT_EQ(p->WaitExit(), 0);
  const shared::PrintPages pages(dir_.ReadText("PIPED.PRN"));
  ASSERT_EQ(pages.page_count(), 4) << pages.Dump();
  EXPECT_EQ(pages.Line(1, 7).substr(0, 22), "Member Name: ADAMS, AL");
  EXPECT_EQ(pages.Line(4, 1), "                            *** END OF REPORT ***");
}

// A print command that fails, whether it takes the report first or not, is a print file
// error (code 9), never "DONE!".
TEST_F(DetailReportE2eTest, PrintCommandThatFailsIsAPrintFileError) {
  for (const char* command : {"|cat > /dev/null; exit 3", "|exit 3"}) {
    SCOPED_TRACE(command);
    auto p = Start(command);
    ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
    p->Type(CriteriaKeys("S"));
    constexpr std::string_view kError = "PRINT FILE WRITE ERROR = ";
    ASSERT_TRUE(p->WaitUntil([&] {
      return p->TextAt(23, 3, static_cast<int>(kError.size())) == kError ||
             p->TextAt(23, 54, 5) == "DONE!";
    }));
    EXPECT_NE(p->TextAt(23, 54, 5), "DONE!");
    ASSERT_TRUE(p->WaitFor("Press [Enter]", 23, 64));
    p->Enter();
    EXPECT_EQ(p->WaitExit(), 9);
  }
}

TEST_F(DetailReportE2eTest, WithoutPrinterSettingEveryReportGoesToANewFile) {
  for (int run = 1; run <= 2; ++run) {
    auto p = Start("");
    ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
    p->Type(CriteriaKeys("S"));
    ASSERT_TRUE(p->WaitFor("DONE!", 23, 54));
    p->Enter();
    EXPECT_EQ(p->WaitExit(), 0);
  }
  const std::vector<std::string> files = ReportFiles();
  ASSERT_EQ(files.size(), 2u);
  for (const std::string& name : files) {
    EXPECT_EQ(shared::PrintPages(dir_.ReadText(name)).page_count(), 4) << name;
  }
}

TEST_F(DetailReportE2eTest, QuitBeforePrintingLeavesNoReportFile) {
  auto p = Start("");
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  p->Type("1\r");
  p->Esc();
  ASSERT_TRUE(p->WaitFor("Quit Report?  (Y/N): N", 23, 3));
  p->Type("Y\r");
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_TRUE(ReportFiles().empty());
}

TEST_F(DetailReportE2eTest, QuitAtTheQuitPromptPrintsNothing) {
  auto p = Start(PrintPath());
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT", 23, 3));
  p->Type("1\r");
  p->Esc();
  ASSERT_TRUE(p->WaitFor("Quit Report?  (Y/N): N", 23, 3));
  p->Type("n\r");
  ASSERT_TRUE(p->WaitFor("F1=PREV-F   F4=QUIT ", 23, 3));
  EXPECT_TRUE(p->WaitForCursor(11, 35));
  p->F(4);
  ASSERT_TRUE(p->WaitFor("Quit Report?  (Y/N):", 23, 3));
  p->Type("Y\r");
  EXPECT_EQ(p->WaitExit(), 0);
  EXPECT_EQ(dir_.ReadText("PRINTER.PRN"), "");
}

TEST_F(DetailReportE2eTest, HelpPrintsTheUsage) {
  auto p = Start(PrintPath(), "--help");
  ASSERT_TRUE(p->WaitForText("Usage: VORNGS07 (+5)"));
  EXPECT_EQ(p->WaitExit(), 0);
}

TEST_F(DetailReportE2eTest, RefusedWithoutTheLaunchMarker) {
  auto p = Start(PrintPath(), "(+1)");
  ASSERT_TRUE(p->WaitFor("ILLEGAL EXECUTION OF VORNGS07.EXE!", 24, 1));
  EXPECT_EQ(p->WaitExit(), 9);
  EXPECT_EQ(p->bells(), 0);
}

}  // namespace
}  // namespace detail_report
