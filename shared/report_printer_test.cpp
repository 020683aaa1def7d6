// Tests of the print file: advances laid out in pages, the line counter, the common page
// heading, the end and cancel lines, the printer retry and the failures of the print file.
#include "shared/report_printer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/indexed_file.h"
#include "shared/program.h"
#include "shared/test_doubles.h"
#include "shared/test_platform.h"
#include "shared/test_print_pages.h"

namespace shared {
namespace {

// Fixture shared by the printer tests: a program with working date and terminal double, a course
// record whose names are padded to 25, and the string `sink_` that memory printers write into.
class ReportPrinterTest : public ::testing::Test {
 protected:
  ReportPrinterTest() {
    program_.set_working_date("02102023");
    course_.course_name = PadTo("PINE VALLEY", 25);
    course_.group_name = PadTo("SATURDAY GROUP", 25);
  }

  // A printer into sink_ whose first |not_ready| writes answer "99".
  std::unique_ptr<ReportPrinter> Printer(int not_ready = 0) {
    // Each call makes a fresh printer over the same `sink_`, so a test that loops over cases
    // clears `sink_` first.
    return std::make_unique<ReportPrinter>(program_, platform::NewMemoryPrinter(&sink_, not_ready));
  }

  TestTerminal terminal_;
  std::unique_ptr<platform::IndexedFileStore> store_ = platform::NewMemoryIndexedFileStore();
  TestTextFiles text_files_;
  TestClock clock_;
  // Declared after the terminal, store, text files and clock because the program takes references
  // to them, and members are built in declaration order.
  Program program_{"VORNGS07", terminal_, *store_, text_files_, clock_};
  CourseRecord course_;
  std::string sink_;
};

TEST(PrintTextTest, PutsTextsAtTheirColumnsAndCutsAtColumn80) {
  PrintText line;
  // "Green" fills columns 76-80; "XYZ" from column 79 then overwrites 79-80 with "XY" and the "Z"
  // is cut, so columns 76-80 read "GreXY".
  line.Put(1, "Date").Put(76, "Green").Put(79, "XYZ");
  EXPECT_EQ(line.str().size(), 80u);
  EXPECT_EQ(line.str().substr(0, 5), "Date ");
  EXPECT_EQ(line.str().substr(75), "GreXY");
}

TEST(EncodePrintLineTest, EveryLineIs81CharactersWithItsAdvance) {
  // "X" plus 80 blanks is the 80 columns and the trailing blank, 81 characters.
  const std::string line81 = "X" + std::string(80, ' ');
  struct Case {
    Advance advance;
    bool over;
    std::string expected;
  };
  const Case cases[] = {
      {Advance::kAfter1, false, "\n" + line81},
      {Advance::kAfter2, false, "\n\n" + line81},
      {Advance::kAfter3, false, "\n\n\n" + line81},
      {Advance::kAfterPage, false, "\f" + line81},
      {Advance::kBeforePage, false, line81 + "\f"},
      {Advance::kBeforePage, true, "\r" + line81 + "\f"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodePrintLine("X", c.advance, c.over), c.expected)
        << "advance " << static_cast<int>(c.advance) << " over " << c.over;
  }
}

TEST_F(ReportPrinterTest, AdvancesPlaceLinesOnPagesAndMoveTheLineCounter) {
  auto printer = Printer();
  struct Step {
    const char* text;
    Advance advance;
    int page;  // where the line must stand
    int line;
    int counter;  // the line counter after it
  };
  const Step steps[] = {
      {"A", Advance::kAfterPage, 1, 1, 1}, {"B", Advance::kAfter2, 1, 3, 3},
      {"C", Advance::kAfter1, 1, 4, 4},    {"D", Advance::kAfter3, 1, 7, 7},
      {"E", Advance::kAfterPage, 2, 1, 1}, {"F", Advance::kAfter1, 2, 2, 2},
  };
  for (const Step& s : steps) {
    printer->Print(s.text, s.advance);
    EXPECT_EQ(printer->line_counter(), s.counter) << s.text;
  }
  // F is on the carriage, so this empty before-page line is encoded with a leading carriage return
  // and printed over F, then the form feed follows and the counter becomes 0.
  printer->Print("", Advance::kBeforePage);
  EXPECT_EQ(printer->line_counter(), 0);
  printer->Flush();

  const PrintPages pages(sink_);
  // The first byte is a form feed, so nothing stands before page 1.
  EXPECT_EQ(pages.leading(), "");
  ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
  for (const Step& s : steps) {
    EXPECT_EQ(pages.At(s.page, s.line, 1, 2), std::string(s.text) + " ") << s.text;
  }
  EXPECT_EQ(pages.line_count(1), 7);
  // The empty line printed before page lands on line 2 without erasing F.
  EXPECT_EQ(pages.line_count(2), 2);
  EXPECT_EQ(pages.Line(2, 2), "F");
  EXPECT_TRUE(pages.ends_at_top_of_page());
}

TEST_F(ReportPrinterTest, LinesGoToTheDeviceInBlocksAndOnFlush) {
  auto printer = Printer();
  printer->Print("FIRST", Advance::kAfterPage);
  // Print only gathers the encoded line; nothing reaches the device before Flush.
  EXPECT_EQ(sink_, "");
  printer->Flush();
  EXPECT_EQ(sink_, EncodePrintLine("FIRST", Advance::kAfterPage, false));
  // A long report reaches the device as it goes, not only at its end.
  for (int i = 0; i < 1000; ++i) printer->Print("DETAIL", Advance::kAfter1);
  // Each DETAIL is a line feed plus 81 characters, 82 bytes, so 1000 of them make 82,000; more
  // than 65,536 in the sink before Close shows blocks went out during the loop.
  EXPECT_GT(sink_.size(), 64u * 1024u);
  printer->Close();
  // FIRST plus the 1000 DETAIL lines, all on page 1.
  EXPECT_EQ(PrintPages(sink_).line_count(1), 1001);
}

TEST_F(ReportPrinterTest, HeadingTopCarriesDateCourseGroupAndPageNumber) {
  auto printer = Printer();
  printer->PrintHeadingTop(course_);
  printer->Flush();
  EXPECT_EQ(printer->page_number(), 1);
  EXPECT_EQ(printer->line_counter(), 4);
  const PrintPages pages(sink_);
  ASSERT_EQ(pages.page_count(), 1);
  EXPECT_EQ(pages.Line(1, 1), "");
  EXPECT_EQ(pages.Line(1, 2), "");
  // 16 characters of date, 11 blanks, the course name from column 28 (its padding inside the 30
  // blanks), then "Page:" at 69 and the number in 75-80: 80 columns.
  EXPECT_EQ(pages.At(1, 3, 1, 80),
            "Date: 02/10/2023" + std::string(11, ' ') + "PINE VALLEY" + std::string(30, ' ') +
                "Page:      1");
  // The group name starts at column 28, under the course name.
  EXPECT_EQ(pages.At(1, 4, 28, 25), PadTo("SATURDAY GROUP", 25));
  EXPECT_EQ(pages.At(1, 4, 1, 27), std::string(27, ' '));
}

TEST_F(ReportPrinterTest, PageNumberIsEditedWithItsThousandsComma) {
  struct Case {
    int before;
    const char* shown;  // columns 75-80
  };
  // The heading adds 1 before editing: 999 becomes 1,000 and 12344 becomes 12,345 in ZZ,ZZ9.
  const Case cases[] = {{0, "     1"}, {8, "     9"}, {999, " 1,000"}, {12344, "12,345"}};
  for (const Case& c : cases) {
    sink_.clear();
    auto printer = Printer();
    printer->set_page_number(c.before);
    printer->PrintHeadingTop(course_);
    printer->Flush();
    EXPECT_EQ(PrintPages(sink_).At(1, 3, 75, 6), c.shown) << c.before;
  }
}

TEST_F(ReportPrinterTest, EndAndCancelLinesStandAloneAtTheTopOfTheLastPage) {
  struct Case {
    // Pointer to the member that prints the line under test, so both lines share one check.
    void (ReportPrinter::*print)();
    const char* text;  // from column 28
  };
  const Case cases[] = {{&ReportPrinter::PrintEndLine, " *** END OF REPORT ***  "},
                        {&ReportPrinter::PrintCancelLine, "*** REPORT CANCELLED ***"}};
  for (const Case& c : cases) {
    sink_.clear();
    auto printer = Printer();
    printer->Print("DETAIL", Advance::kAfterPage);
    printer->Print("DETAIL", Advance::kAfter1);
    ((*printer).*c.print)();
    const PrintPages pages(sink_);
    // The two DETAIL lines fill page 1; the end or cancel line, printed after page, opens page 2.
    ASSERT_EQ(pages.page_count(), 2) << pages.Dump();
    // 27 blanks, the 24-character text from column 28, 29 blanks: 80 columns.
    EXPECT_EQ(pages.At(2, 1, 1, 80), std::string(27, ' ') + c.text + std::string(29, ' '));
    EXPECT_EQ(pages.line_count(2), 1);
    EXPECT_TRUE(pages.ends_at_top_of_page());
  }
}

TEST_F(ReportPrinterTest, PrinterRetryAsksUntilTheLineIsTakenAndWritesItOnce) {
  // The first two writes answer "99" and take nothing; the third is taken.
  auto printer = Printer(/*not_ready=*/2);
  terminal_.Display(23, 3, "Golf Rounds Selected:");
  terminal_.Script("x<Enter>r<Enter>R<Enter>");
  printer->Print("LINE", Advance::kAfterPage);
  printer->Flush();
  // The line appears exactly once even though it was handed over three times.
  EXPECT_EQ(sink_, EncodePrintLine("LINE", Advance::kAfterPage, false));
  ASSERT_EQ(terminal_.waits().size(), 6u);
  EXPECT_EQ(terminal_.waits()[0].TextAt(23, 3, 38), kPrinterRetryPrompt);
  // The 38-character prompt starts at column 3, so its answer stands at 3 + 38 + 1 = 42.
  EXPECT_EQ(terminal_.waits()[0].cursor(), std::make_pair(23, 42));
  // The run display comes back once the line has been taken.
  EXPECT_EQ(terminal_.TextAt(23, 3, 21), "Golf Rounds Selected:");
  // Columns 25-44 are blank: what was left of the prompt past the restored run display is erased.
  EXPECT_EQ(terminal_.TextAt(23, 25, 20), std::string(20, ' '));
}

TEST_F(ReportPrinterTest, CancelAtThePrinterRetryStopsWithCode9AndPrintsNothing) {
  // So many not-ready writes that only the cancel can end the retry.
  auto printer = Printer(/*not_ready=*/1000);
  terminal_.Script("c<Enter><Enter>");
  printer->Print("LINE", Advance::kAfterPage);
  EXPECT_EXIT(printer->Flush(), ::testing::ExitedWithCode(9),
              "L23: +Job Cancelled! +Press \\[Enter\\]");
  // Nothing was taken before the cancel, so the sink stays empty.
  EXPECT_EQ(sink_, "");
}

// A print device whose every write fails with one status.
class FailingDevice : public platform::PrintDevice {
 public:
  explicit FailingDevice(platform::FileStatus status) : status_(status) {}
  platform::FileStatus Write(std::string_view) override { return status_; }
  platform::FileStatus Close() override { return status_; }
  std::string destination() const override { return "failing"; }

 private:
  platform::FileStatus status_;
};

TEST_F(ReportPrinterTest, WriteAndCloseFailuresStopWithThePrintFileWriteError) {
  terminal_.Script("<Enter>");
  // The I/O error status appears as 30 in the message.
  ReportPrinter printer(program_, std::make_unique<FailingDevice>(platform::FileStatus::IoError()));
  printer.Print("LINE", Advance::kAfterPage);
  // Flush and Close each run in their own death test, so the second still finds a live printer.
  EXPECT_EXIT(printer.Flush(), ::testing::ExitedWithCode(9),
              "L23: +PRINT FILE WRITE ERROR = 30 +Press \\[Enter\\]");
  EXPECT_EXIT(printer.Close(), ::testing::ExitedWithCode(9),
              "L23: +PRINT FILE WRITE ERROR = 30 +Press \\[Enter\\]");
}

TEST_F(ReportPrinterTest, PrintFileThatCannotBeOpenedStopsAtStart) {
  terminal_.Script("<Enter>");
  auto refuse = [](std::unique_ptr<platform::PrintDevice>*) {
    return platform::FileStatus::NoPermission();
  };
  EXPECT_EXIT(OpenPrintFile(program_, refuse), ::testing::ExitedWithCode(9),
              "L24:PRINT FILE OPEN ERROR = 37");
}

TEST(PrintPagesTest, CarriageReturnPrintsOverTheLineAndTextBeforeTheFirstFormFeedIsLeading) {
  const PrintPages pages("junk\fAB  \rX  Y\n\nZ");
  EXPECT_EQ(pages.leading(), "junk");
  ASSERT_EQ(pages.page_count(), 1);
  EXPECT_EQ(pages.Line(1, 1), "XB Y");
  EXPECT_EQ(pages.Line(1, 3), "Z");
  EXPECT_EQ(pages.At(1, 9, 1, 3), "   ");
  EXPECT_EQ(pages.At(2, 1, 1, 3), "<no page 2>");
  // The text ends with "Z", not a form feed.
  EXPECT_FALSE(pages.ends_at_top_of_page());
}

// A device that draws charts, noting what it had been given when each chart came.
class ChartDevice : public platform::PrintDevice {
 public:
  platform::FileStatus Write(std::string_view bytes) override {
    written += bytes;
    return platform::FileStatus::Ok();
  }
  platform::FileStatus Close() override { return platform::FileStatus::Ok(); }
  std::string destination() const override { return "charts"; }
  bool TakesCharts() const override { return true; }
  platform::FileStatus Draw(const platform::Chart& chart) override {
    // Records everything written before each chart, so a test can see which lines were flushed
    // ahead of it.
    drawn_after.push_back(written);
    lines.push_back(chart.lines);
    return platform::FileStatus::Ok();
  }
  std::string written;
  std::vector<std::string> drawn_after;
  std::vector<int> lines;
};

TEST_F(ReportPrinterTest, AChartComesAfterEveryLineBeforeItAndTakesItsLinesOnThePage) {
  auto owned = std::make_unique<ChartDevice>();
  ChartDevice& device = *owned;
  ReportPrinter printer(program_, std::move(owned));
  EXPECT_TRUE(printer.takes_charts());
  printer.PrintHeadingTop(course_);
  printer.Print("HOLE 18", Advance::kAfter1);
  platform::Chart chart;
  chart.lines = 12;
  printer.PrintChart(chart);
  printer.Print("NEXT BLOCK", Advance::kAfter1);
  printer.Flush();
  ASSERT_EQ(device.drawn_after.size(), 1u);
  EXPECT_NE(device.drawn_after[0].find("HOLE 18"), std::string::npos);  // flushed first
  EXPECT_EQ(device.drawn_after[0].find("NEXT BLOCK"), std::string::npos);
  // Heading lines 1-4, HOLE 18 on line 5, the chart's 12 lines, NEXT BLOCK on line 18.
  EXPECT_EQ(printer.line_counter(), 18);
  const PrintPages pages(device.written);
  EXPECT_EQ(pages.Line(1, 5), "HOLE 18");
  EXPECT_EQ(pages.Line(1, 18), "NEXT BLOCK") << pages.Dump();

  std::string sink;
  // A memory printer draws no charts, so a report keeps its plain text layout there.
  ReportPrinter text_printer(program_, platform::NewMemoryPrinter(&sink));
  EXPECT_FALSE(text_printer.takes_charts());
}

}  // namespace
}  // namespace shared
