// The member list program VORNGS10: start-up, the criteria walk with its one format field
// and one list run per launch.
#pragma once

#include <string_view>

#include "shared/launch.h"
#include "shared/program.h"
#include "shared/report_printer.h"

namespace member_list {

inline constexpr std::string_view kProgramName = "VORNGS10";
inline constexpr std::string_view kUsage =
    "Usage: VORNGS10 (+1+5) | (+2+5)\n"
    "Member list: every member, active and inactive, printed by member ID (switch 1,\n"
    "menu option T) or by member name (switch 2, menu option U), in a standard or an\n"
    "expanded format. Started by the main menu. The list goes where\n"
    "PARSCRIBE_PRINTER says (a file appended to, or |command), otherwise to a new\n"
    "REPORT-*.PRN file in the working directory.\n";

// Start-up in order (switch check without bell: the launch marker and switch 1 or 2; print
// file; MEMBER.DAT, COURSE.DAT; course check; colours; working date; keyboard set-up), the
// criteria screen and its walk, and the list run. Returns 0 when the user quits or the list
// is done; refusals, fatal errors and a cancelled list stop the program with return code 9.
int Run(shared::Program& program, const shared::Switches& switches);

// Run with the print device opened by |open| instead of the system's printer.
int RunWithPrintDevice(shared::Program& program, const shared::Switches& switches,
                       const shared::PrintDeviceOpener& open);

}  // namespace member_list
