// A PDF report read back as text with poppler's pdftotext and pdfinfo, and the printed lines
// of a page of either kind, so a test can hold a PDF report against the text report of the
// same criteria. For tests only.
#pragma once

#include <string>
#include <vector>

#include "shared/test_print_pages.h"

namespace shared {

// The lines of each page of the PDF at |path| as fixed-pitch text, the page's left margin
// taken off and trailing blanks removed, blank lines left out. Empty when it cannot be read.
std::vector<std::vector<std::string>> PdfPageLines(const std::string& path);

// The same for a print file: each page's lines without trailing blanks, blank lines left out.
std::vector<std::vector<std::string>> PrintedPageLines(const PrintPages& pages);

// The page count pdfinfo gives for the PDF at |path|; -1 when it cannot read it.
int PdfPageCount(const std::string& path);

}  // namespace shared
