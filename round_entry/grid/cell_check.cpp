// The cell checks of the scorecard grid.
#include "round_entry/grid/cell_check.h"

namespace scorecard {
namespace {

struct ScoreRange {
  char par;
  char lowest;
  char highest;
};

// A par the table does not know (a damaged course record) lets every digit pass.
constexpr ScoreRange kScoreRanges[] = {{'3', '1', '7'}, {'4', '1', '8'}, {'5', '2', '9'}};

CellCheckResult Fail(std::string message) { return {false, std::move(message)}; }

CellCheckResult CheckScore(char par, char value) {
  for (const ScoreRange& range : kScoreRanges) {
    if (range.par != par) continue;
    if (value >= range.lowest && value <= range.highest) return {};
    return Fail(std::string("Par ") + par + " - Acceptable Range Is " + range.lowest + "-" +
                range.highest);
  }
  return {};
}

bool IsMark(char value) { return value == '*' || value == ' '; }

}  // namespace

CellCheckResult CheckCell(Statistic statistic, char par, char* value) {
  switch (statistic) {
    case Statistic::kScore:
      return CheckScore(par, *value);
    case Statistic::kPutts:
      return *value > '4' ? Fail(kPuttsMessage) : CellCheckResult{};
    case Statistic::kPenalty:
    case Statistic::kGreen:
      return IsMark(*value) ? CellCheckResult{} : Fail(kMarkMessage);
    case Statistic::kFairway:
      break;
  }
  if (par == '3') {
    if (*value == '-') return {};
    // A par-3 hole has no fairway to hit: the mark is put back and the user confirms it.
    *value = '-';
    return Fail(kParThreeFairwayMessage);
  }
  return IsMark(*value) ? CellCheckResult{} : Fail(kMarkMessage);
}

}  // namespace scorecard
