// A PDF report read back with poppler's command-line tools (pdftotext, pdfinfo, pdftoppm), for
// tests: its pages as lines of fixed-pitch text, its page count, and the ink in a box of print
// lines and columns. Real programs never read a PDF.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The lines of each page of the PDF at |path| as fixed-pitch text, the page's left margin
// taken off and trailing blanks removed, blank lines left out. Empty when it cannot be read.
std::vector<std::vector<std::string>> PdfPageLines(const std::string& path);

// What pdfinfo says of the PDF at |path| (its page count, page size...).
std::string PdfInfo(const std::string& path);

// The page count pdfinfo gives; -1 when it cannot read the file.
int PdfPageCount(const std::string& path);

// The share of dark pixels (grey below 200) of page |page| (from 1) in print lines
// first_line..last_line and columns first_col..last_col, the page rendered at 72 dots per
// inch; -1 when the page cannot be rendered.
double PdfInkIn(const std::string& path, int page, int first_line, int last_line, int first_col,
                int last_col);

}  // namespace platform
