// Tests of the PDF print device, read back with poppler's pdftotext and pdfinfo: pages at the
// form feeds, the lines as real text in their columns, the paper, and the file appearing
// under its name only once the device is closed.
#include "platform/pdf_printer.h"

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

std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

// The non-empty lines of |text| without the page's left margin, trailing blanks removed,
// page breaks as "<page>".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text + "\n") {
    if (c == '\n' || c == '\f') {
      line.erase(0, std::min(line.size(), static_cast<size_t>(kPdfMarginColumns)));
      line.erase(line.find_last_not_of(' ') + 1);
      if (!line.empty()) lines.push_back(line);
      if (c == '\f') lines.push_back("<page>");
      line.clear();
    } else {
      line += c;
    }
  }
  return lines;
}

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

  std::string Info() const { return Output("pdfinfo '" + path_ + "' 2>&1"); }
  std::string Text() const { return Output("pdftotext -layout -fixed 6 '" + path_ + "' - 2>&1"); }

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
  EXPECT_EQ(Lines(Text()), expected) << Text();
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
  const std::vector<std::string> lines = Lines(Text());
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
  EXPECT_EQ(Lines(Text()), (std::vector<std::string>{"the new report", "<page>"}));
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

}  // namespace
}  // namespace platform
