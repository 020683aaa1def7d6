// Reading a PDF back through poppler's command-line tools.
#include "platform/test_pdf_reader.h"

#include <stdio.h>

#include <algorithm>
#include <fstream>
#include <regex>

#include "platform/pdf_printer.h"

namespace platform {
namespace {

// Runs |command| through the shell and returns all it writes to standard output, or an empty
// string when the pipe cannot be opened; the command's exit status is not looked at.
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

}  // namespace

// Splits pdftotext's layout text into pages: a newline or form feed ends a line, and a form feed
// also ends the page, so text after the last form feed is not kept as a page.
std::vector<std::vector<std::string>> PdfPageLines(const std::string& path) {
  // 6 points a column: the monospace font's advance at the size the PDF uses, rounded down.
  const std::string text = Output("pdftotext -layout -fixed 6 '" + path + "' - 2>/dev/null");
  std::vector<std::vector<std::string>> pages;
  std::vector<std::string> page;
  std::string line;
  for (char c : text) {
    if (c == '\n' || c == '\f') {
      // The first kPdfMarginColumns characters are the page's left margin; std::min keeps a line
      // shorter than the margin from erasing past its end.
      line.erase(0, std::min(line.size(), static_cast<size_t>(kPdfMarginColumns)));
      // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
      // line goes and is then skipped as empty.
      line.erase(line.find_last_not_of(' ') + 1);
      if (!line.empty()) page.push_back(line);
      line.clear();
      if (c == '\f') {
        // A page is kept even with no lines, so a blank page still counts.
        pages.push_back(page);
        page.clear();
      }
    } else {
      line += c;
    }
  }
  return pages;
}

std::string PdfInfo(const std::string& path) { return Output("pdfinfo '" + path + "' 2>&1"); }

int PdfPageCount(const std::string& path) {
  const std::string info = PdfInfo(path);
  std::smatch match;
  // pdfinfo's errors are captured too (2>&1), so a missing file gives text with no "Pages:" line
  // and thus -1.
  if (!std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)"))) return -1;
  return std::stoi(match[1]);
}

double PdfInkIn(const std::string& path, int page, int first_line, int last_line, int first_col,
                int last_col) {
  // With -singlefile and -gray the image lands at |base| plus ".pgm".
  const std::string base = path + "-page";
  Output("pdftoppm -gray -r 72 -f " + std::to_string(page) + " -l " + std::to_string(page) +
         " -singlefile '" + path + "' '" + base + "'");
  std::ifstream in(base + ".pgm", std::ios::binary);
  std::string magic;
  int width = 0, height = 0, depth = 0;
  in >> magic >> width >> height >> depth;
  in.get();
  if (!in || magic != "P5" || width <= 0 || height <= 0) return -1;
  std::vector<unsigned char> grey(static_cast<size_t>(width) * height);
  in.read(reinterpret_cast<char*>(grey.data()), static_cast<std::streamsize>(grey.size()));
  in.close();
  std::remove((base + ".pgm").c_str());
  // The page geometry of the PDF device: 66 lines between half-inch margins, columns of the
  // font's advance (10 points x 0.602) from the left margin.
  const double leading = (height - 72.0) / 66;
  const double advance = 10.0 * 0.60205;
  // Columns count from 1: x0 is the start of first_col and x1 the end of last_col, so first_col =
  // last_col = 1 spans one advance, about 6 pixels.
  const int x0 = static_cast<int>((kPdfMarginColumns + first_col - 1) * advance);
  const int x1 = static_cast<int>((kPdfMarginColumns + last_col) * advance);
  const int y0 = static_cast<int>(36 + (first_line - 1) * leading);
  const int y1 = static_cast<int>(36 + last_line * leading);
  long dark = 0, all = 0;
  // The box is clipped to the image; a box wholly outside gives 0, not -1.
  for (int y = y0; y < y1 && y < height; ++y) {
    for (int x = x0; x < x1 && x < width; ++x) {
      ++all;
      if (grey[static_cast<size_t>(y) * width + x] < 200) ++dark;
    }
  }
  return all == 0 ? 0 : static_cast<double>(dark) / static_cast<double>(all);
}

}  // namespace platform
