// The hole summary program VORNGS08: start-up, the criteria walk and one report run per
// launch.
#pragma once

#include <string_view>

#include "shared/launch.h"
#include "shared/program.h"
#include "shared/report_printer.h"
#include "shared/stats_criteria_screen.h"

namespace hole_summary {

inline constexpr std::string_view kProgramName = "VORNGS08";
inline constexpr std::string_view kUsage =
    "Usage: VORNGS08 (+5)\n"
    "Hole summary: for every hole of each tee area played, the times played, average\n"
    "score, to par and putts, fairways, greens in regulation, penalties and the\n"
    "scores by class, over the rounds of a member range and play period, for the\n"
    "club or for each member. Started by the main menu (option R). The report goes\n"
    "where PARSCRIBE_PRINTER says (a file appended to, or |command), otherwise to a\n"
    "new REPORT-*.PRN file in the working directory.\n";

// The criteria screen: title, tee-area flags only, "SUMMARY BY :" on line 18.
inline constexpr shared::StatsScreenLayout kScreen{
    "*** HOLE SUMMARY ***", 31, false, 18, "SUMMARY BY :", "(M)EMBER OR (C)LUB", "MC",
    "MUST BE 'M' OR 'C'"};

// Start-up in order (switch check without bell, print file, GOLFSTAT.DAT, MEMBER.DAT,
// COURSE.DAT, course check, colours, working date, keyboard set-up), the criteria screen
// and its walk, and the report run. Returns 0 when the user quits or the report is done;
// refusals, fatal errors and a cancelled report stop the program with return code 9.
int Run(shared::Program& program, const shared::Switches& switches);

// Run with the print device opened by |open| instead of the system's printer.
int RunWithPrintDevice(shared::Program& program, const shared::Switches& switches,
                       const shared::PrintDeviceOpener& open);

}  // namespace hole_summary
