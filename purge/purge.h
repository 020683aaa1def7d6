// The purge rounds program VORNGS12: start-up, the criteria walk over the cut-off date and
// the inactive-members choice, and the purge, repeated until a purge is done or the user
// quits.
#pragma once

#include <string_view>

#include "platform/record_archive.h"
#include "shared/launch.h"
#include "shared/program.h"

namespace purge {

inline constexpr std::string_view kProgramName = "VORNGS12";
inline constexpr std::string_view kUsage =
    "Usage: VORNGS12 (+5)\n"
    "Purge rounds: the rounds played before a cut-off date (of inactive members\n"
    "only, or of every member) taken out of GOLFSTAT.DAT, every one of them first\n"
    "written to an archive file PURGE-YYYYMMDD-HHMMSS.DAT in the working directory\n"
    "(one record per line, loadable again with \"parscribe load GOLFSTAT.DAT\").\n"
    "Members are never deleted. Started by the main menu (option F).\n";

// Start-up in order (switch check without bell: the launch marker; GOLFSTAT.DAT, MEMBER.DAT,
// COURSE.DAT; course check; colours; working date; keyboard set-up), then the criteria
// screen and its walk and the purge (see RunPurge), until a purge is done (0) or the user
// quits (0). Refusals, fatal errors and a halted count stop the program with return code 9.
// |archives| makes the archive files.
int Run(shared::Program& program, const shared::Switches& switches,
        platform::RecordArchives& archives);

}  // namespace purge
