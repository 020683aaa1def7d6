// The check of one scorecard cell: the score against the hole's par, putts 0-4, the
// penalty and green marks, and the fairway mark that a par-3 hole cannot have.
#pragma once

#include <string>

#include "round_entry/grid/grid_layout.h"

namespace scorecard {

inline constexpr const char* kPuttsMessage = "Enter a value 0-4";
inline constexpr const char* kMarkMessage = "Answer Must Be '*' Or Blank";
inline constexpr const char* kParThreeFairwayMessage = "Fairway Statistic N/A On Par 3's";

struct CellCheckResult {
  bool passed = true;
  std::string message;  // the message line text when the check failed
};

// Checks |*value|, the character typed into the |statistic| cell of a hole whose par digit
// is |par|. Scores: par 3 allows 1-7, par 4 1-8, par 5 2-9, any other par every digit
// (failure: "Par 4 - Acceptable Range Is 1-8"). Putts: a digit above 4 fails. Penalty and
// green: "*" or a space. Fairway: on a par-3 hole "-" passes and anything else becomes "-"
// and fails; on any other hole "*" or a space passes and anything else fails.
// Only the fairway check changes |*value|.
CellCheckResult CheckCell(Statistic statistic, char par, char* value);

}  // namespace scorecard
