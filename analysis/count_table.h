// The count table of the system analysis: the rounds played by round type and tee area, and
// the active and inactive members, each count kept and shown at its place on the run
// display; the same table as lines of text for the command line.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shared/report_run.h"

namespace analysis {

class CountTable {
 public:
  // The observer must outlive the table; the counts go to the screen through it (when the
  // run display is due, and always at the end, a halt and a fatal stop).
  explicit CountTable(shared::RunObserver& observer);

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

  // Lines 14 to 20 of the finished run display, both tables with their counts, as text
  // without trailing blanks.
  std::vector<std::string> TextLines() const;

 private:
  shared::RunObserver& observer_;
  std::array<std::array<long long, 3>, 3> rounds_{};
  long long active_ = 0;
  long long inactive_ = 0;
};

}  // namespace analysis
