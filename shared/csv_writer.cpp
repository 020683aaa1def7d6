// CSV fields, lines and the writer over the report printer.
#include "shared/csv_writer.h"

namespace shared {

std::string CsvField(std::string_view text) {
  // Only trailing blanks are dropped; leading blanks stay, and an all-blank text becomes an empty
  // field.
  const size_t last = text.find_last_not_of(' ');
  text = last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    // Each quote is doubled inside the quoted field, e.g. SAYS "HI" becomes "SAYS ""HI""".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += CsvField(fields[i]);
  }
  // Every line, the last included, ends with a single line feed.
  return line + '\n';
}

CsvWriter::CsvWriter(ReportPrinter& printer, const std::vector<std::string>& header)
    : printer_(printer) {
  // The header goes out as soon as the writer is made, before any row.
  printer_.WriteText(CsvLine(header));
}

void CsvWriter::Row(const std::vector<std::string>& fields) { printer_.WriteText(CsvLine(fields)); }

}  // namespace shared
