// A print file laid out in pages and lines from its form feeds, line feeds and carriage
// returns, so report tests can ask for "page 2, line 3, columns 75-80".
// For tests only; real programs never read a print file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shared {

// Reads the encoding of EncodePrintLine (report_printer.h): a form feed starts a new page
// whose first line is line 1, a line feed moves to the next line, a carriage return prints
// the rest of the line over the current one (a blank does not erase what is printed).
class PrintPages {
 public:
  explicit PrintPages(std::string_view bytes);

  // Pages begun by a form feed. The empty rest after the last form feed (the printer left at
  // the top of a new page) is not a page.
  int page_count() const { return static_cast<int>(pages_.size()); }
  // Lines of |page| (1-based), the last line that holds anything included.
  int line_count(int page) const;
  // |length| characters of page |page|, line |line|, from column |col| (all counted from 1);
  // blanks past the end of the line or the page; "<no page N>" for a page that does not exist.
  std::string At(int page, int line, int col, int length) const;
  // The whole line without trailing blanks.
  std::string Line(int page, int line) const;
  // Whatever stood before the first form feed (nothing, in a report file).
  const std::string& leading() const { return leading_; }
  // True when the file ends with a form feed: the printer is left at the top of a page.
  bool ends_at_top_of_page() const { return ends_at_top_; }
  // Every page with line numbers, for failure messages.
  std::string Dump() const;

 private:
  std::vector<std::vector<std::string>> pages_;
  std::string leading_;
  bool ends_at_top_ = false;
};

}  // namespace shared
