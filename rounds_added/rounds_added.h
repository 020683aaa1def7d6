// The list of rounds added, program VORNGS03: start-up, the criteria walk and one list run
// per launch.
#pragma once

#include <string_view>

#include "shared/launch.h"
#include "shared/program.h"
#include "shared/report_printer.h"

namespace rounds_added {

inline constexpr std::string_view kProgramName = "VORNGS03";
inline constexpr std::string_view kUsage =
    "Usage: VORNGS03 (+5)\n"
    "List of rounds added: every round whose accounting date lies in a period, in\n"
    "accounting date order with the rounds of each day and the totals by round type,\n"
    "printed to check the day's entry against the scorecards. Started by the main\n"
    "menu (option D). The list goes where PARSCRIBE_PRINTER says (a file appended\n"
    "to, or |command), otherwise to a new REPORT-*.PRN file in the working\n"
    "directory.\n";

// Start-up in order (switch check without bell, print file, GOLFSTAT.DAT, MEMBER.DAT,
// COURSE.DAT, course check, colours, working date, keyboard set-up), the criteria screen
// and its walk, and the list run. Returns 0 when the user quits or the list is done;
// refusals, fatal errors and a cancelled list stop the program with return code 9.
int Run(shared::Program& program, const shared::Switches& switches);

// Run with the print device opened by |open| instead of the system's printer.
int RunWithPrintDevice(shared::Program& program, const shared::Switches& switches,
                       const shared::PrintDeviceOpener& open);

}  // namespace rounds_added
