// The count table of the system analysis on the screen: the rounds played by round type and
// tee area, and the active and inactive members, each count kept and shown at its place.
#pragma once

#include <array>
#include <string_view>

#include "shared/report_frame.h"

namespace analysis {

class CountTable {
 public:
  // The frame must outlive the table; the counts go to the screen through it (when the run
  // display is due, and always at the end, a halt and a fatal stop).
  explicit CountTable(shared::ReportFrame& frame);

  // The frame of the round counts (lines 14-20) with the nine counters at zero.
  void PaintRoundCounts();
  // Adds 1 to the counter of |round_type| ("1" front nine: line 18, "2" back nine: line 19,
  // any other: line 20) and |tee_area| ("1" front: column 21, "2" middle: column 31, any
  // other: column 41), edited Z,ZZZ,ZZ9.
  void CountRound(std::string_view round_type, std::string_view tee_area);

  // The frame of the member counts (lines 15-18, columns 60-75) with both counts at zero.
  void PaintMemberCounts();
  // Adds 1 to the active count (status "A", line 18 column 60) or else to the inactive count
  // (line 18 column 70), edited ZZ,ZZ9.
  void CountMember(std::string_view member_status);

  // The round count of |row| (0 front nine, 1 back nine, 2 eighteen holes) and |col| (0
  // front, 1 middle, 2 back tee).
  long long rounds(int row, int col) const { return rounds_[row][col]; }
  long long active() const { return active_; }
  long long inactive() const { return inactive_; }

 private:
  shared::ReportFrame& frame_;
  std::array<std::array<long long, 3>, 3> rounds_{};
  long long active_ = 0;
  long long inactive_ = 0;
};

}  // namespace analysis
