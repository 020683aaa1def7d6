// What the pages of the statistics reports share: their page heading (the common lines, the
// report title with the play period, two column heading lines and a line of hyphens) and
// figures put right-aligned in their columns.
#pragma once

#include <string_view>

#include "shared/course_file.h"
#include "shared/report_printer.h"
#include "shared/round_selection.h"

namespace shared {

// The line counter after the page heading.
inline constexpr int kStatsHeadingLines = 11;

struct StatsHeading {
  std::string_view title;  // line 5 at |title_col|
  int title_col;
  std::string_view columns_1;  // line 9
  std::string_view columns_2;  // line 10
};

// The page heading: lines 1-4 (names of |course|), line 5 the title and "--Period--" at
// column 71, line 6 "From:" at 65 and the begin date at 71, line 7 "To:" at 67 and the end
// date at 71 (display form), lines 9 and 10 the column headings, line 11 80 hyphens. The
// line counter is then 11.
void PrintStatsHeading(ReportPrinter& printer, const CourseRecord& course,
                       const StatsHeading& heading, const RoundSelection& selection);

// |text| put into |line| so that it ends at column |end_col|.
PrintText& PutRight(PrintText& line, int end_col, std::string_view text);

}  // namespace shared
