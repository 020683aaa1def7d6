// Reading a PDF report back through poppler's command-line tools.
#include "shared/test_pdf_pages.h"

#include <cstdio>
#include <regex>

#include "platform/pdf_printer.h"

namespace shared {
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

std::string Trimmed(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

}  // namespace

std::vector<std::vector<std::string>> PdfPageLines(const std::string& path) {
  // 6 points a column: the monospace font's advance at the size the PDF uses, rounded down.
  const std::string text = Output("pdftotext -layout -fixed 6 '" + path + "' - 2>/dev/null");
  std::vector<std::vector<std::string>> pages;
  std::vector<std::string> page;
  std::string line;
  for (char c : text) {
    if (c == '\n' || c == '\f') {
      line.erase(0, std::min(line.size(), static_cast<size_t>(platform::kPdfMarginColumns)));
      line = Trimmed(line);
      if (!line.empty()) page.push_back(line);
      line.clear();
      if (c == '\f') {
        pages.push_back(page);
        page.clear();
      }
    } else {
      line += c;
    }
  }
  return pages;
}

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

int PdfPageCount(const std::string& path) {
  const std::string info = Output("pdfinfo '" + path + "' 2>/dev/null");
  std::smatch match;
  if (!std::regex_search(info, match, std::regex("Pages:\\s+(\\d+)"))) return -1;
  return std::stoi(match[1]);
}

}  // namespace shared
