// Round totals per nine and for the round.
#include "shared/round_totals.h"

namespace shared {

// Reads hole i as one digit; for example a score field starting "45" gives 4 for i = 0 and 5 for i
// = 1.
int HoleDigit(std::string_view text, size_t i) {
  return i < text.size() && text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : 0;
}

bool HoleMarked(std::string_view flags, size_t i) { return i < flags.size() && flags[i] == '*'; }

namespace {

// Sums the nine holes from index |first| (0 for holes 1-9, 9 for holes 10-18). A hole whose par is
// missing from |hole_par| also counts as a fairway hole, so an empty |hole_par| gives
// fairway_holes 9.
NineTotals NineOf(const RoundRecord& round, std::string_view hole_par, size_t first) {
  NineTotals t;
  for (size_t i = first; i < first + 9; ++i) {
    t.score += HoleDigit(round.score, i);
    t.putts += HoleDigit(round.putts, i);
    t.penalties += HoleMarked(round.penalty, i);
    t.fairways += HoleMarked(round.fairway, i);
    t.greens += HoleMarked(round.green, i);
    // A hole whose par is not 3 has a fairway to hit.
    if (!(i < hole_par.size() && hole_par[i] == '3')) ++t.fairway_holes;
  }
  return t;
}

}  // namespace

RoundTotals ComputeRoundTotals(const RoundRecord& round, std::string_view hole_par) {
  RoundTotals totals;
  totals.front = NineOf(round, hole_par, 0);
  totals.back = NineOf(round, hole_par, 9);
  const NineTotals& f = totals.front;
  const NineTotals& b = totals.back;
  // The braces fill NineTotals in member order (score, putts, penalties, fairways, fairway_holes,
  // greens). Reordering that struct would put sums in the wrong fields; for example front score 40
  // and back score 42 give 82.
  totals.round = {f.score + b.score,
                  f.putts + b.putts,
                  f.penalties + b.penalties,
                  f.fairways + b.fairways,
                  f.fairway_holes + b.fairway_holes,
                  f.greens + b.greens};
  return totals;
}

}  // namespace shared
