// Tests of the PDF print device, read back with poppler's pdftotext and pdfinfo: pages at the
// form feeds, the lines as real text in their columns, the paper, and the file appearing
// under its name only once the device is closed.
#include "platform/pdf_printer.h"

#include "platform/test_pdf_reader.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "gtest/gtest.h"

namespace platform {
namespace {

class PdfPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/pdf-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/report.pdf";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string Info() const { return PdfInfo(path_); }
  // The pages' lines, each page followed by "<page>".
  std::vector<std::string> Text() const {
    std::vector<std::string> lines;
    for (const auto& page : PdfPageLines(path_)) {
      lines.insert(lines.end(), page.begin(), page.end());
      lines.push_back("<page>");
    }
    return lines;
  }

  std::string dir_;
  std::string path_;
};

TEST_F(PdfPrinterTest, EveryPrintedPageIsAPageOfRealTextInItsColumns) {
  std::unique_ptr<PrintDevice> printer;
  ASSERT_TRUE(OpenPdfPrinter(path_, Paper::kLetter, &printer).ok());
  // Two pages as the report printer writes them: a form feed before each page's first line,
  // lines after 1 and 2, and the end line over-printed by an empty line before the last page.
  std::string blank(81, ' ');
  ASSERT_TRUE(printer->Write("\fDate: 12/13/2026                 PINE VALLEY              Page:     1 \n\n").ok());
  ASSERT_TRUE(printer->Write("      1-1  SMITH, JOHN            72\n      12-3 O'NEIL, PAT   80").ok());
  ASSERT_TRUE(printer->Write("\f                           *** END OF REPORT ***  \r" + blank + "\f").ok());
  ASSERT_TRUE(printer->Close().ok());

  EXPECT_EQ(Files(), std::vector<std::string>{"report.pdf"});
  EXPECT_NE(Info().find("Pages:           2"), std::string::npos) << Info();
  EXPECT_NE(Info().find("612 x 792 pts (letter)"), std::string::npos) << Info();
  const std::vector<std::string> expected = {
      "Date: 12/13/2026                 PINE VALLEY              Page:     1",
      "      1-1  SMITH, JOHN            72",
      "      12-3 O'NEIL, PAT   80",
      "<page>",
      "                           *** END OF REPORT ***",
      "<page>"};
  EXPECT_EQ(Text(), expected);
}

TEST_F(PdfPrinterTest, PaperA4AndLongPagesBreakAfterSixtySixLines) {
  EXPECT_EQ(PaperFromSetting("A4"), Paper::kA4);
  EXPECT_EQ(PaperFromSetting(""), Paper::kLetter);
  EXPECT_EQ(PaperFromSetting("legal"), Paper::kLetter);
  std::unique_ptr<PrintDevice> printer;
  ASSERT_TRUE(OpenPdfPrinter(path_, Paper::kA4, &printer).ok());
  std::string stream;
  for (int i = 1; i <= 70; ++i) stream += "line " + std::to_string(i) + "\n";
  ASSERT_TRUE(printer->Write(stream).ok());
  ASSERT_TRUE(printer->Close().ok());
  EXPECT_NE(Info().find("Pages:           2"), std::string::npos) << Info();
  EXPECT_NE(Info().find("(A4)"), std::string::npos) << Info();
  const std::vector<std::string> lines = Text();
  ASSERT_GE(lines.size(), 68u);
  EXPECT_EQ(lines[65], "line 66");
  EXPECT_EQ(lines[66], "<page>");
  EXPECT_EQ(lines[67], "line 67");
}

TEST_F(PdfPrinterTest, TheNameIsTakenOnlyByACompletePdf) {
  std::ofstream(path_) << "an older report";
  {
    // Nothing printed: the older file stays as it was, and no temporary file is left.
    std::unique_ptr<PrintDevice> printer;
    ASSERT_TRUE(OpenPdfPrinter(path_, Paper::kLetter, &printer).ok());
    ASSERT_TRUE(printer->Close().ok());
  }
  EXPECT_EQ(Files(), std::vector<std::string>{"report.pdf"});
  {
    // Dropped half way (a program stopped on a failure): the same.
    std::unique_ptr<PrintDevice> printer;
    ASSERT_TRUE(OpenPdfPrinter(path_, Paper::kLetter, &printer).ok());
    ASSERT_TRUE(printer->Write("\fhalf a report\n").ok());
    EXPECT_EQ(Files().size(), 2u);  // the temporary file beside it while it is written
  }
  EXPECT_EQ(Files(), std::vector<std::string>{"report.pdf"});
  std::ifstream in(path_);
  std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "an older report");
  {
    // A complete report replaces it.
    std::unique_ptr<PrintDevice> printer;
    ASSERT_TRUE(OpenPdfPrinter(path_, Paper::kLetter, &printer).ok());
    ASSERT_TRUE(printer->Write("\fthe new report\n").ok());
    ASSERT_TRUE(printer->Close().ok());
  }
  EXPECT_EQ(Text(), (std::vector<std::string>{"the new report", "<page>"}));
}

TEST_F(PdfPrinterTest, APdfThatCannotBeMadeIsRefusedAtOpen) {
  std::unique_ptr<PrintDevice> printer;
  EXPECT_EQ(OpenPdfPrinter(dir_ + "/missing/report.pdf", Paper::kLetter, &printer).str(), "35");
  EXPECT_EQ(printer, nullptr);
}

TEST_F(PdfPrinterTest, APathEndingInPdfInAnyCaseIsAPdf) {
  for (const char* path : {"x.pdf", "X.PDF", "/a/b.Pdf"}) EXPECT_TRUE(IsPdfPath(path)) << path;
  for (const char* path : {"pdf", "x.pdf.txt", "x.PRN", ""}) EXPECT_FALSE(IsPdfPath(path)) << path;
  std::unique_ptr<PrintDevice> printer;
  ASSERT_TRUE(OpenPrinter(dir_ + "/R.PDF", dir_, &printer).ok());
  ASSERT_TRUE(printer->Write("\fthrough the printer setting\n").ok());
  ASSERT_TRUE(printer->Close().ok());
  path_ = dir_ + "/R.PDF";
  EXPECT_NE(Info().find("Pages:           1"), std::string::npos) << Info();
}

TEST_F(PdfPrinterTest, AChartIsDrawnInTheRoomLeftForItAndItsTextsAreNotText) {
  std::unique_ptr<PrintDevice> printer;
  ASSERT_TRUE(OpenPdfPrinter(path_, Paper::kLetter, &printer).ok());
  EXPECT_TRUE(printer->TakesCharts());
  Chart bars;
  bars.title = "AVERAGE TO PAR BY HOLE";
  bars.values = {0.5, -0.25, 1.0, 0, 2.0, -1.0};
  bars.labels = {"1", "2", "3", "4", "5", "6"};
  bars.sublabels = {"4", "3", "5", "4", "4", "3"};
  bars.first_col = 1;
  bars.last_col = 60;
  bars.lines = 12;
  // Line 1 printed, the chart on lines 2-13, line 14 printed after it; a second page without
  // a chart.
  ASSERT_TRUE(printer->Write("\fabove the chart").ok());
  ASSERT_TRUE(printer->Draw(bars).ok());
  ASSERT_TRUE(printer->Write(std::string(12, '\n') + "\nbelow the chart").ok());
  ASSERT_TRUE(printer->Write("\fa page without a chart").ok());
  ASSERT_TRUE(printer->Close().ok());

  EXPECT_EQ(Text(), (std::vector<std::string>{"above the chart", "below the chart", "<page>",
                                                    "a page without a chart", "<page>"}));
  EXPECT_GT(PdfInkIn(path_, 1, 2, 13, 1, 60), 0.02);
  EXPECT_EQ(PdfInkIn(path_, 1, 2, 13, 61, 80), 0.0);   // nothing beside the box
  EXPECT_EQ(PdfInkIn(path_, 2, 3, 13, 1, 80), 0.0);    // nor on a page without a chart
}

TEST_F(PdfPrinterTest, LineAndShareChartsDrawAndAPrinterWithoutChartsTakesNone) {
  std::unique_ptr<PrintDevice> printer;
  ASSERT_TRUE(OpenPdfPrinter(path_, Paper::kLetter, &printer).ok());
  Chart line;
  line.kind = Chart::Kind::kLine;
  line.values = {82, 79, 85, 77};
  line.reference = 80.75;
  line.lines = 8;
  Chart shares;
  shares.kind = Chart::Kind::kShares;
  shares.values = {1, 3, 9, 4, 1};
  shares.labels = {"EAGLE-", "BIRDIE", "PAR", "BOGEY", "DOUBLE+"};
  shares.lines = 4;
  ASSERT_TRUE(printer->Write("\f").ok());
  ASSERT_TRUE(printer->Draw(line).ok());
  ASSERT_TRUE(printer->Write(std::string(8, '\n')).ok());
  ASSERT_TRUE(printer->Draw(shares).ok());
  ASSERT_TRUE(printer->Close().ok());
  EXPECT_GT(PdfInkIn(path_, 1, 1, 8, 1, 80), 0.005);
  EXPECT_GT(PdfInkIn(path_, 1, 9, 12, 1, 80), 0.05);
  EXPECT_EQ(Text(), std::vector<std::string>{"<page>"});

  std::string sink;
  EXPECT_FALSE(NewMemoryPrinter(&sink)->TakesCharts());
}

}  // namespace
}  // namespace platform
