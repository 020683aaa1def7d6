// The state of a VORNGS02 run that its screens share: the current round and its stored
// copy, the member and course records shown with it, the search criteria, the grid half,
// the deleted and quit flags, and the scorecard grid.
#pragma once

#include <string>
#include <utility>

#include "round_entry/grid/grid_layout.h"
#include "round_entry/grid/scorecard_grid.h"
#include "shared/course_file.h"
#include "shared/member_file.h"
#include "shared/program.h"
#include "shared/round_file.h"

namespace round_browse {

struct BrowseContext {
  // The program must outlive the context.
  BrowseContext(shared::Program& program, shared::CourseRecord course)
      : program(program), course(std::move(course)), grid(program.terminal()) {}

  shared::Program& program;
  shared::CourseRecord course;  // record "3" after the course check, then the round's tee area
  shared::MemberRecord member;  // the member of the current round (or of the search)
  shared::RoundRecord round;    // the current round; during a search the criteria
  shared::RoundRecord stored;   // the round as last read from or written to GOLFSTAT.DAT
  std::string date_entry = std::string(8, ' ');  // MMDDYYYY as typed at DATE PLAYED
  std::string search_member_id;                   // the member ID searched for
  scorecard::Half grid_half = scorecard::Half::kHoles1To9;  // of an eighteen-hole round
  bool deleted = false;  // the current round was deleted; blocks modify and re-dating
  bool quit = false;     // the program ends
  scorecard::ScorecardGrid grid;
};

}  // namespace round_browse
