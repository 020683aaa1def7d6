// The golf round detail report program VORNGS07: start-up, the criteria walk and one report
// run per launch.
#pragma once

#include <string_view>

#include "shared/launch.h"
#include "shared/program.h"
#include "shared/report_printer.h"

namespace detail_report {

inline constexpr std::string_view kProgramName = "VORNGS07";
inline constexpr std::string_view kUsage =
    "Usage: VORNGS07 (+5)\n"
    "Golf round detail report: the rounds of a member range and play period,\n"
    "filtered by tee area and round type, printed in a standard or an expanded\n"
    "format. Started by the main menu (option Q). The report goes where\n"
    "PARSCRIBE_PRINTER says (a file appended to, or |command), otherwise to a new\n"
    "REPORT-*.PRN file in the working directory.\n";

// Start-up in order (switch check without bell, print file, GOLFSTAT.DAT, MEMBER.DAT,
// COURSE.DAT, course check, colours, working date, keyboard set-up), the criteria screen
// and its walk, and the report run. Returns 0 when the user quits or the report is done;
// refusals, fatal errors and a cancelled report stop the program with return code 9.
int Run(shared::Program& program, const shared::Switches& switches);

// Run with the print device opened by |open| instead of the system's printer.
int RunWithPrintDevice(shared::Program& program, const shared::Switches& switches,
                       const shared::PrintDeviceOpener& open);

}  // namespace detail_report
