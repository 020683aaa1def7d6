// Tests of the run display (counter shown at most every few dozen milliseconds, final values
// always), the halt check, the cancel and the end of report.
#include "shared/report_frame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/indexed_file.h"
#include "platform/test_temp_dir.h"
#include "shared/program.h"
#include "shared/test_doubles.h"
#include "shared/test_platform.h"
#include "shared/test_print_pages.h"

namespace shared {
namespace {

// A clock that stands still until the test moves it.
class ManualClock : public TestClock {
 public:
  long long MonotonicMillis() override { return now_; }
  void Advance(long long millis) { now_ += millis; }

 private:
  long long now_ = 1000;
};

// Counts how often the screen is shown.
class FlushCountingTerminal : public TestTerminal {
 public:
  // ShowDisplay ends with a terminal Flush, so this counts how many times the display was actually
  // written.
  void Flush() override { ++flushes_; }
  int flushes() const { return flushes_; }

 private:
  int flushes_ = 0;
};

// Members are built in declaration order. The program needs the terminal, store, text files and
// clock above it, and the print path needs the temp dir. The printer needs the program and the
// path, and the frame needs the printer.
class ReportFrameTest : public ::testing::Test {
 protected:
  ReportFrameTest() { program_.set_working_date("02102023"); }

  std::string PrintFile() const {
    std::ifstream in(print_path_, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  FlushCountingTerminal terminal_;
  std::unique_ptr<platform::IndexedFileStore> store_ = platform::NewMemoryIndexedFileStore();
  TestTextFiles text_files_;
  ManualClock clock_;
  Program program_{"VORNGS07", terminal_, *store_, text_files_, clock_};
  platform::TestTempDir dir_;
  std::string print_path_ = dir_.File("PRINT.PRN");
  // OpenPrintFile also sets the program's end hook, so a stop inside EXPECT_EXIT closes the print
  // file and its lines reach the file before the child process exits.
  std::unique_ptr<ReportPrinter> printer_ = OpenPrintFile(
      program_, [this](std::unique_ptr<platform::PrintDevice>* device) {
        return platform::OpenPrinter(print_path_, dir_.path(), device);
      });
  ReportFrame frame_{program_, printer_.get(), kDetailReportDisplay};
};

TEST_F(ReportFrameTest, RunDisplayShowsLabelCounterAndHint) {
  frame_.StartRunDisplay();
  // The label "Golf Rounds Selected: " fills columns 3 to 24 and the 7-wide counter columns 25 to
  // 31. Blanks run to column 63, and the emphasised hint starts at 64.
  EXPECT_EQ(terminal_.TextAt(23, 3, 76), PadTo("Golf Rounds Selected: " "      0", 61) +
                                             "Press H to Halt");
  EXPECT_TRUE(terminal_.CellAt(23, 64).emphasised);
  EXPECT_FALSE(terminal_.CellAt(23, 31).emphasised);
}

TEST_F(ReportFrameTest, CounterIsShownAtMostEveryFewDozenMillisecondsAndAlwaysAtTheEnd) {
  frame_.StartRunDisplay();
  const int flushes_at_start = terminal_.flushes();
  // The clock never moves, so none of the 5000 counts or texts reaches the screen. Each text for
  // (20,36) replaces the one still pending.
  for (int i = 0; i < 5000; ++i) {
    frame_.CountSelected();
    frame_.ShowWhenDue(20, 36, std::to_string(i), true);
  }
  EXPECT_EQ(terminal_.flushes(), flushes_at_start);
  EXPECT_EQ(terminal_.TextAt(23, 25, 7), "      0");
  // Moving exactly 40 ms meets the >= test in ShowIfDue, so the next count shows 5,001 and only
  // the last pending text, 4999.
  clock_.Advance(kRunDisplayMillis);
  frame_.CountSelected();
  EXPECT_EQ(terminal_.flushes(), flushes_at_start + 1);
  EXPECT_EQ(terminal_.TextAt(23, 25, 7), "  5,001");
  EXPECT_EQ(terminal_.TextAt(20, 36, 4), "4999");
  frame_.CountSelected();
  frame_.ShowWhenDue(20, 36, "last", true);
  EXPECT_EQ(terminal_.TextAt(23, 25, 7), "  5,001");

  // The scripted Enter answers the enter pause. EndOfReport's ShowNow then shows the final count
  // 5,002 and "last", though no time has passed.
  terminal_.Script("<Enter>");
  frame_.EndOfReport();
  EXPECT_EQ(frame_.selected(), 5002);
  EXPECT_EQ(terminal_.TextAt(23, 25, 7), "  5,002");
  EXPECT_EQ(terminal_.TextAt(20, 36, 4), "last");
  EXPECT_TRUE(terminal_.CellAt(20, 36).emphasised);
}

TEST_F(ReportFrameTest, EndOfReportPrintsTheEndLineAndShowsDone) {
  frame_.StartRunDisplay();
  terminal_.Script("<Enter>");
  frame_.EndOfReport();
  const auto& pause = terminal_.waits().back();
  EXPECT_EQ(pause.TextAt(23, 54, 23), "DONE!     Press [Enter]");
  EXPECT_EQ(pause.cursor(), std::make_pair(23, 78));
  EXPECT_TRUE(pause.image.cells[22 * 80 + 53].emphasised);
  const PrintPages pages(PrintFile());
  ASSERT_EQ(pages.page_count(), 1) << pages.Dump();
  EXPECT_EQ(pages.Line(1, 1), std::string(27, ' ') + " *** END OF REPORT ***");
  EXPECT_TRUE(pages.ends_at_top_of_page());
}

// Keys typed ahead of the run are used up one per check, however fast the checks come.
TEST_F(ReportFrameTest, EachHaltCheckUsesUpOneWaitingKeyAndOnlyHCancels) {
  frame_.StartRunDisplay();
  // Five keys: three checks use up x, F1 and q one at a time. The fourth reads H and cancels, and
  // the Enter left over answers the cancel's pause.
  terminal_.Script("x<F1>qH<Enter>");
  for (size_t left : {4u, 3u, 2u}) {
    frame_.HaltCheck();
    EXPECT_EQ(terminal_.keys_left(), left);
  }
  EXPECT_EQ(terminal_.TextAt(23, 64, 15), "Press H to Halt");
  EXPECT_EXIT(frame_.HaltCheck(), ::testing::ExitedWithCode(9), "L23: .*Job Cancelled!");
}

TEST_F(ReportFrameTest, HaltWithHPrintsTheCancelLineAndStopsWithCode9) {
  for (const char* key : {"H", "h"}) {
    frame_.StartRunDisplay();
    // The detail line is flushed before the child stops, so the cancel line, printed after a page
    // advance, lands on page 2. The file is emptied at the end of each pass.
    printer_->Print("DETAIL", Advance::kAfterPage);
    printer_->Flush();
    terminal_.Script(std::string(key) + "<Enter>");
    EXPECT_EXIT(frame_.HaltCheck(), ::testing::ExitedWithCode(9),
                "L23: +Golf Rounds Selected: +0 +Job Cancelled! +Press \\[Enter\\]");
    const PrintPages pages(PrintFile());
    ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
    EXPECT_EQ(pages.Line(2, 1), std::string(27, ' ') + "*** REPORT CANCELLED ***");
    EXPECT_TRUE(pages.ends_at_top_of_page());
    std::ofstream(print_path_, std::ios::trunc).close();
  }
}

TEST(EditCountTest, CountsBeyondThePatternAreShownWholeNotCut) {
  struct Case {
    long long count;
    const char* pattern;
    const char* shown;
  };
  // Trace: ZZZ,ZZ9 has six digit places, so any count below 1,000,000 is edited. 1000000 has seven
  // digits and gets commas before positions 1 and 4, giving 1,000,000. Z,ZZZ,ZZ9 holds up to
  // 9,999,999.
  const Case cases[] = {
      {0, "ZZZ,ZZ9", "      0"},         {5, "ZZZ,ZZ9", "      5"},
      {999999, "ZZZ,ZZ9", "999,999"},    {1000000, "ZZZ,ZZ9", "1,000,000"},
      {1234567, "ZZZ,ZZ9", "1,234,567"}, {1234567890, "ZZZ,ZZ9", "1,234,567,890"},
      {1234567, "Z,ZZZ,ZZ9", "1,234,567"}, {10000000, "Z,ZZZ,ZZ9", "10,000,000"},
  };
  for (const Case& c : cases) EXPECT_EQ(EditCount(c.count, c.pattern), c.shown) << c.count;
}

TEST(ReportFrameWithoutPrinterTest, EndAndCancelPrintNothing) {
  TestTerminal terminal;
  auto store = platform::NewMemoryIndexedFileStore();
  TestTextFiles text_files;
  TestClock clock;
  Program program("VORNGS13", terminal, *store, text_files, clock);
  ReportFrame frame(program, nullptr, kAnalysisDisplay);
  frame.StartRunDisplay();
  EXPECT_EQ(terminal.TextAt(23, 25, 9), "        0");
  EXPECT_EQ(terminal.TextAt(23, 64, 15), "Press H to halt");
  // One Enter serves the end pause, then H serves the halt check and the last Enter the cancel's
  // pause. EndOfReport does not stop the program, so the check still runs.
  terminal.Script("<Enter>H<Enter>");
  frame.EndOfReport();
  EXPECT_EQ(terminal.TextAt(23, 54, 5), "DONE!");
  EXPECT_EXIT(frame.HaltCheck(), ::testing::ExitedWithCode(9), "Job Cancelled!");
}

}  // namespace
}  // namespace shared
