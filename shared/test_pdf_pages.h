// The printed lines of a text report's pages in the form a PDF report is read back in, so a
// test can hold a PDF report against the text report of the same criteria. For tests only.
#pragma once

#include <string>
#include <vector>

#include "platform/test_pdf_reader.h"
#include "shared/test_print_pages.h"

namespace shared {

// A print file's pages as platform::PdfPageLines (platform/test_pdf_reader.h) gives a
// PDF's: each page's lines without trailing blanks, blank lines left out.
std::vector<std::vector<std::string>> PrintedPageLines(const PrintPages& pages);

// The lines of |pages| below each page's heading (which ends with the rule of 80 dashes under
// the column headings), in order: a PDF with charts breaks its pages elsewhere than the text
// report, yet holds the same lines.
std::vector<std::string> BodyLines(const std::vector<std::vector<std::string>>& pages);

}  // namespace shared
