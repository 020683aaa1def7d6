// The pages of the rounds summary.
#include "rounds_summary/rounds_pages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "shared/member_file.h"
#include "shared/record_text.h"
#include "shared/stats_pages.h"

namespace rounds_summary {
namespace {

using shared::Advance;
using shared::PrintText;

constexpr std::string_view kTitle = "*** ROUNDS SUMMARY ***";
constexpr int kTitleCol = 30;
constexpr shared::StatsHeading kStandardHeading{
    kTitle, kTitleCol,
    "Member                        9-H   18-H   18-H  Lo  Hi To Par Putts   Fwy   GIR",
    "ID       Name                Rnds   Rnds    Avg  18  18 Per 18 Per18     %     %"};
// The expanded format has no column headings, because each figure in a block carries its own
// label.
constexpr shared::StatsHeading kExpandedHeading{kTitle, kTitleCol, "", ""};

constexpr std::string_view kAllMembers = "ALL MEMBERS";
// At column 10, a name of 17 ends at column 26, before the right-aligned rounds column that ends
// at 33.
constexpr int kNameWidth = 17;  // of the standard line

// The member ID as the reports print it: number ZZZ9 at |col|, "-" at col + 5, suffix at
// col + 7.
PrintText& PutMemberId(PrintText& line, int col, const std::string& member_id) {
  // The first four characters show as a number and the fifth as the suffix: "00011" at column 12
  // after "Member ID:" prints as "Member ID:    1 - 1".
  return line.Put(col, shared::MemberNumberDisplay(member_id.substr(0, 4)))
      .Put(col + 5, "-")
      .Put(col + 7, member_id.substr(4, 1));
}

// One label and its figure in one of the three columns of an expanded block.
struct Pair {
  std::string_view label;
  // A null figure marks a place filled by the next class share.
  std::string RoundsFigures::*figure;
};
// Labels start at these columns, and each value is right-aligned to end at the matching column
// below.
constexpr int kPairLabelCols[3] = {3, 29, 55};
constexpr int kPairValueEnds[3] = {26, 52, 78};

using F = RoundsFigures;
// Seven lines of three pairs make up the block under its heading. The five null places, the last
// of line six onward, take the five class shares in class order.
constexpr Pair kExpandedLines[7][3] = {
    {{"Front-9 Rounds", &F::rounds_front9}, {"Back-9 Rounds", &F::rounds_back9},
     {"18-Hole Rounds", &F::rounds_18}},
    {{"Holes Played", &F::holes_played}, {"18-Hole Average", &F::avg_18},
     {"9-Hole Average", &F::avg_9}},
    {{"Best 18-Hole", &F::best_18}, {"Worst 18-Hole", &F::worst_18},
     {"To Par Per 18", &F::to_par_per_18}},
    {{"Putts Per 18", &F::putts_per_18}, {"Putts Per GIR", &F::putts_per_gir},
     {"Three-Putts", &F::three_putts}},
    {{"Fairways %", &F::fairway_pct}, {"GIR %", &F::gir_pct},
     {"Scrambling %", &F::scrambling_pct}},
    {{"Penalties Per 18", &F::penalties_per_18}, {"Eagle Or Better %", nullptr},
     {"Birdie %", nullptr}},
    {{"Par %", nullptr}, {"Bogey %", nullptr}, {"Double Or Worse %", nullptr}},
};

// The name of |entry| as a chart's title says it.
std::string ChartName(const RoundsEntry& entry) {
  std::string name = entry.member_name;
  // This trims the trailing padding. For an all-blank name, find_last_not_of gives npos, npos + 1
  // wraps to 0, and the whole name is erased.
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

// The members' averages counted in bins of whole strokes, at most 12 bins.
platform::Chart AverageHistogram(const std::vector<double>& averages) {
  platform::Chart chart;
  chart.title = "MEMBERS BY 18-HOLE SCORING AVERAGE";
  chart.lines = kHistogramChartLines;
  // Both iterators are dereferenced, so averages must not be empty. EntryCharts calls this only
  // for a non-empty list.
  const auto [low_it, high_it] = std::minmax_element(averages.begin(), averages.end());
  const int low = static_cast<int>(std::floor(*low_it));
  const int high = static_cast<int>(std::floor(*high_it));
  // The width grows so that at most 12 bins cover the whole range. For 71.5 to 95.0: low 71, high
  // 95, (24 + 12) / 12 = 3, giving bins 71-73 up to 95-97. A single value gives width 1.
  const int width = std::max(1, (high - low + 12) / 12);
  for (int from = low; from <= high; from += width) {
    const long n = std::count_if(averages.begin(), averages.end(), [&](double a) {
      // Bins are half-open: 79.9 counts in 77-79 and 80.0 in 80-82.
      return a >= from && a < from + width;
    });
    chart.values.push_back(static_cast<double>(n));
    chart.labels.push_back(width == 1 ? std::to_string(from)
                                      : std::to_string(from) + "-" + std::to_string(from + width - 1));
    chart.sublabels.push_back(std::to_string(n));
  }
  return chart;
}

}  // namespace

std::vector<platform::Chart> EntryCharts(const RoundsEntry& entry, bool expanded) {
  std::vector<platform::Chart> charts;
  // The club gets its histogram in either format, but only when some member has an eighteen-hole
  // average. Members get charts only in the expanded format.
  if (entry.club()) {
    if (!entry.member_averages_18.empty()) charts.push_back(AverageHistogram(entry.member_averages_18));
    return charts;
  }
  if (!expanded) return charts;
  // A line needs at least two points, so a single eighteen-hole score draws no scores chart.
  if (entry.scores_18.size() >= 2) {
    platform::Chart scores;
    scores.kind = platform::Chart::Kind::kLine;
    scores.title = "18-HOLE SCORES BY DATE PLAYED - " + ChartName(entry);
    scores.values.assign(entry.scores_18.begin(), entry.scores_18.end());
    // The level line is the eighteen-hole average: 80 and 84 give 82.
    scores.reference = static_cast<double>(entry.score_18) / static_cast<double>(entry.rounds_18);
    scores.lines = kScoresChartLines;
    charts.push_back(scores);
  }
  if (entry.holes.holes > 0) {
    platform::Chart shares;
    shares.kind = platform::Chart::Kind::kShares;
    shares.title = "HOLES BY SCORE TO PAR";
    for (long long count : entry.holes.classes) shares.values.push_back(static_cast<double>(count));
    shares.labels = {"EAGLE OR BETTER", "BIRDIE", "PAR", "BOGEY", "DOUBLE OR WORSE"};
    shares.lines = kSharesChartLines;
    charts.push_back(shares);
  }
  return charts;
}

// The figures end at the same columns as the standard heading's titles.
PrintText StandardLine(const RoundsEntry& entry) {
  const RoundsFigures f = FiguresOf(entry);
  PrintText line;
  if (entry.club()) {
    line.Put(10, kAllMembers);
  } else {
    PutMemberId(line, 1, entry.member_id).Put(10, shared::PadTo(entry.member_name, kNameWidth));
  }
  shared::PutRight(line, 33, f.rounds_9);
  shared::PutRight(line, 40, f.rounds_18);
  shared::PutRight(line, 47, f.avg_18);
  shared::PutRight(line, 51, f.best_18);
  shared::PutRight(line, 55, f.worst_18);
  shared::PutRight(line, 62, f.to_par_per_18);
  shared::PutRight(line, 68, f.putts_per_18);
  shared::PutRight(line, 74, f.fairway_pct);
  return shared::PutRight(line, 80, f.gir_pct);
}

RoundsPages::RoundsPages(shared::ReportPrinter& printer, const shared::CourseRecord& course,
                         const shared::RoundSelection& selection, bool expanded)
    : printer_(printer), course_(course), selection_(selection), expanded_(expanded) {
  // The line counter starts at 99, above every threshold, so the first PrintEntry prints the
  // heading and starts the first page.
  printer_.set_page_number(0);
  printer_.set_line_counter(99);
}

void RoundsPages::Heading() {
  shared::PrintStatsHeading(printer_, course_, expanded_ ? kExpandedHeading : kStandardHeading,
                            selection_);
}

void RoundsPages::PrintCharts(const std::vector<platform::Chart>& charts) {
  for (const platform::Chart& chart : charts) {
    printer_.Print("", Advance::kAfter1);
    printer_.PrintChart(chart);
  }
}

void RoundsPages::PrintEntry(const RoundsEntry& entry) {
  // Charts are built only for a device that draws them. Elsewhere room stays 0, and the page
  // breaks are those of plain text.
  const std::vector<platform::Chart> charts =
      printer_.takes_charts() ? EntryCharts(entry, expanded_) : std::vector<platform::Chart>();
  // The charts' room below the entry moves the threshold up by as much.
  int room = 0;
  // Each chart takes its empty line plus its own lines. The club's histogram needs 13, so the club
  // line breaks the page above 59 - 13 = 46.
  for (const platform::Chart& chart : charts) room += 1 + chart.lines;
  if (!expanded_) {
    const int threshold = entry.club() ? kClubLineThreshold : kStandardThreshold;
    // With no charts, a member line starts a new page when the counter is above 60, and the club
    // line when it is above 59.
    if (printer_.line_counter() > threshold - room) Heading();
    printer_.Print(StandardLine(entry), entry.club() ? Advance::kAfter2 : Advance::kAfter1);
    PrintCharts(charts);
    return;
  }
  // A member block with its shares bar needs 1 + 4 more lines, which moves the threshold from 52
  // to 47.
  if (printer_.line_counter() > kExpandedThreshold - room) Heading();
  PrintText heading;
  if (entry.club()) {
    heading.Put(1, kAllMembers);
  } else {
    PutMemberId(heading.Put(1, "Member ID:"), 12, entry.member_id)
        .Put(22, shared::PadTo(entry.member_name, 30));
  }
  printer_.Print(heading, Advance::kAfter2);
  const RoundsFigures f = FiguresOf(entry);
  // The class shares fill the places the table leaves to them, in class order.
  size_t next_class = 0;
  for (const auto& pairs : kExpandedLines) {
    PrintText line;
    for (size_t i = 0; i < 3; ++i) {
      const Pair& pair = pairs[i];
      line.Put(kPairLabelCols[i], pair.label);
      const std::string& value =
          pair.figure != nullptr ? f.*pair.figure : f.class_pcts[next_class++];
      shared::PutRight(line, kPairValueEnds[i], value);
    }
    printer_.Print(line, Advance::kAfter1);
  }
  PrintCharts(charts);
}

}  // namespace rounds_summary
