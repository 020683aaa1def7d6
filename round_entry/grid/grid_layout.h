// The layout of the scorecard grid: which hole and statistic every cell of a round type
// holds, where it stands on the screen, and which half of the grid shows it.
#pragma once

#include <string>

#include "shared/round_file.h"

namespace scorecard {

// The five grid rows, in the order the cells of a nine are entered.
enum class Statistic { kScore, kPutts, kPenalty, kFairway, kGreen };
inline constexpr Statistic kStatistics[] = {Statistic::kScore, Statistic::kPutts,
                                            Statistic::kPenalty, Statistic::kFairway,
                                            Statistic::kGreen};

// The half of the grid on the screen: holes 1-9 or holes 10-18 in the same columns.
enum class Half { kHoles1To9, kHoles10To18 };

inline constexpr int kCellsPerNine = 45;

struct GridCell {
  int hole;  // 1-18
  Statistic statistic;
  bool operator==(const GridCell&) const = default;
};

// Round types as stored in the round record.
inline constexpr char kFrontNine = '1';
inline constexpr char kBackNine = '2';
inline constexpr char kEighteenHoles = '3';

// 45 for a nine-hole round type ('1', '2'), 90 for eighteen holes ('3').
int CellCount(char round_type);
// Cell |cell| (1-based, 1..CellCount) of |round_type|: within a nine the cells run row by
// row, left to right (SCORE of the nine holes, then PUTTS, PENALTY, FAIRWAY, GREEN); a
// front-nine or eighteen-hole round starts with holes 1-9, a back-nine round has 10-18 only.
GridCell CellOf(char round_type, int cell);
// The cell number of |hole| and |statistic| in |round_type| (the inverse of CellOf).
// REQUIRES: the round type covers |hole|.
int CellNumber(char round_type, int hole, Statistic statistic);

// The half a round type shows first (holes 10-18 for a back-nine round, else 1-9), and
// the half that holds cell |cell|.
Half FirstHalf(char round_type);
Half HalfOfCell(char round_type, int cell);
// True when |round_type| covers |hole| (1-18).
bool Covers(char round_type, int hole);

// Screen positions: the grid line of a statistic's row (13, 15, 17, 19, 21), the cell
// column of a hole (16, 22, ..., 64 for holes 1-9 and again for 10-18), the row label.
int StatisticLine(Statistic statistic);
int HoleColumn(int hole);
const char* StatisticLabel(Statistic statistic);

// The 18 per-hole characters of |statistic| in the round record (index hole - 1).
std::string& HoleValues(shared::RoundRecord& round, Statistic statistic);
const std::string& HoleValues(const shared::RoundRecord& round, Statistic statistic);

}  // namespace scorecard
