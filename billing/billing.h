// The billing program VORNGS11: the billing report (switch 1, every round) or the billing
// summary (switch 2, one line per member) of an accounting period; start-up, the criteria
// walk and one run per launch.
#pragma once

#include <string_view>

#include "shared/launch.h"
#include "shared/program.h"
#include "shared/report_printer.h"

namespace billing {

inline constexpr std::string_view kProgramName = "VORNGS11";
inline constexpr std::string_view kUsage =
    "Usage: VORNGS11 (+1+5) | (+2+5)\n"
    "Billing: the rounds of a member range whose accounting date lies in a period,\n"
    "each at the nine-hole or eighteen-hole fee, printed round by round per member\n"
    "(switch 1, menu option V) or one line per member (switch 2, menu option W),\n"
    "with the club total. Started by the main menu. The report goes where\n"
    "PARSCRIBE_PRINTER says (a file appended to, or |command), otherwise to a new\n"
    "REPORT-*.PRN file in the working directory.\n";

// Start-up in order (switch check without bell: the launch marker and switch 1 or 2; print
// file; GOLFSTAT.DAT, MEMBER.DAT, COURSE.DAT; course check; colours; working date; keyboard
// set-up), the criteria screen and its walk, and the run. Returns 0 when the user quits or
// the report is done; refusals, fatal errors and a cancelled report stop the program with
// return code 9.
int Run(shared::Program& program, const shared::Switches& switches);

// Run with the print device opened by |open| instead of the system's printer.
int RunWithPrintDevice(shared::Program& program, const shared::Switches& switches,
                       const shared::PrintDeviceOpener& open);

}  // namespace billing
