// Report rows as comma-separated values for the command line's --csv: a header, then one
// line per row. A field is written as its text without trailing blanks (a blank field is
// empty) and is quoted, its quotes doubled, when it holds a comma, a quote or a line end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/report_printer.h"

namespace shared {

// One field as it stands in a CSV line.
std::string CsvField(std::string_view text);
// The fields joined by commas, ended by a line feed.
std::string CsvLine(const std::vector<std::string>& fields);

class CsvWriter {
 public:
  // Writes |header| at once. The printer (whose host handles write failures) must outlive
  // the writer; its line counter and headings are not used.
  CsvWriter(ReportPrinter& printer, const std::vector<std::string>& header);
  void Row(const std::vector<std::string>& fields);

 private:
  ReportPrinter& printer_;
};

}  // namespace shared
