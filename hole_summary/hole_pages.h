// The printed hole summary: the page heading with "*** HOLE SUMMARY ***", and one block per
// tee area (of the club or of a member): a heading line, the 18 hole lines, OUT, IN and TOT.
#pragma once

#include "hole_summary/hole_blocks.h"
#include "platform/chart.h"
#include "shared/course_file.h"
#include "shared/report_printer.h"

namespace hole_summary {

// A block of 23 lines (its heading after 2, then 21 lines after 1) starts on a new page when
// the line counter is above this, so that its last line is at most line 61.
inline constexpr int kBlockThreshold = 38;

// On a device that draws charts, each block is followed by a bar chart of its holes' average
// to par: an empty line and kChartLines lines, so a block then starts on a new page above
// kChartBlockThreshold.
inline constexpr int kChartLines = 14;
inline constexpr int kChartBlockThreshold = kBlockThreshold - kChartLines - 1;

// The chart of |block|: the 18 holes' average to par as bars (a hole never played: none),
// the hole numbers and pars on the axis, the block's tee area and member as its title.
platform::Chart ToParChart(const HoleBlock& block);

class HolePages {
 public:
  // |course| gives the names of the page heading. The printer must outlive the pages.
  HolePages(shared::ReportPrinter& printer, const shared::CourseRecord& course,
            const shared::RoundSelection& selection);

  // The first page starts with the first block; pages are numbered from 1.
  void PrintBlock(const HoleBlock& block);

 private:
  shared::ReportPrinter& printer_;
  shared::CourseRecord course_;
  shared::RoundSelection selection_;
};

// One line of a block as printed (hole or OUT/IN/TOT figures in their columns).
shared::PrintText HolePrintLine(const HoleLine& line);

}  // namespace hole_summary
