// The system analysis program VORNGS13: start-up, the criteria walk over the play period and
// one count run per launch.
#pragma once

#include <string_view>

#include "analysis/round_path.h"
#include "shared/launch.h"
#include "shared/program.h"

namespace analysis {

inline constexpr std::string_view kProgramName = "VORNGS13";
inline constexpr std::string_view kUsage =
    "Usage: VORNGS13 (+5)\n"
    "System analysis: the rounds played in a period counted by round type and tee\n"
    "area, and the active and inactive members counted, shown on the screen. Started\n"
    "by the main menu (option X).\n";

// Start-up in order (switch check without bell: the launch marker; GOLFSTAT.DAT, MEMBER.DAT,
// COURSE.DAT; course check; colours; working date; keyboard set-up), the criteria screen
// and its walk, and the count run. Returns 0 when the user quits or the counts are done;
// refusals, fatal errors and a halted run stop the program with return code 9.
int Run(shared::Program& program, const shared::Switches& switches);
// The same with the rounds read by |round_path| (see RunAnalysis), for tests that hold the
// run to one read.
int Run(shared::Program& program, const shared::Switches& switches, RoundPath round_path);

}  // namespace analysis
