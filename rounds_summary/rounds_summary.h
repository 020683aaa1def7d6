// The rounds summary program VORNGS09: start-up, the criteria walk and one report run per
// launch.
#pragma once

#include <string_view>

#include "shared/launch.h"
#include "shared/program.h"
#include "shared/report_printer.h"
#include "shared/stats_criteria_screen.h"

namespace rounds_summary {

inline constexpr std::string_view kProgramName = "VORNGS09";
inline constexpr std::string_view kUsage =
    "Usage: VORNGS09 (+5)\n"
    "Rounds summary: for every member with rounds in a member range and play period,\n"
    "filtered by tee area and round type, the rounds played, scoring averages, best\n"
    "and worst scores, to par, putts, fairways, greens in regulation and more, then\n"
    "the same for the club, in a standard or an expanded format. Started by the main\n"
    "menu (option S). The report goes where PARSCRIBE_PRINTER says (a file appended\n"
    "to, or |command), otherwise to a new REPORT-*.PRN file in the working\n"
    "directory.\n";

// The criteria screen: title, tee-area and round-type flags, the format on line 19.
inline constexpr shared::StatsScreenLayout kScreen{
    "*** ROUNDS SUMMARY ***", 30, true, 19, "FORMAT     :", "(S)TANDARD OR (E)XPANDED", "SE",
    "MUST BE 'E' OR 'S'"};

// Start-up in order (switch check without bell, print file, GOLFSTAT.DAT, MEMBER.DAT,
// COURSE.DAT, course check, colours, working date, keyboard set-up), the criteria screen
// and its walk, and the report run. Returns 0 when the user quits or the report is done;
// refusals, fatal errors and a cancelled report stop the program with return code 9.
int Run(shared::Program& program, const shared::Switches& switches);

// Run with the print device opened by |open| instead of the system's printer.
int RunWithPrintDevice(shared::Program& program, const shared::Switches& switches,
                       const shared::PrintDeviceOpener& open);

}  // namespace rounds_summary
