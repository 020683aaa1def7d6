// The numbers of the rounds summary: for each member with at least one selected round, in
// member ID order, and for the club over all selected rounds, the rounds by type, the
// 18-hole and 9-hole scores and the hole sums; and the figures shown from them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shared/golf_stats.h"
#include "shared/report_run.h"
#include "shared/round_selection.h"

namespace rounds_summary {

// The sums of one member's selected rounds, or of the club's.
struct RoundsEntry {
  std::string member_id;    // five digits; empty for the club
  std::string member_name;  // 30 characters; empty for the club
  long long rounds_front9 = 0;
  long long rounds_back9 = 0;
  long long rounds_18 = 0;
  long long score_18 = 0;  // sum of the eighteen-hole rounds' scores
  int best_18 = 0;         // lowest and highest eighteen-hole score (none: 0)
  int worst_18 = 0;
  long long score_9 = 0;   // sum of the nine-hole rounds' scores
  shared::HoleTally holes;  // every covered hole of the rounds
  // A member's eighteen-hole scores in date-played order; the club's: its members'
  // eighteen-hole scoring averages (members with one or more), for the charts of a PDF.
  std::vector<int> scores_18;
  std::vector<double> member_averages_18;

  bool club() const { return member_id.empty(); }
  // Adds |round| played on a tee area whose 18 hole pars are |hole_par|.
  void Add(const shared::RoundRecord& round, const std::string& hole_par);
};

// The figures of an entry as shown (blank figures empty, no padding).
struct RoundsFigures {
  std::string rounds_front9, rounds_back9, rounds_18;
  std::string rounds_9;      // front-nine and back-nine rounds
  std::string holes_played;
  std::string avg_18;        // 18-hole scoring average
  std::string best_18, worst_18;
  std::string avg_9;         // 9-hole average of the front- and back-nine rounds
  std::string to_par_per_18;  // signed: "+6.00"
  std::string putts_per_18;
  std::string putts_per_gir;  // putts on the greens in regulation per green
  std::string fairway_pct, gir_pct, scrambling_pct;
  std::string penalties_per_18;
  std::string three_putts;
  std::array<std::string, shared::kHoleClasses> class_pcts;  // share of the holes played
};

RoundsFigures FiguresOf(const RoundsEntry& entry);

// Reads the rounds |selection| selects from |files| and hands each member's entry, after
// its last round, to |entry| in member ID order, then the club's entry (also when no round
// was selected). Progress and file errors go to |observer| (the member read shown at line
// 20 column 36).
void SummarizeRounds(shared::RunObserver& observer, const shared::StatsFiles& files,
                     const shared::RoundSelection& selection,
                     const std::function<void(const RoundsEntry&)>& entry);

}  // namespace rounds_summary
