// Cells of a round type and their places on the screen.
#include "round_entry/grid/grid_layout.h"

namespace scorecard {
namespace {

// Indexed by the Statistic's integer value, so the order must follow the enum.
constexpr const char* kLabels[] = {"SCORE", "PUTTS", "PENALTY", "FAIRWAY", "GREEN"};

// The first hole of the nine that holds cell |cell|.
int FirstHoleOfNine(char round_type, int cell) {
  // Every cell of a back-nine round is in holes 10-18. On other rounds, only cells past the first
  // nine's count lie in the back nine.
  if (round_type == kBackNine) return 10;
  return cell > kCellsPerNine ? 10 : 1;
}

}  // namespace

int CellCount(char round_type) {
  return round_type == kEighteenHoles ? 2 * kCellsPerNine : kCellsPerNine;
}

GridCell CellOf(char round_type, int cell) {
  // For example, cell 29 gives within 28, which is hole 1 + 28 % 9 = 2 with kStatistics[3]. Cell
  // 46 of an eighteen-hole round gives within 0, which is hole 10 with kStatistics[0].
  const int within = (cell - 1) % kCellsPerNine;  // 0..44 within the nine
  return {FirstHoleOfNine(round_type, cell) + within % 9, kStatistics[within / 9]};
}

int CellNumber(char round_type, int hole, Statistic statistic) {
  const int nine_offset = (round_type == kEighteenHoles && hole >= 10) ? kCellsPerNine : 0;
  // For example, hole 11 SCORE on an eighteen-hole round gives 45 + 0 * 9 + 10 % 9 + 1 = 47.
  return nine_offset + static_cast<int>(statistic) * 9 + (hole - 1) % 9 + 1;
}

Half FirstHalf(char round_type) {
  return round_type == kBackNine ? Half::kHoles10To18 : Half::kHoles1To9;
}

Half HalfOfCell(char round_type, int cell) {
  return FirstHoleOfNine(round_type, cell) == 10 ? Half::kHoles10To18 : Half::kHoles1To9;
}

bool Covers(char round_type, int hole) {
  if (round_type == kFrontNine) return hole >= 1 && hole <= 9;
  if (round_type == kBackNine) return hole >= 10 && hole <= 18;
  return hole >= 1 && hole <= 18;
}

int StatisticLine(Statistic statistic) { return 13 + 2 * static_cast<int>(statistic); }

// Holes 1 and 10 share column 16, and holes 9 and 18 share column 64.
int HoleColumn(int hole) { return 16 + 6 * ((hole - 1) % 9); }

const char* StatisticLabel(Statistic statistic) { return kLabels[static_cast<int>(statistic)]; }

std::string& HoleValues(shared::RoundRecord& round, Statistic statistic) {
  switch (statistic) {
    case Statistic::kScore: return round.score;
    case Statistic::kPutts: return round.putts;
    case Statistic::kPenalty: return round.penalty;
    case Statistic::kFairway: return round.fairway;
    // Green breaks out to the return below, so every path returns a string.
    case Statistic::kGreen: break;
  }
  return round.green;
}

const std::string& HoleValues(const shared::RoundRecord& round, Statistic statistic) {
  // Reuses the non-const overload. The caller gets a const reference, so nothing is written
  // through it.
  return HoleValues(const_cast<shared::RoundRecord&>(round), statistic);
}

}  // namespace scorecard
