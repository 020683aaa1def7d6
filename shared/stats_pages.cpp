// The page heading of the statistics reports.
#include "shared/stats_pages.h"

#include <string>

#include "shared/date_check.h"

namespace shared {

void PrintStatsHeading(ReportPrinter& printer, const CourseRecord& course,
                       const StatsHeading& heading, const RoundSelection& selection) {
  // The period printed is the selection's stored dates put back into display form, so it shows the
  // dates the run selected by.
  printer.PrintHeadingTop(course);
  printer.Print(PrintText().Put(heading.title_col, heading.title).Put(71, "--Period--"),
                Advance::kAfter1);
  printer.Print(PrintText().Put(65, "From:").Put(71, StoredToDisplay(selection.begin_stored)),
                Advance::kAfter1);
  printer.Print(PrintText().Put(67, "To:").Put(71, StoredToDisplay(selection.end_stored)),
                Advance::kAfter1);
  printer.Print(heading.columns_1, Advance::kAfter2);
  printer.Print(heading.columns_2, Advance::kAfter1);
  printer.Print(std::string(PrintText::kWidth, '-'), Advance::kAfter1);
}

// For example, end_col 20 and "1,234" (5 characters) give column 16, so the text fills columns 16
// to 20. Text longer than end_col is clamped to column 1 and then ends past end_col.
PrintText& PutRight(PrintText& line, int end_col, std::string_view text) {
  const int col = end_col - static_cast<int>(text.size()) + 1;
  return line.Put(col < 1 ? 1 : col, text);
}

}  // namespace shared
