// The state of a round entry run that the steps of a round share: the program, the round
// type of the run, the course record last read, the new round record, the date entry
// buffer, the header phase and the scorecard grid.
#pragma once

#include <string>
#include <utility>

#include "round_entry/grid/grid_layout.h"
#include "round_entry/grid/scorecard_grid.h"
#include "shared/course_file.h"
#include "shared/program.h"
#include "shared/round_file.h"

namespace round_entry {

// The field numbers of a round's field sequence: the four header fields, the grid cells,
// and the save prompt last.
inline constexpr int kMemberNumberField = 1;
inline constexpr int kMemberSuffixField = 2;
inline constexpr int kDatePlayedField = 3;
inline constexpr int kTeeAreaField = 4;
inline constexpr int kHeaderFields = 4;

struct RoundContext {
  // The program must outlive the context.
  RoundContext(shared::Program& program, char round_type, shared::CourseRecord course)
      : program(program), round_type(round_type), course(std::move(course)),
        grid(program.terminal()) {}

  shared::Program& program;
  char round_type;              // '1' front nine, '2' back nine, '3' eighteen holes
  shared::CourseRecord course;  // record "3" after the course check, then the round's tee area
  shared::RoundRecord round;    // the new round record being built
  std::string date_entry = std::string(8, ' ');  // MMDDYYYY as typed; kept from round to round
  bool header_phase = true;     // until a tee area is accepted and a round number assigned
  scorecard::ScorecardGrid grid;  // keeps its hole-label mode from round to round

  // 50 for a nine-hole round type, 95 for eighteen holes.
  int save_field() const { return kHeaderFields + scorecard::CellCount(round_type) + 1; }
};

}  // namespace round_entry
