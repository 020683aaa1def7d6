// The printed rounds summary: the page heading with "*** ROUNDS SUMMARY ***"; in the standard
// format one line per member and the club line, in the expanded format a block per member
// and the club's block.
#pragma once

#include <vector>

#include "platform/chart.h"
#include "rounds_summary/rounds_blocks.h"
#include "shared/course_file.h"
#include "shared/report_printer.h"

namespace rounds_summary {

// Line counter thresholds: above them the next line or block starts a new page, so that no
// line is printed below line 61.
inline constexpr int kStandardThreshold = 60;  // a member line (after 1)
inline constexpr int kClubLineThreshold = 59;  // the club line (after 2)
inline constexpr int kExpandedThreshold = 52;  // a block of 9 lines

// On a device that draws charts: under a member's expanded block, a line chart of the
// member's eighteen-hole scores (two or more) with the average as a level line, and a bar of
// the shares of the five classes of the holes played; under the club's entry (either
// format), a histogram of the members' eighteen-hole averages. Each after an empty line.
inline constexpr int kScoresChartLines = 10;
inline constexpr int kSharesChartLines = 4;
inline constexpr int kHistogramChartLines = 12;

// The charts of |entry| for a device that draws them, in print order; none when there is
// nothing to chart.
std::vector<platform::Chart> EntryCharts(const RoundsEntry& entry, bool expanded);

class RoundsPages {
 public:
  // |course| gives the names of the page heading. The printer must outlive the pages.
  RoundsPages(shared::ReportPrinter& printer, const shared::CourseRecord& course,
              const shared::RoundSelection& selection, bool expanded);

  // A member's entry or, last, the club's; the first starts page 1.
  void PrintEntry(const RoundsEntry& entry);

 private:
  void Heading();
  void PrintCharts(const std::vector<platform::Chart>& charts);

  shared::ReportPrinter& printer_;
  shared::CourseRecord course_;
  shared::RoundSelection selection_;
  bool expanded_;
};

// The standard format's line of |entry| (a member, or "ALL MEMBERS" for the club).
shared::PrintText StandardLine(const RoundsEntry& entry);

}  // namespace rounds_summary
