// The pages of the hole summary.
#include "hole_summary/hole_pages.h"

#include <string>

#include "shared/edit_pattern.h"
#include "shared/member_file.h"
#include "shared/record_text.h"
#include "shared/report_frame.h"
#include "shared/stats_pages.h"
#include "shared/tee_area_name.h"

namespace hole_summary {
namespace {

using shared::Advance;
using shared::PrintText;

// The title starts in column 31, after 30 blanks on the printed line; the two heading lines name
// the columns that the end columns below right-align figures into.
constexpr shared::StatsHeading kHeading{
    "*** HOLE SUMMARY ***", 31,
    "Hole   Times    Avg    Avg   Avg   Fwy   GIR       Eagle  Bird   Par Bogey   Dbl",
    "   Par  Plyd  Score To Par Putts     %     %   Pen  <=-2    -1     0    +1  >=+2"};

// The column each figure ends in.
constexpr int kLabelEnd = 2;
constexpr int kParEnd = 6;
constexpr int kPlayedEnd = 12;
constexpr int kScoreEnd = 19;
constexpr int kToParEnd = 26;
constexpr int kPuttsEnd = 32;
constexpr int kFairwayEnd = 38;
constexpr int kGirEnd = 44;
constexpr int kPenaltiesEnd = 50;
// One end column for each score class, six apart, in the heading's order: eagle or better, birdie,
// par, bogey, double or worse; the last ends at column 80.
constexpr int kClassEnds[shared::kHoleClasses] = {56, 62, 68, 74, 80};

// A club block (empty member_id) says ALL MEMBERS. A member block shows the ID as a number and a
// suffix, e.g. "Member ID:    1 - 1  ADAMS, AL". The rounds count is right-aligned to end at
// column 80 under the ZZZ,ZZ9 edit.
PrintText BlockHeading(const HoleBlock& block) {
  PrintText line;
  if (block.member_id.empty()) {
    line.Put(1, "ALL MEMBERS");
  } else {
    // The ID is read as four characters of number and one of suffix; substr throws
    // std::out_of_range if a non-empty ID has fewer than four characters.
    line.Put(1, "Member ID:")
        .Put(12, shared::MemberNumberDisplay(block.member_id.substr(0, 4)))
        .Put(17, "-")
        .Put(19, block.member_id.substr(4, 1))
        .Put(22, shared::PadTo(block.member_name, 30));
  }
  // A six-letter name such as MIDDLE fills columns 54-64 ("MIDDLE TEES"), which leaves one blank
  // before "Rounds:" at 66; FRONT leaves two.
  line.Put(54, shared::TeeAreaPrintName(block.tee_area) + " TEES").Put(66, "Rounds:");
  return shared::PutRight(line, 80, shared::EditCount(block.rounds, "ZZZ,ZZ9"));
}

}  // namespace

// Figures arrive already formatted as text, so blank text leaves a column empty, as on an unplayed
// hole. Labels of up to two characters are right-aligned to column 2 so " 1" and "18" line up; OUT
// and TOT start in column 1.
PrintText HolePrintLine(const HoleLine& line) {
  PrintText text;
  if (line.label.size() <= 2) {
    shared::PutRight(text, kLabelEnd, line.label);
  } else {
    text.Put(1, line.label);
  }
  shared::PutRight(text, kParEnd, line.par);
  shared::PutRight(text, kPlayedEnd, line.played);
  shared::PutRight(text, kScoreEnd, line.avg_score);
  shared::PutRight(text, kToParEnd, line.avg_to_par);
  shared::PutRight(text, kPuttsEnd, line.avg_putts);
  shared::PutRight(text, kFairwayEnd, line.fairway_pct);
  shared::PutRight(text, kGirEnd, line.gir_pct);
  shared::PutRight(text, kPenaltiesEnd, line.penalties);
  for (size_t c = 0; c < line.classes.size(); ++c) {
    shared::PutRight(text, kClassEnds[c], line.classes[c]);
  }
  return text;
}

// Each bar is (score - par) / holes for one hole, e.g. score 7, par 4, played once gives +3.0; a
// hole with no plays gets 0.0. The sublabel is the hole's par character from hole_par, which must
// be at least as long as holes or substr throws.
platform::Chart ToParChart(const HoleBlock& block) {
  platform::Chart chart;
  chart.kind = platform::Chart::Kind::kBars;
  chart.title = "AVERAGE TO PAR BY HOLE - " + shared::TeeAreaPrintName(block.tee_area) + " TEES";
  if (!block.member_id.empty()) {
    std::string name = block.member_name;
    // For an all-blank name find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // name is erased and the title ends in " - ".
    name.erase(name.find_last_not_of(' ') + 1);
    chart.title += " - " + name;
  }
  for (size_t h = 0; h < block.holes.size(); ++h) {
    const shared::HoleTally& hole = block.holes[h];
    chart.values.push_back(hole.holes == 0 ? 0.0
                                           : static_cast<double>(hole.score - hole.par) /
                                                 static_cast<double>(hole.holes));
    chart.labels.push_back(std::to_string(h + 1));
    chart.sublabels.push_back(block.hole_par.substr(h, 1));
  }
  // The chart spans the full print width and is kChartLines lines tall, which is the height the
  // chart threshold allows for.
  chart.first_col = 1;
  chart.last_col = shared::PrintText::kWidth;
  chart.lines = kChartLines;
  return chart;
}

// A line counter of 99 is above both thresholds, so the first PrintBlock always prints the page
// heading; together with page number 0, the tests see that first page numbered 1.
HolePages::HolePages(shared::ReportPrinter& printer, const shared::CourseRecord& course,
                     const shared::RoundSelection& selection)
    : printer_(printer), course_(course), selection_(selection) {
  printer_.set_page_number(0);
  printer_.set_line_counter(99);
}

void HolePages::PrintBlock(const HoleBlock& block) {
  const bool chart = printer_.takes_charts() && block.rounds > 0;
  if (printer_.line_counter() > (chart ? kChartBlockThreshold : kBlockThreshold)) {
    shared::PrintStatsHeading(printer_, course_, kHeading, selection_);
  }
  // The heading advances two lines, which leaves the blank line before the hole lines; every hole,
  // OUT, IN and TOT line then advances one.
  printer_.Print(BlockHeading(block), Advance::kAfter2);
  for (const HoleLine& line : HoleLines(block)) {
    printer_.Print(HolePrintLine(line), Advance::kAfter1);
  }
  if (chart) {
    // The empty line separates the TOT line from the chart and counts as the 1 in the chart
    // threshold.
    printer_.Print("", Advance::kAfter1);
    printer_.PrintChart(ToParChart(block));
  }
}

}  // namespace hole_summary
