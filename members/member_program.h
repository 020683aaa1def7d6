// The member maintenance program VORNGS04: its start-up, the launch check that picks the
// add mode or one of the two browse modes, and the end of the program.
#pragma once

#include <string_view>

#include "shared/launch.h"
#include "shared/program.h"

namespace members {

inline constexpr std::string_view kProgramName = "VORNGS04";
inline constexpr std::string_view kUsage =
    "Usage: VORNGS04 (+1+5) | (+2+5) | (+3+5)\n"
    "Member maintenance: switch 1 adds members, switch 2 browses them by member ID\n"
    "and switch 3 by member name, to modify or delete them (a delete takes the\n"
    "member's rounds with it). Started by the main menu (options J, K and L).\n";

// Opens GOLFSTAT.DAT, MEMBER.DAT and COURSE.DAT, runs the course check, reads the colours
// and the working date and makes the keyboard set-up; only then checks the launch: switch 1
// with the launch marker runs the add cycle, switch 2 or 3 with the marker the search cycle
// (by name when switch 3 is on). Returns 0 when the user quits. A refused launch, a failed
// course check and fatal file errors stop the program with return code 9.
int Run(shared::Program& program, const shared::Switches& switches);

}  // namespace members
