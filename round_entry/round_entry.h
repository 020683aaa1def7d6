// The round entry program VORNGS01: its start-up and the round cycle it repeats until the
// user quits. The launch mode fixes the round type of every round of the run.
#pragma once

#include <string_view>

#include "shared/launch.h"
#include "shared/program.h"

namespace round_entry {

inline constexpr std::string_view kProgramName = "VORNGS01";
inline constexpr std::string_view kUsage =
    "Usage: VORNGS01 (+1+5) | (+2+5) | (+3+5)\n"
    "Round entry: adds golf rounds hole by hole; switch 1 enters front-nine rounds,\n"
    "switch 2 back-nine rounds and switch 3 eighteen-hole rounds. Started by the\n"
    "main menu (options A, B and C).\n";

// Checks the launch (switch 1, 2 or 3 with the launch marker; otherwise the refusal with
// the bell), opens GOLFSTAT.DAT, MEMBER.DAT and COURSE.DAT, runs the course check, reads
// the colours and the working date and makes the keyboard set-up; then runs rounds until
// the user quits and returns 0. A refused launch, a failed course check and fatal file
// errors stop the program with return code 9.
int Run(shared::Program& program, const shared::Switches& switches);

}  // namespace round_entry
