// The numbers of the hole summary: for each tee area played (the club), or each member and
// tee area played, the sums of every hole 1-18 over the selected rounds, and the figures of
// the hole lines and the OUT, IN and TOT lines shown from them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shared/golf_stats.h"
#include "shared/report_run.h"
#include "shared/round_selection.h"

namespace hole_summary {

enum class SummaryBy { kClub, kMember };

// What a hole summary is asked for.
struct HoleCriteria {
  shared::RoundSelection selection;
  SummaryBy by = SummaryBy::kClub;
};

// One block: one tee area of the club or of one member.
struct HoleBlock {
  std::string member_id;    // five digits; empty for the club
  std::string member_name;  // 30 characters; empty for the club
  std::string tee_area;     // "1", "2" or "3"
  std::string hole_par;     // the 18 hole pars of the tee area
  long long rounds = 0;     // selected rounds
  std::array<shared::HoleTally, 18> holes{};  // holes[h - 1]: hole h
};

// The figures of one line of a block as shown (blank figures empty, no padding).
struct HoleLine {
  std::string label;        // "1"-"18", "OUT", "IN", "TOT"
  std::string par;
  std::string played;       // times played (OUT, IN, TOT: holes played in the range)
  std::string avg_score;
  std::string avg_to_par;   // signed: "+0.50", "-1.00", "0.00"
  std::string avg_putts;
  std::string fairway_pct;  // blank on a par 3
  std::string gir_pct;
  std::string penalties;
  std::array<std::string, shared::kHoleClasses> classes;  // eagle or better ... double or worse
};

// The 21 lines of |block|: holes 1-18, then OUT (holes 1-9), IN (10-18) and TOT (1-18).
// A hole line's averages are its sums over its times played. OUT, IN and TOT: the par and
// the average score are the sums of the hole lines' (the average score blank when a hole of
// the range was never played), the average to par their difference, the putts the sum of
// the hole averages (exact sums, rounded when shown), fairway % and GIR % and the counts
// over all holes of the range.
std::vector<HoleLine> HoleLines(const HoleBlock& block);

// Reads the rounds |criteria| select from |files| and hands each block, finished, to
// |block|: by member, a member's blocks (tee areas 1-3 that member played) after its last
// round, in member ID order; for the club, the blocks of the tee areas played at the end.
// Progress and file errors go to |observer| (the member read shown at line 20 column 36).
void SummarizeHoles(shared::RunObserver& observer, const shared::StatsFiles& files,
                    const HoleCriteria& criteria,
                    const std::function<void(const HoleBlock&)>& block);

}  // namespace hole_summary
