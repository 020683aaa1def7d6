// A print file's pages as lines, as a PDF report is read back.
#include "shared/test_pdf_pages.h"

#include <algorithm>

namespace shared {

// PrintPages numbers pages from 1, while the result is indexed from 0. Empty lines are dropped, so
// the position of a line on its page is not kept.
std::vector<std::vector<std::string>> PrintedPageLines(const PrintPages& pages) {
  std::vector<std::vector<std::string>> lines(pages.page_count());
  for (int page = 1; page <= pages.page_count(); ++page) {
    for (int line = 1; line <= pages.line_count(page); ++line) {
      std::string text = pages.Line(page, line);
      if (!text.empty()) lines[page - 1].push_back(text);
    }
  }
  return lines;
}

// For each page, the body is the lines after the first line of 80 hyphens, which is the heading's
// last line. A page with no such rule contributes all of its lines.
std::vector<std::string> BodyLines(const std::vector<std::vector<std::string>>& pages) {
  std::vector<std::string> body;
  for (const auto& page : pages) {
    auto rule = std::find(page.begin(), page.end(), std::string(80, '-'));
    body.insert(body.end(), rule == page.end() ? page.begin() : rule + 1, page.end());
  }
  return body;
}

}  // namespace shared
